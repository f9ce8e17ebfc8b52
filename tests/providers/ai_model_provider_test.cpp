// The AI configuration holder against the secure-store and preferences doubles, and its sync
// through the shared backend client (signed in to a stand-in of the account service whose
// tokens expire under the test's clock) to a loopback backend that accepts only a current token.
#include "account_emulator.h"
#include "coro_test.h"
#include "fake_account_service.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/ai_model_provider.h"
#include "providers/claw_provider.h"
#include "services/app_startup.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::AIProvider;
using providers::AIConfigNotifier;
using test::MemorySecureStore;
using Variables = QMap<QString, QString>;

class AIModelProviderTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<test::FakeAccountService> accounts;
  std::unique_ptr<platform::FirebaseAuthClient> signIn;
  std::unique_ptr<state::ProviderContainer> container;
  QDateTime clock = QDateTime::currentDateTimeUtc();
  QList<tools::HttpRequest> received;
  int backendStatus = 200;
  tools::LoopbackHttpServer backend{[this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> {
    received.append(request);
    // Only the token the account service issued last is current; anything older has expired.
    const QByteArray current = "Bearer id-token-" + QByteArray::number(accounts->refreshes);
    if (request.header("authorization") != current)
      co_return tools::HttpResponse::json(401, "{\"success\":false,\"message\":\"expired\"}");
    co_return tools::HttpResponse::json(backendStatus, "{\"success\":true}");
  }};

  AIConfigNotifier &loadedHolder()
  {
    container = std::make_unique<state::ProviderContainer>();
    AIConfigNotifier *holder = container->read(providers::aiConfigProvider);
    if (!QTest::qWaitFor([&] { return !holder->state().isLoading && !holder->state().configs.isEmpty(); },
                         trelmane::test::kPatienceMs))
      qFatal("the first load did not finish");
    return *holder;
  }

  QJsonArray storedKeys(const char *vendor) const
  {
    const QString key = QStringLiteral("ai_config_%1_api_keys").arg(QLatin1String(vendor));
    return QJsonDocument::fromJson(doubles->secureStore.entries().value(key).toUtf8()).array();
  }

  QString keyId(AIConfigNotifier &holder, AIProvider provider, int index)
  {
    return holder.state().config(provider)->apiKeys.at(index).id;
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    backend.listen();
    // The shared client reads its address once, when it is first made.
    core::appSettings().backendBaseUrl = backend.url();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    accounts = std::make_unique<test::FakeAccountService>();
    clock = QDateTime::currentDateTimeUtc();
    signIn = std::make_unique<platform::FirebaseAuthClient>(
        accounts->settings(&clock), [this]() -> platform::SecureStore & { return doubles->secureStore; });
    test::publishSignInService(signIn.get());
    test::runTask(signIn->initialize(test::emulatorOptions()));
    test::runTask(signIn->signInAnonymously());
    services::firebaseInitialized = true;
    providers::_apiClient().authToken.reset();
    received.clear();
    backendStatus = 200;
  }

  void cleanup()
  {
    container.reset();
    ServiceRegistry::clear();
    signIn.reset();
    services::firebaseInitialized = false;
    doubles.reset();
  }

  void aFirstStartHasEveryVendorWithItsDefaultModel()
  {
    AIConfigNotifier &holder = loadedHolder();
    const providers::AIConfigState &state = holder.state();
    QStringList models;
    for (const models::AIProviderConfig &config : state.configs) {
      models << config.selectedModel;
      QVERIFY(!config.isConfigured());
    }
    QCOMPARE(models, QStringList({"claude-opus-4.6", "gpt-5.4", "gemini-3.1-pro-preview", "grok-code-fast-1"}));
    QCOMPARE(state.activeProvider, AIProvider::claude);
    QCOMPARE(state.storeError, std::nullopt);
    // Only the loaded defaults: the model and no keys.
    QCOMPARE(holder.buildEnvVarsForClaw("c1"), (Variables{{"DEFAULT_MODEL", "anthropic/claude-opus-4-6"}}));
  }

  void aSingleKeyOfAnEarlierVersionBecomesTheDefaultKey()
  {
    doubles->preferences.setString("ai_config_openai_api_key", "sk-legacy-openai-key");
    AIConfigNotifier &holder = loadedHolder();
    const models::AIProviderConfig *openai = holder.state().config(AIProvider::openai);
    QCOMPARE(openai->apiKeys.size(), 1);
    QCOMPARE(openai->apiKeys.first().name, QStringLiteral("Default"));
    QCOMPARE(openai->defaultApiKey()->key, QStringLiteral("sk-legacy-openai-key"));
    QVERIFY(!doubles->preferences.contains("ai_config_openai_api_key"));
    QCOMPARE(storedKeys("openai").size(), 1);

    // Migrated once: the next start reads the list it wrote.
    const QString id = openai->apiKeys.first().id;
    AIConfigNotifier &again = loadedHolder();
    QCOMPARE(again.state().config(AIProvider::openai)->apiKeys.first().id, id);
  }

  void keyListsOfAnEarlierVersionMoveIntoTheSecureStore()
  {
    const QString list =
        QStringLiteral(R"([{"id":"k1","name":"Work","key":"sk-moved","createdAt":"2026-01-02T03:04:05.006"}])");
    doubles->preferences.setString("ai_config_gemini_api_keys", list);
    AIConfigNotifier &holder = loadedHolder();
    QCOMPARE(holder.state().config(AIProvider::gemini)->defaultApiKey()->id, QStringLiteral("k1"));
    QCOMPARE(doubles->secureStore.entries().value("ai_config_gemini_api_keys"), list);
    QVERIFY(!doubles->preferences.contains("ai_config_gemini_api_keys"));
  }

  void aDamagedStoredKeyCostsNoOther()
  {
    doubles->secureStore.setEntry(
        "ai_config_claude_api_keys",
        QStringLiteral(
            R"([{"id":"k1","name":"Good","key":"sk-good","createdAt":"2026-01-02T03:04:05"},{"id":"k2","name":"Bad"}])"));
    AIConfigNotifier &holder = loadedHolder();
    QCOMPARE(holder.state().config(AIProvider::claude)->apiKeys.size(), 1);
    test::runTask(holder.addApiKey(AIProvider::claude, QStringLiteral("Added"), QStringLiteral("sk-added")));
    const QJsonArray stored = storedKeys("claude");
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).toObject().value("name").toString(), QStringLiteral("Good"));
    QCOMPARE(stored.at(1).toObject().value("name").toString(), QStringLiteral("Added"));
    QCOMPARE(stored.at(2).toObject(), QJsonDocument::fromJson(R"({"id":"k2","name":"Bad"})").object());
  }

  // Whether the keyring was locked is kept with the failure: the screen asks to unlock it then.
  void keysThatCannotBeReadAreReportedAndNotWrittenOver_data()
  {
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked") << "the keyring is locked" << true;
    QTest::newRow("failing") << "the keyring's service failed" << false;
  }

  void keysThatCannotBeReadAreReportedAndNotWrittenOver()
  {
    QFETCH(QString, said);
    QFETCH(bool, locked);
    doubles->secureStore.setEntry("ai_config_claude_api_keys", QStringLiteral("[]"));
    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, true, said, locked);
    AIConfigNotifier &holder = loadedHolder();
    QCOMPARE(holder.state().storeError, std::optional(providers::StoreFailure{said, locked}));
    TRELMANE_AWAIT_THROWS(add, platform::SecureStoreError,
                          holder.addApiKey(AIProvider::claude, QStringLiteral("New"), QStringLiteral("sk-new")));
    QCOMPARE(doubles->secureStore.entries().value("ai_config_claude_api_keys"), QStringLiteral("[]"));

    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, false);
    test::runTask(holder.reload());
    QCOMPARE(holder.state().storeError, std::nullopt);
    TRELMANE_AWAIT_OK(retry, holder.addApiKey(AIProvider::claude, QStringLiteral("New"), QStringLiteral("sk-new")));
    QCOMPARE(storedKeys("claude").size(), 1);
  }

  void aFailedWriteIsReported()
  {
    AIConfigNotifier &holder = loadedHolder();
    doubles->secureStore.failNext(MemorySecureStore::Operation::Write, "disk full");
    TRELMANE_AWAIT_THROWS(add, platform::SecureStoreError,
                          holder.addApiKey(AIProvider::gemini, QStringLiteral("New"), QStringLiteral("sk-new")));
    QCOMPARE(*addMessage, QStringLiteral("disk full"));
    // The change stays published.
    QCOMPARE(holder.state().config(AIProvider::gemini)->apiKeys.size(), 1);
  }

  void keysAddedAndRemovedMoveTheDefault()
  {
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::gemini, QStringLiteral("K1"), QStringLiteral("sk-1")));
    test::runTask(holder.addApiKey(AIProvider::gemini, QStringLiteral("K2"), QStringLiteral("sk-2")));
    const QString k1 = keyId(holder, AIProvider::gemini, 0);
    const QString k2 = keyId(holder, AIProvider::gemini, 1);
    const models::AIProviderConfig *gemini = holder.state().config(AIProvider::gemini);
    QCOMPARE(gemini->defaultApiKeyId, std::optional(k1));
    QVERIFY(gemini->isEnabled && gemini->isConfigured());
    QCOMPARE(doubles->preferences.getString("ai_config_gemini_default_key_id"), std::optional(k1));
    QCOMPARE(doubles->preferences.getBool("ai_config_gemini_enabled"), std::optional(true));

    test::runTask(holder.renameApiKey(AIProvider::gemini, k2, QStringLiteral("Renamed")));
    test::runTask(holder.updateApiKeyValue(AIProvider::gemini, k2, QStringLiteral("sk-2b")));
    QCOMPARE(holder.state().config(AIProvider::gemini)->apiKeys.at(1).name, QStringLiteral("Renamed"));
    QCOMPARE(holder.state().config(AIProvider::gemini)->apiKeys.at(1).key, QStringLiteral("sk-2b"));

    test::runTask(holder.removeApiKey(AIProvider::gemini, k1));
    QCOMPARE(holder.state().config(AIProvider::gemini)->defaultApiKeyId, std::optional(k2));
    test::runTask(holder.removeApiKey(AIProvider::gemini, k2));
    gemini = holder.state().config(AIProvider::gemini);
    QVERIFY(!gemini->isEnabled);
    QVERIFY(!gemini->defaultApiKey());
    test::runTask(holder.addApiKey(AIProvider::gemini, QStringLiteral("K3"), QStringLiteral("sk-3")));
    QCOMPARE(holder.state().config(AIProvider::gemini)->defaultApiKey()->name, QStringLiteral("K3"));
    // Keys live in the secure store only.
    for (const QVariant &value : doubles->preferences.values())
      QVERIFY(!value.toString().startsWith("sk-"));
  }

  void theConfigurationSurvivesARestart()
  {
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::openai, QStringLiteral("K"), QStringLiteral("sk-openai")));
    test::runTask(holder.setSelectedModel(AIProvider::openai, QStringLiteral("gpt-5.1")));
    test::runTask(holder.setActiveProvider(AIProvider::openai));
    test::runTask(holder.setClawModel(QStringLiteral("c/1"), AIProvider::gemini, QStringLiteral("gemini-2.5-pro"),
                                      QStringLiteral("k9")));
    const providers::AIConfigState before = holder.state();
    AIConfigNotifier &again = loadedHolder();
    QCOMPARE(again.state(), before);
  }

  void clawAssignmentsAreReadFromTheirKeys()
  {
    doubles->preferences.setString("claw_model_provider_c1", "gemini");
    doubles->preferences.setString("claw_model_model_c1", "gemini-2.5-pro");
    doubles->preferences.setString("claw_model_apikey_c1", "k1");
    doubles->preferences.setString("claw_model_provider_c2", "xai");
    doubles->preferences.setString("claw_model_model_c2", "my-model");
    doubles->preferences.setString("claw_model_provider_c3", "openai");
    AIConfigNotifier &holder = loadedHolder();
    const providers::AIConfigState &state = holder.state();
    QCOMPARE(state.clawModels.keys(), QStringList({"c1", "c2"}));
    QCOMPARE(state.getClawModel("c1")->apiKeyId, std::optional<QString>("k1"));
    QCOMPARE(state.getEffectiveProvider("c2"), AIProvider::claude);
    QCOMPARE(state.getEffectiveModelName("c1"), QStringLiteral("Gemini 2.5 Pro"));
    QCOMPARE(state.getEffectiveModelName("c2"), QStringLiteral("my-model"));
    QCOMPARE(state.getEffectiveModelName("c3"), QStringLiteral("Claude Opus 4.6"));

    test::runTask(holder.setClawModel("c1", AIProvider::openai, "gpt-5.2", std::nullopt));
    QVERIFY(!doubles->preferences.contains("claw_model_apikey_c1"));
    test::runTask(holder.removeClawModel("c2"));
    QVERIFY(!doubles->preferences.contains("claw_model_provider_c2"));
    QVERIFY(!doubles->preferences.contains("claw_model_model_c2"));
    QVERIFY(!holder.state().getClawModel("c2"));
    QCOMPARE(holder.state().getEffectiveProvider("c1"), AIProvider::openai);
  }

  void aClawGetsItsKeyAndEveryOtherDefaultKey()
  {
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::gemini, QStringLiteral("K1"), QStringLiteral("gem-1")));
    test::runTask(holder.addApiKey(AIProvider::gemini, QStringLiteral("K2"), QStringLiteral("gem-2")));
    test::runTask(holder.addApiKey(AIProvider::claude, QStringLiteral("C"), QStringLiteral("cla-1")));
    test::runTask(holder.setClawModel("c1", AIProvider::gemini, "gemini-3-flash-preview", std::nullopt));
    QCOMPARE(holder.buildEnvVarsForClaw("c1"), (Variables{{"GEMINI_API_KEY", "gem-1"},
                                                          {"DEFAULT_MODEL", "google/gemini-3-flash-preview"},
                                                          {"ANTHROPIC_API_KEY", "cla-1"}}));
    // A named key wins for the claw's own vendor; one that is gone falls back to the default.
    test::runTask(
        holder.setClawModel("c1", AIProvider::gemini, "gemini-2.5-pro", keyId(holder, AIProvider::gemini, 1)));
    QCOMPARE(holder.buildEnvVarsForClaw("c1").value("GEMINI_API_KEY"), QStringLiteral("gem-2"));
    test::runTask(holder.setClawModel("c1", AIProvider::gemini, "gemini-2.5-pro", QStringLiteral("gone")));
    QCOMPARE(holder.buildEnvVarsForClaw("c1").value("GEMINI_API_KEY"), QStringLiteral("gem-1"));
    // Unassigned claws follow the active vendor.
    QCOMPARE(holder.buildEnvVarsForClaw("c2"), (Variables{{"ANTHROPIC_API_KEY", "cla-1"},
                                                          {"DEFAULT_MODEL", "anthropic/claude-opus-4-6"},
                                                          {"GEMINI_API_KEY", "gem-1"}}));
  }

  void aSyncSendsTheModelAndVariablesAndMarksTheClaw()
  {
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::claude, QStringLiteral("C"), QStringLiteral("sk-ant-secret-1")));
    bool marked = false;
    connect(&holder, &AIConfigNotifier::stateChanged, this,
            [&] { marked |= holder.state().syncingClaws.value(QStringLiteral("team/c 1")); });
    TRELMANE_AWAIT_OK(sync, holder.syncConfigToClaw(QStringLiteral("team/c 1")));
    QCOMPARE(*sync.value, std::nullopt);
    QVERIFY(marked);
    QVERIFY(holder.state().syncingClaws.isEmpty());
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().method, QByteArray("PUT"));
    QCOMPARE(received.first().path, QByteArray("/claws/team%2Fc%201/agent-config"));
    QCOMPARE(
        received.first().body,
        QByteArray(
            R"({"agentId":"main","model":"anthropic/claude-opus-4-6","envVars":{"ANTHROPIC_API_KEY":"sk-ant-secret-1"}})"));
  }

  void aSyncWithOnlyTheModelSendsNoVariables()
  {
    AIConfigNotifier &holder = loadedHolder();
    TRELMANE_AWAIT_OK(sync, holder.syncConfigToClaw(QStringLiteral("c1")));
    QCOMPARE(*sync.value, std::nullopt);
    QCOMPARE(received.first().body, QByteArray(R"({"agentId":"main","model":"anthropic/claude-opus-4-6"})"));
  }

  void aSyncAfterTheTokenExpiredStillSucceeds()
  {
    AIConfigNotifier &holder = loadedHolder();
    TRELMANE_AWAIT_OK(first, holder.syncConfigToClaw(QStringLiteral("c1")));
    QCOMPARE(*first.value, std::nullopt);

    clock = clock.addSecs(3600);
    TRELMANE_AWAIT_OK(second, holder.syncConfigToClaw(QStringLiteral("c1")));
    QCOMPARE(*second.value, std::nullopt);
    QCOMPARE(received.last().header("authorization"), "Bearer id-token-" + QByteArray::number(accounts->refreshes));
    QCOMPARE(received.size(), 2);
  }

  void aRefusedSyncSaysSo()
  {
    AIConfigNotifier &holder = loadedHolder();
    backendStatus = 500;
    test::LogCapture log;
    TRELMANE_AWAIT_OK(sync, holder.syncConfigToClaw(QStringLiteral("c1")));
    QCOMPARE(*sync.value, std::optional<QString>("Failed to update server configuration"));
    QVERIFY(holder.state().syncingClaws.isEmpty());
    QVERIFY(log.contains(u"Error updating claw agent config: "));
  }

  // A sync whose user signs out, or is replaced by another, before it is sent sends nothing: the
  // keys never go out under another account (or none), and the claw is no longer marked.
  void aSyncStaysWithTheUserWhoAskedForIt_data()
  {
    QTest::addColumn<bool>("anotherUser");
    QTest::newRow("signed out") << false;
    QTest::newRow("another guest signs in") << true;
  }

  void aSyncStaysWithTheUserWhoAskedForIt()
  {
    QFETCH(bool, anotherUser);
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::claude, QStringLiteral("C"), QStringLiteral("sk-ant-secret-1")));
    const quint64 changes = holder.userChanges();
    // The sync waits for a freshly forced token first; the user changes meanwhile.
    QCoro::Task<std::optional<QString>> sync = holder.syncConfigToClaw(QStringLiteral("c1"));
    QVERIFY(holder.state().syncingClaws.value(QStringLiteral("c1")));
    test::runTask(signIn->signOut());
    if (anotherUser)
      QVERIFY(test::runTask(signIn->signInAnonymously()).succeeded());
    QVERIFY(holder.userChanges() != changes);
    QVERIFY(holder.state().syncingClaws.isEmpty());

    TRELMANE_AWAIT_OK(ended, std::move(sync));
    QVERIFY(ended.value->has_value());
    QCOMPARE(received.size(), 0);
    QVERIFY(holder.state().syncingClaws.isEmpty());
  }

  void aSyncAfterTheUsersSignOutSendsNothing()
  {
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::claude, QStringLiteral("C"), QStringLiteral("sk-ant-secret-1")));
    QCOMPARE(accounts->signUps, 1);
    services::AuthService auth;
    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    TRELMANE_AWAIT_OK(sync, holder.syncConfigToClaw(QStringLiteral("c1")));
    QCOMPARE(*sync.value, std::optional<QString>("Please sign in to sync"));
    QVERIFY(holder.state().syncingClaws.isEmpty());
    QVERIFY(received.isEmpty());
    QCOMPARE(accounts->signUps, 1);
    QVERIFY(!signIn->currentUser());
  }

  void noKeyReachesTheLog()
  {
    doubles->preferences.setString("ai_config_other_api_key", "xai-legacy-secret");
    test::LogCapture log;
    AIConfigNotifier &holder = loadedHolder();
    test::runTask(holder.addApiKey(AIProvider::openai, QStringLiteral("K"), QStringLiteral("sk-openai-secret")));
    backendStatus = 500;
    test::runTask(holder.syncConfigToClaw(QStringLiteral("c1")));
    doubles->secureStore.failNext(MemorySecureStore::Operation::Write);
    test::runTask(holder.addApiKey(AIProvider::openai, QStringLiteral("K"), QStringLiteral("sk-openai-secret-2")));
    QVERIFY(!log.messages().isEmpty());
    for (const char *secret : {"xai-legacy-secret", "sk-openai-secret", "id-token-"})
      QVERIFY2(!log.contains(QString::fromLatin1(secret)), secret);
  }
};

QTEST_GUILESS_MAIN(AIModelProviderTest)
#include "ai_model_provider_test.moc"
