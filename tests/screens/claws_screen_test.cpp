// The claws tab through its controllers against the backend stand-in over loopback: the bodies
// by fleet state (a failed load keeps its error through a failed retry), cards reported one by
// one as the tracker follows a deployment, the delete and cancel flows with their dialogs and
// snack bars, start and stop failures said, a mount or unmount busy on its own card only, the
// cross-area actions (the globe's gateway page among them), the model picker's two views, and
// the QML seam with real clicks and wheel turns.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "quick_test.h"
#include "test_doubles.h"

#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "navigation/intents.h"
#include "providers/ai_model_provider.h"
#include "providers/claw_provider.h"
#include "providers/cloud_storage_provider.h"
#include "providers/locale_provider.h"
#include "providers/provision_progress_provider.h"
#include "screens/claws/claw_card.h"
#include "screens/claws/claw_logs_controller.h"
#include "screens/claws/claws_failure.h"
#include "screens/claws/claws_screen_controller.h"
#include "screens/claws/model_picker_controller.h"
#include "screens/gateway/gateway_dialog_controller.h"
#include "screens/gateway/gateway_flows.h"
#include "screens/storage/cloud_storage_controller.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <utility>

using namespace trelmane;
using models::AIProvider;
using navigation::Navigator;
using screens::ClawListModel;
using screens::ClawsScreenController;
using screens::ModelPickerController;

namespace {

QJsonObject claw(const QString &id, const char *status = "running", const char *provider = "hetzner")
{
  return {{"id", id},
          {"name", id.toUpper()},
          {"status", status},
          {"provider", provider},
          {"ipAddress", "1.2.3.4"},
          {"gatewayToken", "gw-secret-1"}};
}

// What the navigator opened, to answer dialogs as the user would.
struct Opened {
  int id;
  int kind;
  QUrl url;
  QVariantMap properties;
};

class Routes
{
public:
  explicit Routes(Navigator *navigator) : m_navigator(navigator)
  {
    QObject::connect(navigator, &Navigator::routeOpened, navigator,
                     [this](int id, int kind, const QUrl &url, const QVariantMap &properties) {
                       opened.append({id, kind, url, properties});
                     });
  }
  // The last route whose file name ends so, once it is open.
  std::optional<Opened> waitFor(const QString &file)
  {
    std::optional<Opened> found;
    // Nothing found is the answer when it did not open.
    (void)QTest::qWaitFor(
        [&] {
          for (const Opened &route : opened) {
            if (route.url.path().endsWith(file) && m_navigator->isOpen(route.id))
              found = route;
          }
          return found.has_value();
        },
        5000);
    return found;
  }
  QList<Opened> opened;

private:
  Navigator *m_navigator;
};

int requestsTo(const tools::BackendServer &server, const char *method, const char *path)
{
  int count = 0;
  for (const tools::RecordedRequest &request : server.requests())
    count += request.method == method && request.path == path;
  return count;
}

// The card of that claw, as a view asking for its row gets it.
screens::ClawCard cardOf(const ClawListModel &model, const QString &clawId)
{
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.data(model.index(row), ClawListModel::ClawIdRole).toString() == clawId)
      return model.data(model.index(row), ClawListModel::CardRole).value<screens::ClawCard>();
  }
  return {};
}

// One notch of a mouse wheel turned towards the user, over this point of the window.
void wheelDown(QQuickWindow &window, QPointF at)
{
  // The list takes its speed from the time between turns.
  static ulong timestamp = 0;
  QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.setTimestamp(timestamp += 50);
  QGuiApplication::sendEvent(&window, &event);
}

QStringList cardIds(const ClawListModel &model)
{
  QStringList ids;
  for (int row = 0; row < model.rowCount(); ++row)
    ids << model.data(model.index(row), ClawListModel::ClawIdRole).toString();
  return ids;
}

} // namespace

namespace {

// The window's overlay shows while any popup is open or closing; clicks meanwhile land on it.
bool windowOverlayShown(QQuickWindow &window)
{
  for (QQuickItem *item : window.contentItem()->childItems()) {
    if (item->inherits("QQuickOverlay"))
      return item->isVisible();
  }
  return false;
}

} // namespace

class ClawsScreenTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<services::ApiClient> client;
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<state::ProviderContainer> container;
  bool userChanged = false;

  Navigator *navigator() { return container->read(navigation::navigatorProvider); }

  // A controller on a fresh container, its model watched from before the first data.
  std::unique_ptr<ClawsScreenController> loadedScreen(std::unique_ptr<QAbstractItemModelTester> *tester = nullptr)
  {
    auto screen = std::make_unique<ClawsScreenController>();
    if (tester)
      *tester = std::make_unique<QAbstractItemModelTester>(screen->claws(),
                                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
    screen->attach(*container);
    if (!QTest::qWaitFor([&] { return screen->body() != ClawsScreenController::Loading; }, 5000))
      qWarning("the fleet did not load");
    return screen;
  }

  void addKeys(AIProvider provider, int count, const QString &model)
  {
    providers::AIConfigNotifier *ai = container->read(providers::aiConfigProvider);
    QTRY_VERIFY(!ai->state().isLoading);
    for (int i = 0; i < count; ++i)
      QVERIFY(test::runTask(
                  ai->addApiKey(provider, "K" + QString::number(i + 1), "sk-key-number-" + QString::number(i + 1)))
                  .succeeded());
    QVERIFY(test::runTask(ai->setSelectedModel(provider, model)).succeeded());
    QVERIFY(test::runTask(ai->setActiveProvider(provider)).succeeded());
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    core::loadAppFonts();
    core::appSettings().provisionPollInterval = std::chrono::milliseconds(150);
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    backend = std::make_unique<test::Backend>();
    // The shared client reads its address once, when it is first made.
    client = backend->signedInClient();
    QVERIFY(!client->authToken->isEmpty());
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    test::publishSignInService(backend->auth.get());
    services::firebaseInitialized = true;
    backend->reset({claw("a"), claw("b", "stopped"), claw("c")});
    container = std::make_unique<state::ProviderContainer>();
  }

  void cleanup()
  {
    container.reset();
    services::firebaseInitialized = false;
    doubles.reset();
    ServiceRegistry::clear();
    // A test that changed the user leaves the next one a user of its own again.
    if (std::exchange(userChanged, false))
      client->authToken = backend->signIn();
  }

  // The logs sheet shows a claw's lines as they were when it opened, each with its mark.
  void theLogsSheetKeepsTheLinesOfItsOpening()
  {
    auto screen = loadedScreen();
    providers::MultiProvisionProgressNotifier *progress = container->read(providers::multiProvisionProgressProvider);
    progress->setInitialLogs("a", {{QString(), "step", "one"}, {QString(), "error", "two"}});
    QVariantList opened;
    connect(navigator(), &Navigator::routeOpened, this, [&](int, int, const QUrl &url, const QVariantMap &properties) {
      if (url.path().endsWith("claws/ClawLogsSheet.qml"))
        opened << properties.value("clawId");
    });
    screen->openLogs("nobody");
    screen->openLogs("a");
    QCOMPARE(opened, QVariantList({"a"}));

    screens::ClawLogsController logs;
    QAbstractItemModelTester tester(logs.lines(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    logs.setProperty("clawId", opened.first());
    logs.attach(*container);
    const QStringList shown = screens::logLines(progress->state().value("a"), -1);
    QVERIFY(shown.contains(QStringLiteral("❌ two")));
    const auto lines = [&] {
      QStringList texts;
      for (int row = 0; row < logs.lines()->rowCount(); ++row)
        texts << logs.lines()->index(row).data(screens::ClawLogListModel::LineRole).toString();
      return texts;
    };
    QCOMPARE(lines(), shown);
    progress->setInitialLogs("a", {{QString(), "info", "three"}});
    QCOMPARE(lines(), shown);
  }

  void theBodyFollowsTheFleet_data()
  {
    QTest::addColumn<QString>("fault"); // of GET /claws; empty: none
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("body");
    QTest::newRow("a fleet") << QString() << false << int(ClawsScreenController::List);
    QTest::newRow("no claws") << QString() << true << int(ClawsScreenController::Empty);
    QTest::newRow("the backend fails") << "503" << false << int(ClawsScreenController::Failed);
    QTest::newRow("the answer is no fleet") << "not-json" << true << int(ClawsScreenController::Failed);
    QTest::newRow("the answer holds no list") << "null-data" << false << int(ClawsScreenController::Failed);
  }

  void theBodyFollowsTheFleet()
  {
    QFETCH(QString, fault);
    QFETCH(bool, empty);
    QFETCH(int, body);
    if (empty)
      backend->server->setClaws(backend->uid, {});
    if (!fault.isEmpty()) {
      QString why;
      const auto parsed = tools::parseFault("GET /claws=" + fault, &why);
      QVERIFY2(parsed, qPrintable(why));
      backend->server->setFault(parsed->first, parsed->second);
    }
    std::unique_ptr<QAbstractItemModelTester> tester;
    auto screen = loadedScreen(&tester);
    QCOMPARE(int(screen->body()), body);
    QCOMPARE(screen->claws()->rowCount(), body == ClawsScreenController::List ? 3 : 0);
    QCOMPARE(screen->errorText().isEmpty(), body != ClawsScreenController::Failed);
    QVERIFY(screen->settled());

    if (body != ClawsScreenController::Failed)
      return;
    // Retry while the backend still fails: loading, then the error again, never the empty state.
    QSignalSpy changes(screen.get(), &ClawsScreenController::bodyChanged);
    QList<int> seen;
    connect(screen.get(), &ClawsScreenController::bodyChanged, this, [&] { seen << int(screen->body()); });
    screen->refresh();
    QTRY_COMPARE(seen, (QList<int>{ClawsScreenController::Loading, ClawsScreenController::Failed}));
    // And once it answers again, the list.
    backend->server->clearFaults();
    screen->refresh();
    QTRY_VERIFY(screen->body() == ClawsScreenController::List || screen->body() == ClawsScreenController::Empty);
  }

  // A failed load is told as a sentence, with what the client said as the line below it: the
  // common causes, each met over a real socket.
  void aFailedLoadSaysWhyInWords_data()
  {
    QTest::addColumn<QString>("fault"); // of GET /claws; "refused": no connection taken
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("detail"); // how the technical line starts
    const QString unreachable =
        QStringLiteral("The server could not be reached. Check your internet connection and try again.");
    // Never "sign out": a guest who signs out cannot come back to its claws.
    const QString signIn =
        QStringLiteral("The server did not accept your sign-in. Try again; if it keeps failing, restart the app.");
    const QString server = QStringLiteral("The server ran into a problem. Try again in a few minutes.");
    const QString unreadable = QStringLiteral("The server's answer could not be read. Try again later.");
    QTest::newRow("refused") << "refused" << unreachable << "GET /claws: Connection refused";
    QTest::newRow("time-out") << "delay:3000"
                              << "The server took too long to answer. Try again in a moment."
                              << "GET /claws: no reply within 0.3 s";
    QTest::newRow("HTTP 401") << "401" << signIn << "GET /claws: HTTP 401";
    QTest::newRow("HTTP 403") << "403" << signIn << "GET /claws: HTTP 403";
    QTest::newRow("HTTP 500") << "500" << server << "GET /claws: HTTP 500";
    QTest::newRow("HTTP 503") << "503" << server << "GET /claws: HTTP 503";
    QTest::newRow("HTTP 404") << "404"
                              << "The server refused the request. Try again later."
                              << "GET /claws: HTTP 404";
    QTest::newRow("not JSON") << "not-json" << unreadable << "GET /claws: the reply is not valid JSON";
    QTest::newRow("no list") << "null-data" << unreadable << "unexpected reply: the reply holds no list";
    QTest::newRow("a claw that does not read") << "malformed-record" << unreadable << "";
  }

  void aFailedLoadSaysWhyInWords()
  {
    QFETCH(QString, fault);
    QFETCH(QString, said);
    QFETCH(QString, detail);
    if (fault == QLatin1String("refused")) {
      backend->server->setRefusingConnections(true);
    } else {
      QString why;
      const auto parsed = tools::parseFault("GET /claws=" + fault, &why);
      QVERIFY2(parsed, qPrintable(why));
      backend->server->setFault(parsed->first, parsed->second);
    }
    // A client of the test's own: the shared one waits 5 s for a reply.
    const std::chrono::milliseconds sharedTimeout = core::appSettings().backendReceiveTimeout;
    core::appSettings().backendReceiveTimeout = std::chrono::milliseconds(300);
    services::ApiClient own;
    core::appSettings().backendReceiveTimeout = sharedTimeout;
    own.authToken = client->authToken;
    const auto load = test::runTask([](services::ApiClient &client) -> QCoro::Task<QList<models::Claw>> {
      const QList<QJsonObject> objects = co_await client.fetchClaws();
      co_return models::clawsFromJson(objects);
    }(own));
    backend->server->setRefusingConnections(false);
    QVERIFY2(load.finished && load.error, qPrintable(load.describe()));
    QCOMPARE(screens::fleetFailureText(load.error), said);
    const QString message = load.thrown<std::exception>().value_or(QString());
    QVERIFY2(message.startsWith(detail), qPrintable(message));

    // The screen shows both, in that order of size.
    if (fault != QLatin1String("503"))
      return;
    auto screen = loadedScreen();
    QCOMPARE(screen->body(), ClawsScreenController::Failed);
    QCOMPARE(screen->errorText(), said);
    QCOMPARE(screen->errorDetail(), QStringLiteral("GET /claws: HTTP 503"));
  }

  // The tracker follows the fleet on its own: the deployed claw is polled without the screen
  // asking, and each step it reports changes that one card, not the list.
  void aDeploymentChangesOnlyItsCard()
  {
    const QString deployed = test::deploy(*client, "Dora");
    QVERIFY(!deployed.isEmpty());
    std::unique_ptr<QAbstractItemModelTester> tester;
    auto screen = loadedScreen(&tester);
    const QStringList ids = cardIds(*screen->claws());
    QCOMPARE(ids.size(), 4);
    const int row = int(ids.indexOf(deployed));
    QVERIFY(row >= 0);
    // As a view showing every card would: a card is made when first asked for.
    for (int shown = 0; shown < ids.size(); ++shown)
      QVERIFY(screen->claws()->data(screen->claws()->index(shown), ClawListModel::CardRole).isValid());
    QSignalSpy changed(screen->claws(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(screen->claws(), &QAbstractItemModel::modelReset);
    QTRY_VERIFY(changed.count() >= 2);
    QCOMPARE(reset.count(), 0);
    for (const QList<QVariant> &signal : changed) {
      QCOMPARE(signal.at(0).toModelIndex().row(), row);
      QCOMPARE(signal.at(1).toModelIndex().row(), row);
    }
    const auto card =
        screen->claws()->data(screen->claws()->index(row), ClawListModel::CardRole).value<screens::ClawCard>();
    QVERIFY(card.provisioning);
    QVERIFY(card.hasProgress);
    QVERIFY(card.percent > 0);
  }

  // A reload that brings the same claws keeps the list's rows, even while it loads: no reset,
  // and only the card whose claw changed is reported. Another fleet resets the list once.
  void aReloadChangesOnlyTheCardsThatDiffer()
  {
    std::unique_ptr<QAbstractItemModelTester> tester;
    auto screen = loadedScreen(&tester);
    QTRY_VERIFY(!container->read(providers::aiConfigProvider)->state().isLoading);
    ClawListModel *model = screen->claws();
    for (int row = 0; row < model->rowCount(); ++row)
      QVERIFY(model->data(model->index(row), ClawListModel::CardRole).isValid());
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    backend->server->setClaws(backend->uid, {claw("a"), claw("b"), claw("c")});
    screen->refresh();
    QCOMPARE(screen->body(), ClawsScreenController::Loading);
    QCOMPARE(model->rowCount(), 3);
    QTRY_COMPARE(screen->body(), ClawsScreenController::List);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QVERIFY(model->data(model->index(1), ClawListModel::CardRole).value<screens::ClawCard>().canStop);

    backend->server->setClaws(backend->uid, {claw("c"), claw("d")});
    screen->refresh();
    QTRY_COMPARE(cardIds(*model), (QStringList{"c", "d"}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(changed.count(), 1);

    // A failed reload leaves no cards behind.
    QString why;
    const auto fault = tools::parseFault("GET /claws=503", &why);
    QVERIFY(fault);
    backend->server->setFault(fault->first, fault->second);
    screen->refresh();
    QTRY_COMPARE(screen->body(), ClawsScreenController::Failed);
    QCOMPARE(model->rowCount(), 0);
  }

  // While the fleet is read again the cards made stay; a row first asked for meanwhile has only
  // its identifier until the answer, which then reports it alone.
  void aRowAskedForDuringAReloadIsFilledByTheAnswer()
  {
    std::unique_ptr<QAbstractItemModelTester> tester;
    auto screen = loadedScreen(&tester);
    QTRY_VERIFY(!container->read(providers::aiConfigProvider)->state().isLoading);
    ClawListModel *model = screen->claws();
    auto card = [model](int row) {
      return model->data(model->index(row), ClawListModel::CardRole).value<screens::ClawCard>();
    };
    QCOMPARE(card(0).name, "A");
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    screen->refresh();
    QCOMPARE(screen->body(), ClawsScreenController::Loading);
    QCOMPARE(cardIds(*model), (QStringList{"a", "b", "c"}));
    QCOMPARE(card(0).name, "A");
    QCOMPARE(card(1).clawId, "b");
    QVERIFY(card(1).name.isEmpty());
    QTRY_COMPARE(screen->body(), ClawsScreenController::List);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(card(1).name, "B");
    QVERIFY(card(1).canStart);
  }

  void theDeleteFlow_data()
  {
    QTest::addColumn<QString>("provider");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("snackBar"); // empty: none
    QTest::newRow("gcp, deleted") << "gcp" << true << false << "GCP resources may take 1-2 minutes to delete"
                                  << "\"C\" deleted successfully";
    QTest::newRow("hetzner, the backend refuses") << "hetzner" << true << true << "Removing cloud resources"
                                                  << "Failed to delete \"C\"";
    QTest::newRow("cancelled") << "hetzner" << false << false << QString() << QString();
  }

  void theDeleteFlow()
  {
    QFETCH(QString, provider);
    QFETCH(bool, confirmed);
    QFETCH(bool, fails);
    QFETCH(QString, note);
    QFETCH(QString, snackBar);
    backend->server->setClaws(backend->uid, {claw("a"), claw("c", "running", provider.toLatin1())});
    if (fails) {
      backend->server->setFault("DELETE /claws/{id}", {503});
      backend->server->setFault("DELETE /claws/{id}/force", {503});
    }
    auto screen = loadedScreen();
    Routes routes(navigator());
    screen->deleteClaw("c");
    const std::optional<Opened> question = routes.waitFor("ConfirmDialog.qml");
    QVERIFY(question);
    QCOMPARE(question->properties.value("title").toString(), QStringLiteral("Delete Claw"));
    QVERIFY(question->properties.value("message").toString().contains("\"C\""));
    navigator()->finish(question->id, confirmed);
    if (!confirmed) {
      QTest::qWait(100);
      QVERIFY(!routes.waitFor("ClawDeletingDialog.qml"));
      QCOMPARE(cardIds(*screen->claws()), QStringList({"a", "c"}));
      return;
    }
    const std::optional<Opened> progress = routes.waitFor("ClawDeletingDialog.qml");
    QVERIFY(progress);
    QCOMPARE(progress->properties.value("note").toString(), note);
    QTRY_VERIFY(!navigator()->isOpen(progress->id));
    QCOMPARE(navigator()->snackBar().text, snackBar);
    QCOMPARE(navigator()->snackBar().kind, fails ? navigation::SnackBar::Failure : navigation::SnackBar::Success);
    QTRY_COMPARE(cardIds(*screen->claws()), fails ? QStringList({"a", "c"}) : QStringList({"a"}));
  }

  // Cancelling a deployment asks twice; a no at the second question keeps the claw.
  void cancellingADeploymentTakesTwoConfirmations()
  {
    backend->server->setClaws(backend->uid, {claw("a", "configuring")});
    auto screen = loadedScreen();
    Routes routes(navigator());
    screen->cancelDeployment("a");
    const std::optional<Opened> first = routes.waitFor("ConfirmDialog.qml");
    QVERIFY(first);
    QCOMPARE(first->properties.value("title").toString(), QStringLiteral("Cancel Deployment"));
    QCOMPARE(first->properties.value("confirmText").toString(), QStringLiteral("Confirm Cancel"));
    navigator()->finish(first->id, true);
    QTRY_VERIFY(routes.opened.size() == 2 && navigator()->isOpen(routes.opened.last().id));
    const Opened second = routes.opened.last();
    QCOMPARE(second.properties.value("title").toString(), QStringLiteral("Delete Claw"));
    navigator()->finish(second.id, false);
    QTest::qWait(100);
    QCOMPARE(routes.opened.size(), 2);
    QCOMPARE(cardIds(*screen->claws()), QStringList({"a"}));
  }

  // A confirmed cancel says "Cancelling..." on the card while its deletion runs, not while the
  // second question is open, and takes no second cancel meanwhile; a refused deletion gives the
  // card back its button.
  void aCancelIsBusyWhileItsDeletionRuns_data()
  {
    QTest::addColumn<bool>("refused");
    QTest::newRow("deleted") << false;
    QTest::newRow("the backend refuses") << true;
  }

  void aCancelIsBusyWhileItsDeletionRuns()
  {
    QFETCH(bool, refused);
    backend->server->setClaws(backend->uid, {claw("a", "configuring"), claw("b")});
    tools::BackendFault slow;
    slow.delayMs = 600;
    if (refused)
      slow.status = 503;
    backend->server->setFault("DELETE /claws/{id}", slow);
    backend->server->setFault("DELETE /claws/{id}/force", slow);
    // The deployment does not move on meanwhile: the card stays in its provisioning view.
    tools::BackendFault stalled;
    stalled.status = 503;
    backend->server->setFault("POST /claws/{id}/provision-progress", stalled);
    auto screen = loadedScreen();
    QCOMPARE(cardOf(*screen->claws(), "a").cancelText, QStringLiteral("Cancel Deployment"));
    Routes routes(navigator());
    screen->cancelDeployment("a");
    const std::optional<Opened> first = routes.waitFor("ConfirmDialog.qml");
    QVERIFY(first);
    navigator()->finish(first->id, true);
    QTRY_VERIFY(routes.opened.size() == 2 && navigator()->isOpen(routes.opened.last().id));
    QVERIFY(!cardOf(*screen->claws(), "a").cancelling);
    navigator()->finish(routes.opened.last().id, true);

    QTRY_VERIFY(cardOf(*screen->claws(), "a").cancelling);
    QCOMPARE(cardOf(*screen->claws(), "a").cancelText, QStringLiteral("Cancelling..."));
    QVERIFY(!cardOf(*screen->claws(), "b").cancelling);
    const qsizetype opened = routes.opened.size();
    screen->cancelDeployment("a");
    QTest::qWait(100);
    QCOMPARE(routes.opened.size(), opened);

    QTRY_VERIFY(navigator()->snackBar().kind ==
                (refused ? navigation::SnackBar::Failure : navigation::SnackBar::Success));
    if (refused) {
      QTRY_VERIFY(screen->body() == ClawsScreenController::List && !cardOf(*screen->claws(), "a").cancelling);
      QCOMPARE(cardOf(*screen->claws(), "a").cancelText, QStringLiteral("Cancel Deployment"));
    } else {
      QTRY_COMPARE(cardIds(*screen->claws()), QStringList({"b"}));
    }
  }

  // A claw's mount or unmount shows on its own card until the backend answers, and on no other
  // (not on the claw recorded as mounted earlier); taps meanwhile send nothing more.
  void aMountIsBusyOnItsOwnCard_data()
  {
    QTest::addColumn<bool>("mount");
    QTest::newRow("mount") << true;
    QTest::newRow("unmount") << false;
  }

  void aMountIsBusyOnItsOwnCard()
  {
    QFETCH(bool, mount);
    screens::GatewayFlows flows;
    flows.attach(*container);
    providers::CloudStorageNotifier *storage = container->read(providers::cloudStorageProvider);
    QTRY_VERIFY(!storage->state().isLoading);
    const QMap<QString, QString> bucket{
        {"accessKey", "AKIA-visible"}, {"secretKey", "s3-secret"}, {"region", "eu-west-1"}, {"bucket", "b"}};
    QVERIFY(test::runTask(storage->addRemote(bucket, "Drive", models::CloudStorageType::s3)).succeeded());
    QCOMPARE(storage->state().remotes.size(), 1);
    auto screen = loadedScreen();
    QVERIFY(test::runTask(storage->mountStorage("c", storage->state().remotes.first().id)).value.value_or(false));
    QCOMPARE(storage->state().mountedClawId, std::optional<QString>("c"));
    // The fleet is read again after the mount.
    QTRY_VERIFY(screen->body() == ClawsScreenController::List && cardOf(*screen->claws(), "c").mounted);

    Routes routes(navigator());
    const char *method = mount ? "POST" : "DELETE";
    tools::BackendFault slow;
    slow.delayMs = 600;
    backend->server->setFault(QString::fromLatin1(method) + " /claws/{id}/mount", slow);
    backend->server->clearRequests();
    const auto tap = [&] { mount ? screen->mountStorage("a") : screen->unmountStorage("a"); };
    tap();
    if (!mount) {
      const std::optional<Opened> question = routes.waitFor("ConfirmDialog.qml");
      QVERIFY(question);
      tap(); // while the question is open
      navigator()->finish(question->id, true);
    }
    QTRY_VERIFY(cardOf(*screen->claws(), "a").mounting);
    QVERIFY(!cardOf(*screen->claws(), "c").mounting);
    tap();
    tap();
    QTRY_VERIFY(requestsTo(*backend->server, "GET", "/claws") > 0); // answered, and the fleet reloads
    QTRY_VERIFY(screen->body() == ClawsScreenController::List && !cardOf(*screen->claws(), "a").mounting);
    QCOMPARE(requestsTo(*backend->server, method, "/claws/a/mount"), 1);
    int questions = 0;
    for (const Opened &route : routes.opened)
      questions += route.url.path().endsWith("ConfirmDialog.qml");
    QCOMPARE(questions, mount ? 0 : 1);
  }

  // One mount state for a claw, whichever screen starts its mount or unmount: the card and the
  // storage screen both show it under way, neither sends a second request meanwhile, the fleet
  // is read again after it, and both then agree on whether the claw is mounted.
  void aMountShowsAlikeOnTheCardAndTheStorageScreen_data()
  {
    QTest::addColumn<bool>("mount");
    QTest::addColumn<bool>("fromCard");
    QTest::newRow("mount from the storage screen") << true << false;
    QTest::newRow("mount from the card") << true << true;
    QTest::newRow("unmount from the storage screen") << false << false;
    QTest::newRow("unmount from the card") << false << true;
  }

  void aMountShowsAlikeOnTheCardAndTheStorageScreen()
  {
    QFETCH(bool, mount);
    QFETCH(bool, fromCard);
    // The stand-in keeps its mounts across fleets.
    QVERIFY(test::runTask(client->unmountClawStorage("a")).value.value_or(false));
    screens::GatewayFlows flows;
    flows.attach(*container);
    providers::CloudStorageNotifier *storage = container->read(providers::cloudStorageProvider);
    QTRY_VERIFY(!storage->state().isLoading);
    const QMap<QString, QString> bucket{
        {"accessKey", "AKIA-visible"}, {"secretKey", "s3-secret"}, {"region", "eu-west-1"}, {"bucket", "b"}};
    QVERIFY(test::runTask(storage->addRemote(bucket, "Drive", models::CloudStorageType::s3)).succeeded());
    const QString remoteId = storage->state().remotes.first().id;
    if (!mount)
      QVERIFY(test::runTask(storage->mountStorage("a", remoteId)).value.value_or(false));
    auto screen = loadedScreen();
    QTRY_VERIFY(screen->body() == ClawsScreenController::List && cardOf(*screen->claws(), "a").mounted == !mount);
    screens::CloudStorageController storageScreen;
    storageScreen.setProperty("clawId", QStringLiteral("a"));
    storageScreen.attach(*container);
    QTRY_COMPARE(requestsTo(*backend->server, "GET", "/claws/a/mount"), 1);
    QTRY_COMPARE(storageScreen.mountedHere(), !mount);

    Routes routes(navigator());
    const char *method = mount ? "POST" : "DELETE";
    tools::BackendFault slow;
    slow.delayMs = 600;
    backend->server->setFault(QString::fromLatin1(method) + " /claws/{id}/mount", slow);
    backend->server->clearRequests();
    const auto fromTheCard = [&] { mount ? screen->mountStorage("a") : screen->unmountStorage("a"); };
    const auto fromTheStorageScreen = [&] { mount ? storageScreen.mount() : storageScreen.unmount(); };
    if (fromCard) {
      fromTheCard();
      if (!mount) {
        const std::optional<Opened> question = routes.waitFor("ConfirmDialog.qml");
        QVERIFY(question);
        navigator()->finish(question->id, true);
      }
    } else {
      fromTheStorageScreen();
    }
    QTRY_VERIFY(cardOf(*screen->claws(), "a").mounting);
    QVERIFY(storageScreen.mounting());
    QCOMPARE(storageScreen.mountedHere(), !mount); // the record stays while the request runs
    QVERIFY(!cardOf(*screen->claws(), "c").mounting);
    fromTheCard();
    fromTheStorageScreen();

    QTRY_VERIFY(!storageScreen.mounting());
    QTRY_VERIFY(requestsTo(*backend->server, "GET", "/claws") > 0);
    QTRY_VERIFY(screen->body() == ClawsScreenController::List && !cardOf(*screen->claws(), "a").mounting);
    QCOMPARE(cardOf(*screen->claws(), "a").mounted, mount);
    QCOMPARE(storageScreen.mountedHere(), mount);
    QCOMPARE(requestsTo(*backend->server, method, "/claws/a/mount"), 1);
    int questions = 0;
    for (const Opened &route : routes.opened)
      questions += route.url.path().endsWith("ConfirmDialog.qml");
    QCOMPARE(questions, !mount && fromCard ? 1 : 0);
  }

  void startAndStopFailuresAreSaid_data()
  {
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << true << "Failed to start \"B\"";
    QTest::newRow("stop") << false << "Failed to stop \"B\"";
  }

  void startAndStopFailuresAreSaid()
  {
    QFETCH(bool, start);
    QFETCH(QString, text);
    backend->server->setFault(start ? "POST /claws/{id}/start" : "POST /claws/{id}/stop", {503});
    auto screen = loadedScreen();
    start ? screen->startClaw("b") : screen->stopClaw("b");
    QTRY_VERIFY(navigator()->snackBarShown());
    QCOMPARE(navigator()->snackBar().text, text);
    QCOMPARE(navigator()->snackBar().kind, navigation::SnackBar::Failure);
  }

  // A start or stop shows on its own card until the answer and the reload after it; taps
  // meanwhile send nothing more.
  void aStartOrStopIsBusyOnItsOwnCard_data()
  {
    QTest::addColumn<bool>("start");
    QTest::newRow("start") << true;
    QTest::newRow("stop") << false;
  }

  void aStartOrStopIsBusyOnItsOwnCard()
  {
    QFETCH(bool, start);
    const QString id = start ? QStringLiteral("b") : QStringLiteral("a");
    tools::BackendFault slow;
    slow.delayMs = 600;
    backend->server->setFault(start ? "POST /claws/{id}/start" : "POST /claws/{id}/stop", slow);
    auto screen = loadedScreen();
    QVERIFY(start ? cardOf(*screen->claws(), id).canStart : cardOf(*screen->claws(), id).canStop);
    backend->server->clearRequests();
    const auto tap = [&] { start ? screen->startClaw(id) : screen->stopClaw(id); };
    const auto busy = [&](const QString &clawId) {
      const screens::ClawCard card = cardOf(*screen->claws(), clawId);
      return start ? card.starting : card.stopping;
    };
    tap();
    QTRY_VERIFY(busy(id));
    QCOMPARE(start ? cardOf(*screen->claws(), id).startText : cardOf(*screen->claws(), id).stopText,
             start ? QStringLiteral("Starting...") : QStringLiteral("Stopping..."));
    QVERIFY(!busy(QStringLiteral("c")));
    tap();
    tap();
    QTRY_VERIFY(requestsTo(*backend->server, "GET", "/claws") > 0); // answered, and the fleet reloads
    QTRY_VERIFY(!busy(id));
    const QByteArray path = "/claws/" + id.toLatin1() + (start ? "/start" : "/stop");
    QCOMPARE(requestsTo(*backend->server, "POST", path.constData()), 1);
    QCOMPARE(cardOf(*screen->claws(), id).status, start ? QStringLiteral("running") : QStringLiteral("stopped"));
  }

  // A stop that fails because the claw was deleted meanwhile is no news: the deletion's own
  // message stays, whether the deletion ended before the stop's answer or after it.
  void aStopOfADeletedClawSaysNothing_data()
  {
    QTest::addColumn<int>("deleteMs");
    QTest::newRow("deleted before the answer") << 0;
    QTest::newRow("the answer during the deletion") << 1500;
  }

  void aStopOfADeletedClawSaysNothing()
  {
    QFETCH(int, deleteMs);
    tools::BackendFault gone;
    gone.status = 404;
    gone.delayMs = 800;
    backend->server->setFault("POST /claws/{id}/stop", gone);
    if (deleteMs > 0) {
      tools::BackendFault slow;
      slow.delayMs = deleteMs;
      backend->server->setFault("DELETE /claws/{id}", slow);
    }
    auto screen = loadedScreen();
    backend->server->clearRequests();
    Routes routes(navigator());
    screen->stopClaw("a");
    screen->deleteClaw("a");
    const std::optional<Opened> question = routes.waitFor("ConfirmDialog.qml");
    QVERIFY(question);
    navigator()->finish(question->id, true);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->snackBarShown(), 5000);
    QCOMPARE(navigator()->snackBar().text, QStringLiteral("\"A\" deleted successfully"));
    QTRY_COMPARE(requestsTo(*backend->server, "POST", "/claws/a/stop"), 1);
    QTest::qWait(1200);
    QCOMPARE(navigator()->snackBar().text, QStringLiteral("\"A\" deleted successfully"));
    QTRY_COMPARE(cardIds(*screen->claws()), QStringList({"b", "c"}));
  }

  // A provisioning that fails turns its card failed at once, before the fleet's reload answers:
  // the error badge, no progress view or Cancel; the reason and the log's end stay on the card
  // through that reload and a Refresh.
  void aFailedProvisioningShowsOnItsCard()
  {
    // A claw of its own: the stand-in keeps a provisioning's record for the tests after.
    backend->server->setProvisioning({0, tools::ProvisioningOutcome::failsAtStep, 3});
    backend->server->setClaws(backend->uid, {claw("a"), claw("x", "configuring")});
    auto screen = loadedScreen();
    QTRY_VERIFY(cardOf(*screen->claws(), "x").hasProgress);
    QVERIFY(cardOf(*screen->claws(), "x").provisioning);
    tools::BackendFault slow;
    slow.delayMs = 3000;
    backend->server->setFault("GET /claws", slow);
    backend->server->clearRequests();
    const auto failedCard = [&] {
      const screens::ClawCard card = cardOf(*screen->claws(), "x");
      return card.deployFailed && card.status == QStringLiteral("error") && !card.provisioning &&
             card.cancelText.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(failedCard(), 2500);
    // The fleet is read again by itself, no Refresh asked.
    QTRY_COMPARE(requestsTo(*backend->server, "GET", "/claws"), 1);
    const screens::ClawCard failed = cardOf(*screen->claws(), "x");
    QVERIFY(!failed.failureReason.isEmpty());
    QVERIFY(!failed.logLines.isEmpty());
    QVERIFY(failed.logLines.last().contains(failed.failureReason));

    // The reload's answer, then a Refresh's.
    providers::ClawNotifier *fleet = container->read(providers::clawNotifierProvider);
    QTRY_VERIFY_WITH_TIMEOUT(!fleet->state().isLoading(), 5000);
    QVERIFY(failedCard());
    backend->server->clearFaults();
    backend->server->clearRequests();
    screen->refresh();
    QTRY_COMPARE(requestsTo(*backend->server, "GET", "/claws"), 1);
    QTRY_VERIFY(!fleet->state().isLoading());
    QVERIFY(failedCard());
    QCOMPARE(cardOf(*screen->claws(), "x").failureReason, failed.failureReason);
    QCOMPARE(cardOf(*screen->claws(), "x").logLines, failed.logLines);
    QCOMPARE(requestsTo(*backend->server, "POST", "/claws/x/provision-progress"), 0);
  }

  void crossAreaActions()
  {
    auto screen = loadedScreen();
    Routes routes(navigator());
    navigation::Intents *intents = container->read(navigation::intentsProvider);
    QSignalSpy gateway(intents, &navigation::Intents::gatewayRequested);
    QSignalSpy mount(intents, &navigation::Intents::mountRequested);
    QSignalSpy unmount(intents, &navigation::Intents::unmountRequested);
    screen->openGateway("a");
    screen->mountStorage("c");
    screen->unmountStorage("a");
    screen->openGateway("nobody");
    QCOMPARE(gateway.count(), 1);
    QCOMPARE(gateway.first().first().toString(), QStringLiteral("a"));
    QCOMPARE(mount.first().first().toString(), QStringLiteral("c"));
    QCOMPARE(unmount.first().first().toString(), QStringLiteral("a"));

    screen->openDeploy();
    screen->openAIConfig();
    screen->openCloudStorage();
    QCOMPARE(routes.opened.size(), 3);
    QCOMPARE(routes.opened.at(0).url, ClawsScreenController::screenUrl("deploy/TestDeployScreen.qml"));
    QCOMPARE(routes.opened.at(1).url, ClawsScreenController::screenUrl("ai/AIConfigScreen.qml"));
    QCOMPARE(routes.opened.at(2).url, ClawsScreenController::screenUrl("storage/CloudStorageScreen.qml"));
    for (const Opened &page : routes.opened)
      QCOMPARE(page.kind, int(Navigator::Page));
    // The first running claw in fleet order.
    QCOMPARE(routes.opened.at(2).properties, (QVariantMap{{"clawId", "a"}, {"clawName", "A"}}));

    // Copy copies what the row shows.
    screen->copyAddress("a", 0);
    QCOMPARE(doubles->clipboard.text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(navigator()->snackBar().text, QStringLiteral("Copied: 1.2.3.4"));
  }

  void theGlobeOpensTheGatewayPage_data()
  {
    QTest::addColumn<QString>("ipAddress");
    QTest::addColumn<QString>("subdomain");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    const QString hosted = "mine." + core::appSettings().hostedGatewayDomain;
    QTest::newRow("an IP address: its gateway port, the token in the fragment")
        << "1.2.3.4"
        << ""
        << "gw-secret-1"
        << "https://1.2.3.4:18789#token=gw-secret-1"
        << "1.2.3.4";
    QTest::newRow("a subdomain is shown, the IP address opened") << "1.2.3.4"
                                                                 << "mine"
                                                                 << "gw-secret-1"
                                                                 << "https://1.2.3.4:18789#token=gw-secret-1" << hosted;
    QTest::newRow("no token: no fragment") << "1.2.3.4"
                                           << ""
                                           << ""
                                           << "https://1.2.3.4:18789"
                                           << "1.2.3.4";
    QTest::newRow("plain http elsewhere: without the token") << "gw.example.org"
                                                             << ""
                                                             << "gw-secret-1"
                                                             << "http://gw.example.org"
                                                             << "gw.example.org";
    QTest::newRow("plain http to loopback: with it") << "localhost"
                                                     << ""
                                                     << "gw-secret-1"
                                                     << "http://localhost#token=gw-secret-1"
                                                     << "localhost";
  }

  // The globe shows the gateway's page in the application, under the row's text, through the
  // gateway area's flow; nothing goes to the system browser.
  void theGlobeOpensTheGatewayPage()
  {
    QFETCH(QString, ipAddress);
    QFETCH(QString, subdomain);
    QFETCH(QString, token);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QJsonObject target = claw("g");
    target["ipAddress"] = ipAddress;
    target["subdomain"] = subdomain;
    target["gatewayToken"] = token;
    backend->server->setClaws(backend->uid, {target});
    auto screen = loadedScreen();
    screens::GatewayFlows flows;
    flows.attach(*container);
    Routes routes(navigator());

    screen->openAddress("g", 0);
    const std::optional<Opened> page = routes.waitFor("gateway/GatewayDialog.qml");
    QVERIFY(page);
    QCOMPARE(page->kind, int(Navigator::Popup));
    QCOMPARE(page->properties, (QVariantMap{{"address", address}, {"pageTitle", title}}));
    screens::GatewayDialogController dialog;
    dialog.setProperty("address", page->properties.value("address"));
    dialog.setProperty("givenTitle", page->properties.value("pageTitle"));
    dialog.attach(*container);
    QCOMPARE(dialog.pageUrl(), QUrl(address));
    QVERIFY(!dialog.pageUrl().hasQuery());
    QCOMPARE(dialog.title(), title);
    QVERIFY(doubles->urlLauncher.launched().isEmpty());

    screen->openAddress("g", 1);
    screen->openAddress("nobody", 0);
    QCOMPARE(routes.opened.size(), 1);
  }

  void theAICard()
  {
    auto screen = loadedScreen();
    QVERIFY(!screen->aiConfigured());
    QCOMPARE(screen->aiSubtitle(), QStringLiteral("Tap to configure AI models"));
    addKeys(AIProvider::gemini, 1, "gemini-3-pro-preview");
    QTRY_VERIFY(screen->aiConfigured());
    QCOMPARE(screen->aiSubtitle(), QStringLiteral("Gemini · gemini-3-pro-preview"));
    QCOMPARE(screen->aiColor(), QColor(0xFF4285F4));
    QCOMPARE(screen->storageSubtitle(), QStringLiteral("Chat history & media backup"));
  }

  void withoutKeysThePickerDoesNotOpen()
  {
    auto screen = loadedScreen();
    QTRY_VERIFY(!container->read(providers::aiConfigProvider)->state().isLoading);
    Routes routes(navigator());
    screen->openModelPicker("a");
    QVERIFY(routes.opened.isEmpty());
    QCOMPARE(navigator()->snackBar().text, QStringLiteral("Please configure an AI provider first"));
    QCOMPARE(navigator()->snackBar().kind, navigation::SnackBar::Warning);
  }

  // One key: a tap stores the choice with that key, closes the sheet and, for a running claw,
  // pushes the configuration (a failed push says nothing: the choice stays stored).
  void pickingAModelWithOneKey_data()
  {
    QTest::addColumn<QString>("clawId");
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<QString>("snackBar");
    QTest::newRow("running") << "a" << false << "AI config applied to server! Gateway restarting...";
    QTest::newRow("running, the push fails") << "a" << true
                                             << "\"A\" is running but did not take the new model. Your choice is "
                                                "kept; send it again when the claw answers.";
    QTest::newRow("stopped: no push") << "b" << false << QString();
  }

  void pickingAModelWithOneKey()
  {
    QFETCH(QString, clawId);
    QFETCH(bool, syncFails);
    QFETCH(QString, snackBar);
    if (syncFails)
      backend->server->setFault("PUT /claws/{id}/agent-config", {503});
    auto screen = loadedScreen();
    addKeys(AIProvider::openai, 1, "gpt-5.4");
    const Navigator::Route sheet =
        navigator()->openPopup(ClawsScreenController::screenUrl("claws/ModelPickerSheet.qml"));
    ModelPickerController picker;
    QAbstractItemModelTester models(picker.modelRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester keys(picker.keyRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    picker.setProperty("clawId", clawId);
    picker.setProperty("clawName", clawId.toUpper());
    picker.setProperty("routeId", sheet.id);
    picker.attach(*container);
    // Only openai holds a key: its header and its models.
    const QList<screens::PickerModelRow> &rows = picker.modelRows()->rows();
    QCOMPARE(rows.first().kind, QStringLiteral("header"));
    QCOMPARE(rows.first().title, QStringLiteral("GPT · OpenAI"));
    QCOMPARE(rows.size(), 1 + int(models::modelOptionsByProvider().at(AIProvider::openai).size()));
    QVERIFY(picker.usesGlobal());
    QCOMPARE(picker.globalSubtitle(), QStringLiteral("GPT · gpt-5.4"));

    QSignalSpy chosen(&picker, &ModelPickerController::chosen);
    picker.selectModel(2);
    QTRY_COMPARE(chosen.count(), 1);
    QVERIFY(!navigator()->isOpen(sheet.id));
    const auto assignment = container->read(providers::aiConfigProvider)->state().getClawModel(clawId);
    QVERIFY(assignment);
    QCOMPARE(assignment->provider, AIProvider::openai);
    QCOMPARE(assignment->modelId, models::modelOptionsByProvider().at(AIProvider::openai).at(1).id);
    QCOMPARE(assignment->apiKeyId,
             std::optional(
                 container->read(providers::aiConfigProvider)->state().config(AIProvider::openai)->apiKeys.first().id));
    if (syncFails) {
      // The push went out and its failure came back before the check.
      QTRY_COMPARE(requestsTo(*backend->server, "PUT", "/claws/a/agent-config"), 1);
      QTRY_VERIFY(!container->read(providers::aiConfigProvider)->state().syncingClaws.value(clawId));
    }
    if (snackBar.isEmpty()) {
      QTest::qWait(200);
      QVERIFY(!navigator()->snackBarShown());
    } else {
      QTRY_VERIFY(navigator()->snackBarShown());
      QCOMPARE(navigator()->snackBar().text, snackBar);
    }
    if (!syncFails)
      return;
    // The refusal stays until it is answered; its action pushes the kept choice again.
    QCOMPARE(navigator()->snackBar().kind, navigation::SnackBar::Failure);
    QCOMPARE(navigator()->snackBar().actionText, QStringLiteral("Try again"));
    QCOMPARE(container->read(providers::aiConfigProvider)->state().getClawModel(clawId)->modelId, assignment->modelId);
    backend->server->clearFaults();
    navigator()->triggerSnackBarAction();
    QTRY_COMPARE(requestsTo(*backend->server, "PUT", "/claws/a/agent-config"), 2);
    QTRY_VERIFY(navigator()->snackBarShown() &&
                navigator()->snackBar().text == QStringLiteral("AI config applied to server! Gateway restarting..."));
  }

  // An apply whose user signs out, or is replaced by another guest, before it is sent: nothing is
  // sent and nothing is said to whoever holds the app then.
  void anApplyOfThePreviousUserSaysNothing_data()
  {
    QTest::addColumn<bool>("anotherUser");
    QTest::newRow("signed out") << false;
    QTest::newRow("another guest signs in") << true;
  }

  void anApplyOfThePreviousUserSaysNothing()
  {
    QFETCH(bool, anotherUser);
    auto screen = loadedScreen();
    addKeys(AIProvider::openai, 1, "gpt-5.4");
    providers::AIConfigNotifier *ai = container->read(providers::aiConfigProvider);
    backend->server->clearRequests();
    screen->applyConfig("a");
    QVERIFY(ai->state().syncingClaws.value("a"));
    userChanged = true;
    test::runTask(backend->auth->signOut());
    if (anotherUser)
      QVERIFY(test::runTask(backend->auth->signInAnonymously()).succeeded());
    QTRY_VERIFY(ai->state().syncingClaws.isEmpty());
    QTest::qWait(300);
    QCOMPARE(requestsTo(*backend->server, "PUT", "/claws/a/agent-config"), 0);
    QVERIFY(!navigator()->snackBarShown());
  }

  // Three keys and no default: the key view, Confirm only with a key chosen, back clears it.
  void pickingAKey()
  {
    auto screen = loadedScreen();
    addKeys(AIProvider::claude, 3, "claude-opus-4.6");
    providers::AIConfigState state = container->read(providers::aiConfigProvider)->state();
    // The first key added became the default; the key view must then start on none.
    QVERIFY(test::runTask(container->read(providers::aiConfigProvider)->updateProviderConfig([&] {
              models::AIProviderConfig config = *state.config(AIProvider::claude);
              config.defaultApiKeyId.reset();
              return config;
            }()))
                .succeeded());
    ModelPickerController fresh;
    QAbstractItemModelTester freshKeys(fresh.keyRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    fresh.setProperty("clawId", "b");
    fresh.attach(*container);
    fresh.selectModel(1);
    QVERIFY(fresh.showKeySelection());
    QCOMPARE(fresh.keyRows()->rowCount(), 3);
    QVERIFY(!fresh.canConfirm());
    QCOMPARE(fresh.keyRows()->rows().at(0).masked, QStringLiteral("****"));
    fresh.selectKey(2);
    QVERIFY(fresh.canConfirm());
    QVERIFY(fresh.keyRows()->rows().at(2).selected);
    fresh.back();
    QVERIFY(!fresh.showKeySelection());
    QVERIFY(!fresh.canConfirm());

    fresh.selectModel(1);
    fresh.selectKey(1);
    QSignalSpy chosen(&fresh, &ModelPickerController::chosen);
    fresh.confirmKey();
    QTRY_COMPARE(chosen.count(), 1);
    const auto assignment = container->read(providers::aiConfigProvider)->state().getClawModel("b");
    QVERIFY(assignment);
    QCOMPARE(assignment->apiKeyId, std::optional(state.config(AIProvider::claude)->apiKeys.at(1).id));

    // Back to the global default.
    ModelPickerController again;
    again.setProperty("clawId", "b");
    again.attach(*container);
    QVERIFY(!again.usesGlobal());
    QVERIFY(again.modelRows()->rows().at(1).selected);
    QSignalSpy back(&again, &ModelPickerController::chosen);
    again.useGlobal();
    QTRY_COMPARE(back.count(), 1);
    QVERIFY(!container->read(providers::aiConfigProvider)->state().getClawModel("b"));
  }

  // The QML seam: real clicks on the tab's cards reach the controller's flows.
  void clicksOnTheTab()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    Routes routes(navigator());
    QTRY_VERIFY(test::findVisible(window, "clawCard_a"));
    QVERIFY(test::findVisible(window, "startButton_b"));
    QVERIFY(!test::findVisible(window, "startButton_a"));

    navigation::Intents *intents = container->read(navigation::intentsProvider);
    QSignalSpy gateway(intents, &navigation::Intents::gatewayRequested);
    QVERIFY(test::clickItem(window, "gatewayButton_a"));
    QCOMPARE(gateway.count(), 1);
    // The gateway area answers with its chooser; once it is closed the cards take clicks again.
    if (const std::optional<Opened> chooser = routes.waitFor("GatewayChooserSheet.qml"))
      navigator()->dismiss(chooser->id);
    QTRY_VERIFY(!windowOverlayShown(window));

    QVERIFY(test::clickItem(window, "deleteButton_a"));
    const std::optional<Opened> question = routes.waitFor("ConfirmDialog.qml");
    QVERIFY(question);
    QVERIFY(question->properties.value("message").toString().contains("\"A\""));
    navigator()->dismiss(question->id);

    // Clicked again until the closing dialog's overlay has gone and the click lands; once the
    // page is open, no more clicks (the macro evaluates its condition more than once).
    const auto deployOpened = [&] { return routes.opened.last().url.path().endsWith("deploy/TestDeployScreen.qml"); };
    QTRY_VERIFY(deployOpened() || (test::clickItem(window, "clawsDeployButton") && deployOpened()));
  }

  // Scrolled, the list stays below the app bar: Refresh, under where cards have passed, still
  // takes its click and reloads the fleet.
  void theAppBarAnswersAfterScrolling()
  {
    QList<QJsonObject> fleet;
    for (int i = 0; i < 8; ++i)
      fleet << claw("s" + QString::number(i));
    backend->server->setClaws(backend->uid, fleet);
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QTRY_VERIFY(test::findVisible(window, "clawCard_s0"));
    QQuickItem *list = test::findVisible(window, "clawList");
    const QPointF inList = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    const qreal top = list->property("contentY").toReal();
    QTRY_VERIFY((wheelDown(window, inList), list->property("contentY").toReal() > top + 400));
    QTRY_VERIFY(!list->property("moving").toBool());
    backend->server->clearRequests();
    QVERIFY(test::clickItem(window, "refreshAction"));
    QTRY_COMPARE(requestsTo(*backend->server, "GET", "/claws"), 1);
  }

  // A mount under way shows the spinner in place of the card's Mount button, until the answer.
  void theMountingCardShowsItsSpinner()
  {
    providers::CloudStorageNotifier *storage = container->read(providers::cloudStorageProvider);
    QTRY_VERIFY(!storage->state().isLoading);
    const QMap<QString, QString> bucket{
        {"accessKey", "AKIA-visible"}, {"secretKey", "s3-secret"}, {"region", "eu-west-1"}, {"bucket", "b"}};
    QVERIFY(test::runTask(storage->addRemote(bucket, "Drive", models::CloudStorageType::s3)).succeeded());
    tools::BackendFault slow;
    slow.delayMs = 600;
    backend->server->setFault("POST /claws/{id}/mount", slow);
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QTRY_VERIFY(test::findVisible(window, "mountButton_a"));
    backend->server->clearRequests();
    QVERIFY(test::clickItem(window, "mountButton_a"));
    QTRY_VERIFY(test::findVisible(window, "mountBusy_a"));
    QVERIFY(!test::findVisible(window, "mountButton_a"));
    QVERIFY(!test::findVisible(window, "mountBusy_c"));
    QTRY_VERIFY(test::findVisible(window, "unmountButton_a"));
    QCOMPARE(requestsTo(*backend->server, "POST", "/claws/a/mount"), 1);
  }

  // Parts that the list and the card make only when needed: the entry cards above the claws and
  // a provisioning claw's progress view.
  void theListShowsItsEntryCardsAndProvisioningView()
  {
    // The provisioning does not end while the test looks, however slow the machine.
    backend->server->setProvisioning({3600 * 1000, tools::ProvisioningOutcome::completes, 5});
    backend->server->setClaws(backend->uid, {claw("a"), claw("p", "configuring")});
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QTRY_VERIFY(test::findVisible(window, "clawCard_p"));
    QVERIFY(test::findVisible(window, "aiEntryCard"));
    QVERIFY(test::findVisible(window, "storageEntryCard"));
    QTRY_VERIFY(test::findVisible(window, "clawCard_p") &&
                test::findItem(test::findVisible(window, "clawCard_p"), "provisionBar", true));
    QVERIFY(!test::findItem(test::findVisible(window, "clawCard_a"), "provisionBar"));
  }

  // The list is made once: a reload hides it while it loads and shows the same cards again.
  void aReloadKeepsTheCardsItMade()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QTRY_VERIFY(test::findVisible(window, "clawCard_a"));
    const QPointer<QQuickItem> card = test::findVisible(window, "clawCard_a");
    container->read(providers::clawNotifierProvider)->refresh();
    QVERIFY(!test::findVisible(window, "clawCard_a"));
    QVERIFY(test::findVisible(window, "clawsLoading"));
    QTRY_VERIFY(test::findVisible(window, "clawCard_a"));
    QVERIFY(card);
    QCOMPARE(test::findVisible(window, "clawCard_a"), card.data());
  }

  void theEmptyTabOffersTheDeploy()
  {
    backend->server->setClaws(backend->uid, {});
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    Routes routes(navigator());
    QTRY_VERIFY(test::findVisible(window, "deployOpenClaw"));
    QVERIFY(test::findVisible(window, "aiEntryCard"));
    QVERIFY(test::clickItem(window, "deployOpenClaw"));
    QTRY_VERIFY(!routes.opened.isEmpty() && routes.opened.last().url.path().endsWith("deploy/TestDeployScreen.qml"));
  }

  // A snack bar that waits for its action covers neither the Deploy button nor the bottom bar:
  // the button rises above it until it goes.
  // A sheet's or a dialog's dim lies over the floating Deploy button and the bottom bar as over
  // the rest of the tab: the brightest pixel of each middle is much darker while it is open.
  void aPopupsDimCoversTheDeployButtonAndTheBottomBar_data()
  {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QVariantMap>("properties");
    QTest::newRow("the logs sheet") << "qrc:/Trelmane/Screens/claws/ClawLogsSheet.qml" << QVariantMap{{"clawId", "a"}};
    QTest::newRow("a dialog") << "qrc:/Trelmane/Widgets/ConfirmDialog.qml"
                              << QVariantMap{{"title", "Delete Claw"}, {"message", "Really?"}};
  }

  void aPopupsDimCoversTheDeployButtonAndTheBottomBar()
  {
    QFETCH(QString, popup);
    QFETCH(QVariantMap, properties);
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    // Wide enough that the sheet, 640 wide at most, leaves the claws tab and the button clear.
    window.resize(1280, 720);
    QTRY_VERIFY(test::findVisible(window, "clawsDeployButton"));
    QTRY_VERIFY(test::findVisible(window, "clawCard_a"));
    QTest::qWait(400); // the list's cards in place
    QQuickItem *deploy = test::findVisible(window, "clawsDeployButton");
    QQuickItem *tab = test::findVisible(window, "navItem_nav.claws");
    QVERIFY(deploy && tab);
    const auto brightest = [&](const QImage &shot, const QQuickItem *item) {
      const qreal ratio = shot.devicePixelRatio();
      // Around the middle: the tab's icon and label, the button's icon and text.
      QRectF area = item->mapRectToScene(item->boundingRect());
      area = area.intersected(QRectF(area.center() - QPointF(40, 30), QSizeF(80, 60)));
      const QRect pixels(QPoint(int(area.left() * ratio), int(area.top() * ratio)),
                         QPoint(int(area.right() * ratio) - 1, int(area.bottom() * ratio) - 1));
      int most = 0;
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
          most = std::max(most, shot.pixelColor(x, y).value());
      }
      return most;
    };
    const QImage before = window.grabWindow();
    const Navigator::Route shown = navigator()->openPopup(QUrl(popup), properties);
    QTRY_VERIFY(windowOverlayShown(window));
    QTest::qWait(500); // the sheet has slid in, the dim has faded in
    const QImage after = window.grabWindow();
    for (const QQuickItem *item : {deploy, tab}) {
      const int lit = brightest(before, item);
      const int dimmed = brightest(after, item);
      QVERIFY2(lit > 150 && dimmed < lit * 0.6,
               qPrintable(item->objectName() + ": " + QString::number(lit) + " -> " + QString::number(dimmed)));
    }
    navigator()->finish(shown.id, false);
  }

  // Wherever the list is scrolled, in any window size and on either side, no part of a status
  // badge that is drawn lies under the floating Deploy button.
  void noBadgeIsEverUnderTheDeployButton_data()
  {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("en, a wide window") << "en" << QSize(1280, 720);
    QTest::newRow("ar, right to left") << "ar" << QSize(1280, 720);
    QTest::newRow("de, a short window") << "de" << QSize(1280, 480);
    QTest::newRow("ja, small") << "ja" << QSize(720, 420);
  }

  void noBadgeIsEverUnderTheDeployButton()
  {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    backend->server->setProvisioning({3600 * 1000, tools::ProvisioningOutcome::completes, 5});
    backend->server->setClaws(backend->uid, {claw("a"), claw("b", "stopped"), claw("p", "configuring"),
                                             claw("d", "error"), claw("e"), claw("f", "stopped")});
    container->read(providers::localeProvider)->setLocale({locale, {}});
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    window.resize(size);
    QTRY_VERIFY(test::findVisible(window, "clawsDeployButton"));
    QTRY_VERIFY(test::findVisible(window, "clawCard_a"));
    QQuickItem *deploy = test::findVisible(window, "clawsDeployButton");
    QQuickItem *list = test::findVisible(window, "clawList");
    QVERIFY(deploy && list);
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    const auto badges = [&](QQuickItem *item, auto &&self, QList<QQuickItem *> &found) -> void {
      if (item->objectName() == QLatin1String("statusBadge") && item->isVisible())
        found << item;
      for (QQuickItem *child : item->childItems())
        self(child, self, found);
    };
    QSet<QString> seen;
    const qreal end = list->property("contentHeight").toReal() + list->property("originY").toReal();
    for (qreal y = list->property("originY").toReal() - list->property("topMargin").toReal(); y <= end; y += 24) {
      list->setProperty("contentY", y);
      QCoreApplication::processEvents();
      QList<QQuickItem *> found;
      badges(list, badges, found);
      const QRectF button = sceneRect(deploy);
      const QRectF shown = sceneRect(list);
      for (QQuickItem *badge : found) {
        const QRectF drawn = sceneRect(badge).intersected(shown);
        if (drawn.isEmpty())
          continue;
        seen << badge->parentItem()->objectName();
        QVERIFY2(!drawn.intersects(button), qPrintable(QStringLiteral("a badge at %1,%2 under the button at %3,%4")
                                                           .arg(drawn.x())
                                                           .arg(drawn.y())
                                                           .arg(button.x())
                                                           .arg(button.y())));
      }
    }
    QVERIFY(!seen.isEmpty());
    // The list still reaches its last card: scrolled to its end, the last card's foot shows.
    list->setProperty("contentY", end - list->height() + list->property("bottomMargin").toReal());
    QTRY_VERIFY(test::findVisible(window, "clawCard_f"));
  }

  void theDeployButtonRisesAboveASnackBar()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QTRY_VERIFY(test::findVisible(window, "clawsDeployButton"));
    QQuickItem *deploy = test::findVisible(window, "clawsDeployButton");
    const auto top = [](const QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
    const qreal resting = top(deploy);
    navigator()->notify(navigation::SnackBar::warning("No cloud storage configured. Please add a remote first.")
                            .withAction("Configure"));
    QTRY_VERIFY(test::findVisible(window, "snackBar"));
    const QQuickItem *snack = test::findVisible(window, "snackBar");
    QTRY_COMPARE(top(deploy) + deploy->height() + 16, top(snack));
    QCOMPARE(top(snack) + snack->height(), top(test::findVisible(window, "bottomBar")));
    navigator()->dismissSnackBar();
    QTRY_COMPARE(top(deploy), resting);
  }
};

QTEST_MAIN(ClawsScreenTest)
#include "claws_screen_test.moc"
