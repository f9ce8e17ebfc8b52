// JSON written with its members in the order given. The gateway frames are specified member by
// member, and QJsonObject would sort them.
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace trelmane::services {

class OrderedJson
{
public:
  using Member = std::pair<QString, OrderedJson>;

  OrderedJson(bool value) : m_value(value) {}
  OrderedJson(int value) : m_value(qint64(value)) {}
  OrderedJson(qint64 value) : m_value(value) {}
  OrderedJson(QString value) : m_value(std::move(value)) {}
  OrderedJson(const char *value) : m_value(QString::fromUtf8(value)) {}

  static OrderedJson object(std::vector<Member> members = {});
  static OrderedJson array(std::vector<OrderedJson> elements);

  // Appends a member to an object.
  OrderedJson &add(QString name, OrderedJson value);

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

  std::variant<bool, qint64, QString, Object, Array> m_value;
};

} // namespace trelmane::services
