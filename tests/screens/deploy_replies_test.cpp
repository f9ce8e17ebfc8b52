// The deploy action against replies the stand-in never sends, from a responder of the test's
// own: refusals, replies without an id, the members of data that the seed log shows (and the
// root password it never shows), HTTP failures with messages, and the missing-token dialog.
#include "deploy_test_support.h"
#include "log_capture.h"

#include "screens/config/config_screen_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

using namespace trelmane;

namespace {

// The root password placed in the seed-log replies; the test checks that neither the
// provision-logs upload body nor the captured log ever contains it.
const char *const kPassword = "root-pw-5f3a";

// Reply for every request except POST /claws: progress reports an unfinished first step, the fleet
// list is empty, and anything else gets a bare success. This way the only failure the deploy flow
// meets is the one deployReply carries.
tools::HttpResponse idle(const tools::HttpRequest &request)
{
  // Matched by suffix because the progress path carries the claw id in front of it.
  if (request.path.endsWith("/provision-progress"))
    return tools::HttpResponse::json(200, R"({"success":true,"data":{"currentStep":"server_creating",)"
                                          R"("currentStepOrder":1,"percentComplete":12,"isComplete":false}})");
  // Method and path must both match exactly: this is the fleet read, apart from POST /claws and
  // from the /claws/<id>/... paths.
  if (request.method == "GET" && request.path == "/claws")
    return tools::HttpResponse::json(200, R"({"success":true,"data":[]})");
  return tools::HttpResponse::json(200, R"({"success":true})");
}

} // namespace

// Each case sets deployReply, builds a fresh DeployScene on the shared world and clears the
// recorded requests. It then checks the error box, the navigator, tracked progress and which
// requests reached the responder.
class DeployRepliesTest : public QObject
{
  Q_OBJECT

private:
  // Created once in initTestCase and kept for every test; its received list records each request
  // and is cleared per test.
  std::unique_ptr<test::Responder> responder;
  // Built from the responder's server URL, so it has to be created after the responder.
  std::unique_ptr<test::DeployWorld> world;
  // Reply for POST /claws, read by the responder lambda when the request arrives, so each test
  // assigns it before deploying.
  tools::HttpResponse deployReply;

  // Returns the recorded requests with that method whose path ends with suffix, in arrival order.
  // For example, ("POST", "/claws") matches only the deploy post, because
  // /claws/c-7/provision-logs ends differently, while ("POST", "/provision-logs") matches an
  // upload for any claw id.
  QList<tools::HttpRequest> receivedTo(const QByteArray &method, const QByteArray &suffix) const
  {
    QList<tools::HttpRequest> found;
    for (const tools::HttpRequest &request : responder->received) {
      if (request.method == method && request.path.endsWith(suffix))
        found.append(request);
    }
    return found;
  }

private slots:
  void initTestCase()
  {
    // Test mode points QStandardPaths at test locations, so settings written during the run stay
    // apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    responder = std::make_unique<test::Responder>();
    // Captures this so each request sees the deployReply current at that moment; only POST /claws
    // gets it, and all else falls through to idle.
    responder->answer = [this](const tools::HttpRequest &request) {
      return request.method == "POST" && request.path == "/claws" ? deployReply : idle(request);
    };
    world = std::make_unique<test::DeployWorld>(responder->server.url());
  }

  // Drops the previous test's requests; tests clear again after building their scene, so requests
  // made while the scene is set up are not counted.
  void init() { responder->received.clear(); }

