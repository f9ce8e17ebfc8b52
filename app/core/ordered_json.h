// A JSON object that keeps its members in the order they were added. QJsonObject sorts its
// keys; request bodies and records whose member order is part of their format use this.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace trelmane::core {

class OrderedJsonObject
{
public:
  OrderedJsonObject &insert(const QString &key, const QJsonValue &value);
  // A nested object whose own order counts too.
  OrderedJsonObject &insert(const QString &key, const OrderedJsonObject &value);

  bool isEmpty() const { return m_members.isEmpty(); }
  QStringList keys() const;
  // Compact JSON text.
  QByteArray toJson() const;

private:
  // Each member's value already written as JSON text.
  QList<QPair<QString, QByteArray>> m_members;
};

// One value as compact JSON text (QJsonDocument writes only objects and arrays).
QByteArray jsonText(const QJsonValue &value);

} // namespace trelmane::core
