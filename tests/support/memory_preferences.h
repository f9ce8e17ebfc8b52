// Preferences in memory, with the same type rules as the real ones: a value reads back only as
// the type it was written as. Writes can be made to fail, as on a full or read-only disk.
#pragma once

#include <trelmane/platform/preferences.h>

#include <QHash>
#include <QVariant>

namespace trelmane::test {

class MemoryPreferences : public platform::Preferences
{
  Q_OBJECT
public:
  using Preferences::Preferences;

  std::optional<QString> getString(const QString &key) const override;
  std::optional<bool> getBool(const QString &key) const override;
  std::optional<qint64> getInt(const QString &key) const override;
  std::optional<QStringList> getStringList(const QString &key) const override;
  bool contains(const QString &key) const override;

  bool setString(const QString &key, const QString &value) override;
  bool setBool(const QString &key, bool value) override;
  bool setInt(const QString &key, qint64 value) override;
  bool setStringList(const QString &key, const QStringList &value) override;
  bool remove(const QString &key) override;

  // Every write (and remove) returns false and changes nothing, until switched off.
  void setFailingWrites(bool failing) { m_failingWrites = failing; }
  // Writes and removes tried so far, failed ones included.
  int writeCount() const { return m_writeCount; }
  QHash<QString, QVariant> values() const { return m_values; }

private:
  template <class T>
  std::optional<T> get(const QString &key) const;
  bool set(const QString &key, QVariant value);

  QHash<QString, QVariant> m_values;
  bool m_failingWrites = false;
  int m_writeCount = 0;
};

} // namespace trelmane::test
