// The shared backend client and its two providers: who writes its token and when.
#include "account_emulator.h"
#include "coro_test.h"
#include "fake_account_service.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "memory_secure_store.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/claw_provider.h"
#include "services/app_startup.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using providers::_apiClient;
using providers::apiClientProvider;
using providers::authenticatedApiClientProvider;

// A loopback server stands in for the backend and records each request's authorization header. The
// fake account service counts refreshes and sign-ups and takes its time from clock.
class ClawProviderTest : public QObject
{
  Q_OBJECT

private:
  // An in-memory store for the sign-in client's session, emptied in init so no session carries
  // over from one test to the next.
  test::MemorySecureStore store;
  std::unique_ptr<test::FakeAccountService> accounts;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  // The account service reads the time from here. Moving it forward an hour makes the current
  // token count as expired, which forces a refresh before the next request.
  QDateTime clock = QDateTime::currentDateTimeUtc();
  // One entry per request. A request sent without the header leaves an empty entry, as the
  // signed-out check expects.
  QList<QByteArray> sentTokens;
  // Every request, whatever its path, is answered with 200 and an empty object, so only the
  // recorded token matters.
  tools::LoopbackHttpServer backend{[this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> {
    sentTokens.append(request.header("authorization"));
    co_return tools::HttpResponse::json(200, "{}");
  }};

  // Replaces any earlier client, publishes the new one as the sign-in service and initializes it.
  // It signs in anonymously only when asked, which counts one sign-up.
  platform::FirebaseAuthClient &signInService(bool signedIn)
  {
    client = std::make_unique<platform::FirebaseAuthClient>(accounts->settings(&clock),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    test::runTask(client->initialize(test::emulatorOptions()));
    if (signedIn)
      test::runTask(client->signInAnonymously());
    return *client;
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // The server must be listening before its url is read on the next line.
    backend.listen();
    // The shared client reads its address once, when it is first made.
    core::appSettings().backendBaseUrl = backend.url();
  }

  void init()
  {
    store.clear();
    accounts = std::make_unique<test::FakeAccountService>();
    clock = QDateTime::currentDateTimeUtc();
    sentTokens.clear();
    // _apiClient is one instance for the whole run, so its token is cleared before each test.
    _apiClient().authToken.reset();
  }

  void cleanup()
  {
    // The registry is cleared before the client it was given is destroyed, so the registry never
    // holds a destroyed client.
    ServiceRegistry::clear();
    client.reset();
    services::firebaseInitialized = false;
  }

  // A user is signed in, but with firebaseInitialized false both providers hand out the shared
  // client without writing a token or refreshing one.
  void withoutSignInNoTokenIsWritten()
  {
    signInService(true);
    services::firebaseInitialized = false;
    state::ProviderContainer container;
    QCOMPARE(container.read(apiClientProvider).data(), &_apiClient());
    QTRY_VERIFY(container.read(authenticatedApiClientProvider).hasValue());
    QCOMPARE(container.read(authenticatedApiClientProvider).valueOrNull()->data(), &_apiClient());
    QVERIFY(!_apiClient().authToken);
    QCOMPARE(accounts->refreshes, 0);
  }

  // With nobody signed in, neither provider signs a guest in for the client: no sign-up, no
  // current user, no token.
  void withNobodySignedInNobodyIsSignedIn()
  {
    signInService(false);
    services::firebaseInitialized = true;
    state::ProviderContainer container;
    container.read(apiClientProvider);
    QTRY_VERIFY(container.read(authenticatedApiClientProvider).hasValue());
    QVERIFY(!_apiClient().authToken);
    QCOMPARE(accounts->signUps, 0);
    QVERIFY(!client->currentUser());
  }

  // Two reads of apiClientProvider cause one refresh, writing "id-token-1". The authenticated
  // provider then forces a refresh of its own, writing "id-token-2".
  void bothProvidersForceOneRefreshEach()
  {
    signInService(true);
    services::firebaseInitialized = true;
    state::ProviderContainer container;
    container.read(apiClientProvider);
    container.read(apiClientProvider);
    QTRY_COMPARE(_apiClient().authToken, std::optional(QStringLiteral("id-token-1")));
    QCOMPARE(accounts->refreshes, 1);

    QTRY_VERIFY(container.read(authenticatedApiClientProvider).hasValue());
    QCOMPARE(accounts->refreshes, 2);
    QCOMPARE(_apiClient().authToken, std::optional(QStringLiteral("id-token-2")));
  }

  // With refreshes failing with 503, the authenticated provider still hands out the client, logs
  // the error and leaves the old token in place. apiClientProvider logs its own failure too.
  void aFailedForcedRefreshStillHandsOutTheClient()
  {
    signInService(true);
    services::firebaseInitialized = true;
    accounts->refreshStatus = 503;
    _apiClient().authToken = QStringLiteral("previous");
    test::LogCapture log;
    state::ProviderContainer container;
    QTRY_VERIFY(container.read(authenticatedApiClientProvider).hasValue());
    QCOMPARE(container.read(authenticatedApiClientProvider).valueOrNull()->data(), &_apiClient());
    QVERIFY(log.contains(u"authenticatedApiClientProvider error: "));
    QCOMPARE(_apiClient().authToken, std::optional(QStringLiteral("previous")));

    container.read(apiClientProvider);
    QTRY_VERIFY(log.contains(u"apiClientProvider getIdToken error: "));
  }

  // Each request takes the token current in the sign-in service, not what is left in the field. An
  // expired token is refreshed first, and after sign-out no token goes out and the field is
  // cleared.
  void requestsNeverLeaveWithAnExpiredToken()
  {
    signInService(true);
    services::firebaseInitialized = true;
    _apiClient().authToken = QStringLiteral("left-over");
    TRELMANE_AWAIT_OK(first, _apiClient().startClaw(QStringLiteral("c1")));
    // The current token, not what was left in the field; still fresh, so no refresh.
    QCOMPARE(sentTokens.last(), QByteArray("Bearer id-token-0"));
    QCOMPARE(accounts->refreshes, 0);

    clock = clock.addSecs(3600);
    TRELMANE_AWAIT_OK(second, _apiClient().startClaw(QStringLiteral("c1")));
    QCOMPARE(accounts->refreshes, 1);
    QCOMPARE(sentTokens.last(), QByteArray("Bearer id-token-1"));

    // Signed out: the signed-out user's token never goes out again.
    test::runTask(client->signOut());
    TRELMANE_AWAIT_OK(third, _apiClient().startClaw(QStringLiteral("c1")));
    QCOMPARE(sentTokens.last(), QByteArray());
    QCOMPARE(_apiClient().authToken, std::nullopt);
  }

  // The one sign-up comes from the anonymous sign-in in signInService. After AuthService signs
  // out, a request reports false without sending and logs "not sent". Reading the provider
  // afterwards signs nobody in, so the count stays at one.
  void afterTheUsersSignOutNoRequestGoesOutOrSignsAGuestIn()
  {
    signInService(true);
    services::firebaseInitialized = true;
    QCOMPARE(accounts->signUps, 1);
    services::AuthService auth;
    TRELMANE_AWAIT_OK(signedOut, auth.signOut());

    // Work started before the sign-out that still sends: it is not sent, and signs nobody in.
    test::LogCapture log;
    TRELMANE_AWAIT_OK(start, _apiClient().startClaw(QStringLiteral("c1")));
    QCOMPARE(*start.value, false);
    QVERIFY(log.contains(u"POST /claws/c1/start: not sent: "));
    QVERIFY(sentTokens.isEmpty());
    state::ProviderContainer container;
    QTRY_VERIFY(container.read(authenticatedApiClientProvider).hasValue());
    QCOMPARE(_apiClient().authToken, std::nullopt);
    QCOMPARE(accounts->signUps, 1);
    QVERIFY(!client->currentUser());
  }
};

QTEST_GUILESS_MAIN(ClawProviderTest)
#include "claw_provider_test.moc"
