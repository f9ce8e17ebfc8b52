// Locales written as the tags tests read best: "de", "zh_TW".
#pragma once

#include "core/app_locale.h"

#include <QStringList>

namespace trelmane::test {

inline core::AppLocale localeOf(const QString &tag)
{
  const QStringList parts = tag.split(QLatin1Char('_'));
  return {parts[0], parts.value(1)};
}

} // namespace trelmane::test
