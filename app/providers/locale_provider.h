// The interface language the user chose, kept in the preferences under "app_locale".
#pragma once

#include "core/app_locale.h"
#include "state/notifier.h"
#include "state/provider.h"

namespace trelmane::platform {
class Preferences;
}

namespace trelmane::providers {

class LocaleNotifier : public state::StateNotifier<core::AppLocale>
{
  Q_OBJECT
  Q_PROPERTY(QString tag READ tag NOTIFY stateChanged)
public:
  static constexpr const char *preferenceKey = "app_locale";

  // Starts in English and takes the stored choice as soon as it has been read.
  explicit LocaleNotifier(platform::Preferences &preferences, QObject *parent = nullptr);

  QString tag() const { return state().tag(); }

  // The new locale shows at once; it is then stored as "de" or "zh_TW". A store that fails
  // leaves the choice in place for this run.
  void setLocale(const core::AppLocale &locale);

  // "zh_TW" -> zh + TW; "de" -> de; any other number of parts -> the first part alone.
  static core::AppLocale parseStored(const QString &stored);

private:
  void loadSavedLocale();
  platform::Preferences &m_preferences;
};

extern const state::NotifierProvider<LocaleNotifier> localeProvider;

} // namespace trelmane::providers
