#include "navigation/navigator.h"

#include "coro_test.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using trelmane::navigation::Navigator;
using trelmane::navigation::SnackBar;
using trelmane::test::runTask;

namespace {

// True when the route closed without a result.
bool closedWithout(const Navigator::Route &route)
{
  const auto outcome = runTask(route.result());
  return outcome.finished && !outcome.value->has_value();
}

} // namespace

class NavigatorTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void pageClosesWithItsResultOrWithout()
  {
    Navigator navigator(nullptr);
    QSignalSpy opened(&navigator, &Navigator::routeOpened);
    QSignalSpy closed(&navigator, &Navigator::routeClosed);

    const QUrl url(QStringLiteral("qrc:/page.qml"));
    const Navigator::Route first = navigator.openPage(url, {{QStringLiteral("clawId"), QStringLiteral("c1")}});
    const Navigator::Route second = navigator.openPage(url);
    QCOMPARE(navigator.pageCount(), 2);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened[0][1].toInt(), int(Navigator::Page));
    QCOMPARE(opened[0][2].toUrl(), url);
    QCOMPARE(opened[0][3].toMap().value(QStringLiteral("clawId")).toString(), QStringLiteral("c1"));

    // Back closes the top page only, with no result.
    navigator.back();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed[0][0].toInt(), second.id);
    QVERIFY(closedWithout(second));
    QVERIFY(navigator.isOpen(first.id));

    navigator.finish(first.id, QStringLiteral("remote-7"));
    QCOMPARE(runTask(first.result()).value->value().toString(), QStringLiteral("remote-7"));
    QCOMPARE(navigator.pageCount(), 0);

    // A route closes once: what comes after changes nothing.
    navigator.finish(first.id, QStringLiteral("again"));
    navigator.dismiss(first.id);
    navigator.back();
    QCOMPARE(closed.count(), 2);
    QCOMPARE(runTask(first.result()).value->value().toString(), QStringLiteral("remote-7"));
  }

  // The one who awaits may hear the answer before it started to wait.
  void answerGivenWhileOpeningIsKept()
  {
    Navigator navigator(nullptr);
    connect(&navigator, &Navigator::routeOpened, &navigator, [&navigator](int id) { navigator.finish(id, true); });
    const auto outcome = runTask(navigator.show(QUrl(QStringLiteral("qrc:/dialog.qml"))));
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.value->value().toBool(), true);
  }

  void showingATabClosesEveryPage()
  {
    Navigator navigator(nullptr);
    QSignalSpy tabs(&navigator, &Navigator::tabRequested);
    const Navigator::Route page = navigator.openPage(QUrl(QStringLiteral("qrc:/a.qml")));
    navigator.openPage(QUrl(QStringLiteral("qrc:/b.qml")));
    const Navigator::Route popup = navigator.openPopup(QUrl(QStringLiteral("qrc:/sheet.qml")));
    navigator.showTab(1);
    QCOMPARE(navigator.pageCount(), 0);
    QVERIFY(!navigator.isOpen(page.id));
    QVERIFY(navigator.isOpen(popup.id)); // a sheet is not a page
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs[0][0].toInt(), 1);
  }

  // A coroutine still waiting when the navigator goes hears "dismissed" instead of hanging.
  void waitersHearDismissedWhenTheNavigatorGoes()
  {
    auto navigator = std::make_unique<Navigator>(nullptr);
    const Navigator::Route page = navigator->openPage(QUrl(QStringLiteral("qrc:/a.qml")));
    auto snack =
        navigator->showSnackBar(SnackBar::warning(QStringLiteral("w")).withAction(QStringLiteral("Configure")));
    navigator.reset();
    QVERIFY(closedWithout(page));
    QCOMPARE(runTask(std::move(snack)).value, std::optional<bool>(false));
  }

  void snackBarsShowOneAtATimeInOrder()
  {
    Navigator navigator(nullptr);
    QSignalSpy changed(&navigator, &Navigator::snackBarChanged);
    QVERIFY(!navigator.snackBarShown());

    auto first = navigator.showSnackBar(SnackBar::failure(QStringLiteral("Start failed")));
    auto second =
        navigator.showSnackBar(SnackBar::warning(QStringLiteral("No storage")).withAction(QStringLiteral("Configure")));
    navigator.notify(SnackBar::success(QStringLiteral("Mounted")));
    QCOMPARE(changed.count(), 1); // the later ones wait their turn
    QCOMPARE(navigator.snackBar().text, QStringLiteral("Start failed"));
    QCOMPARE(navigator.snackBar().color(), QColor(0xFFEF5350));

    // Its time runs out: the next one shows; it stays until its action is pressed.
    QTRY_COMPARE_WITH_TIMEOUT(navigator.snackBar().text, QStringLiteral("No storage"), 8000);
    QCOMPARE(runTask(std::move(first)).value, std::optional<bool>(false));
    QCOMPARE(navigator.snackBar().durationMs, 0);
    navigator.triggerSnackBarAction();
    QCOMPARE(runTask(std::move(second)).value, std::optional<bool>(true));

    QCOMPARE(navigator.snackBar().text, QStringLiteral("Mounted"));
    QCOMPARE(navigator.snackBar().color(), QColor(0xFF4CAF50));
    navigator.dismissSnackBar();
    QVERIFY(!navigator.snackBarShown());
  }

  // What the host draws: the colour of the bar's kind, and the icon it was given, kept in the queue.
  void snackBarCarriesItsToneAndIcon_data()
  {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QColor>("color");
    QTest::newRow("success, check") << int(SnackBar::Success) << 0xe182 << QColor(0xFF4CAF50);
    QTest::newRow("failure, none") << int(SnackBar::Failure) << 0 << QColor(0xFFEF5350);
    QTest::newRow("warning, trash") << int(SnackBar::Warning) << 0xe4a6 << QColor(0xFFFF9800);
    QTest::newRow("info, cloud download") << int(SnackBar::Info) << 0xe1ac << QColor(0xFF2196F3);
    QTest::newRow("neutral, trash") << int(SnackBar::Neutral) << 0xe4a6 << QColor(0xFF757575);
    QTest::newRow("notice, none") << int(SnackBar::Notice) << 0 << QColor(0xFF2A2A2E);
  }

  void snackBarCarriesItsToneAndIcon()
  {
    QFETCH(int, kind);
    QFETCH(int, icon);
    QFETCH(QColor, color);
    Navigator navigator(nullptr);
    navigator.notify(SnackBar::notice(QStringLiteral("before")));
    SnackBar bar = SnackBar::success(QStringLiteral("shown"));
    bar.kind = SnackBar::Kind(kind);
    navigator.notify(bar.withIcon(icon));
    QCOMPARE(navigator.snackBar().icon, 0);
    navigator.dismissSnackBar();
    QCOMPARE(navigator.snackBar().text, QStringLiteral("shown"));
    QCOMPARE(navigator.snackBar().icon, icon);
    QCOMPARE(navigator.snackBar().color(), color);
    // QML reads the same through the gadget's properties.
    const QVariant shown = navigator.property("snackBar");
    const QMetaObject &meta = SnackBar::staticMetaObject;
    QCOMPARE(meta.property(meta.indexOfProperty("icon")).readOnGadget(shown.constData()).toInt(), icon);
    QCOMPARE(meta.property(meta.indexOfProperty("color")).readOnGadget(shown.constData()).value<QColor>(), color);
  }
};

QTEST_GUILESS_MAIN(NavigatorTest)
#include "navigator_test.moc"
