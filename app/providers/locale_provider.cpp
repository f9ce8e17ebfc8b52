/*
 * Holds the chosen interface locale. It starts as English and, during construction, takes the one
 * saved in the preferences, which is stored as its tag with an underscore between language and
 * region. setLocale changes the state first and only then saves it.
 */
#include "providers/locale_provider.h"

#include "services/logging.h"

#include <trelmane/platform/preferences.h>
#include <trelmane/platform/services.h>

namespace trelmane::providers {

LocaleNotifier::LocaleNotifier(platform::Preferences &preferences, QObject *parent)
    : StateNotifier<core::AppLocale>({QStringLiteral("en"), {}}, parent), m_preferences(preferences)
{
  // The preferences are read synchronously, so the stored choice is in place before anyone
  // watches: the first frame is already in the user's language.
  loadSavedLocale();
}

core::AppLocale LocaleNotifier::parseStored(const QString &stored)
{
  const QStringList parts = stored.split(QLatin1Char('_'));
  if (parts.size() == 2)
    return {parts[0], parts[1]};
  return {parts[0], {}};
}

void LocaleNotifier::loadSavedLocale()
{
  const std::optional<QString> stored = m_preferences.getString(QString::fromLatin1(preferenceKey));
  // A missing or empty saved value keeps the English default.
  if (!stored || stored->isEmpty())
    return;
  // No check is made that the language or region is one the app offers; parseStored only splits
  // the text.
  setState(parseStored(*stored));
}

void LocaleNotifier::setLocale(const core::AppLocale &locale)
{
  setState(locale);
  if (!m_preferences.setString(QString::fromLatin1(preferenceKey), locale.tag()))
    qCWarning(lcLocale) << "the language choice could not be stored; it holds until the app closes";
}

const state::NotifierProvider<LocaleNotifier> localeProvider{
    QStringLiteral("localeProvider"),
    [](state::Ref) { return new LocaleNotifier(platform::service<platform::Preferences>()); }};

} // namespace trelmane::providers
