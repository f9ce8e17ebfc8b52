// Strict readers of a backend record's members: absent and null read as none, a member of
// another JSON type fails the whole record. Numbers that are integral count as integers.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>

namespace trelmane::models {

// A record that breaks a type rule or lacks a required member.
class RecordError : public std::runtime_error
{
public:
  explicit RecordError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The number as a 64-bit integer when it is whole and within range; none otherwise. Every
// number from the network goes through here: casting one beyond the range is undefined.
std::optional<qint64> exactInteger(double number);

// One record being read; `record` names it in failure messages ("claw", "log entry", ...).
class JsonFields
{
public:
  JsonFields(const QJsonObject &object, const char *record) : m_object(object), m_record(record) {}

  std::optional<QString> text(QLatin1StringView key) const;
  std::optional<qint64> integer(QLatin1StringView key) const;
  std::optional<bool> boolean(QLatin1StringView key) const;
  std::optional<QJsonObject> object(QLatin1StringView key) const;
  std::optional<QJsonArray> list(QLatin1StringView key) const;

  [[noreturn]] void fail(QLatin1StringView key, const char *expected) const;

private:
  QJsonValue present(QLatin1StringView key) const;

  const QJsonObject &m_object;
  const char *m_record;
};

} // namespace trelmane::models
