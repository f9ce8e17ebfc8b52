#include "backend_state.h"

#include <QDateTime>
#include <QUuid>

namespace trelmane::tools {

qsizetype UserState::clawIndex(const QString &clawId) const
{
  for (qsizetype i = 0; i < claws.size(); ++i) {
    if (claws[i].value(QLatin1String("id")).toString() == clawId)
      return i;
  }
  return -1;
}

QJsonObject envelope(const QJsonValue &data)
{
  QJsonObject body{{QStringLiteral("success"), true}};
  // Only the Undefined default omits "data"; a null argument still sends "data": null.
  if (!data.isUndefined())
    body.insert(QStringLiteral("data"), data);
  return body;
}

QJsonObject failure(const QString &message)
{
  return {{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

QString newId()
{
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString nowText()
{
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QJsonArray listOf(const QMap<QString, QJsonObject> &objects)
{
  QJsonArray list;
  // In key order, as QMap iterates.
  for (const QJsonObject &object : objects)
    list.append(object);
  return list;
}

} // namespace trelmane::tools
