// The per-claw model picker's frame and failures: at most 65 % of the window, its list scrolling
// within, and a choice the preferences refuse told as not saved, in the user's words.
#include "coro_test.h"
#include "quick_test.h"
#include "test_doubles.h"

#include "core/app_fonts.h"
#include "navigation/navigator.h"
#include "providers/ai_model_provider.h"
#include "screens/claws/model_picker_controller.h"

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::AIProvider;
using navigation::Navigator;
using screens::ModelPickerController;

class ModelPickerTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<state::ProviderContainer> container;

  Navigator &navigator() { return *container->read(navigation::navigatorProvider); }

  // A key for each vendor: every section and model of the picker shows.
  void addKeys()
  {
    providers::AIConfigNotifier *ai = container->read(providers::aiConfigProvider);
    QTRY_VERIFY(!ai->state().isLoading);
    for (AIProvider provider : models::aiProviders())
      QVERIFY(
          test::runTask(ai->addApiKey(provider, QStringLiteral("K"), QStringLiteral("sk-key-0123456789"))).succeeded());
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::loadAppFonts();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    container = std::make_unique<state::ProviderContainer>();
  }

  void cleanup()
  {
    container.reset();
    doubles.reset();
  }

  void aChoiceTheStoreRefusesIsToldAsNotSaved()
  {
    addKeys();
    const Navigator::Route sheet =
        navigator().openPopup(ModelPickerController::screenUrl("claws/ModelPickerSheet.qml"));
    ModelPickerController picker;
    picker.setProperty("clawId", QStringLiteral("claw-1"));
    picker.setProperty("routeId", sheet.id);
    picker.attach(*container);
    doubles->preferences.setFailingWrites(true);
    picker.selectModel(1); // claude's first model: one key, stored at once
    QTRY_VERIFY(navigator().snackBarShown());
    QCOMPARE(navigator().snackBar().text, QStringLiteral("Not saved: the settings could not be written to disk"));
    QCOMPARE(navigator().snackBar().kind, navigation::SnackBar::Failure);
    QVERIFY(navigator().isOpen(sheet.id));
  }

  // The seam: with every vendor's models the sheet stops at 65 % of the window and scrolls.
  void theSheetTakesAtMostTwoThirdsOfTheWindow()
  {
    addKeys();
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPopup(ModelPickerController::screenUrl("claws/ModelPickerSheet.qml"),
                          {{"clawId", "claw-1"}, {"clawName", "Claw"}});
    QTRY_VERIFY(test::settled(window, "useGlobalTile"));
    QQuickItem *handle = test::findVisible(window, "dragHandle");
    QVERIFY(handle);
    // The sheet rises from the window's foot: its top is its drag handle's.
    const qreal height = window.height() - handle->mapToScene(QPointF(0, 0)).y();
    QVERIFY2(height <= window.height() * 0.65 + 0.5, qPrintable(QString::number(height)));
    QVERIFY2(height > window.height() * 0.6, qPrintable(QString::number(height)));
    // The last model lies below the window's foot, to be scrolled to.
    QQuickItem *last = test::findItem(window.contentItem(), QStringLiteral("modelTile_21"));
    QVERIFY(last);
    QVERIFY(last->mapToScene(QPointF(0, 0)).y() > window.height());
  }
};

QTEST_MAIN(ModelPickerTest)
#include "model_picker_test.moc"
