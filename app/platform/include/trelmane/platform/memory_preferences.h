// Preferences held in memory and never saved: the stand-in where no plugin published any, and
// the base of the tests' double. A value reads back only as the type it was written as, as on
// disk.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/preferences.h"

#include <QHash>
#include <QVariant>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT MemoryPreferences : public Preferences
{
  Q_OBJECT
public:
  using Preferences::Preferences;

  std::optional<QString> getString(const QString &key) const override;
  std::optional<bool> getBool(const QString &key) const override;
  std::optional<qint64> getInt(const QString &key) const override;
  std::optional<QStringList> getStringList(const QString &key) const override;
  bool contains(const QString &key) const override;
  QStringList keys() const override;

  bool setString(const QString &key, const QString &value) override;
  bool setBool(const QString &key, bool value) override;
  bool setInt(const QString &key, qint64 value) override;
  bool setStringList(const QString &key, const QStringList &value) override;
  bool remove(const QString &key) override;

  QHash<QString, QVariant> values() const { return m_values; }

protected:
  // Asked before every write and removal; false refuses it and changes nothing.
  virtual bool acceptWrite(const QString &key) { return !key.isEmpty(); }

private:
  template <class T>
  std::optional<T> get(const QString &key) const;
  bool set(const QString &key, QVariant value);

  QHash<QString, QVariant> m_values;
};

} // namespace trelmane::platform
