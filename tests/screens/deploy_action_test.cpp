// The deploy action against the backend stand-in over loopback: the request bodies, the way an
// accepted deployment reaches the fleet and the tracker (also with the page closed once the
// request left), a page closed before it left sending nothing, answers that cannot be read or
// never come, the token retry that keeps the user, the single deployment in flight, and failures
// that leave nothing behind.
#include "deploy_test_support.h"
#include "log_capture.h"

#include "core/completion.h"
#include "models/claw.h"
#include "providers/cloud_storage_provider.h"
#include "screens/config/config_form.h"

#include <QStandardPaths>

using namespace trelmane;
using screens::DeployOrder;

Q_DECLARE_METATYPE(trelmane::screens::DeployOrder)

class DeployActionTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::DeployWorld> world;

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    world = std::make_unique<test::DeployWorld>();
    QVERIFY(!world->token.isEmpty());
  }

  void init() { world->backend->reset(); }

  // What reaches POST /claws, byte for byte: the snapshot's choices, the plan's price as a
  // number, the stored credentials as environment variables and the storage id only when there.
  void requestBodyMatches_data()
  {
    QTest::addColumn<DeployOrder>("order");
    QTest::addColumn<QVariantMap>("stored"); // secure-store key to value
    QTest::addColumn<QByteArray>("body");

    const auto order = [](const char *provider, const char *plan, const char *region, const char *method,
                          std::optional<QString> storage = std::nullopt) {
      return DeployOrder{QStringLiteral("Ada"),
                         QString::fromLatin1(provider),
                         QString::fromLatin1(plan),
                         QString::fromLatin1(region),
                         QString::fromLatin1(method),
                         {QStringLiteral("openclaw")},
                         storage};
    };
    const QByteArray hetzner = R"({"name":"Ada","provider":"hetzner","planId":"cx43","location":"nbg1",)"
                               R"("priceMonthly":8.99,"appTypes":["openclaw"],"deploymentMethod":"npm")";
    QTest::newRow("hetzner, nothing stored")
        << order("hetzner", "cx43", "nbg1", "npm") << QVariantMap{} << hetzner + "}";
    QTest::newRow("hetzner, a stored token")
        << order("hetzner", "cx43", "nbg1", "npm") << QVariantMap{{"config_hetzner_token", "h-secret"}}
        << hetzner + R"(,"providerToken":{"HETZNER_API_TOKEN":"h-secret"}})";
    QTest::newRow("hetzner, token and storage")
        << order("hetzner", "cx43", "nbg1", "npm", QStringLiteral("remote-1"))
        << QVariantMap{{"config_hetzner_token", "h-secret"}}
        << hetzner + R"(,"providerToken":{"HETZNER_API_TOKEN":"h-secret"},"storageConfigId":"remote-1"})";
    QTest::newRow("hetzner, storage only") << order("hetzner", "cx43", "nbg1", "npm", QStringLiteral("remote-1"))
                                           << QVariantMap{} << hetzner + R"(,"storageConfigId":"remote-1"})";
    QTest::newRow("another provider's token is not sent")
        << order("hetzner", "cx43", "nbg1", "npm") << QVariantMap{{"config_vultr_token", "v-secret"}} << hetzner + "}";
    QTest::newRow("linode, the initial choice")
        << order("linode", "g6-standard-2", "us-east", "npm") << QVariantMap{{"config_linode_token", "linode-secret"}}
        << QByteArray(R"({"name":"Ada","provider":"linode","planId":"g6-standard-2","location":"us-east",)"
                      R"("priceMonthly":24,"appTypes":["openclaw"],"deploymentMethod":"npm",)"
                      R"("providerToken":{"LINODE_API_TOKEN":"linode-secret"}})");
    QTest::newRow("flyio, only the filled variables")
        << order("flyio", "performance-2x", "iad", "docker") << QVariantMap{{"config_flyio_token", "fly-secret"}}
        << QByteArray(R"({"name":"Ada","provider":"flyio","planId":"performance-2x","location":"iad",)"
                      R"("priceMonthly":30,"appTypes":["openclaw"],"deploymentMethod":"docker",)"
                      R"("providerToken":{"FLY_API_TOKEN":"fly-secret"}})");
    QTest::newRow("aws, three variables in name order")
        << order("aws", "t3.large", "eu-west-1", "npm")
        << QVariantMap{{"config_aws_access_key", "AKIA-9"},
                       {"config_aws_secret_key", "aws-secret"},
                       {"config_aws_region", "eu-west-1"}}
        << QByteArray(
               R"({"name":"Ada","provider":"aws","planId":"t3.large","location":"eu-west-1",)"
               R"("priceMonthly":61,"appTypes":["openclaw"],"deploymentMethod":"npm",)"
               R"("providerToken":{"AWS_ACCESS_KEY_ID":"AKIA-9","AWS_REGION":"eu-west-1","AWS_SECRET_ACCESS_KEY":"aws-secret"}})");
    QTest::newRow("exedev, a price per machine")
        << order("exedev", "individual", "auto", "docker", QStringLiteral("r2")) << QVariantMap{}
        << QByteArray(R"({"name":"Ada","provider":"exedev","planId":"individual","location":"auto",)"
                      R"("priceMonthly":0.8,"appTypes":["openclaw"],"deploymentMethod":"docker",)"
                      R"("storageConfigId":"r2"})");
    QTest::newRow("railway, the third plan")
        << order("railway", "standard", "us-west1", "docker") << QVariantMap{{"config_railway_token", "railway-secret"}}
        << QByteArray(R"({"name":"Ada","provider":"railway","planId":"standard","location":"us-west1",)"
                      R"("priceMonthly":1.35,"appTypes":["openclaw"],"deploymentMethod":"docker",)"
                      R"("providerToken":{"RAILWAY_API_TOKEN":"railway-secret"}})");
    QTest::newRow("azure, a plan id of no row: the fallback price")
        << order("azure", "Standard_X", "eastus", "npm") << QVariantMap{}
        << QByteArray(R"({"name":"Ada","provider":"azure","planId":"Standard_X","location":"eastus",)"
                      R"("priceMonthly":20,"appTypes":["openclaw"],"deploymentMethod":"npm"})");
    DeployOrder spaced = order("hetzner", "cx43", "nbg1", "npm");
    spaced.name = QStringLiteral("  My  claw \t");
    QTest::newRow("the name trimmed, inner spaces kept")
        << spaced << QVariantMap{}
        << QByteArray(R"({"name":"My  claw","provider":"hetzner","planId":"cx43","location":"nbg1",)"
                      R"("priceMonthly":8.99,"appTypes":["openclaw"],"deploymentMethod":"npm"})");
  }

  void requestBodyMatches()
  {
    QFETCH(DeployOrder, order);
    QFETCH(QVariantMap, stored);
    QFETCH(QByteArray, body);

    test::DeployScene scene(*world);
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
      scene.doubles.secureStore.setEntry(entry.key(), entry.value().toString());
    test::LogCapture log;
    QVERIFY(scene.deploy(order));

    const QList<tools::RecordedRequest> posted = scene.requestsTo("POST", "/claws");
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.front().body, body);
    // A freshly forced token of the signed-in user, never printed.
    const QByteArray sent = posted.front().authorization;
    QVERIFY(sent.startsWith("Bearer ") && sent.size() > 32);
    QVERIFY(!log.contains(QString::fromLatin1(sent.mid(7))));
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry) {
      if (entry.key() != QLatin1String("config_aws_region"))
        QVERIFY2(!log.contains(entry.value().toString()), "a credential value was logged");
    }
  }

  // The bar: the deployment shows up in the fleet, its seed log first, and the tracker follows
  // it through its eight steps to running, whether the page stays or goes once the request left.
  void acceptedDeploymentReachesTheFleet_data()
  {
    QTest::addColumn<bool>("closePage");
    QTest::newRow("page open") << false;
    QTest::newRow("page closed once the request left") << true;
  }

  void acceptedDeploymentReachesTheFleet()
  {
    QFETCH(bool, closePage);
    test::DeployScene scene(*world);
    QList<qint64> steps;
    QStringList firstShown;
    connect(scene.progress, &state::Notifier::stateChanged, scene.progress, [&] {
      const auto progress = scene.progress->state();
      if (progress.isEmpty())
        return;
      const models::ProvisionProgress &claw = *progress.cbegin(); // the one deployment
      if (firstShown.isEmpty())
        firstShown = test::logMessages(claw);
      if (steps.isEmpty() || steps.last() != claw.currentStepOrder)
        steps.append(claw.currentStepOrder);
    });
    test::LogCapture log;

    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    if (closePage) {
      tools::BackendFault slow;
      slow.delayMs = 300;
      world->backend->server->setFault(QStringLiteral("POST /claws"), slow);
    }
    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    if (closePage) {
      QTRY_COMPARE(scene.requestsTo("POST", "/claws").size(), 1);
      scene.navigator->dismiss(scene.page.id);
    }
    QVERIFY(finished.wait(10000));
    QVERIFY(!scene.run().isDeploying);
    QCOMPARE(scene.run().error, std::nullopt);

    const QList<QJsonObject> held = world->backend->server->claws(world->backend->uid);
    QCOMPARE(held.size(), 1);
    const QString clawId = held.front().value(QLatin1String("id")).toString();
    const QList<models::Claw> *fleet = scene.claws->state().valueOrNull();
    QVERIFY(fleet);
    QCOMPARE(fleet->size(), 1);
    QCOMPARE(fleet->front().id, clawId);
    QCOMPARE(scene.progress->state().keys(), QStringList{clawId});
    // The card's first lines are the seed log, before the backend's first report.
    const QStringList seeded{QStringLiteral("Server Created Successfully!"),
                             QString::fromUtf8("☁️ Using: Cloud Token")};
    QCOMPARE(firstShown, seeded);
    QTRY_COMPARE_WITH_TIMEOUT(scene.requestsTo("POST", "/claws/" + clawId.toUtf8() + "/provision-logs").size(), 1,
                              5000);

    QTRY_VERIFY_WITH_TIMEOUT(scene.progress->state().value(clawId).isComplete, 10000);
    QCOMPARE(steps.last(), 8);
    QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));
    QTRY_VERIFY_WITH_TIMEOUT(scene.claws->state().valueOrNull() && !scene.claws->state().valueOrNull()->isEmpty() &&
                                 scene.claws->state().valueOrNull()->front().status == models::ClawStatus::running,
                             10000);
    for (const QString &line : seeded)
      QVERIFY(test::logMessages(scene.progress->state().value(clawId)).contains(line));

    // The page that stayed is closed; either way the claws tab says a server is being built.
    QCOMPARE(scene.navigator->isOpen(scene.page.id), false);
    QVERIFY(scene.navigator->snackBarShown());
    QCOMPARE(scene.navigator->snackBar().text, QStringLiteral("Deployment started! Check progress in the list."));
    QCOMPARE(log.contains(u"DEBUG: NOT mounted, skipping navigation"), closePage);
    QVERIFY(log.contains(QStringLiteral("DEBUG: extracted clawId: ") + clawId));
  }

  // The progress box's lines come in the order of the action's steps.
  void statusRunsThroughItsSteps()
  {
    test::DeployScene scene(*world);
    QStringList statuses;
    connect(scene.action, &state::Notifier::stateChanged, scene.action, [&] {
      const QString status = scene.run().status;
      if (scene.run().isDeploying && (statuses.isEmpty() || statuses.last() != status))
        statuses.append(status);
    });
    QVERIFY(scene.deploy(test::hetznerOrder()));
    QCOMPARE(statuses,
             (QStringList{QStringLiteral("Initializing..."), QStringLiteral("Signing in..."),
                          QStringLiteral("Getting auth token..."), QStringLiteral("Creating server on hetzner...")}));
  }

  // One deployment at a time: a second press while the first is in flight does nothing.
  void aSecondPressDoesNothing()
  {
    test::DeployScene scene(*world);
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QVERIFY(!scene.action->deploy(test::hetznerOrder(QStringLiteral("Twice")), scene.page.id));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), 1);
    QCOMPARE(world->backend->server->claws(world->backend->uid).size(), 1);
  }

  void blankNameSendsNothing()
  {
    test::DeployScene scene(*world);
    QVERIFY(scene.deploy(test::hetznerOrder(QStringLiteral(" \t "))));
    QCOMPARE(scene.run().error, std::optional<QString>(QStringLiteral("Please enter a name for your OpenClaw")));
    QCOMPARE(scene.run().isDeploying, false);
    QVERIFY(world->backend->server->requests().isEmpty());
  }

  // The one token retry asks again without signing out: an anonymous user signed out would lose
  // every claw it owns.
  void tokenRetryKeepsTheUser_data()
  {
    QTest::addColumn<int>("emptyTokens");
    QTest::addColumn<bool>("deployed");
    QTest::newRow("the retry yields a token") << 1 << true;
    QTest::newRow("both yield nothing") << 2 << false;
  }

  void tokenRetryKeepsTheUser()
  {
    QFETCH(int, emptyTokens);
    QFETCH(bool, deployed);
    test::DeployScene scene(*world);
    const QString uid = world->backend->auth->currentUser()->uid;
    world->signIn->emptyForcedTokens = emptyTokens;
    test::LogCapture log;

    QVERIFY(scene.deploy(test::hetznerOrder()));

    QCOMPARE(world->signIn->signOuts, 0);
    QCOMPARE(world->signIn->forcedRequests, 2);
    QCOMPARE(world->backend->auth->currentUser()->uid, uid);
    QVERIFY(log.contains(u"DEBUG: token null, re-authenticating..."));
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), deployed ? 1 : 0);
    if (!deployed) {
      // The user is a guest, who cannot sign back in: the text never asks for a sign-out.
      QVERIFY(world->backend->auth->currentUser()->isAnonymous);
      QCOMPARE(scene.run().error, std::optional<QString>(QStringLiteral(
                                      "Failed to get auth token: the account service did not give your guest account "
                                      "one. Please check your internet connection and try again.")));
      QCOMPARE(scene.run().status, QString());
      QVERIFY(scene.navigator->isOpen(scene.page.id));
    }
  }

  // A deployment the backend did not accept leaves nothing tracked, seeded or listed, and the
  // page open with the reason.
  void failureBeforeAcceptanceLeavesNothing_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("startsWith");
    QTest::newRow("server error") << 503 << false << QString();
    QTest::newRow("refused token") << 401 << false << QStringLiteral("Authentication failed (");
    QTest::newRow("no connection") << 0 << true << QString();
  }

  void failureBeforeAcceptanceLeavesNothing()
  {
    QFETCH(int, status);
    QFETCH(bool, refused);
    QFETCH(QString, startsWith);
    test::DeployScene scene(*world);
    if (status)
      world->backend->server->setFault(QStringLiteral("POST /claws"), tools::BackendFault{status});
    if (refused)
      world->backend->server->setRefusingConnections(true);

    QVERIFY(scene.deploy(test::hetznerOrder()));
    world->backend->server->setRefusingConnections(false);

    const std::optional<QString> error = scene.run().error;
    QVERIFY(error && !error->isEmpty());
    QVERIFY2(error->startsWith(startsWith), qPrintable(*error));
    if (status == 401)
      QVERIFY(error->endsWith(QStringLiteral("). Please restart the app and try again.")));
    QVERIFY(scene.navigator->isOpen(scene.page.id));
    QVERIFY(scene.progress->state().isEmpty());
    QVERIFY(world->backend->server->claws(world->backend->uid).isEmpty());
    QCOMPARE(scene.requestsTo("GET", "/claws").size(), 0);
  }

  // With the page gone once the request left, a failure still reaches the user, in a snack bar.
  void failureWithThePageGoneIsSaid()
  {
    test::DeployScene scene(*world);
    tools::BackendFault refused{503};
    refused.delayMs = 300;
    world->backend->server->setFault(QStringLiteral("POST /claws"), refused);
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QTRY_COMPARE(scene.requestsTo("POST", "/claws").size(), 1);
    scene.navigator->dismiss(scene.page.id);
    QVERIFY(finished.wait(10000));
    QVERIFY(scene.navigator->snackBarShown());
    QCOMPARE(scene.navigator->snackBar().kind, navigation::SnackBar::Failure);
    QCOMPARE(scene.navigator->snackBar().text, QStringLiteral("fault switched on for this route"));
    // Said once, nothing of it is kept for a page that is gone.
    QVERIFY(!scene.action->state().runs.contains(scene.page.id));
  }

  // A page closed while the deployment waits for a token, before its request left, stops it
  // there: no POST /claws, no claw, nothing said to a user who walked away.
  void aPageClosedBeforeTheRequestSendsNothing_data()
  {
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("status");
    QTest::newRow("the sign-in's fresh token is late") << true << QStringLiteral("Getting auth token...");
    QTest::newRow("the request's own token is late") << false << QStringLiteral("Creating server on hetzner...");
  }

  void aPageClosedBeforeTheRequestSendsNothing()
  {
    QFETCH(bool, forced);
    QFETCH(QString, status);
    test::DeployScene scene(*world);
    auto late = std::make_shared<core::Completion<bool>>();
    (forced ? world->signIn->heldForced : world->signIn->heldUnforced) = late;
    test::LogCapture log;
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);

    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QTRY_COMPARE(world->signIn->heldRequests, 1);
    QCOMPARE(scene.run().status, status);
    scene.navigator->dismiss(scene.page.id);
    late->complete(true);
    QVERIFY(finished.wait(10000));

    QVERIFY(scene.requestsTo("POST", "/claws").isEmpty());
    QVERIFY(world->backend->server->claws(world->backend->uid).isEmpty());
    QVERIFY(scene.progress->state().isEmpty());
    QVERIFY(!scene.navigator->snackBarShown());
    QVERIFY(!scene.action->state().runs.contains(scene.page.id));
    QVERIFY(log.contains(u"closed before the request left"));
  }

  // An answer that cannot be read, or none once the request left, may mean a server was ordered:
  // the fleet is read again, the page says what it shows, and a server the backend did build is
  // not offered a second time.
  void anUnclearAnswerIsCheckedInTheFleet_data()
  {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("tokenRequired"); // the backend refuses the deployment (and makes nothing)
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("startsWith");
    QTest::newRow("accepted, the answer cut off") << "cut-body" << false << true
                                                  << "The server accepted the deployment, but its answer could not "
                                                     "be read. Your claws list now shows \"Ada\".";
    QTest::newRow("accepted, the answer not JSON") << "not-json" << false << true
                                                   << "The server accepted the deployment, but its answer could not "
                                                      "be read. Your claws list now shows \"Ada\".";
    QTest::newRow("no answer, the claw is there")
        << "drop" << false << true
        << "The server did not answer, but a claw named \"Ada\" is now in your claws list: the deployment went "
           "through.";
    QTest::newRow("no answer, no claw") << "drop" << true << false
                                        << "The server did not answer, and no new claw named \"Ada\" is in your "
                                           "claws list.";
  }

  void anUnclearAnswerIsCheckedInTheFleet()
  {
    QFETCH(QString, fault);
    QFETCH(bool, tokenRequired);
    QFETCH(bool, accepted);
    QFETCH(QString, startsWith);
    // A claw of the same name listed before is not taken for the new one.
    QJsonObject earlier{{"id", "earlier"}, {"name", "Ada"}, {"provider", "hetzner"}, {"status", "running"}};
    world->backend->reset({earlier});
    test::DeployScene scene(*world);
    world->backend->server->setRequireProviderToken(tokenRequired);
    QString why;
    const std::optional<std::pair<QString, tools::BackendFault>> parsed =
        tools::parseFault(QStringLiteral("POST /claws=") + fault, &why);
    QVERIFY2(parsed, qPrintable(why));
    world->backend->server->setFault(parsed->first, parsed->second);
    test::DeployWizard wizard(scene);

    wizard.controller.setName(QStringLiteral("Ada"));
    wizard.controller.chooseProvider(QStringLiteral("hetzner"));
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    wizard.controller.deploy();
    QVERIFY(finished.wait(10000));
    world->backend->server->setRequireProviderToken(false);

    QCOMPARE(scene.requestsTo("POST", "/claws").size(), 1);
    QVERIFY(scene.requestsTo("GET", "/claws").size() >= 1);
    QCOMPARE(world->backend->server->claws(world->backend->uid).size(), accepted ? 2 : 1);
    QVERIFY(scene.claws->state().valueOrNull());
    QCOMPARE(scene.claws->state().valueOrNull()->size(), accepted ? 2 : 1);
    QVERIFY2(scene.run().error && scene.run().error->startsWith(startsWith),
             qPrintable(scene.run().error.value_or(QString())));
    QVERIFY(!scene.run().errorDetail.isEmpty());
    if (fault == u"drop")
      QCOMPARE(scene.run().errorDetail, QStringLiteral("POST /claws: the connection closed before an answer came"));
    QCOMPARE(scene.run().accepted, accepted);
    QCOMPARE(wizard.controller.accepted(), accepted);
    QVERIFY(scene.navigator->isOpen(scene.page.id));

    // What the backend built is not offered again: the button leads to the list instead.
    world->backend->server->clearFaults();
    QCOMPARE(wizard.controller.deployLabel(),
             accepted ? QStringLiteral("View in Claws List") : QString::fromUtf8("🚀 Deploy"));
    QCOMPARE(scene.action->deploy(test::hetznerOrder(), scene.page.id), !accepted);
    if (!accepted) {
      QVERIFY(finished.wait(10000));
      QCOMPARE(scene.requestsTo("POST", "/claws").size(), 2);
      return;
    }
    wizard.controller.deploy();
    QVERIFY(!scene.navigator->isOpen(scene.page.id));
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), 1);
    QCOMPARE(world->backend->server->claws(world->backend->uid).size(), 2);
  }

  // A credential typed on the credentials page within the autosave's delay before Deploy is
  // saved first and sent, not the one stored before it.
  void aCredentialTypedJustBeforeDeployIsSent()
  {
    test::DeployScene scene(*world);
    // Stored: the form asks no geolocation service for it.
    scene.doubles.secureStore.setEntry(QStringLiteral("config_ovh_endpoint"), QStringLiteral("ovh-eu"));
    scene.doubles.secureStore.setEntry(QStringLiteral("config_hetzner_token"), QStringLiteral("h-old"));
    screens::config::ConfigForm *form = scene.container.read(screens::config::configFormProvider);
    QTRY_VERIFY(!form->isLoading());
    form->setValue(QStringLiteral("config_hetzner_token"), QStringLiteral("h-typed"));
    QVERIFY(scene.deploy(test::hetznerOrder()));

    const QList<tools::RecordedRequest> posted = scene.requestsTo("POST", "/claws");
    QCOMPARE(posted.size(), 1);
    QVERIFY2(posted.front().body.contains(R"("providerToken":{"HETZNER_API_TOKEN":"h-typed"})"),
             posted.front().body.constData());
    QCOMPARE(scene.doubles.secureStore.entries().value("config_hetzner_token"), QStringLiteral("h-typed"));
    QVERIFY(!form->hasChanges());
  }

  // The same when the store refuses that save: nothing is deployed with the older credential,
  // and the page says why.
  void aCredentialTheStoreRefusesStopsTheDeploy()
  {
    test::DeployScene scene(*world);
    scene.doubles.secureStore.setEntry(QStringLiteral("config_ovh_endpoint"), QStringLiteral("ovh-eu"));
    screens::config::ConfigForm *form = scene.container.read(screens::config::configFormProvider);
    QTRY_VERIFY(!form->isLoading());
    form->setValue(QStringLiteral("config_hetzner_token"), QStringLiteral("h-typed"));
    scene.doubles.secureStore.setFailing(test::MemorySecureStore::Operation::Write, true,
                                         QStringLiteral("refused (test)"), true);
    QVERIFY(scene.deploy(test::hetznerOrder()));
    scene.doubles.secureStore.setFailing(test::MemorySecureStore::Operation::Write, false);
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), 0);
    QCOMPARE(scene.run().error, std::optional<QString>("Your latest credentials could not be saved, so nothing was "
                                                       "deployed. Save them in Settings, then deploy again."));
    QVERIFY(form->hasChanges());
  }

  // A chosen remote the backend has not received is sent before the deployment names it; when
  // it still cannot be sent, nothing is deployed and the page says why.
  void anUnsentRemoteIsSentFirst_data()
  {
    QTest::addColumn<bool>("stillRefused");
    QTest::newRow("the backend takes it now") << false;
    QTest::newRow("the backend still refuses it") << true;
  }

  void anUnsentRemoteIsSentFirst()
  {
    QFETCH(bool, stillRefused);
    test::DeployScene scene(*world);
    providers::CloudStorageNotifier *storage = scene.container.read(providers::cloudStorageProvider);
    QTRY_VERIFY(!storage->state().isLoading);
    world->backend->server->setFault(QStringLiteral("PUT /cloud-storage"), tools::BackendFault{503});
    const QMap<QString, QString> config{{"accessKey", "AKIA"}, {"secretKey", "s"}, {"region", "eu"}, {"bucket", "b"}};
    TRELMANE_AWAIT_OK(added, storage->addRemote(config, QStringLiteral("Photos"), models::CloudStorageType::s3));
    const QString remoteId = storage->state().remotes.front().id;
    QVERIFY(storage->state().unsentRemotes.contains(remoteId));
    if (!stillRefused)
      world->backend->server->clearFaults();
    world->backend->server->clearRequests();

    DeployOrder order = test::hetznerOrder();
    order.storageConfigId = remoteId;
    QVERIFY(scene.deploy(order));
    QCOMPARE(scene.requestsTo("PUT", "/cloud-storage").size(), 1);
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), stillRefused ? 0 : 1);
    QCOMPARE(storage->state().unsentRemotes.contains(remoteId), stillRefused);
    if (stillRefused) {
      QCOMPARE(scene.run().error,
               std::optional<QString>("The storage remote \"Photos\" could not be sent to the server (the server "
                                      "answered HTTP 503), so nothing was deployed. Try again, or deploy without "
                                      "storage."));
      return;
    }
    QCOMPARE(scene.run().error, std::nullopt);
    // Sent before the deployment that names it.
    const QList<tools::RecordedRequest> &requests = world->backend->server->requests();
    const auto put = std::find_if(requests.cbegin(), requests.cend(),
                                  [](const tools::RecordedRequest &r) { return r.method == "PUT"; });
    const auto post = std::find_if(requests.cbegin(), requests.cend(), [](const tools::RecordedRequest &r) {
      return r.method == "POST" && r.path == "/claws";
    });
    QVERIFY(put < post);
  }

  // Signed in as someone else while the backend answered: the deployment is the previous
  // user's, and nothing of it is seeded, tracked or uploaded under the new user. Last but one:
  // the world's user changes.
  void aDeploymentOfThePreviousUserIsNotTracked()
  {
    test::DeployScene scene(*world);
    world->backend->server->setFault(QStringLiteral("POST /claws"), tools::BackendFault{0, 1500});
    const QString firstUid = world->backend->uid;
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    QVERIFY(scene.action->deploy(test::hetznerOrder(), scene.page.id));
    QTRY_COMPARE(scene.requestsTo("POST", "/claws").size(), 1);
    QVERIFY(test::runTask(world->backend->auth->signOut()).succeeded());
    const auto second = test::runTask(world->backend->auth->signInAnonymously());
    QVERIFY(second.succeeded());
    world->backend->uid = second.value->uid;
    QVERIFY(world->backend->uid != firstUid);
    QVERIFY(finished.wait(10000));

    const QList<QJsonObject> held = world->backend->server->claws(firstUid);
    QCOMPARE(held.size(), 1);
    const QString clawId = held.front().value(QLatin1String("id")).toString();
    QTest::qWait(5 * int(core::appSettings().provisionPollInterval.count()));
    QVERIFY(!scene.progress->isTracking(clawId));
    QVERIFY(!scene.progress->state().contains(clawId));
    QCOMPARE(scene.requestsTo("POST", "/claws/" + clawId.toUtf8() + "/provision-logs").size(), 0);
    QCOMPARE(scene.requestsTo("POST", "/claws/" + clawId.toUtf8() + "/provision-progress").size(), 0);
    QCOMPARE(scene.run().error,
             std::optional<QString>("The deployment was started for the account you were signed in with before. "
                                    "Sign in to it again to follow its progress."));
  }

  // The account service refuses a Google user's stored sign-in when the deployment asks for its
  // token: nothing is deployed, no guest is signed in in the user's place, and the wizard says to
  // sign in with Google again. Last: the world's user is disabled.
  void aRefusedSignInDeploysNothingAndMakesNoGuest()
  {
    const QString subject = test::uniqueGoogleSubject();
    const platform::GoogleCredential credential =
        test::googleCredential(subject, subject + QStringLiteral("@example.com"));
    const auto google = test::runTask(world->backend->auth->signInWithGoogle(credential));
    QVERIFY(google.succeeded());
    world->backend->uid = google.value->uid;
    test::DeployScene scene(*world);
    TRELMANE_AWAIT_OK(disabled, test::setAccountDisabled(world->backend->uid, true));
    QVERIFY(*disabled.value);

    QVERIFY(scene.deploy(test::hetznerOrder()));
    QCOMPARE(scene.run().error,
             std::optional<QString>("Failed to sign in: the account service no longer accepts your sign-in. Sign in "
                                    "with Google again on the Account tab, then deploy again."));
    QVERIFY(!world->backend->auth->currentUser());
    QCOMPARE(world->signIn->signOuts, 0);
    QCOMPARE(scene.requestsTo("POST", "/claws").size(), 0);
    QVERIFY(scene.navigator->isOpen(scene.page.id));
  }
};

QTEST_MAIN(DeployActionTest)
#include "deploy_action_test.moc"
