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

// Writes compact JSON the way redact() would leave it, until the text is longer than the limit.
class BoundedWriter
{
public:
  explicit BoundedWriter(qsizetype limit) : m_limit(limit) {}

  void write(const QJsonValue &value, bool secret)
  {
    if (full())
      return;
    if (value.isObject()) {
      const QJsonObject object = value.toObject();
      m_out += '{';
      for (auto member = object.begin(); member != object.end() && !full(); ++member) {
        if (member != object.begin())
          m_out += ',';
        m_out += jsonText(member.key()) + ':';
        write(member.value(), secret || isSecretMemberName(member.key()));
      }
      m_out += '}';
    } else if (value.isArray()) {
      const QJsonArray array = value.toArray();
      m_out += '[';
      for (qsizetype i = 0; i < array.size() && !full(); ++i) {
        if (i > 0)
          m_out += ',';
        write(array.at(i), secret);
      }
      m_out += ']';
    } else {
      m_out += jsonText(secret && !value.isNull() && !value.isUndefined() ? QJsonValue(QString::fromLatin1(kRedacted))
                                                                          : value);
    }
  }

  QString text() const
  {
    if (!full())
      return QString::fromUtf8(m_out);
    return QString::fromUtf8(m_out.left(m_limit)) + QString::fromUtf8("… (cut)");
  }

private:
  bool full() const { return m_out.size() > m_limit; }

  const qsizetype m_limit;
  QByteArray m_out;
};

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

QString redactedJson(const QJsonValue &value, qsizetype limit)
{
  BoundedWriter writer(limit);
  writer.write(value, false);
  return writer.text();
}

} // namespace trelmane::core
