// A user-interface locale as the application deals in it: a language code and an optional
// country code, kept exactly as given. (QLocale fills in a country for "zh" or "pt", which
// would erase the difference between "zh" and "zh_CN" that locale resolution depends on.)
#pragma once

#include <QString>

namespace trelmane::core {

struct AppLocale {
  QString languageCode;
  QString countryCode; // empty: none

  // "de", or "zh_TW" with a country.
  QString tag() const { return countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('_') + countryCode; }
  bool hasCountry() const { return !countryCode.isEmpty(); }

  // The codes in the canonical form locale comparisons use: deprecated subtags mapped to their
  // current ones ("iw" is "he"), letter case normalised.
  AppLocale canonical() const;

  friend bool operator==(const AppLocale &, const AppLocale &) = default;
};

} // namespace trelmane::core
