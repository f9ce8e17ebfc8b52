// The language chip and its sheet: the chip shows the current language's flag and opens the
// sheet; a row of the sheet sets the locale and closes it.
#pragma once

#include "core/app_locale.h"
#include "screens/language/language_list_model.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class LanguageSelectorController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(QString flag READ flag NOTIFY localeChanged)
  Q_PROPERTY(trelmane::screens::LanguageListModel *languages READ languages CONSTANT)
  // The sheet this controller serves, when it serves one: a choice closes it.
  QML_ELEMENT
public:
  explicit LanguageSelectorController(QObject *parent = nullptr);

  // The row of the language table that matches a locale: the same language and either no
  // country or the same country. -1 when none does.
  static int matchingRow(const core::AppLocale &locale);

  // The chip's flag: the matching row's, or English's when none matches.
  QString flag() const;
  LanguageListModel *languages() { return &m_languages; }

  Q_INVOKABLE void openSheet();
  // Sets the row's locale (stored in the background) and closes the sheet.
  Q_INVOKABLE void choose(int row);

signals:
  void localeChanged();

private:
  void attached() override;
  void updateLocale();

  core::AppLocale m_locale;
  LanguageListModel m_languages;
};

} // namespace trelmane::screens