  // Whatever the backend answered that refused the deployment: the reason in the error box (in
  // words, with what the client saw below it when the backend gave none), the page open,
  // nothing tracked, seeded or listed.
  void refusalsShowTheirReason_data()
  {
    // The HTTP status and body of the deploy reply, the expected error text, and the expected
    // detail line, which is empty when there is none.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("detail");

    QTest::newRow("no message") << 200 << QByteArray(R"({"success":false})")
                                << QStringLiteral("Failed to deploy: Failed to deploy") << QString();
    QTest::newRow("its message") << 200 << QByteArray(R"({"success":false,"message":"Quota reached"})")
                                 << QStringLiteral("Failed to deploy: Quota reached") << QString();
    // A numeric message is shown as text: 1.67e71 exceeds any 64-bit integer, so it appears in
    // exponent form as 1.67e+71 rather than as digits.
    QTest::newRow("a message that is a number beyond 64 bits")
        << 200 << QByteArray(R"({"success":false,"message":1.67e71})") << QStringLiteral("Failed to deploy: 1.67e+71")
        << QString();
    // Only a JSON boolean true counts as success; the string "true" falls back to the default
    // reason even though an id is present.
    QTest::newRow("success as text is no success") << 200 << QByteArray(R"({"success":"true","data":{"id":"c1"}})")
                                                   << QStringLiteral("Failed to deploy: Failed to deploy") << QString();
    // The empty body takes the hand-built branch in the test below and reads as a refusal with the
    // default reason.
    QTest::newRow("an empty body") << 200 << QByteArray() << QStringLiteral("Failed to deploy: Failed to deploy")
                                   << QString();
    // A 401 puts the backend's message in parentheses inside the authentication text.
    QTest::newRow("401 with a message")
        << 401 << QByteArray(R"({"success":false,"message":"Token expired"})")
        << QStringLiteral("Authentication failed (Token expired). Please restart the app and try again.") << QString();
    // For a 500 the backend's message stands alone, with no prefix and no detail line.
    QTest::newRow("500 with a message") << 500 << QByteArray(R"({"success":false,"message":"Region full"})")
                                        << QStringLiteral("Region full") << QString();
    // Without a message, a 500 shows a generic text and the detail line names the method, path and
    // status the client saw.
    QTest::newRow("500 without a message")
        << 500 << QByteArray(R"({"success":false})")
        << QStringLiteral("The server ran into a problem. Try again in a few minutes.")
        << QStringLiteral("POST /claws: HTTP 500");
  }

