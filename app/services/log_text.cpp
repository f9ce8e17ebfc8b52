#include "services/log_text.h"

#include <QRegularExpression>

namespace trelmane::services {
namespace {

const QString redacted = QStringLiteral("[redacted]");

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
  // Also what the other side may send back: device tokens, passwords, keys.
  static const QRegularExpression secretMember(
      QStringLiteral(R"re(("[A-Za-z_]*(?:[Tt]oken|[Pp]assword|[Ss]ecret|[Aa]pi_?[Kk]ey)"\s*:\s*)"(?:[^"\\]|\\.)*")re"));
  text.replace(secretMember, QStringLiteral("\\1\"") + redacted + QLatin1Char('"'));
  if (text.size() > logFrameLimit)
    return text.left(logFrameLimit) + QStringLiteral("...");
  return text;
}

} // namespace trelmane::services
