/*
 * Builds and writes JSON whose object members keep the order they were added in. An OrderedJson
 * holds one value in a variant; write() walks it depth first into one byte array, and every string
 * and member name passes through writeString, which escapes what JSON requires and keeps surrogate
 * pairs as UTF-8. jsonStringStart reuses that writer to emit only the opening part of a string,
 * leaving off the closing quote when the string goes on.
 */
#include "core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace trelmane::core {
namespace {

// The closing quote only when `closed`: a cut string's text is the start of the whole one's.
void writeString(QByteArray &out, QStringView text, bool closed = true)
{
  // Built as UTF-16 and converted once at the end, so an intact surrogate pair becomes a single
  // four-byte UTF-8 character.
  QString escaped;
  escaped.reserve(text.size() + 2);
  escaped += u'"';
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A surrogate without its partner has no UTF-8 form: written as an escape, it reads back
    // as the very code unit (as QJsonDocument writes it), not as a replacement character.
    if (c.isSurrogate()) {
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        escaped += c;
        escaped += text[++i];
      } else {
        escaped += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
      }
      continue;
    }
    switch (c.unicode()) {
    case u'"': escaped += QLatin1StringView("\\\""); break;
    case u'\\': escaped += QLatin1StringView("\\\\"); break;
    case u'\n': escaped += QLatin1StringView("\\n"); break;
    case u'\r': escaped += QLatin1StringView("\\r"); break;
    case u'\t': escaped += QLatin1StringView("\\t"); break;
    case u'\b': escaped += QLatin1StringView("\\b"); break;
    case u'\f': escaped += QLatin1StringView("\\f"); break;
    default:
      if (c.unicode() < 0x20)
        escaped += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
      else
        escaped += c;
    }
  }
  if (closed)
    escaped += u'"';
  out += escaped.toUtf8();
}

} // namespace

// Copies recursively; every JSON number lands as a double, and null or undefined become monostate,
// written back as null.
OrderedJson::OrderedJson(const QJsonValue &value)
{
  switch (value.type()) {
  case QJsonValue::Bool: m_value = value.toBool(); break;
  case QJsonValue::Double: m_value = value.toDouble(); break;
  case QJsonValue::String: m_value = value.toString(); break;
  case QJsonValue::Array: {
    Array array;
    for (const QJsonValue &element : value.toArray())
      array.elements.emplace_back(element);
    m_value = std::move(array);
    break;
  }
  case QJsonValue::Object: {
    Object object;
    const QJsonObject members = value.toObject();
    for (auto member = members.begin(); member != members.end(); ++member)
      object.members.emplace_back(member.key(), OrderedJson(member.value()));
    m_value = std::move(object);
    break;
  }
  default: m_value = std::monostate(); break;
  }
}

QByteArray jsonText(const QJsonValue &value)
{
  return OrderedJson(value).serialize();
}

QByteArray jsonStringStart(QStringView text, qsizetype units)
{
  // A count at or past the end writes the whole string, closing quote included.
  if (units >= text.size()) {
    QByteArray out;
    writeString(out, text);
    return out;
  }
  // A negative count acts as zero and writes only the opening quote.
  units = std::max<qsizetype>(units, 0);
  // A pair split in two would be written as two escapes, not as the character.
  if (units > 0 && text[units - 1].isHighSurrogate() && text[units].isLowSurrogate())
    ++units;
  QByteArray out;
  // The quote closes only when the pair's extension reached the end, e.g. size 4 with units grown
  // from 3 to 4.
  writeString(out, text.first(units), units >= text.size());
  return out;
}

// Empty for any value that is not an object.
QStringList OrderedJson::keys() const
{
  QStringList names;
  if (const Object *object = std::get_if<Object>(&m_value)) {
    for (const Member &member : object->members)
      names.append(member.first);
  }
  return names;
}

OrderedJson OrderedJson::object(std::vector<Member> members)
{
  return OrderedJson(Object{std::move(members)});
}

OrderedJson OrderedJson::array(std::vector<OrderedJson> elements)
{
  return OrderedJson(Array{std::move(elements)});
}

OrderedJson &OrderedJson::add(QString name, OrderedJson value)
{
  // Precondition: this value is an object; otherwise std::get throws std::bad_variant_access.
  std::get<Object>(m_value).members.emplace_back(std::move(name), std::move(value));
  return *this;
}

QByteArray OrderedJson::serialize() const
{
  QByteArray out;
  write(out);
  return out;
}

// Recursive; members and elements go out in stored order, comma-separated with no whitespace.
void OrderedJson::write(QByteArray &out) const
{
  if (std::holds_alternative<std::monostate>(m_value)) {
    out += "null";
  } else if (const bool *flag = std::get_if<bool>(&m_value)) {
    out += *flag ? "true" : "false";
  } else if (const qint64 *number = std::get_if<qint64>(&m_value)) {
    // Values from the int and qint64 constructors are written as exact integers, without the
    // rounding a double has beyond 2^53.
    out += QByteArray::number(*number);
  } else if (const double *real = std::get_if<double>(&m_value)) {
    // The shortest text that reads back as the same number, as QJsonDocument writes it.
    out += QByteArray::number(*real, 'g', QLocale::FloatingPointShortest);
  } else if (const QString *text = std::get_if<QString>(&m_value)) {
    writeString(out, *text);
  } else if (const Object *object = std::get_if<Object>(&m_value)) {
    out += '{';
    for (size_t i = 0; i < object->members.size(); ++i) {
      if (i)
        out += ',';
      writeString(out, object->members[i].first);
      out += ':';
      object->members[i].second.write(out);
    }
    out += '}';
  } else {
    // Array is the only alternative left once every other check failed.
    const Array &array = std::get<Array>(m_value);
    out += '[';
    for (size_t i = 0; i < array.elements.size(); ++i) {
      if (i)
        out += ',';
      array.elements[i].write(out);
    }
    out += ']';
  }
}

} // namespace trelmane::core