  void refusalsShowTheirReason()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, error);
    QFETCH(QString, detail);
    // The empty-body row needs a response that claims JSON but carries no bytes, so it is built
    // field by field instead of through json().
    deployReply = reply.isEmpty() ? tools::HttpResponse{status, "application/json", {}, {}}
                                  : tools::HttpResponse::json(status, reply);
    test::DeployScene scene(*world);
    responder->received.clear();

    QVERIFY(scene.deploy(test::hetznerOrder()));

    // error is an optional, so comparing it against an engaged one checks both that an error is
    // shown and its exact words.
    QCOMPARE(scene.run().error, std::optional<QString>(error));
    QCOMPARE(scene.run().errorDetail, detail);
    QVERIFY(!scene.run().accepted);
    // A refusal keeps the wizard page open and starts nothing after it: no progress entry, no log
    // upload and no fleet read.
    QVERIFY(scene.navigator->isOpen(scene.page.id));
    QVERIFY(scene.progress->state().isEmpty());
    QVERIFY(receivedTo("POST", "/provision-logs").isEmpty());
    QVERIFY(receivedTo("GET", "/claws").isEmpty());
  }

  // Accepted without saying which claw: a server is being built all the same. The fleet is read
  // again, nothing is tracked by an id that is not there, and no second deployment is offered.
  void acceptedWithoutAnIdIsNotOfferedAgain_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("without data") << QByteArray(R"({"success":true})");
    // An empty id counts the same as a missing one.
    QTest::newRow("with an empty id") << QByteArray(R"({"success":true,"data":{"id":""}})");
  }

  void acceptedWithoutAnIdIsNotOfferedAgain()
  {
    QFETCH(QByteArray, reply);
    // 201 is a success status, so only the missing id sets these rows apart.
    deployReply = tools::HttpResponse::json(201, reply);
    test::DeployScene scene(*world);
    responder->received.clear();

    QVERIFY(scene.deploy(test::hetznerOrder()));

    QVERIFY(scene.run().error);
    // Only the prefix is fixed; QVERIFY2 prints the actual text when it fails.
    QVERIFY2(scene.run().error->startsWith(QStringLiteral("Deployment succeeded but no claw ID returned.")),
             qPrintable(*scene.run().error));
    // Unlike a refusal, the order counts as accepted.
    QVERIFY(scene.run().accepted);
    QVERIFY(scene.navigator->isOpen(scene.page.id));
    QVERIFY(scene.progress->state().isEmpty());
    QVERIFY(receivedTo("POST", "/provision-logs").isEmpty());
    // Exactly one fleet read follows, so the new server can show up in the list even without an
    // id.
    QCOMPARE(receivedTo("GET", "/claws").size(), 1);
    // A second deploy from the same page is turned down, and the number of deploy posts stays at
    // one.
    QVERIFY(!scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QCOMPARE(receivedTo("POST", "/claws").size(), 1);
  }

  // What data holds decides the seed log; the root password is in no entry, no upload, no line.
  void seedLogFollowsTheReply_data()
  {
    // The data member of the reply, the id that progress state is keyed by, and the messages
    // expected at the start of the seed log.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("clawId");
    QTest::addColumn<QStringList>("seed");

    const QString created = QStringLiteral("Server Created Successfully!");
    // A numeric id becomes the key "42"; with no tokenSource the official-token line is used.
    QTest::newRow("a number id, no token source") << QByteArray(R"({"id":42})") << QStringLiteral("42")
                                                  << QStringList{created, QString::fromUtf8("🏢 Using: Official Token")};
    // ip and url each add a line after the token-source line, in that order.
    QTest::newRow("everything")
        << QByteArray(R"({"id":"c-7","tokenSource":"user","ip":"203.0.113.9","url":"https://c-7.example",)"
                      R"("rootPassword":"root-pw-5f3a"})")
        << QStringLiteral("c-7")
        << QStringList{created, QString::fromUtf8("🔑 Using: Local Token"), QStringLiteral("IP: 203.0.113.9"),
                       QStringLiteral("URL: https://c-7.example")};
    // A null ip adds no IP line.
    QTest::newRow("cloud token, a null ip")
        << QByteArray(R"({"id":"c-8","tokenSource":"cloud","ip":null,"rootPassword":"root-pw-5f3a"})")
        << QStringLiteral("c-8") << QStringList{created, QString::fromUtf8("☁️ Using: Cloud Token")};
    // 9007199254740993 is 2^53+1, which a double cannot hold, yet the key keeps every digit; ip
    // and url numbers beyond 64 bits appear in exponent form.
    QTest::newRow("an id that is an exact large integer, an ip beyond 64 bits")
        << QByteArray(R"({"id":9007199254740993,"ip":1e19,"url":-1e19})") << QStringLiteral("9007199254740993")
        << QStringList{created, QString::fromUtf8("🏢 Using: Official Token"), QStringLiteral("IP: 1e+19"),
                       QStringLiteral("URL: -1e+19")};
    // An unrecognised token source falls back to the official-token line.
    QTest::newRow("an unknown token source")
        << QByteArray(R"({"id":"c-9","tokenSource":"team"})") << QStringLiteral("c-9")
        << QStringList{created, QString::fromUtf8("🏢 Using: Official Token")};
  }

  void seedLogFollowsTheReply()
  {
    QFETCH(QByteArray, data);
    QFETCH(QString, clawId);
    QFETCH(QStringList, seed);
    // data is spliced into the envelope as raw bytes, so rows can carry numbers and nulls exactly
    // as written.
    deployReply = tools::HttpResponse::json(201, QByteArray("{\"success\":true,\"data\":") + data + '}');
    test::DeployScene scene(*world);
    responder->received.clear();
    // Collects log output during this test; it is searched below for the password and the bearer
    // token.
    test::LogCapture log;

    QVERIFY(scene.deploy(test::hetznerOrder()));

    QCOMPARE(scene.run().error, std::nullopt);
    // Progress state is keyed by the claw id the reply gave, whether it came as text or as a
    // number.
    const QList<models::LogEntry> entries = scene.progress->state().value(clawId).logEntries;
    QStringList shown;
    for (const models::LogEntry &entry : entries)
      shown.append(entry.message);
    // Only the first seed.size() messages are compared, so entries appended after the seed are
    // ignored.
    QCOMPARE(shown.mid(0, seed.size()), seed);
    QCOMPARE(entries.front().level, QStringLiteral("success"));
    // One timestamp for the whole seed, local time without a zone.
    QVERIFY(QDateTime::fromString(entries.front().timestamp, Qt::ISODateWithMs).isValid());
    QVERIFY(!entries.front().timestamp.endsWith(u'Z'));
    // Each seed entry after the first shares the first entry's timestamp.
    for (qsizetype i = 1; i < seed.size(); ++i)
      QCOMPARE(entries[i].timestamp, entries.front().timestamp);

    // The upload is asynchronous, so the test waits for the single post to this claw's
    // provision-logs path.
    QTRY_COMPARE(receivedTo("POST", "/claws/" + clawId.toUtf8() + "/provision-logs").size(), 1);
    const QJsonArray uploaded = QJsonDocument::fromJson(receivedTo("POST", "/provision-logs").front().body)
                                    .object()
                                    .value(QLatin1String("logEntries"))
                                    .toArray();
    // The upload carries exactly the seed entries, and its first message matches the seed's.
    QCOMPARE(uploaded.size(), seed.size());
    QCOMPARE(uploaded.at(0).toObject().value(QLatin1String("message")).toString(), seed.front());
    QVERIFY(!receivedTo("POST", "/provision-logs").front().body.contains(kPassword));
    QVERIFY(!log.contains(QString::fromLatin1(kPassword)));
    // mid(7) drops the seven characters of "Bearer " so the log is searched for the token itself;
    // size > 32 makes sure a real token was sent, not an empty one.
    const QByteArray bearer = receivedTo("POST", "/claws").front().header("authorization");
    QVERIFY(bearer.size() > 32 && !log.contains(QString::fromLatin1(bearer.mid(7))));
    QCOMPARE(receivedTo("GET", "/claws").size(), 1);
    // A deploy that returns an id closes the wizard page.
    QVERIFY(!scene.navigator->isOpen(scene.page.id));
  }

  // A backend without the provider's token: the dialog instead of the error box; "Cancel" leaves
  // the wizard idle, "Go to Settings" opens the credentials as a page over the wizard.
  void missingProviderTokenOpensTheDialog_data()
  {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("goToSettings");
    // Both wordings open the dialog, and the dialog text checked below is the same for both.
    QTest::newRow("provider token, cancelled") << QByteArray("Please add a provider token first") << false;
    QTest::newRow("no API token, to settings") << QByteArray("No API token configured for hetzner") << true;
  }

  void missingProviderTokenOpensTheDialog()
  {
    QFETCH(QByteArray, message);
    QFETCH(bool, goToSettings);
    // Built as an object so the message is escaped as JSON, then sent compact.
    const QJsonObject refusal{{"success", false}, {"message", QString::fromUtf8(message)}};
    deployReply = tools::HttpResponse::json(400, QJsonDocument(refusal).toJson(QJsonDocument::Compact));
    test::DeployScene scene(*world);
    responder->received.clear();
    // routeOpened arguments are read by position: 0 route id, 1 kind, 2 screen URL, 3 properties
    // map.
    QSignalSpy opened(scene.navigator, &navigation::Navigator::routeOpened);
    QSignalSpy tabs(scene.navigator, &navigation::Navigator::tabRequested);
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);

    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 10000);
    QCOMPARE(opened.front().at(2).toUrl(),
             screens::ScreenController::screenUrl(QStringLiteral("deploy/ApiTokenDialog.qml")));
    QCOMPARE(
        opened.front().at(3).toMap().value(QStringLiteral("message")).toString(),
        QStringLiteral("No API token configured for hetzner. You need to configure your provider token to deploy."));
    // The dialog takes over: the page behind it shows no deployment turning, and takes no second.
    QVERIFY(!scene.run().isDeploying);
    QCOMPARE(scene.run().status, QString());
    QCOMPARE(scene.run().error, std::nullopt);
    QVERIFY(!scene.action->deploy(test::hetznerOrder(), scene.page.id));

    // The route id from the first opening identifies the dialog to finish or dismiss.
    const int dialog = opened.front().at(0).toInt();
    // finish with true takes the "Go to Settings" path; dismiss acts as "Cancel".
    if (goToSettings)
      scene.navigator->finish(dialog, true);
    else
      scene.navigator->dismiss(dialog);
    // finished may already have fired before the wait, so the count is checked first.
    QVERIFY(finished.count() > 0 || finished.wait(5000));
    QVERIFY(!scene.run().isDeploying);
    QCOMPARE(scene.run().error, std::nullopt);
    // Settings open as a page over the wizard, never by switching tabs.
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(opened.count(), goToSettings ? 2 : 1);
    QVERIFY(scene.navigator->isOpen(scene.page.id));
    // The wizard, plus the credentials page when going to settings.
    QCOMPARE(scene.navigator->pageCount(), goToSettings ? 2 : 1);
    if (goToSettings) {
      QCOMPARE(opened.at(1).at(1).toInt(), int(navigation::Navigator::Page));
      QCOMPARE(opened.at(1).at(2).toUrl(),
               screens::ScreenController::screenUrl(QStringLiteral("config/ConfigScreen.qml")));
      // The only property passed to the credentials screen is asPage set to true.
      QCOMPARE(opened.at(1).at(3).toMap(), QVariantMap({{QStringLiteral("asPage"), true}}));
    }
    QVERIFY(scene.progress->state().isEmpty());
  }

  // Back from the credentials page, the wizard has its choices, and the next Deploy sends what
  // was typed there, even when the page closed before its autosave.
  void credentialsFromThePageReachTheNextDeploy()
  {
    // The same refusal text as the settings row above, so the dialog opens.
    const QJsonObject refusal{{"success", false}, {"message", "No API token configured for hetzner"}};
    deployReply = tools::HttpResponse::json(400, QJsonDocument(refusal).toJson(QJsonDocument::Compact));
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    screens::TestDeployController &c = wizard.controller;
    // Choices made before deploying; they are checked after the round trip through settings.
    c.chooseProvider(QStringLiteral("hetzner"));
    c.choosePlan(QStringLiteral("cx43"));
    c.setName(QStringLiteral("Kept"));
    QSignalSpy opened(scene.navigator, &navigation::Navigator::routeOpened);
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    // Deploys through the wizard controller, not through scene.action.
    c.deploy();
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 10000);
    // Accepting the dialog opens the credentials page as the second route.
    scene.navigator->finish(opened.front().at(0).toInt(), true);
    QVERIFY(finished.count() > 0 || finished.wait(5000));
    QCOMPARE(opened.count(), 2);
    const int settingsPage = opened.at(1).at(0).toInt();

    {
      // Scoped to the block, so the controller is destroyed before its autosave would run.
      screens::ConfigScreenController settings;
      settings.attach(scene.container);
      // Waits until the settings controller has finished loading before a value is written.
      QTRY_VERIFY_WITH_TIMEOUT(!settings.loading(), trelmane::test::kPatienceMs);
      // Padded with spaces; the deploy body below expects the value trimmed.
      settings.setValue(QStringLiteral("config_hetzner_token"), QStringLiteral(" htz-from-page "));
    } // the page closes at once, well within the autosave's delay
    scene.navigator->dismiss(settingsPage);
    QVERIFY(scene.navigator->isOpen(scene.page.id));
    QVERIFY(!c.isDeploying());
    QVERIFY(!c.hasError());
    QCOMPARE(c.selectedProvider(), QStringLiteral("hetzner"));
    QCOMPARE(c.selectedPlan(), QStringLiteral("cx43"));

    // The second deploy is accepted with an id.
    deployReply = tools::HttpResponse::json(200, R"({"success":true,"data":{"id":"htz-1"}})");
    responder->received.clear();
    finished.clear();
    c.deploy();
    QVERIFY(finished.wait(10000));
    const QList<tools::HttpRequest> posted = receivedTo("POST", "/claws");
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posted.front().body).object();
    QCOMPARE(body.value(QLatin1String("name")).toString(), QStringLiteral("Kept"));
    QCOMPARE(body.value(QLatin1String("planId")).toString(), QStringLiteral("cx43"));
    // The token reaches the body trimmed, under the provider's key.
    QCOMPARE(body.value(QLatin1String("providerToken")).toObject(),
             QJsonObject({{QStringLiteral("HETZNER_API_TOKEN"), QStringLiteral("htz-from-page")}}));
    QVERIFY(!scene.navigator->isOpen(scene.page.id));
  }
};

// QTEST_MAIN supplies main() and runs the private slots; the moc include is needed because
// Q_OBJECT sits in a .cpp file.
QTEST_MAIN(DeployRepliesTest)
#include "deploy_replies_test.moc"
