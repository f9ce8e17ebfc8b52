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

// Writes compact JSON the way redact() would leave it, until the text is longer than the limit;
// a string stops there too.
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
        const QString name = member.key();
        writeText(name);
        m_out += ':';
        writeElement(member.value(), secret || isSecretMemberName(name));
      }
      m_out += '}';
    } else if (value.isArray()) {
      const QJsonArray array = value.toArray();
      m_out += '[';
      for (auto element = array.begin(); element != array.end() && !full(); ++element) {
        if (element != array.begin())
          m_out += ',';
        writeElement(*element, secret);
      }
      m_out += ']';
    } else if (secret && !value.isNull() && !value.isUndefined()) {
      writeText(QString::fromLatin1(kRedacted));
    } else if (value.isString()) {
      writeText(value.toString());
    } else {
      m_out += jsonText(value);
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

  // A string member or element is read once, straight from its container: made a value first,
  // it would be copied whole twice.
  void writeElement(QJsonValueConstRef element, bool secret)
  {
    if (element.isString() && !secret && !full())
      writeText(element.toString());
    else
      write(element, secret);
  }

  // Every code unit takes at least a byte, so this many go past the limit: the rest of a long
  // string is never escaped, and the text up to the limit is the whole string's.
  void writeText(const QString &text) { m_out += jsonStringStart(text, m_limit - m_out.size() + 1); }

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
