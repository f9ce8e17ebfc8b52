// JSON written with its members in the order given. Gateway frames, backend request bodies and
// records are specified member by member, and QJsonObject would sort them.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace trelmane::core {

class OrderedJson
{
public:
  using Member = std::pair<QString, OrderedJson>;

  OrderedJson(std::nullptr_t) : m_value(std::monostate()) {}
  OrderedJson(bool value) : m_value(value) {}
  OrderedJson(double value) : m_value(value) {}
  OrderedJson(int value) : m_value(qint64(value)) {}
  OrderedJson(qint64 value) : m_value(value) {}
  OrderedJson(QString value) : m_value(std::move(value)) {}
  OrderedJson(const char *value) : m_value(QString::fromUtf8(value)) {}
  // Any JSON value; an object's members keep QJsonObject's (sorted) order.
  OrderedJson(const QJsonValue &value);

  static OrderedJson object(std::vector<Member> members = {});
  static OrderedJson array(std::vector<OrderedJson> elements);

  // Appends a member to an object.
  OrderedJson &add(QString name, OrderedJson value);

  // An object's member names, in order.
  QStringList keys() const;
  // Compact UTF-8 text.
  QByteArray serialize() const;

private:
  struct Object {
    std::vector<Member> members;
  };
  struct Array {
    std::vector<OrderedJson> elements;
  };
  explicit OrderedJson(Object value) : m_value(std::move(value)) {}
  explicit OrderedJson(Array value) : m_value(std::move(value)) {}
  void write(QByteArray &out) const;

  std::variant<std::monostate, bool, qint64, double, QString, Object, Array> m_value;
};

// One value as compact JSON text (QJsonDocument writes only objects and arrays).
QByteArray jsonText(const QJsonValue &value);
// A string's JSON text as far as its first `units` UTF-16 code units (a surrogate pair kept
// whole): the start of the whole text, without the closing quote when the string goes on.
QByteArray jsonStringStart(QStringView text, qsizetype units);

} // namespace trelmane::core
