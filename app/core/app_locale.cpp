#include "core/app_locale.h"

#include <QLocale>

namespace trelmane::core {
namespace {

QString canonicalLanguage(const QString &code)
{
  const QLocale::Language language = QLocale::codeToLanguage(code);
  if (language == QLocale::AnyLanguage)
    return code.toLower();
  return QLocale::languageToCode(language);
}

QString canonicalCountry(const QString &code)
{
  if (code.isEmpty())
    return {};
  const QLocale::Territory territory = QLocale::codeToTerritory(code);
  if (territory == QLocale::AnyTerritory)
    return code.toUpper();
  return QLocale::territoryToCode(territory);
}

} // namespace

AppLocale AppLocale::canonical() const
{
  return {canonicalLanguage(languageCode), canonicalCountry(countryCode)};
}

} // namespace trelmane::core
