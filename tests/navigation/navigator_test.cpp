#include "navigation/navigator.h"

#include "coro_test.h"

#include <QElapsedTimer>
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

  // A new bar shows at once. A timed bar showing gives way to it; a persistent one waits beneath
  // it and shows again once the bars above it are gone.
  void newBarShowsAtOnce_data()
  {
    QTest::addColumn<QStringList>("raised");      // "timed:TEXT" or "lasting:TEXT", in order
    QTest::addColumn<QStringList>("shownInTurn"); // closed one by one, from the top
    QTest::addColumn<QStringList>("gaveWay");     // heard "not pressed" when the later ones came

    QTest::newRow("a timed bar gives way to the next")
        << QStringList{"timed:Configuration saved", "timed:Cloud storage unmounted"}
        << QStringList{"Cloud storage unmounted"} << QStringList{"Configuration saved"};
    QTest::newRow("a timed bar gives way to a persistent one")
        << QStringList{"timed:Copied", "lasting:No cloud storage configured"}
        << QStringList{"No cloud storage configured"} << QStringList{"Copied"};
    QTest::newRow("a persistent bar waits beneath a timed one")
        << QStringList{"lasting:No cloud storage configured", "timed:Copied"}
        << QStringList{"Copied", "No cloud storage configured"} << QStringList{};
    QTest::newRow("persistent bars wait beneath each other")
        << QStringList{"lasting:First", "lasting:Second", "timed:Third"} << QStringList{"Third", "Second", "First"}
        << QStringList{};
    QTest::newRow("the same persistent bar raised again shows once")
        << QStringList{"lasting:No cloud storage configured", "timed:Copied", "lasting:No cloud storage configured"}
        << QStringList{"No cloud storage configured"} << QStringList{"Copied", "No cloud storage configured"};
  }

  void newBarShowsAtOnce()
  {
    QFETCH(QStringList, raised);
    QFETCH(QStringList, shownInTurn);
    QFETCH(QStringList, gaveWay);
    Navigator navigator(nullptr);
    QStringList notPressed;
    for (const QString &spec : raised) {
      const QString text = spec.section(QLatin1Char(':'), 1);
      const SnackBar bar = spec.startsWith(QLatin1String("timed:"))
                               ? SnackBar::success(text)
                               : SnackBar::warning(text).withAction(QStringLiteral("Configure"));
      QCoro::connect(navigator.showSnackBar(bar), &navigator, [&notPressed, text](bool pressed) {
        if (!pressed)
          notPressed.append(text);
      });
      QCOMPARE(navigator.snackBar().text, text);
    }
    QTRY_COMPARE(notPressed, gaveWay);
    for (const QString &text : shownInTurn) {
      QVERIFY(navigator.snackBarShown());
      QCOMPARE(navigator.snackBar().text, text);
      navigator.dismissSnackBar();
    }
    QVERIFY(!navigator.snackBarShown());
    QTRY_COMPARE(notPressed.size(), raised.size());
  }

  // A persistent bar ends only by the user: its close control, Escape, or its action. Escape takes
  // the bar before the page beneath it, and leaves a timed bar alone.
  void persistentBarEndsByTheUser_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("close") << "close" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("action") << "action" << true;
  }

  void persistentBarEndsByTheUser()
  {
    QFETCH(QString, how);
    QFETCH(bool, pressed);
    Navigator navigator(nullptr);
    const Navigator::Route page = navigator.openPage(QUrl(QStringLiteral("qrc:/chat.qml")));
    std::optional<bool> outcome;
    const SnackBar bar =
        SnackBar::warning(QStringLiteral("No cloud storage configured")).withAction(QStringLiteral("Configure"));
    QVERIFY(bar.persistent());
    QCoro::connect(navigator.showSnackBar(bar), &navigator, [&outcome](bool answer) { outcome = answer; });
    QVERIFY(navigator.snackBarShown());
    QVERIFY(!outcome);

    if (how == QLatin1String("close"))
      navigator.dismissSnackBar();
    else if (how == QLatin1String("escape"))
      QVERIFY(navigator.escape());
    else
      navigator.triggerSnackBarAction();
    QTRY_COMPARE(outcome, std::optional<bool>(pressed));
    QVERIFY(!navigator.snackBarShown());
    QVERIFY(navigator.isOpen(page.id));

    navigator.notify(SnackBar::success(QStringLiteral("Copied")));
    QVERIFY(navigator.escape());
    QVERIFY(!navigator.isOpen(page.id));
    QVERIFY(!navigator.escape());
    QVERIFY(navigator.snackBarShown());
  }

  // A bar raised over a page leaves with it; the shell's stays. One raised in the turn its page
  // closes ("Deployment started", then the wizard closes) stays for what lies beneath.
  void barLeavesWithItsPage()
  {
    Navigator navigator(nullptr);
    const QUrl url(QStringLiteral("qrc:/page.qml"));
    QStringList notPressed;
    auto raise = [&navigator, &notPressed](const SnackBar &bar) {
      QCoro::connect(navigator.showSnackBar(bar), &navigator, [&notPressed, text = bar.text](bool pressed) {
        if (!pressed)
          notPressed.append(text);
      });
      QTest::qWait(20); // the turn ends
    };
    raise(SnackBar::warning(QStringLiteral("No cloud storage configured")).withAction(QStringLiteral("Configure")));

    navigator.openPage(url);
    QCOMPARE(navigator.snackBar().text, QStringLiteral("No cloud storage configured")); // over the page
    raise(SnackBar::warning(QStringLiteral("Unmount failed")).withAction(QStringLiteral("Retry")));
    navigator.back();
    QTRY_COMPARE(notPressed, QStringList{"Unmount failed"});
    QCOMPARE(navigator.snackBar().text, QStringLiteral("No cloud storage configured"));

    navigator.openPage(url);
    navigator.openPage(url);
    raise(SnackBar::success(QStringLiteral("Configuration saved")));
    navigator.back(); // the page beneath keeps what was not its own
    QTRY_COMPARE(notPressed, (QStringList{"Unmount failed", "Configuration saved"}));
    raise(SnackBar::success(QStringLiteral("Cloud storage mounted")));
    navigator.showTab(0);
    QTRY_COMPARE(notPressed, (QStringList{"Unmount failed", "Configuration saved", "Cloud storage mounted"}));
    QCOMPARE(navigator.snackBar().text, QStringLiteral("No cloud storage configured"));

    const Navigator::Route wizard = navigator.openPage(url);
    QTest::qWait(20);
    navigator.notify(SnackBar::success(QStringLiteral("Deployment started")));
    navigator.dismiss(wizard.id);
    QCOMPARE(navigator.snackBar().text, QStringLiteral("Deployment started"));
    QTest::qWait(20);
    navigator.openPage(url);
    navigator.back();
    QCOMPARE(navigator.snackBar().text, QStringLiteral("Deployment started"));
  }

  // Each bar keeps its own time, whatever the one it replaced had left; a persistent bar that
  // shows again has none.
  void durationsKept()
  {
    Navigator navigator(nullptr);
    QSignalSpy changed(&navigator, &Navigator::snackBarChanged);
    QElapsedTimer clock;
    navigator.notify(SnackBar::failure(QStringLiteral("Start failed"))); // 4 s
    clock.start();
    navigator.notify(SnackBar::success(QStringLiteral("Started"))); // 2 s
    changed.clear();
    QVERIFY(changed.wait(5000));
    QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!navigator.snackBarShown());

    navigator.notify(SnackBar::warning(QStringLiteral("No storage")).withAction(QStringLiteral("Configure")));
    clock.start();
    navigator.notify(SnackBar::warning(QStringLiteral("Please sign in to sync"))); // 3 s
    changed.clear();
    QVERIFY(changed.wait(5000));
    QVERIFY2(clock.elapsed() >= 2850 && clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(navigator.snackBar().text, QStringLiteral("No storage"));
    QVERIFY(!changed.wait(1500));
    QVERIFY(navigator.snackBarShown());
  }

  // What the host draws: the colour of the bar's kind, and the icon it was given.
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
    SnackBar bar = SnackBar::success(QStringLiteral("shown"));
    bar.kind = SnackBar::Kind(kind);
    navigator.notify(bar.withIcon(icon));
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
