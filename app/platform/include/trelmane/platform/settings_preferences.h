// Preferences in an INI file through QSettings. Values are plain INI entries (a hand-written
// "[General] app_locale=de" reads as the text "de"); flags, numbers and lists (the latter as a
// JSON array) also record their type in the file's [_types] group, so each value reads back
// only as the type it was written as, across restarts. Keys under "_types/" are refused.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/preferences.h"

#include <memory>

class QSettings;

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT SettingsPreferences : public Preferences
{
  Q_OBJECT
public:
  // A file that cannot be read is kept beside it (<file>.unreadable) and the preferences start
  // empty; the reason is logged once. A write that fails returns false and logs the key; what
  // it wrote may still read back in this run, and reach the disk with a later write that
  // succeeds (QSettings keeps pending values per file), but nothing promises either.
  explicit SettingsPreferences(QString filePath, QObject *parent = nullptr);
  ~SettingsPreferences() override;

  // The application's file: preferences.ini in the per-user configuration folder.
  static QString defaultFilePath();

  QString filePath() const { return m_filePath; }
  // Where an unreadable file was kept at start-up; empty when the file was fine.
  QString keptUnreadableCopy() const { return m_keptCopy; }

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

private:
  enum class Type { String, Bool, Int, StringList };
  static QString typeKey(const QString &key);
  bool usable(const QString &key) const;
  std::optional<QString> stored(Type type, const QString &key) const;
  void removeExactly(const QString &key);
  bool store(Type type, const QString &key, const QString &encoded);
  void clearError();
  bool commit(const QString &key);
  void open();

  const QString m_filePath;
  QString m_keptCopy;
  // Null when an unreadable file could not be kept aside: writing would overwrite it.
  std::unique_ptr<QSettings> m_settings;
};

} // namespace trelmane::platform
