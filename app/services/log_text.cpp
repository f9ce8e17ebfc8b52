#include "services/log_text.h"

#include "core/secret_redaction.h"

#include <QRegularExpression>

#include <algorithm>

namespace trelmane::services {
namespace {

const QString redacted = QString::fromLatin1(core::kRedacted);

QString jsonEscaped(const QString &text)
{
  QString escaped = text;
  escaped.replace(u'\\', QLatin1StringView("\\\\")).replace(u'"', QLatin1StringView("\\\""));
  return escaped;
}

// `endsInSecret` tells whether the text ended inside a secret member's value.
QString withoutSecrets(QStringView frame, const QStringList &secrets, bool &endsInSecret)
{
  endsInSecret = false;
  QString text = frame.toString();
  for (const QString &secret : secrets) {
    if (secret.isEmpty())
      continue;
    text.replace(secret, redacted);
    text.replace(jsonEscaped(secret), redacted);
  }
  // Also what the other side may send back (device tokens, passwords, keys): every text member
  // whose name the shared rule calls secret. The frame may be cut or malformed, so it is read as
  // text rather than parsed; a value the text ends inside counts up to that end.
  static const QRegularExpression textMember(
      QStringLiteral(R"re(("((?:[^"\\]|\\.)*)"\s*:\s*)"(?:[^"\\]|\\.)*(?:(")|\\?\z))re"));
  QString scrubbed;
  qsizetype copied = 0;
  for (auto members = textMember.globalMatch(text); members.hasNext();) {
    const QRegularExpressionMatch member = members.next();
    if (!core::isSecretMemberName(member.captured(2)))
      continue;
    scrubbed += QStringView(text).mid(copied, member.capturedStart() - copied);
    scrubbed += member.captured(1) + QLatin1Char('"') + redacted + QLatin1Char('"');
    copied = member.capturedEnd();
    endsInSecret = member.captured(3).isEmpty(); // no closing quote: the text ended inside it
  }
  scrubbed += QStringView(text).mid(copied);
  return scrubbed;
}

} // namespace

QString frameForLog(QStringView frame, const QStringList &secrets)
{
  // Only the head of a frame is scrubbed, so a frame of megabytes costs what a short one does.
  // The head reaches past the cut by more than any secret is long: a secret reaching over the
  // cut is whole in it, and what is left of one at the head's end stays behind the cut. The head
  // grows when the secrets taken out shrank it below that, unless it ends inside a secret value
  // (which may run on for megabytes).
  qsizetype longest = 0;
  for (const QString &secret : secrets)
    longest = std::max(longest, jsonEscaped(secret).size());
  const qsizetype margin = longest + 1;
  QString text;
  qsizetype head = logFrameLimit + margin;
  for (;; head *= 2) {
    bool endsInSecret = false;
    text = withoutSecrets(frame.left(head), secrets, endsInSecret);
    if (head >= frame.size() || text.size() >= logFrameLimit + margin || endsInSecret)
      break;
  }
  if (text.size() > logFrameLimit || head < frame.size())
    return text.left(logFrameLimit) + QStringLiteral("...");
  return text;
}

} // namespace trelmane::services
