/*
 * Exercises the language selector controller: the flag its chip shows and the row its list marks
 * for a stored locale, what a choice made through choose() changes, and the QML path from the chip
 * to a row. In each test, TestDoubles is built first and any stored locale is written before the
 * container and controller exist, so it is in place when they are made. The controller is then
 * attached to a ProviderContainer. Tests read the locale provider and the navigator from that same
 * container to see what attach and choose changed. markedRow reduces every row's CurrentRole flag
 * to one index that can be compared.
 */
#include "screens/language/language_selector_controller.h"

#include "core/app_fonts.h"
#include "navigation/navigator.h"
#include "providers/locale_provider.h"
#include "quick_test.h"
#include "test_doubles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using trelmane::navigation::Navigator;
using trelmane::screens::LanguageListModel;
using trelmane::screens::LanguageSelectorController;

namespace {

// Scans all rows for CurrentRole. It returns the only marked row, or -1 when none is marked, or -2
// as soon as a second mark is found. A comparison with a real row index therefore fails both when
// the mark is missing and when it is doubled.
int markedRow(const LanguageListModel &model)
{
  int marked = -1;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.data(model.index(row), LanguageListModel::CurrentRole).toBool()) {
      if (marked >= 0)
        return -2; // two rows marked
      marked = row;
    }
  }
  return marked;
}

} // namespace

class LanguageSelectorTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    // Test mode points QStandardPaths at separate test locations, so stored preferences and fonts
    // are not read from or written to the user's own directories.
    QStandardPaths::setTestModeEnabled(true);
    trelmane::core::loadAppFonts();
  }

  // Each row gives the stored locale, the flag the chip must show and the tag of the one marked
  // row. For example, "pt_BR" has no row of its own, so the mark falls on the plain "pt" row and
  // the flag is the one given. "zh" matches nothing because every Chinese row carries a country,
  // so no row is marked and the flag is the same as for an unsupported tag.
  void chipAndSheetFollowTheStoredLocale_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("markedTag"); // empty: no row is marked

    QTest::newRow("nothing stored") << QString() << QStringLiteral("🇬🇧") << QStringLiteral("en");
    QTest::newRow("country of its own") << QStringLiteral("zh_TW") << QStringLiteral("🇹🇼") << QStringLiteral("zh_TW");
    QTest::newRow("row without a country") << QStringLiteral("pt_BR") << QStringLiteral("🇵🇹") << QStringLiteral("pt");
    QTest::newRow("language whose rows all have a country")
        << QStringLiteral("zh") << QStringLiteral("🇬🇧") << QString();
    QTest::newRow("three parts: the first alone")
        << QStringLiteral("de_DE_x") << QStringLiteral("🇩🇪") << QStringLiteral("de");
    QTest::newRow("unsupported") << QStringLiteral("xx") << QStringLiteral("🇬🇧") << QString();
  }

  void chipAndSheetFollowTheStoredLocale()
  {
    QFETCH(QString, stored);
    QFETCH(QString, flag);
    QFETCH(QString, markedTag);

    trelmane::test::TestDoubles doubles;
    // A null QString in the stored column means the preference is never written, which the
    // "nothing stored" row relies on.
    if (!stored.isNull())
      doubles.preferences.setString(QStringLiteral("app_locale"), stored);
    trelmane::state::ProviderContainer container;
    LanguageSelectorController controller;
    // The tester wraps the model before attach(), so the resets and row changes made while
    // attaching are checked for consistency as well.
    QAbstractItemModelTester tester(controller.languages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    controller.attach(container);

    QCOMPARE(controller.flag(), flag);
    LanguageListModel &model = *controller.languages();
    // The list always holds 14 rows, whether or not the stored tag is supported.
    QCOMPARE(model.rowCount(), 14);
    const int marked = markedRow(model);
    // When no row is marked, the left side becomes a null QString, which is what the rows with no
    // expected mark carry.
    QCOMPARE(marked >= 0 ? model.data(model.index(marked), LanguageListModel::TagRole).toString() : QString(),
             markedTag);
  }

  // A choice shows at once, is stored as its tag, moves the mark by two row changes and closes
  // the sheet it came from.
  void choosingARowSetsStoresAndCloses()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    Navigator *navigator = container.read(trelmane::navigation::navigatorProvider);
    const Navigator::Route sheet =
        navigator->openPopup(LanguageSelectorController::screenUrl("language/LanguageSheet.qml"));

    LanguageSelectorController controller;
    QAbstractItemModelTester tester(controller.languages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // routeId ties the controller to the sheet opened above; the isOpen check after the choice
    // depends on it.
    controller.setProperty("routeId", sheet.id);
    controller.attach(container);
    // Both spies are made after attach(), so they count only the signals caused by choose().
    QSignalSpy flagChanged(&controller, &LanguageSelectorController::localeChanged);
    QSignalSpy rowsChanged(controller.languages(), &QAbstractItemModel::dataChanged);

    // The match is looked up by language alone, with no country, and must be a real row for the
    // choice to mean anything.
    const int japanese = LanguageSelectorController::matchingRow({QStringLiteral("ja"), {}});
    QVERIFY(japanese > 0);
    controller.choose(japanese);

    QCOMPARE(container.read(trelmane::providers::localeProvider)->tag(), QStringLiteral("ja"));
    QCOMPARE(doubles.preferences.getString(QStringLiteral("app_locale")), std::optional<QString>(QStringLiteral("ja")));
    QCOMPARE(controller.flag(), QStringLiteral("🇯🇵"));
    QCOMPARE(flagChanged.count(), 1);
    // The mark moves as two dataChanged signals, not as a model reset.
    QCOMPARE(rowsChanged.count(), 2);
    QCOMPARE(markedRow(*controller.languages()), japanese);
    QVERIFY(!navigator->isOpen(sheet.id));

    controller.choose(99); // not a row: nothing happens
    QCOMPARE(container.read(trelmane::providers::localeProvider)->tag(), QStringLiteral("ja"));
  }

  // The QML seam: the chip in the claws screen's app bar opens the sheet; a tap on a row
  // relabels the shell and closes the sheet.
  void chipOpensTheSheetAndARowRelabels()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    // RootView loads the app's QML over this same container, so the provider read below reflects
    // what the clicks did.
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();

    QVERIFY(trelmane::test::clickItem(window, QStringLiteral("languageChip")));
    // The sheet appears asynchronously after the chip is clicked, so the row is awaited before it
    // is clicked.
    QTRY_VERIFY(trelmane::test::findVisible(window, QStringLiteral("languageRow_de")));
    QVERIFY(trelmane::test::clickItem(window, QStringLiteral("languageRow_de")));

    QCOMPARE(container.read(trelmane::providers::localeProvider)->tag(), QStringLiteral("de"));
    QTRY_VERIFY(!trelmane::test::findVisible(window, QStringLiteral("languageRow_de")));
    QCOMPARE(trelmane::test::findVisible(window, QStringLiteral("languageChipFlag"))->property("text").toString(),
             QStringLiteral("🇩🇪"));
    // A navigation label changing language shows that the whole shell was retranslated, not only
    // the chip.
    QCOMPARE(trelmane::test::findVisible(window, QStringLiteral("navItem_nav.settings"))->property("text").toString(),
             QStringLiteral("Einstellungen"));
  }
};

QTEST_MAIN(LanguageSelectorTest)
#include "language_selector_test.moc"
