// The kit's popups and snack bars in the real root, driven by the navigator and answered with
// real clicks and keys.
#include "core/app_fonts.h"
#include "navigation/navigator.h"
#include "quick_test.h"
#include "screens/dialogs.h"
#include "screens/screen_controller.h"
#include "test_doubles.h"

#include "coro_test.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

using trelmane::navigation::Navigator;
using trelmane::navigation::SnackBar;
using trelmane::test::clickItem;
using trelmane::test::findVisible;

namespace {

// Only the last field varies between uses. The rows show that when it is false, Escape does not
// close the dialog.
trelmane::screens::Confirmation question(bool dismissable)
{
  return {QStringLiteral("Delete Remote"),
          QStringLiteral("Delete \"backups\"?"),
          QStringLiteral("Delete"),
          QStringLiteral("Cancel"),
          QColor(Qt::red),
          dismissable};
}

} // namespace

// Each test gets a fresh set of doubles, provider container, root view and navigator from init(),
// and cleanup() releases them.
class KitTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    trelmane::core::loadAppFonts();
  }

  // The root takes the container by reference, so the container is built first. The navigator
  // comes from that same container, so dialogs it opens land in this root.
  void init()
  {
    m_doubles = std::make_unique<trelmane::test::TestDoubles>();
    m_container = std::make_unique<trelmane::state::ProviderContainer>();
    m_root = std::make_unique<trelmane::test::RootView>(*m_container);
    QVERIFY(m_root->ready());
    m_navigator = m_container->read(trelmane::navigation::navigatorProvider);
  }

  // Teardown runs in reverse of construction: the root goes before the container it refers to. A
  // root already reset by a test makes its reset here a no-op.
  void cleanup()
  {
    m_root.reset();
    m_container.reset();
    m_doubles.reset();
  }

  void confirmationAnswersYesOnlyWhenConfirmed_data()
  {
    QTest::addColumn<QString>("action"); // an object name to click, or "Escape"
    QTest::addColumn<bool>("dismissable");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("confirm") << "confirmAccept" << true << true << false;
    QTest::newRow("cancel") << "confirmCancel" << true << false << false;
    QTest::newRow("escape") << "Escape" << true << false << false;
    // Escape on an undismissable dialog must be ignored, so the dialog stays and the answer is
    // still pending.
    QTest::newRow("escape on a dialog that must be answered") << "Escape" << false << false << true;
  }

  void confirmationAnswersYesOnlyWhenConfirmed()
  {
    QFETCH(QString, action);
    QFETCH(bool, dismissable);
    QFETCH(bool, answer);
    QFETCH(bool, staysOpen);

    // This stays empty until the confirm task completes. The lambda fills it, with the navigator
    // as the connection's context.
    std::optional<bool> result;
    QCoro::connect(trelmane::screens::confirm(*m_navigator, question(dismissable)), m_navigator,
                   [&result](bool confirmed) { result = confirmed; });
    QQuickWindow &window = m_root->view();
    // The dialog appears asynchronously, so the test polls until its accept button is visible.
    QTRY_VERIFY(findVisible(window, QStringLiteral("confirmAccept")));
    QCOMPARE(findVisible(window, QStringLiteral("confirmMessage"))->property("text").toString(),
             QStringLiteral("Delete \"backups\"?"));

    if (action == QLatin1String("Escape"))
      QTest::keyClick(&window, Qt::Key_Escape);
    else
      QVERIFY(clickItem(window, action));

    if (staysOpen) {
      QTest::qWait(200);
      QVERIFY(!result);
      QVERIFY(findVisible(window, QStringLiteral("confirmAccept")));
      QVERIFY(clickItem(window, QStringLiteral("confirmCancel")));
    }
    QTRY_VERIFY(result.has_value());
    QCOMPARE(*result, staysOpen ? false : answer);
    // After answering, the dialog must leave the window, not only report a result.
    QTRY_VERIFY(!findVisible(window, QStringLiteral("confirmAccept")));
  }

  // The window closes with a dialog shown or still closing: the dialog goes with it without a
  // script error, and whoever waits on it hears it was dismissed.
  void popupGoesWithTheWindow_data()
  {
    QTest::addColumn<bool>("closing");
    QTest::newRow("shown") << false;
    QTest::newRow("closing") << true;
  }

  void popupGoesWithTheWindow()
  {
    QFETCH(bool, closing);
    // Any warning matching either word fails the test, including one emitted while the root is
    // torn down.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError|PopupHost")));
    QQuickWindow &window = m_root->view();
    const Navigator::Route progress = trelmane::screens::showProgress(*m_navigator, QStringLiteral("Deleting..."));
    QTRY_VERIFY(findVisible(window, QStringLiteral("progressMessage")));
    // Dismissing just before destruction leaves the dialog mid-close when the window goes.
    if (closing)
      m_navigator->dismiss(progress.id);
    // Destroying the root destroys the window. Cleanup's later reset of m_root then does nothing.
    m_root.reset();
    QVERIFY(!m_navigator->isOpen(progress.id));
    // The route's result, driven to completion, holds no value, which is how a dismissal is
    // reported to whoever waited.
    const auto outcome = trelmane::test::runTask(progress.result());
    QVERIFY(outcome.finished);
    QCOMPARE(*outcome.value, std::nullopt);
  }

  // A progress dialog closes when its owner says so, not by Escape.
  void progressDialogClosesOnlyByItsOwner()
  {
    QQuickWindow &window = m_root->view();
    const Navigator::Route progress = trelmane::screens::showProgress(*m_navigator, QStringLiteral("Deleting..."));
    QTRY_VERIFY(findVisible(window, QStringLiteral("progressMessage")));
    // Escape is sent, then after 200 ms the route must still be open. Only the navigator's dismiss
    // closes it.
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::qWait(200);
    QVERIFY(m_navigator->isOpen(progress.id));
    m_navigator->dismiss(progress.id);
    QTRY_VERIFY(!findVisible(window, QStringLiteral("progressMessage")));
  }

  void snackBarShowsItsTextAndAction()
  {
    QQuickWindow &window = m_root->view();
    std::optional<bool> pressed;
    QCoro::connect(
        m_navigator->showSnackBar(
            SnackBar::warning(QStringLiteral("No storage configured")).withAction(QStringLiteral("Configure"))),
        m_navigator, [&pressed](bool action) { pressed = action; });
    QTRY_VERIFY(findVisible(window, QStringLiteral("snackBarText")));
    QCOMPARE(findVisible(window, QStringLiteral("snackBarText"))->property("text").toString(),
             QStringLiteral("No storage configured"));
    // The bar was built without withIcon, so no icon item may show.
    QVERIFY(!findVisible(window, QStringLiteral("snackBarIcon")));
    QVERIFY(clickItem(window, QStringLiteral("snackBarAction")));
    // Clicking the action resolves the snack bar's task with true. The bar then leaves on its own.
    QTRY_COMPARE(pressed, std::optional<bool>(true));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("snackBarText")));
  }

  // A bar with an icon draws that glyph before its text, on its kind's colour.
  void snackBarDrawsItsIconOnItsColour()
  {
    QQuickWindow &window = m_root->view();
    const SnackBar bar = SnackBar::success(QStringLiteral("aws synced to cloud")).withIcon(0xe1b0);
    m_navigator->notify(bar);
    QTRY_VERIFY(findVisible(window, QStringLiteral("snackBarIcon")));
    // The icon label's text must be exactly that one code point, as a single-character string.
    QCOMPARE(findVisible(window, QStringLiteral("snackBarIcon"))->property("text").toString(), QString(QChar(0xe1b0)));
    // The bar's drawn colour must equal the colour its success kind reports.
    QCOMPARE(findVisible(window, QStringLiteral("snackBar"))->property("color").value<QColor>(), bar.color());
    QQuickItem *icon = findVisible(window, QStringLiteral("snackBarIcon"));
    QQuickItem *text = findVisible(window, QStringLiteral("snackBarText"));
    // The icon's right edge, in scene coordinates, lies at or left of the text's left edge.
    QVERIFY(icon->mapToScene(QPointF(icon->width(), 0)).x() <= text->mapToScene(QPointF(0, 0)).x());
    m_navigator->dismissSnackBar();
    QTRY_VERIFY(!findVisible(window, QStringLiteral("snackBarIcon")));
  }

  // Over the shell a bar ends where the bottom bar begins, so the tabs stay in reach; over a page,
  // which covers the bottom bar, it ends at the window's foot.
  void snackBarKeepsTheBottomBarInReach()
  {
    QQuickWindow &window = m_root->view();
    // This returns -1 while no bar is visible, so QTRY_COMPARE keeps polling instead of touching a
    // null item.
    auto barFoot = [&window] {
      QQuickItem *bar = findVisible(window, QStringLiteral("snackBar"));
      return bar ? bar->mapToScene(QPointF(0, bar->height())).y() : -1.0;
    };
    SnackBar staying = SnackBar::failure(QStringLiteral("Delete failed"));
    staying.durationMs = 0; // it must outlast the page's opening
    m_navigator->notify(staying);
    QQuickItem *bottomBar = findVisible(window, QStringLiteral("bottomBar"));
    QVERIFY(bottomBar);
    // Over the shell, the bar's foot must equal the bottom bar's top edge.
    QTRY_COMPARE(barFoot(), bottomBar->mapToScene(QPointF(0, 0)).y());

    const Navigator::Route page = m_navigator->openPage(QUrl(QStringLiteral("qrc:/Trelmane/Widgets/AppPage.qml")),
                                                        {{QStringLiteral("title"), QStringLiteral("Storage")}});
    QTRY_VERIFY(!findVisible(window, QStringLiteral("bottomBar")));
    // Once the page hides the bottom bar, the same bar's foot moves down to the window's full
    // height.
    QTRY_COMPARE(barFoot(), qreal(window.height()));
    // The bar was given no duration, so it is closed explicitly before going back to the shell.
    m_navigator->dismissSnackBar();
    QVERIFY(clickItem(window, QStringLiteral("appBarBack")));
    QTRY_VERIFY(findVisible(window, QStringLiteral("bottomBar")));
  }

  // A persistent bar over the chat sits above its input bar and ends by its close control or by
  // Escape, which leave the chat open.
  void persistentBarClosesByItsControlOrEscape_data()
  {
    QTest::addColumn<bool>("escape");
    QTest::newRow("close control") << false;
    QTest::newRow("Escape") << true;
  }

  void persistentBarClosesByItsControlOrEscape()
  {
    QFETCH(bool, escape);
    QQuickWindow &window = m_root->view();
    const Navigator::Route chat =
        m_navigator->openPage(trelmane::screens::ScreenController::screenUrl(QStringLiteral("chat/ChatScreen.qml")),
                              {{QStringLiteral("clawId"), QStringLiteral("claw-1")}});
    // The test polls until the chat input is reported settled, so later position checks see its
    // final place.
    QTRY_VERIFY(trelmane::test::settled(window, QStringLiteral("chatInput")));
    std::optional<bool> pressed;
    QCoro::connect(
        m_navigator->showSnackBar(
            SnackBar::warning(QStringLiteral("No cloud storage configured")).withAction(QStringLiteral("Configure"))),
        m_navigator, [&pressed](bool action) { pressed = action; });
    QTRY_VERIFY(findVisible(window, QStringLiteral("snackBarClose")));
    QQuickItem *bar = findVisible(window, QStringLiteral("snackBar"));
    QQuickItem *input = findVisible(window, QStringLiteral("chatInput"));
    // The bar's foot must be at or above the chat input's top.
    QTRY_VERIFY(bar->mapToScene(QPointF(0, bar->height())).y() <= input->mapToScene(QPointF(0, 0)).y());

    if (escape)
      QTest::keyClick(&window, Qt::Key_Escape);
    else
      QVERIFY(clickItem(window, QStringLiteral("snackBarClose")));
    // Either way of closing resolves the task with false, never with the action's true.
    QTRY_COMPARE(pressed, std::optional<bool>(false));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("snackBar")));
    // The chat page must survive: Escape closed the bar, not the page.
    QVERIFY(m_navigator->isOpen(chat.id));
    QVERIFY(findVisible(window, QStringLiteral("chatInput")));
  }

  // The chat's menu opens under its button with its one item, which closes it when clicked.
  void chatMenuOpensAndCloses()
  {
    QQuickWindow &window = m_root->view();
    m_navigator->openPage(trelmane::screens::ScreenController::screenUrl(QStringLiteral("chat/ChatScreen.qml")),
                          {{QStringLiteral("clawId"), QStringLiteral("claw-1")}});
    QTRY_VERIFY(trelmane::test::settled(window, QStringLiteral("chatMenu")));
    QVERIFY(clickItem(window, QStringLiteral("chatMenu")));
    QTRY_VERIFY(trelmane::test::settled(window, QStringLiteral("chatNewSession")));
    QQuickItem *button = findVisible(window, QStringLiteral("chatMenu"));
    QQuickItem *item = findVisible(window, QStringLiteral("chatNewSession"));
    // The menu item's top must be at or below the button's foot.
    QVERIFY(item->mapToScene(QPointF(0, 0)).y() >= button->mapToScene(QPointF(0, button->height())).y());
    QVERIFY(clickItem(window, QStringLiteral("chatNewSession")));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("chatNewSession")));
  }

  // A busy button keeps its label ("Mounting...") and shows a small spinner before it in place of
  // its logo, and takes no clicks.
  void busyButtonKeepsItsLabelBesideASpinner()
  {
    // The component uses the root's engine so the Trelmane imports resolve. The inline QML has an
    // empty URL.
    QQmlComponent component(m_root->view().engine());
    component.setData(
        "import QtQuick\nimport Trelmane.Core\nimport Trelmane.Widgets\n"
        "PrimaryButton { width: 400; text: \"Mounting...\"; logo: ProviderLogos.logoSource(\"gcp\", \"white\") }",
        QUrl());
    // setParentItem sets only the visual parent, so this pointer remains the owner and deletes the
    // button at the end of the test.
    std::unique_ptr<QObject> made(component.create());
    auto *button = qobject_cast<QQuickItem *>(made.get());
    QVERIFY2(button, qPrintable(component.errorString()));
    button->setParentItem(m_root->root());
    QQuickItem *logo = trelmane::test::findItem(button, QStringLiteral("buttonLogo"));
    QQuickItem *spinner = trelmane::test::findItem(button, QStringLiteral("buttonSpinner"));
    QQuickItem *label = trelmane::test::findItem(button, QStringLiteral("buttonLabel"));
    QVERIFY(logo && spinner && label);
    // The test waits until the logo shows, so the swap is seen from a known starting state.
    QTRY_VERIFY(logo->isVisible());
    QVERIFY(!spinner->isVisible());

    button->setProperty("busy", true);
    // These checks follow the busy change without polling, so the swap must take effect
    // synchronously.
    QVERIFY(spinner->isVisible());
    QVERIFY(!logo->isVisible());
    QVERIFY(!button->isEnabled());
    QCOMPARE(label->property("text").toString(), QStringLiteral("Mounting..."));
    // The spinner's right edge lies at or before the label's left edge.
    QVERIFY(spinner->mapToScene(QPointF(spinner->width(), 0)).x() <= label->mapToScene(QPointF(0, 0)).x());
  }

  // Text from outside (a backend's failure, a claw's or a remote's name) shows as it stands in a
  // snack bar and in the dialogs: markup is not drawn as such, and a picture it names is not
  // fetched.
  void outsideTextShowsAsItStands_data()
  {
    QTest::addColumn<QString>("shownIn");
    QTest::newRow("snack bar") << "snackBarText";
    QTest::newRow("question") << "confirmMessage";
    QTest::newRow("work under way") << "progressMessage";
  }

  void outsideTextShowsAsItStands()
  {
    QFETCH(QString, shownIn);
    // The img in the text names this listener's port. Any connection to it would mean the label
    // tried to fetch the picture.
    QTcpServer pictures;
    QVERIFY(pictures.listen(QHostAddress::LocalHost));
    const QString text = QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:%1/pixel.png\" width=\"8\" height=\"8\">")
                             .arg(pictures.serverPort());
    if (shownIn == QLatin1String("snackBarText")) {
      m_navigator->notify(SnackBar::failure(text));
    } else if (shownIn == QLatin1String("confirmMessage")) {
      trelmane::screens::Confirmation asked = question(true);
      asked.message = text;
      QCoro::connect(trelmane::screens::confirm(*m_navigator, std::move(asked)), m_navigator, [](bool) {});
    } else {
      trelmane::screens::showProgress(*m_navigator, text);
    }
    QQuickWindow &window = m_root->view();
    QQuickItem *label = nullptr;
    QTRY_VERIFY(label = findVisible(window, shownIn));
    QCOMPARE(label->property("text").toString(), text);
    // 300 ms gives a fetch time to reach the listener before it is checked for pending
    // connections.
    QTest::qWait(300);
    QVERIFY(!pictures.hasPendingConnections());
    // As wide as the whole text on one line, not as one bold letter.
    const QFont font = label->property("font").value<QFont>();
    // The 0.9 factor allows for small measuring differences. A failure prints the measured width.
    QVERIFY2(label->implicitWidth() >= 0.9 * QFontMetricsF(font).horizontalAdvance(text),
             qPrintable(QString::number(label->implicitWidth())));
  }

  // The kit's drop-down opens its list on a surface of its own, drawn by the software renderer
  // too, which draws nothing of the style's lifted list; in a right-to-left layout as well.
  void dropDownListHasItsOwnSurface_data()
  {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
  }

  void dropDownListHasItsOwnSurface()
  {
    QFETCH(bool, mirrored);
    QQuickWindow &window = m_root->view();
    QQmlComponent component(m_root->view().engine());
    // The mirrored row adds LayoutMirroring to the box and, through childrenInherit, to its
    // children, so the list is laid out right to left.
    component.setData("import QtQuick\nimport Trelmane.Widgets\n"
                      "AppComboBox { x: 40; y: 120; width: 320; model: [\"Ashburn\", \"Frankfurt\", \"Tokyo\"]\n"
                      "  LayoutMirroring.enabled: " +
                          QByteArray(mirrored ? "true" : "false") + "; LayoutMirroring.childrenInherit: true }",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto *box = qobject_cast<QQuickItem *>(made.get());
    QVERIFY2(box, qPrintable(component.errorString()));
    box->setParentItem(m_root->root());
    // The test waits until the box is laid out, since the click point depends on its height.
    QTRY_VERIFY(box->isVisible() && box->height() > 0);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    auto *popup = box->property("popup").value<QObject *>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list && list->height() > 0);
    // Beside the rows, inside the list's border.
    const QPointF inside = list->mapToScene(QPointF(list->width() - 3, list->height() / 2));
    const QImage shot = window.grabWindow();
    // The grab is in device pixels, so scene points are scaled. For example, a 400-wide window
    // grabbed at 800 pixels gives scale 2, and the point (397, 60) is read at (794, 120).
    const qreal scale = shot.width() / qreal(window.width());
    const QColor drawn = shot.pixelColor((inside * scale).toPoint());
    // The drawn pixel may differ from this surface colour by at most 2 per channel. A failure
    // prints the colour found.
    const QColor surface(0x14, 0x14, 0x16);
    QVERIFY2(qAbs(drawn.red() - surface.red()) <= 2 && qAbs(drawn.green() - surface.green()) <= 2 &&
                 qAbs(drawn.blue() - surface.blue()) <= 2,
             qPrintable(drawn.name()));
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
  }

  // A page pushed over the shell hides it; its back button closes it without a result.
  void pageBackButtonClosesIt()
  {
    QQuickWindow &window = m_root->view();
    const Navigator::Route page = m_navigator->openPage(QUrl(QStringLiteral("qrc:/Trelmane/Widgets/AppPage.qml")),
                                                        {{QStringLiteral("title"), QStringLiteral("Storage")}});
    QTRY_VERIFY(findVisible(window, QStringLiteral("appBarBack")));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("bottomBar")));
    QVERIFY(clickItem(window, QStringLiteral("appBarBack")));
    const auto outcome = trelmane::test::runTask(page.result());
    // Going back finishes the page's task with an empty result.
    QVERIFY(outcome.finished && !outcome.value->has_value());
    QTRY_VERIFY(findVisible(window, QStringLiteral("bottomBar")));
  }

private:
  // The doubles are built first and kept alive for the whole test, but they are never read
  // directly here.
  std::unique_ptr<trelmane::test::TestDoubles> m_doubles;
  std::unique_ptr<trelmane::state::ProviderContainer> m_container;
  std::unique_ptr<trelmane::test::RootView> m_root;
  // This points into the container's navigator, so it is valid only while m_container lives.
  Navigator *m_navigator = nullptr;
};

QTEST_MAIN(KitTest)
#include "kit_test.moc"
