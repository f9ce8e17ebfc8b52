/*
 * Tests for how the app picks, starts in and switches its language. resolveLocale maps a requested
 * locale onto the supported table, falling back to a row of the same language and then to English.
 * Each test sets QStandardPaths test mode, builds TestDoubles before the ProviderContainer and
 * TrelmaneApp, and stores a language under the "app_locale" preference when it wants one. The
 * tests then read the result back from the app, from the shared AppLocalizationsScope and from
 * QGuiApplication. A change made through localeProvider must reach all of these and be written
 * back to the preferences.
 */
#include "trelmane_app.h"

#include "core/app_localizations.h"
#include "providers/locale_provider.h"
#include "state/provider.h"
#include "locale_tags.h"
#include "test_doubles.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using trelmane::TrelmaneApp;
using trelmane::core::AppLocale;
using trelmane::core::AppLocalizations;
using trelmane::core::AppLocalizationsScope;
using trelmane::test::localeOf;

class TrelmaneAppTest : public QObject
{
  Q_OBJECT

private slots:
  // init runs before every test function, so each one reads and writes the test-mode locations and
  // never the user's own settings.
  void init() { QStandardPaths::setTestModeEnabled(true); }

  // Each row pairs a requested code with the tag resolveLocale must return; an empty request
  // stands for no request at all.
  void resolveLocale_data()
  {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("nothing requested") << ""
                                       << "en";
    QTest::newRow("exact") << "de"
                           << "de";
    QTest::newRow("country not in the table") << "en_US"
                                              << "en";
    // A bare zh is not itself a supported row, so the first row of the same language, zh_CN,
    // answers for it.
    QTest::newRow("zh without a country: first zh row") << "zh"
                                                        << "zh_CN";
    QTest::newRow("zh_TW exact") << "zh_TW"
                                 << "zh_TW";
    // zh_HK has no row of its own, so it takes the same-language row zh_CN rather than zh_TW.
    QTest::newRow("zh_HK: same language") << "zh_HK"
                                          << "zh_CN";
    QTest::newRow("pt_BR: same language") << "pt_BR"
                                          << "pt";
    QTest::newRow("unsupported language") << "nl"
                                          << "en";
    // Mixed case is made canonical before matching, so ZH_tw finds the zh_TW row.
    QTest::newRow("codes compared canonically") << "ZH_tw"
                                                << "zh_TW";
  }

  void resolveLocale()
  {
    QFETCH(QString, requested);
    QFETCH(QString, resolved);
    // An empty string becomes nullopt, the case where nothing was asked for and the answer must be
    // English.
    const std::optional<AppLocale> request = requested.isEmpty() ? std::nullopt : std::optional(localeOf(requested));
    QCOMPARE(TrelmaneApp::resolveLocale(request, AppLocalizations::locales()).tag(), resolved);
  }

  // Labels for supported languages are read from the tables themselves, so the rows check which
  // table is active without repeating its wording.
  void startsInTheStoredLanguage_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("settingsLabel");
    QTest::addColumn<int>("direction");
    QTest::newRow("none") << ""
                          << "en"
                          << "Settings" << int(Qt::LeftToRight);
    QTest::newRow("de") << "de"
                        << "de" << AppLocalizations(localeOf("de")).translate("nav.settings") << int(Qt::LeftToRight);
    QTest::newRow("zh") << "zh"
                        << "zh_CN" << AppLocalizations(localeOf("zh_CN")).translate("nav.settings")
                        << int(Qt::LeftToRight);
    QTest::newRow("ar") << "ar"
                        << "ar" << AppLocalizations(localeOf("ar")).translate("nav.settings") << int(Qt::RightToLeft);
    // A code with three parts matches no row and no language, so the app starts in English.
    QTest::newRow("three parts, unsupported") << "xx_YY_ZZ"
                                              << "en"
                                              << "Settings" << int(Qt::LeftToRight);
  }

  void startsInTheStoredLanguage()
  {
    QFETCH(QString, stored);
    QFETCH(QString, tag);
    QFETCH(QString, settingsLabel);
    QFETCH(int, direction);
    trelmane::test::TestDoubles doubles;
    // With no stored value the preference is left unset, not stored as empty, so the app sees no
    // stored language.
    if (!stored.isEmpty())
      doubles.preferences.setString("app_locale", stored);
    trelmane::state::ProviderContainer container;
    TrelmaneApp app(container);
    QCOMPARE(app.localeTag(), tag);
    // The shared scope must point at the same table the app reports, since text elsewhere is read
    // through it.
    QCOMPARE(AppLocalizationsScope::instance().current()->translate("nav.settings"), settingsLabel);
    QCOMPARE(int(app.layoutDirection()), direction);
    // The direction is checked on QGuiApplication too, so the whole interface mirrors for Arabic
    // and not only the app object.
    QCOMPARE(int(QGuiApplication::layoutDirection()), direction);
  }

  void choosingALanguageRelabelsAtOnce()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    TrelmaneApp app(container);
    QSignalSpy localeChanged(&app, &TrelmaneApp::localeChanged);
    QSignalSpy tableChanged(&AppLocalizationsScope::instance(), &AppLocalizationsScope::currentChanged);
    // The language is changed only through the provider, so the app and the scope must follow it
    // on their own.
    container.read(trelmane::providers::localeProvider)->setLocale({"ja", {}});
    // Exactly one signal each: a second emission would relabel the interface twice for one choice.
    QCOMPARE(localeChanged.count(), 1);
    QCOMPARE(tableChanged.count(), 1);
    QCOMPARE(app.localeTag(), QStringLiteral("ja"));
    QCOMPARE(AppLocalizationsScope::instance().current()->translate("nav.claws"), QStringLiteral("Claws"));
    // The choice is written to the same key the app reads at start, so the next launch opens in
    // Japanese.
    QCOMPARE(doubles.preferences.getString("app_locale"), std::optional<QString>("ja"));
    // Qt's own texts follow too (its Japanese catalogue is installed with the fonts and tools).
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
  }
};

QTEST_MAIN(TrelmaneAppTest)
#include "trelmane_app_test.moc"
