/*
 * Tests the locale notifier obtained through a provider container. The stored "app_locale"
 * preference is split into a language and a country when the state is first read, and setLocale
 * emits one stateChanged and writes the tag back. When the preference write fails, the choice is
 * still kept in memory and a warning is logged. Each test builds its TestDoubles before the
 * container and stores any preference before the first read.
 */
#include "providers/locale_provider.h"

#include "test_doubles.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using trelmane::core::AppLocale;
using trelmane::providers::LocaleNotifier;
using trelmane::providers::localeProvider;

class LocaleProviderTest : public QObject
{
  Q_OBJECT

private slots:
  // Runs before every test function, so QStandardPaths stays away from the user's real locations
  // for each test.
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void storedValueIsRead_data()
  {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::newRow("nothing stored") << QVariant() << "en"
                                    << "";
    QTest::newRow("language only") << QVariant("de") << "de"
                                   << "";
    QTest::newRow("with country") << QVariant("zh_TW") << "zh"
                                  << "TW";
    // The country is kept exactly as stored, here "BR", even though the row name says it is
    // unsupported.
    QTest::newRow("unsupported country kept for resolution") << QVariant("pt_BR") << "pt"
                                                             << "BR";
    // With three parts only the first becomes the language and the country is left empty:
    // "sr_Latn_RS" gives "sr" and "".
    QTest::newRow("three parts: the first alone") << QVariant("sr_Latn_RS") << "sr"
                                                  << "";
    // An empty stored string falls back to "en", the same as when nothing is stored.
    QTest::newRow("empty text counts as nothing") << QVariant("") << "en"
                                                  << "";
  }

  void storedValueIsRead()
  {
    QFETCH(QVariant, stored);
    QFETCH(QString, language);
    QFETCH(QString, country);
    trelmane::test::TestDoubles doubles;
    // An invalid QVariant writes nothing, so the first row tests the default when the key is
    // absent.
    if (stored.isValid())
      doubles.preferences.setString("app_locale", stored.toString());
    trelmane::state::ProviderContainer container;
    // The state is read only after the preference has been set, so the test shows how the value
    // stored at that moment is parsed.
    const AppLocale locale = container.read(localeProvider)->state();
    QCOMPARE(locale.languageCode, language);
    QCOMPARE(locale.countryCode, country);
  }

  void setLocaleShowsAtOnceAndStoresTheTag()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    LocaleNotifier *notifier = container.read(localeProvider);
    QSignalSpy changed(notifier, &LocaleNotifier::stateChanged);
    notifier->setLocale({"zh", "TW"});
    // Exactly one stateChanged is expected for each setLocale call.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(notifier->tag(), QStringLiteral("zh_TW"));
    QCOMPARE(doubles.preferences.getString("app_locale"), std::optional<QString>("zh_TW"));
    // A locale with no country stores only the language, "ja", with no trailing underscore.
    notifier->setLocale({"ja", {}});
    QCOMPARE(doubles.preferences.getString("app_locale"), std::optional<QString>("ja"));
  }

  void aFailedStoreKeepsTheChoiceForThisRun()
  {
    trelmane::test::TestDoubles doubles;
    doubles.preferences.setFailingWrites(true);
    trelmane::state::ProviderContainer container;
    LocaleNotifier *notifier = container.read(localeProvider);
    // The expected warning is registered before the call that logs it, so the test also fails if
    // no warning matching "could not be stored" appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be stored"));
    notifier->setLocale({"fr", {}});
    QCOMPARE(notifier->tag(), QStringLiteral("fr"));
    // The failed write leaves the key absent, so getString gives an empty optional.
    QVERIFY(!doubles.preferences.getString("app_locale"));
  }
};

QTEST_GUILESS_MAIN(LocaleProviderTest)
#include "locale_provider_test.moc"
