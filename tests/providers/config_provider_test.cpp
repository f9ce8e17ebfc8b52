// The provider credential store against the secure-store and preferences doubles, and its
// cloud calls through the real backend client to a loopback responder.
#include "coro_test.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/config_provider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using providers::ProviderConfigNotifier;
using providers::ProviderConfigState;
using Tokens = QMap<QString, QString>;
using test::MemorySecureStore;

// Fixture shared by every test: a loopback backend answers the real ApiClient, the members below
// shape and record its replies, and init resets them all so each test starts with empty doubles
// and a default reply.
class ConfigProviderTest : public QObject
{
  Q_OBJECT

private:
  // Rebuilt in init and dropped in cleanup, so the secure-store and preferences contents a test
  // sets before building a holder are the only ones that holder can find.
  std::unique_ptr<test::TestDoubles> doubles;
  // Every request the loopback got, in arrival order; tests count uploads by its size and check
  // the first request's path and exact body.
  QList<tools::HttpRequest> received;
  // Answers GET /provider-configs with this body; refuses uploads of these providers.
  QByteArray cloudReply = "{\"success\":true,\"data\":[]}";
  QStringList refused;
  // Runs to its end before GET /provider-configs is answered.
  std::function<QCoro::Task<>()> whileFetching;
  // Each request is recorded before any decision. Refusal is checked only for PUT, GET always gets
  // cloudReply, and any other request gets a plain success.
  tools::LoopbackHttpServer backend{[this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> {
    received.append(request);
    // The provider name is read from the request's JSON body and used only for the PUT refusal
    // check below.
    const QString provider = QJsonDocument::fromJson(request.body).object().value(QLatin1String("provider")).toString();
    // anUploadStopsAtTheFirstRefusal expects this 500 to reach the caller as a ProviderSyncError
    // naming the provider.
    if (request.method == "PUT" && refused.contains(provider))
      co_return tools::HttpResponse::json(500, "{\"success\":false}");
    if (request.method == "GET") {
      // Awaiting here keeps the reply back, so the holder's cloud load stays suspended mid-fetch
      // while the test's coroutine runs, for example a local load.
      if (whileFetching)
        co_await whileFetching();
      co_return tools::HttpResponse::json(200, cloudReply);
    }
    co_return tools::HttpResponse::json(200, "{\"success\":true}");
  }};

  // A holder whose first load has finished.
  std::unique_ptr<ProviderConfigNotifier> loadedHolder()
  {
    auto holder = std::make_unique<ProviderConfigNotifier>();
    // Constructing a holder starts its first load; this spins the event loop until isLoading
    // clears or the patience runs out. qFatal ends the whole run instead of letting a test read a
    // state that is still loading.
    if (!QTest::qWaitFor([&] { return !holder->state().isLoading; }, trelmane::test::kPatienceMs))
      qFatal("the first load did not finish");
    return holder;
  }

  // Keeps the order of state.configs, so comparing its result also checks the order entries are
  // held in.
  QStringList providersOf(const ProviderConfigState &state)
  {
    QStringList providers;
    for (const providers::ProviderConfig &config : state.configs)
      providers << config.provider;
    return providers;
  }

private slots:
  // Runs once: Qt's test mode keeps standard paths away from the user's real ones, and the backend
  // must listen before its url, with the bound port, is put in the app settings that every
  // ApiClient below uses.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    backend.listen();
    core::appSettings().backendBaseUrl = backend.url();
  }

