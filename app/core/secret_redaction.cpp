#include "core/secret_redaction.h"

#include "core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace trelmane::core {
namespace {

// Under a secret member every leaf is replaced and the shape kept.
QJsonValue redact(const QJsonValue &value, bool secret)
{
  if (value.isObject()) {
    QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
      *member = redact(*member, secret || isSecretMemberName(member.key()));
    return object;
  }
  if (value.isArray()) {
    QJsonArray array;
    for (const QJsonValue &element : value.toArray())
      array.append(redact(element, secret));
    return array;
  }
  if (!secret || value.isNull() || value.isUndefined())
    return value;
  return QString::fromLatin1(kRedacted);
}

} // namespace

bool isSecretMemberName(const QString &name)
{
  // "AWS_SECRET_ACCESS_KEY", "gatewayToken", "root-password" all reduce to one spelling.
  QString folded = name.toLower();
  folded.remove(QLatin1Char('_')).remove(QLatin1Char('-'));
  // "pass" covers password, passwd and passphrase; the suffix covers apiKey, privateKey and kin.
  static const char *const words[] = {"token", "pass", "secret", "credential", "accesskey", "authorization"};
  for (const char *word : words) {
    if (folded.contains(QLatin1String(word)))
      return true;
  }
  return folded.endsWith(QLatin1String("key"));
}

QJsonValue redactSecrets(const QJsonValue &value)
{
  return redact(value, false);
}

QString redactedJson(const QJsonValue &value)
{
  return QString::fromUtf8(jsonText(redactSecrets(value)));
}

} // namespace trelmane::core
