/*
 * Keeps preferences in a map of QVariant values held in memory. The typed getters answer only when
 * the stored value's type matches exactly. The typed setters and remove first ask acceptWrite, and
 * return false without changing anything when it refuses.
 */
#include "trelmane/platform/memory_preferences.h"

namespace trelmane::platform {

template <class T>
std::optional<T> MemoryPreferences::get(const QString &key) const
{
  // A missing key gives an invalid QVariant that matches no T, so absent and differently typed
  // values both come back as nullopt; e.g. a bool stored under a key and read with getInt gives
  // nullopt, not 1.
  const QVariant value = m_values.value(key);
  if (value.metaType() != QMetaType::fromType<T>())
    return std::nullopt;
  return value.value<T>();
}

bool MemoryPreferences::set(const QString &key, QVariant value)
{
  if (!acceptWrite(key))
    return false;
  // Replaces any earlier value under the key.
  m_values.insert(key, std::move(value));
  return true;
}

std::optional<QString> MemoryPreferences::getString(const QString &key) const
{
  return get<QString>(key);
}
std::optional<bool> MemoryPreferences::getBool(const QString &key) const
{
  return get<bool>(key);
}
std::optional<qint64> MemoryPreferences::getInt(const QString &key) const
{
  return get<qint64>(key);
}
std::optional<QStringList> MemoryPreferences::getStringList(const QString &key) const
{
  return get<QStringList>(key);
}
bool MemoryPreferences::contains(const QString &key) const
{
  return m_values.contains(key);
}
QStringList MemoryPreferences::keys() const
{
  return m_values.keys();
}

bool MemoryPreferences::setString(const QString &key, const QString &value)
{
  return set(key, value);
}
bool MemoryPreferences::setBool(const QString &key, bool value)
{
  return set(key, value);
}
bool MemoryPreferences::setInt(const QString &key, qint64 value)
{
  return set(key, value);
}
bool MemoryPreferences::setStringList(const QString &key, const QStringList &value)
{
  return set(key, value);
}

bool MemoryPreferences::remove(const QString &key)
{
  if (!acceptWrite(key))
    return false;
  m_values.remove(key);
  return true;
}

} // namespace trelmane::platform