  // Resets everything a previous test may have changed: refusals, the fetch hook, the reply and
  // the recorded requests.
  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    received.clear();
    refused.clear();
    whileFetching = nullptr;
    cloudReply = "{\"success\":true,\"data\":[]}";
  }

  void cleanup() { doubles.reset(); }

  // The providers, their stored keys in order and each key's variable, as the backend and the
  // screens know them; a row or key lost, added or reordered in the tables is caught here.
  void tablesCoverEveryStoredKey()
  {
    using Keys = QList<std::pair<QString, QString>>;
    // Fifteen providers whose key counts add up to 26: nine with one key, flyio and azure with
    // two, aws with three, contabo with four and ovhcloud with five.
    const QList<std::pair<QString, Keys>> expected = {
        {"hetzner", {{"config_hetzner_token", "HETZNER_API_TOKEN"}}},
        {"digitalocean", {{"config_digitalocean_token", "DIGITALOCEAN_API_TOKEN"}}},
        {"vultr", {{"config_vultr_token", "VULTR_API_TOKEN"}}},
        {"linode", {{"config_linode_token", "LINODE_API_TOKEN"}}},
        {"flyio", {{"config_flyio_token", "FLY_API_TOKEN"}, {"config_flyio_org_slug", "FLY_ORG_SLUG"}}},
        {"contabo",
         {{"config_contabo_client_id", "CONTABO_CLIENT_ID"},
          {"config_contabo_client_secret", "CONTABO_CLIENT_SECRET"},
          {"config_contabo_api_user", "CONTABO_API_USER"},
          {"config_contabo_api_password", "CONTABO_API_PASSWORD"}}},
        {"ovhcloud",
         {{"config_ovh_app_key", "OVH_APPLICATION_KEY"},
          {"config_ovh_app_secret", "OVH_APPLICATION_SECRET"},
          {"config_ovh_consumer_key", "OVH_CONSUMER_KEY"},
          {"config_ovh_project_id", "OVH_PROJECT_ID"},
          {"config_ovh_endpoint", "OVH_ENDPOINT"}}},
        {"railway", {{"config_railway_token", "RAILWAY_API_TOKEN"}}},
        {"exedev", {{"config_exedev_token", "EXEDEV_API_TOKEN"}}},
        {"render", {{"config_render_token", "RENDER_API_TOKEN"}}},
        {"northflank", {{"config_northflank_token", "NORTHFLANK_API_TOKEN"}}},
        {"vercel-sandbox", {{"config_vercel_token", "VERCEL_TOKEN"}}},
        {"gcp", {{"config_gcp_project_id", "GCP_PROJECT_ID"}}},
        {"aws",
         {{"config_aws_access_key", "AWS_ACCESS_KEY_ID"},
          {"config_aws_secret_key", "AWS_SECRET_ACCESS_KEY"},
          {"config_aws_region", "AWS_REGION"}}},
        {"azure",
         {{"config_azure_subscription_id", "AZURE_SUBSCRIPTION_ID"}, {"config_azure_tenant_id", "AZURE_TENANT_ID"}}},
    };
    // Rebuilt from the rows of providerKeys, looking each key up in keyEnvNames; a key missing
    // there gets an empty variable name and fails the comparison.
    QList<std::pair<QString, Keys>> actual;
    for (const providers::ProviderKeys &row : providers::providerKeys()) {
      Keys keys;
      for (const QString &key : row.keys)
        keys.append({key, providers::keyEnvNames().value(key)});
      actual.append({row.provider, keys});
    }
    QCOMPARE(actual, expected);
    // Nothing beyond the 26 keys of the rows.
    QCOMPARE(providers::keyEnvNames().size(), 26);
  }

  // Providers outside the tables, such as "nowhere", also give no tokens. A sync with nothing to
  // upload reports 0 and sends no request at all.
  void anEmptyStoreGivesNothing()
  {
    auto holder = loadedHolder();
    QVERIFY(holder->state().configs.isEmpty());
    for (const char *provider : {"hetzner", "aws", "cloudflare-containers", "nowhere"})
      QVERIFY(!holder->state().getTokensForProvider(QString::fromLatin1(provider)));
    services::ApiClient client;
    TRELMANE_AWAIT_OK(sync, holder->syncToCloud(&client));
    QCOMPARE(*sync.value, 0);
    QVERIFY(received.isEmpty());
  }

  // Only providers holding a non-empty value become entries, in table order: flyio, ovhcloud and
  // aws. Their empty keys are left out of the tokens, so aws holds only AWS_REGION.
  void defaultsTheScreenSavesMakeEntriesAndAreUploaded()
  {
    // The screen writes all 26 keys: empty tokens, plus its defaults.
    for (auto entry = providers::keyEnvNames().cbegin(); entry != providers::keyEnvNames().cend(); ++entry)
      doubles->secureStore.setEntry(entry.key(), QString());
    doubles->secureStore.setEntry("config_flyio_org_slug", "personal");
    doubles->secureStore.setEntry("config_ovh_endpoint", "ovh-eu");
    doubles->secureStore.setEntry("config_aws_region", "eu-west-1");
    auto holder = loadedHolder();
    QCOMPARE(providersOf(holder->state()), QStringList({"flyio", "ovhcloud", "aws"}));
    QCOMPARE(holder->state().getTokensForProvider("aws"), std::optional(Tokens{{"AWS_REGION", "eu-west-1"}}));

    services::ApiClient client;
    TRELMANE_AWAIT_OK(sync, holder->syncToCloud(&client));
    // One PUT per entry: three entries give three uploads and a count of 3.
    QCOMPARE(*sync.value, 3);
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.first().path, QByteArray("/provider-configs"));
    // Exact bytes: compact JSON with provider before tokens, and only the non-empty flyio key.
    QCOMPARE(received.first().body, QByteArray(R"({"provider":"flyio","tokens":{"FLY_ORG_SLUG":"personal"}})"));
    QVERIFY(!holder->state().isSyncing);
  }

  void valuesOfAnEarlierVersionMoveIntoTheSecureStore()
  {
    // Values kept in preferences are moved into the secure store and removed from preferences,
    // while a key already in the secure store, the aws secret key, is read as it is.
    doubles->preferences.setString("config_hetzner_token", "htz-old-token");
    doubles->preferences.setString("config_aws_access_key", "AKIAOLD");
    doubles->secureStore.setEntry("config_aws_secret_key", "aws-secret");
    auto holder = loadedHolder();
    QCOMPARE(holder->state().getTokensForProvider("hetzner"),
             std::optional(Tokens{{"HETZNER_API_TOKEN", "htz-old-token"}}));
    QCOMPARE(doubles->secureStore.entries().value("config_hetzner_token"), QStringLiteral("htz-old-token"));
    QVERIFY(!doubles->preferences.contains("config_hetzner_token"));
    QVERIFY(!doubles->preferences.contains("config_aws_access_key"));

    // Moved once: a second load reads what a fresh store holds, and finds the same.
    const ProviderConfigState migrated = holder->state();
    // An unchanged write count after the second load shows the move happened once and nothing was
    // written again.
    const int writes = doubles->secureStore.writeCount();
    TRELMANE_AWAIT_OK(again, holder->loadLocal());
    QCOMPARE(holder->state(), migrated);
    QCOMPARE(doubles->secureStore.writeCount(), writes);
  }

  void aStoreThatCannotBeReadIsReportedAndKeepsWhatWasShown()
  {
    doubles->secureStore.setEntry("config_vultr_token", "vultr-token");
    auto holder = loadedHolder();
    const QList<providers::ProviderConfig> shown = holder->state().configs;
    // Reads fail from now on with this message.
    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, true, "the keychain is locked");
    TRELMANE_AWAIT_THROWS(load, platform::SecureStoreError, holder->loadLocal());
    QCOMPARE(*loadMessage, QStringLiteral("the keychain is locked"));
    // A failed reload throws the store's message, keeps the configs already shown, records the
    // message in storeError and still clears isLoading.
    QCOMPARE(holder->state().configs, shown);
    QCOMPARE(holder->state().storeError, std::optional<QString>("the keychain is locked"));
    QVERIFY(!holder->state().isLoading);

    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, false);
    TRELMANE_AWAIT_OK(again, holder->loadLocal());
    // A later successful load clears the recorded error.
    QCOMPARE(holder->state().storeError, std::nullopt);
  }

  void theFirstLoadsFailureIsInTheState()
  {
    // The constructor's load cannot throw to anyone, so its failure is only in storeError;
    // isLoading still clears, which lets loadedHolder return.
    doubles->secureStore.setAllFailing(true);
    auto holder = loadedHolder();
    QVERIFY(holder->state().storeError.has_value());
    QVERIFY(holder->state().configs.isEmpty());
  }

  void anUploadStopsAtTheFirstRefusal()
  {
    doubles->secureStore.setEntry("config_hetzner_token", "h");
    doubles->secureStore.setEntry("config_digitalocean_token", "d");
    doubles->secureStore.setEntry("config_vultr_token", "v");
    auto holder = loadedHolder();
    // Uploads go in table order, hetzner then digitalocean then vultr; refusing digitalocean stops
    // there, so vultr is never sent and two requests arrive.
    refused = {"digitalocean"};
    services::ApiClient client;
    TRELMANE_AWAIT_THROWS(sync, providers::ProviderSyncError, holder->syncToCloud(&client));
    QCOMPARE(*syncMessage, QStringLiteral("Failed to sync digitalocean to cloud"));
    QCOMPARE(received.size(), 2);
    QVERIFY(!holder->state().isSyncing);
  }

  void theBackendsCopiesAreMergedAndStored()
  {
    doubles->secureStore.setEntry("config_aws_secret_key", "kept-secret");
    doubles->secureStore.setEntry("config_hetzner_token", "local");
    auto holder = loadedHolder();
    // The reply mixes string, number and boolean tokens, a provider outside the tables and a null
    // provider.
    cloudReply = R"({"success":true,"data":[
      {"provider":"aws","tokens":{"AWS_ACCESS_KEY_ID":"AKIA1","AWS_REGION":"us-east-1"}},
      {"provider":"gcp","tokens":{"GCP_PROJECT_ID":12345}},
      {"provider":"hetzner","tokens":{"HETZNER_API_TOKEN":1e19}},
      {"provider":"flyio","tokens":{"FLY_ORG_SLUG":true}},
      {"provider":"acme-cloud","tokens":{"ACME":"x"}},
      {"provider":null,"tokens":{"X":"y"}}]})";
    services::ApiClient client;
    TRELMANE_AWAIT_OK(load, holder->loadFromCloud(&client));
    const ProviderConfigState &state = holder->state();
    // Local entries keep their places, hetzner then aws; providers new to the state follow in
    // reply order, and the element with a null provider is dropped.
    QCOMPARE(providersOf(state), QStringList({"hetzner", "aws", "gcp", "flyio", "acme-cloud"}));
    // The cloud's map replaces the local one; a key it lacks keeps its stored value.
    QCOMPARE(state.config("aws")->tokens, (Tokens{{"AWS_ACCESS_KEY_ID", "AKIA1"}, {"AWS_REGION", "us-east-1"}}));
    QCOMPARE(doubles->secureStore.entries().value("config_aws_secret_key"), QStringLiteral("kept-secret"));
    // Non-string tokens are stored as text: 12345 becomes "12345", 1e19 becomes "1e+19" and true
    // becomes "true".
    QCOMPARE(doubles->secureStore.entries().value("config_gcp_project_id"), QStringLiteral("12345"));
    QCOMPARE(doubles->secureStore.entries().value("config_hetzner_token"), QStringLiteral("1e+19"));
    QCOMPARE(doubles->secureStore.entries().value("config_flyio_org_slug"), QStringLiteral("true"));
    // acme-cloud has no key in the tables, so it is held in the state but nothing is stored for
    // it.
    QVERIFY(!doubles->secureStore.contains("ACME"));

    // A fresh local load therefore loses acme-cloud, while gcp survives because its project id was
    // written to the store.
    TRELMANE_AWAIT_OK(local, holder->loadLocal());
    QVERIFY(!holder->state().config("acme-cloud"));
    QVERIFY(holder->state().config("gcp"));
  }

  void theBackendsCopiesJoinWhatALoadBroughtMeanwhile()
  {
    auto holder = loadedHolder();
    cloudReply = R"({"success":true,"data":[{"provider":"aws","tokens":{"AWS_REGION":"us-east-1"}}]})";
    // Runs inside the backend's GET handler while the holder's cloud load waits: vultr is stored
    // and loaded locally before the reply goes out.
    whileFetching = [&]() -> QCoro::Task<> {
      doubles->secureStore.setEntry("config_vultr_token", "typed-meanwhile");
      co_await holder->loadLocal();
    };
    services::ApiClient client;
    TRELMANE_AWAIT_OK(load, holder->loadFromCloud(&client));
    // The merge builds on the state the meanwhile load produced, vultr, and adds aws after it;
    // isLoading is clear only once both loads have finished.
    QCOMPARE(providersOf(holder->state()), QStringList({"vultr", "aws"}));
    QVERIFY(!holder->state().isLoading);
  }

  // A reply with an element it cannot read is not used at all: nothing of it is stored, not even
  // the elements before the bad one, and the caller hears that the reply could not be read.
  void aMalformedReplyWritesNothing()
  {
    doubles->secureStore.setEntry("config_vultr_token", "local-v");
    auto holder = loadedHolder();
    const QList<providers::ProviderConfig> shown = holder->state().configs;
    const int writes = doubles->secureStore.writeCount();
    cloudReply = R"({"success":true,"data":[{"provider":"vultr","tokens":{"VULTR_API_TOKEN":"v1"}},
      {"provider":"linode","tokens":"not an object"}]})";
    services::ApiClient client;
    // The whole reply is rejected before any write, so the unchanged write count shows even the
    // readable vultr element was not stored.
    TRELMANE_AWAIT_THROWS(load, services::ApiError, holder->loadFromCloud(&client));
    QCOMPARE(holder->state().configs, shown);
    QVERIFY(!holder->state().isLoading);
    QCOMPARE(doubles->secureStore.writeCount(), writes);
    QCOMPARE(doubles->secureStore.entries().value("config_vultr_token"), QStringLiteral("local-v"));
  }

  void noReplyChangesNothing()
  {
    doubles->secureStore.setEntry("config_render_token", "r");
    auto holder = loadedHolder();
    // A reply without a data field counts as an empty list; the local render entry stays.
    cloudReply = "{\"success\":true}";
    services::ApiClient client;
    TRELMANE_AWAIT_OK(load, holder->loadFromCloud(&client));
    QCOMPARE(providersOf(holder->state()), QStringList({"render"}));
  }

  void aFailedWriteOfTheBackendsCopyIsReported()
  {
    doubles->secureStore.setEntry("config_railway_token", "rail");
    auto holder = loadedHolder();
    const QList<providers::ProviderConfig> shown = holder->state().configs;
    cloudReply = R"({"success":true,"data":[{"provider":"hetzner","tokens":{"HETZNER_API_TOKEN":"h"}}]})";
    // Only the next write fails, which is the first write of the merged hetzner entry.
    doubles->secureStore.failNext(MemorySecureStore::Operation::Write, "disk full");
    services::ApiClient client;
    TRELMANE_AWAIT_THROWS(load, platform::SecureStoreError, holder->loadFromCloud(&client));
    // The failed write throws, leaves the configs as they were before the fetch and records the
    // message in storeError.
    QCOMPARE(holder->state().configs, shown);
    QCOMPARE(holder->state().storeError, std::optional<QString>("disk full"));
    QVERIFY(!holder->state().isLoading);
  }

  void noCredentialReachesTheLog()
  {
    // Each secret travels a path that logs: the move out of preferences, a refused upload and a
    // failing write while storing the cloud's copy.
    doubles->preferences.setString("config_contabo_api_password", "contabo-pass-123");
    doubles->secureStore.setEntry("config_hetzner_token", "htz-secret-456");
    test::LogCapture log;
    auto holder = loadedHolder();
    refused = {"hetzner"};
    cloudReply = R"({"success":true,"data":[{"provider":"aws","tokens":{"AWS_SECRET_ACCESS_KEY":"aws-secret-789"}}]})";
    services::ApiClient client;
    test::runTask(holder->syncToCloud(&client));
    // Results of both runs are not checked; only what reached the log matters.
    doubles->secureStore.failNext(MemorySecureStore::Operation::Write);
    test::runTask(holder->loadFromCloud(&client));
    // The log must hold something, so the absence check below is not passed by an empty log.
    QVERIFY(!log.messages().isEmpty());
    for (const char *secret : {"contabo-pass-123", "htz-secret-456", "aws-secret-789"})
      QVERIFY2(!log.contains(QString::fromLatin1(secret)), secret);
  }

  void theProviderMakesOneHolderThatLoads()
  {
    doubles->secureStore.setEntry("config_northflank_token", "n");
    state::ProviderContainer container;
    // Two reads of the same provider return the same holder, owned by the container; QTRY_VERIFY
    // waits until its own first load shows northflank.
    ProviderConfigNotifier *holder = container.read(providers::providerConfigProvider);
    QCOMPARE(container.read(providers::providerConfigProvider), holder);
    QTRY_VERIFY(holder->state().config("northflank"));
  }
};

// Runs the tests with a core application and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(ConfigProviderTest)
#include "config_provider_test.moc"
