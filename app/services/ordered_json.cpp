/*
 * Holds a JSON value as a variant of bool, integer, string, ordered object or array. write
 * recurses through it, writing each object's members in the order they were added, with no
 * whitespace. object and array build the containers, add extends an object in place, and serialize
 * starts the recursion into an empty buffer.
 */
#include "services/ordered_json.h"

namespace trelmane::services {
namespace {

// Escapes quote, backslash and control characters. Everything else, including '/' and non-ASCII
// characters, passes through and is written as UTF-8.
void writeString(QByteArray &out, const QString &text)
{
  QString escaped;
  escaped.reserve(text.size() + 2);
  escaped += u'"';
  for (const QChar c : text) {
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
  escaped += u'"';
  out += escaped.toUtf8();
}

} // namespace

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
  // std::get throws std::bad_variant_access when this value is not an object.
  std::get<Object>(m_value).members.emplace_back(std::move(name), std::move(value));
  return *this;
}

QByteArray OrderedJson::serialize() const
{
  QByteArray out;
  write(out);
  return out;
}

void OrderedJson::write(QByteArray &out) const
{
  if (const bool *flag = std::get_if<bool>(&m_value)) {
    out += *flag ? "true" : "false";
  } else if (const qint64 *number = std::get_if<qint64>(&m_value)) {
    out += QByteArray::number(*number);
  } else if (const QString *text = std::get_if<QString>(&m_value)) {
    writeString(out, *text);
  } else if (const Object *object = std::get_if<Object>(&m_value)) {
    out += '{';
    // Duplicate names are written as given, each in turn.
    for (size_t i = 0; i < object->members.size(); ++i) {
      if (i)
        out += ',';
      writeString(out, object->members[i].first);
      out += ':';
      object->members[i].second.write(out);
    }
    out += '}';
  } else {
    // Array is the last of the five variant alternatives, so std::get here cannot fail.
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

} // namespace trelmane::services
