/*
 * Tests MainNavigationState on its own: the start on the claws tab, a change signal only on a real
 * change, and its table of three bar items. It then loads the whole app's QML in a QQuickView,
 * clicks the bar items, and checks that the tabs keep their state, relabel on a locale change,
 * mirror for Arabic, and draw only fonts that start-up preloads. Each QML test builds TestDoubles,
 * a ProviderContainer, the view and TrelmaneApp in that order, and TrelmaneApp gets the view's
 * engine before setSource loads the root.
 */
#include "navigation/main_navigation_state.h"

#include "core/app_fonts.h"
#include "core/app_theme.h"
#include "core/app_localizations.h"
#include "providers/locale_provider.h"
#include "state/provider.h"
#include "test_doubles.h"
#include "trelmane_app.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The QML modules are linked as static plugins, so they must be imported here for the qrc imports
// to resolve.
Q_IMPORT_QML_PLUGIN(TrelmanePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_ScreensPlugin)

using trelmane::navigation::MainNavigationState;

namespace {

// Searches the visual tree: delegates of a Repeater hang there, not under the QObject tree.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
  // Depth-first, so the first match in child order wins, and the root itself counts if it has the
  // name.
  if (item->objectName() == name)
    return item;
  for (QQuickItem *childItem : item->childItems()) {
    if (QQuickItem *found = findItem(childItem, name))
      return found;
  }
  return nullptr;
}

// Warns with the missing name, so a later null check or crash can be traced to the item.
QQuickItem *child(QQuickItem *root, const char *name)
{
  QQuickItem *item = findItem(root, QString::fromLatin1(name));
  if (!item)
    qWarning("no item %s", name);
  return item;
}

// Collects every item whose class inherits QQuickText, at any depth of the visual tree.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
  if (item->inherits("QQuickText"))
    texts.append(item);
  for (QQuickItem *childItem : item->childItems())
    collectTexts(childItem, texts);
}

// A bar item's label is its "text" property.
QString labelOf(QQuickItem *navItem)
{
  return navItem->property("text").toString();
}

} // namespace

