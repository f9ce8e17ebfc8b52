/*
 * Tracks the app locale for the language chip and its sheet. attached() watches the locale
 * provider and calls updateLocale() once straight away; that call marks the matching row and emits
 * localeChanged() only when the locale has changed. choose() writes a row's locale to the provider
 * and finishes the sheet with the locale's tag.
 */
#include "screens/language/language_selector_controller.h"

#include "core/app_localizations.h"
#include "providers/locale_provider.h"

namespace trelmane::screens {

LanguageSelectorController::LanguageSelectorController(QObject *parent) : ScreenController(parent) {}

int LanguageSelectorController::matchingRow(const core::AppLocale &locale)
{
  const QList<core::LocaleInfo> &rows = core::supportedLanguages();
  for (int row = 0; row < rows.size(); ++row) {
    const core::AppLocale &candidate = rows[row].locale;
    // The first match in table order wins, so an entry without a country that comes before a
    // country entry of the same language also catches that locale.
    if (candidate.languageCode == locale.languageCode &&
        (candidate.countryCode.isEmpty() || candidate.countryCode == locale.countryCode))
      return row;
  }
  return -1;
}

QString LanguageSelectorController::flag() const
{
  const int row = matchingRow(m_locale);
  // When nothing matches, the flag comes from row 0 instead of indexing -1.
  return core::supportedLanguages().at(row < 0 ? 0 : row).flag;
}

void LanguageSelectorController::attached()
{
  watch(providers::localeProvider, [this] { updateLocale(); });
  updateLocale();
}

void LanguageSelectorController::updateLocale()
{
  const core::AppLocale locale = container().read(providers::localeProvider)->state();
  // The row is marked before the equality check, so the first call marks it even when the locale
  // equals the default m_locale.
  m_languages.setCurrentRow(matchingRow(locale));
  if (locale == m_locale)
    return;
  m_locale = locale;
  emit localeChanged();
}

void LanguageSelectorController::openSheet()
{
  navigator().openPopup(screenUrl(QStringLiteral("language/LanguageSheet.qml")));
}

void LanguageSelectorController::choose(int row)
{
  const QList<core::LocaleInfo> &rows = core::supportedLanguages();
  if (row < 0 || row >= rows.size())
    return;
  container().read(providers::localeProvider)->setLocale(rows[row].locale);
  finish(rows[row].locale.tag());
}

} // namespace trelmane::screens
