/*
 * Typed readers over one JSON object that report a broken record by throwing RecordError. Each
 * reader goes through present(), so an absent member and an explicit null both come back as none.
 * A member of another kind goes to fail(), which names the record and the key.
 */
#include "models/json_fields.h"

#include <cmath>

namespace trelmane::models {

std::optional<qint64> exactInteger(double number)
{
  // 2^63 as a double: from it up (and for fractions) the number is not an integer we can hold.
  constexpr double limit = 9223372036854775808.0;
  // -2^63 itself passes, being the lowest qint64, while 2^63 does not. For example 1.5 fails the
  // trunc test and 1e19 fails the limit, and both give none.
  if (!std::isfinite(number) || std::trunc(number) != number || number >= limit || number < -limit)
    return std::nullopt;
  return qint64(number);
}

QJsonValue JsonFields::present(QLatin1StringView key) const
{
  const QJsonValue value = m_object.value(key);
  return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

// The message reads, for example: log entry: "level" must be text.
void JsonFields::fail(QLatin1StringView key, const char *expected) const
{
  throw RecordError(QStringLiteral("%1: \"%2\" must be %3").arg(QLatin1String(m_record), key, QLatin1String(expected)));
}

std::optional<QString> JsonFields::text(QLatin1StringView key) const
{
  const QJsonValue value = present(key);
  if (value.isNull())
    return std::nullopt;
  if (!value.isString())
    fail(key, "text");
  return value.toString();
}

std::optional<qint64> JsonFields::integer(QLatin1StringView key) const
{
  const QJsonValue value = present(key);
  if (value.isNull())
    return std::nullopt;
  // A string such as "5" fails here too, because only JSON numbers are read as integers.
  const std::optional<qint64> number = value.isDouble() ? exactInteger(value.toDouble()) : std::nullopt;
  if (!number)
    fail(key, "an integer");
  // Exact even beyond 2^53 when the text held an integer.
  return value.toInteger(*number);
}

std::optional<bool> JsonFields::boolean(QLatin1StringView key) const
{
  const QJsonValue value = present(key);
  if (value.isNull())
    return std::nullopt;
  if (!value.isBool())
    fail(key, "true or false");
  return value.toBool();
}

std::optional<QJsonObject> JsonFields::object(QLatin1StringView key) const
{
  const QJsonValue value = present(key);
  if (value.isNull())
    return std::nullopt;
  if (!value.isObject())
    fail(key, "an object");
  return value.toObject();
}

std::optional<QJsonArray> JsonFields::list(QLatin1StringView key) const
{
  const QJsonValue value = present(key);
  if (value.isNull())
    return std::nullopt;
  if (!value.isArray())
    fail(key, "a list");
  return value.toArray();
}

} // namespace trelmane::models