class MainNavigationTest : public QObject
{
  Q_OBJECT

private slots:
  // The style must be set and the fonts loaded before any view is created.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle("Material");
    trelmane::core::loadAppFonts();
  }

  // Selecting the current index 0 or an out-of-range 3 or -1 changes nothing and emits no signal.
  // Account is index 2.
  void startsOnClawsAndIgnoresWhatIsNoTab()
  {
    MainNavigationState state;
    QCOMPARE(state.selectedIndex(), 0);
    QSignalSpy changed(&state, &MainNavigationState::selectedIndexChanged);
    state.select(0);
    state.select(3);
    state.select(-1);
    QCOMPARE(changed.count(), 0);
    state.select(MainNavigationState::Account);
    QCOMPARE(state.selectedIndex(), 2);
    QCOMPARE(changed.count(), 1);
  }

  void barItemsFollowTheTable()
  {
    const auto &items = MainNavigationState::items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].labelKey, QStringLiteral("nav.claws"));
    QCOMPARE(items[1].iconCodePoint, 57968);
    QCOMPARE(items[2].iconCodePoint, 58562);
  }

  // The QML seam: real clicks into the real shell inside the real root.
  void shellKeepsEveryTabAliveAndRelabelsAtOnce()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    QQuickView view;
    trelmane::TrelmaneApp app(container, view.engine());
    // Lets the engine find the modules stored under the qrc root.
    view.engine()->addImportPath("qrc:/");
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setSource(QUrl("qrc:/Trelmane/qml/TrelmaneApp.qml"));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QQuickItem *root = view.rootObject();
    QQuickItem *tabs = child(root, "tabs");
    QVERIFY(tabs);
    // QPointer becomes null if the screen is destroyed, so the checks after the tab round trip
    // also show the screen was kept.
    QPointer<QQuickItem> claws = child(root, "clawsScreen");
    QPointer<QQuickItem> config = child(root, "configScreen");
    QPointer<QQuickItem> account = child(root, "accountScreen");
    QVERIFY(claws && config && account); // all three are built at start
    QVERIFY(claws->isVisible());
    QVERIFY(!config->isVisible());

    // The bar's items share its width evenly, whatever their labels.
    const qreal clawsWidth = child(root, "navItem_nav.claws")->width();
    QCOMPARE(child(root, "navItem_nav.settings")->width(), clawsWidth);
    QCOMPARE(child(root, "navItem_nav.account")->width(), clawsWidth);
    // Three equal widths must add up exactly to the bar's width.
    QCOMPARE(clawsWidth * 3, child(root, "bottomBar")->width());

    // Something typed on the settings tab survives a trip to the account tab and back.
    config->setProperty("typedByUser", "token-draft");
    QQuickItem *settingsItem = child(root, "navItem_nav.settings");
    QQuickItem *accountItem = child(root, "navItem_nav.account");
    // The click goes to the item's centre, mapped to scene coordinates, which are the view's
    // window coordinates.
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      settingsItem->mapToScene(settingsItem->boundingRect().center()).toPoint());
    QCOMPARE(tabs->property("currentIndex").toInt(), 1);
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      accountItem->mapToScene(accountItem->boundingRect().center()).toPoint());
    QCOMPARE(tabs->property("currentIndex").toInt(), 2);
    QVERIFY(account->isVisible());
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      settingsItem->mapToScene(settingsItem->boundingRect().center()).toPoint());
    QVERIFY(config && config->isVisible());
    QCOMPARE(config->property("typedByUser").toString(), QStringLiteral("token-draft"));
    QVERIFY(settingsItem->property("selected").toBool());
    QVERIFY(!accountItem->property("selected").toBool());

    // A language change relabels the three items at once.
    QCOMPARE(labelOf(settingsItem), QStringLiteral("Settings"));
    // The locale changes through the provider with no reload, and the labels are read straight
    // after.
    container.read(trelmane::providers::localeProvider)->setLocale({"ru", {}});
    QCOMPARE(labelOf(child(root, "navItem_nav.claws")), QStringLiteral("Когти"));
    // Compared against the translator itself, so the test does not depend on the translated
    // wording.
    QCOMPARE(labelOf(settingsItem), trelmane::core::AppLocalizations({"ru", {}}).translate("nav.settings"));
    QCOMPARE(labelOf(accountItem), trelmane::core::AppLocalizations({"ru", {}}).translate("nav.account"));
    QCOMPARE(child(config, "screenTitle")->property("text").toString(),
             trelmane::core::AppLocalizations({"ru", {}}).translate("config.title"));

    // Arabic lays the shell out right to left: the claws item moves to the right end.
    const qreal clawsXLeftToRight = child(root, "navItem_nav.claws")->mapToScene({0, 0}).x();
    container.read(trelmane::providers::localeProvider)->setLocale({"ar", {}});
    QTRY_VERIFY(child(root, "navItem_nav.claws")->mapToScene({0, 0}).x() > clawsXLeftToRight);
  }

  // Start-up loads the first frame's fonts while it waits for sign-in; a text drawn in a font it
  // did not load would cost the root's creation the font system's set-up again.
  void startUpLoadsEveryFontOfTheFirstFrame()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    QQuickView view;
    trelmane::TrelmaneApp app(container, view.engine());
    view.engine()->addImportPath("qrc:/");
    view.setSource(QUrl("qrc:/Trelmane/qml/TrelmaneApp.qml"));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));

    QList<QQuickItem *> texts;
    collectTexts(view.rootObject(), texts);
    // The first frame has three screen titles, three bar labels and three icons, so fewer texts
    // means something was not found.
    QVERIFY(texts.size() >= 9); // three titles, three labels, three icons
    const QList<QFont> loaded = trelmane::core::AppTheme::firstFrameFonts();
    for (QQuickItem *text : texts) {
      // The item's font must equal one of the preloaded fonts in every attribute QFont compares.
      const QFont font = text->property("font").value<QFont>();
      QVERIFY2(loaded.contains(font),
               qPrintable(QStringLiteral("%1 draws \"%2\" in %3")
                              .arg(text->objectName(), text->property("text").toString(), font.toString())));
    }
  }
};

// QTEST_MAIN creates a full GUI application, which the window-based tests need.
QTEST_MAIN(MainNavigationTest)
#include "main_navigation_test.moc"
