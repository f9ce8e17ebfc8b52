#include "services/log_text.h"

#include "core/secret_redaction.h"

#include <QRegularExpression>

namespace trelmane::services {
namespace {

const QString redacted = QString::fromLatin1(core::kRedacted);

QString jsonEscaped(const QString &text)
{
  QString escaped = text;
  escaped.replace(u'\\', QLatin1StringView("\\\\")).replace(u'"', QLatin1StringView("\\\""));
  return escaped;
}

} // namespace

QString frameForLog(const QString &frame, const QStringList &secrets)
{
  QString text = frame;
  for (const QString &secret : secrets) {
    if (secret.isEmpty())
      continue;
    text.replace(secret, redacted);
    text.replace(jsonEscaped(secret), redacted);
  }
  // Also what the other side may send back (device tokens, passwords, keys): every text member
  // whose name the shared rule calls secret. The frame may be cut or malformed, so it is read as
  // text rather than parsed.
  static const QRegularExpression textMember(
      QStringLiteral(R"re(("((?:[^"\\]|\\.)*)"\s*:\s*)"(?:[^"\\]|\\.)*")re"));
  QString scrubbed;
  qsizetype copied = 0;
  for (auto members = textMember.globalMatch(text); members.hasNext();) {
    const QRegularExpressionMatch member = members.next();
    if (!core::isSecretMemberName(member.captured(2)))
      continue;
    scrubbed += QStringView(text).mid(copied, member.capturedStart() - copied);
    scrubbed += member.captured(1) + QLatin1Char('"') + redacted + QLatin1Char('"');
    copied = member.capturedEnd();
  }
  scrubbed += QStringView(text).mid(copied);
  text = scrubbed;
  if (text.size() > logFrameLimit)
    return text.left(logFrameLimit) + QStringLiteral("...");
  return text;
}

} // namespace trelmane::services
