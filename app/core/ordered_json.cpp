#include "core/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace trelmane::core {

QByteArray jsonText(const QJsonValue &value)
{
  if (value.isObject())
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  if (value.isArray())
    return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  // A scalar is written inside a one-element array, then unwrapped.
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

OrderedJsonObject &OrderedJsonObject::insert(const QString &key, const QJsonValue &value)
{
  m_members.append({key, jsonText(value)});
  return *this;
}

OrderedJsonObject &OrderedJsonObject::insert(const QString &key, const OrderedJsonObject &value)
{
  m_members.append({key, value.toJson()});
  return *this;
}

QStringList OrderedJsonObject::keys() const
{
  QStringList keys;
  for (const auto &member : m_members)
    keys.append(member.first);
  return keys;
}

QByteArray OrderedJsonObject::toJson() const
{
  QByteArray text("{");
  for (qsizetype i = 0; i < m_members.size(); ++i) {
    if (i)
      text += ',';
    text += jsonText(m_members[i].first) + ':' + m_members[i].second;
  }
  return text + '}';
}

} // namespace trelmane::core
