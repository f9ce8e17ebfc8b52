// The user's settings (locale, choices, per-claw models): small typed values by key.
// Reads never fail: a store that cannot be read is logged once and reads as empty. A write that
// does not reach the disk returns false.
#pragma once

#include "trelmane/platform/export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT Preferences : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.preferences";

  virtual std::optional<QString> getString(const QString &key) const = 0;
  virtual std::optional<bool> getBool(const QString &key) const = 0;
  virtual std::optional<qint64> getInt(const QString &key) const = 0;
  virtual std::optional<QStringList> getStringList(const QString &key) const = 0;
  virtual bool contains(const QString &key) const = 0;
  // Every key that holds a value, in no particular order.
  virtual QStringList keys() const = 0;

  virtual bool setString(const QString &key, const QString &value) = 0;
  virtual bool setBool(const QString &key, bool value) = 0;
  virtual bool setInt(const QString &key, qint64 value) = 0;
  virtual bool setStringList(const QString &key, const QStringList &value) = 0;
  virtual bool remove(const QString &key) = 0;
};

} // namespace trelmane::platform
