// The sign-in state as the screens watch it, over the real sign-in client and the emulator.
#include "account_emulator.h"
#include "coro_test.h"
#include "memory_secure_store.h"
#include "test_doubles.h"

#include "providers/auth_provider.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using providers::authServiceProvider;
using providers::authStateProvider;
using providers::currentUserProvider;
using providers::isAuthenticatedProvider;

class AuthProviderTest : public QObject
{
  Q_OBJECT

private:
  // Kept in memory and emptied in init, so a session persisted by one test cannot sign the next
  // one in; the client reaches it only through the lambda below, which returns this member by
  // reference.
  test::MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> client;

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
    client = std::make_unique<platform::FirebaseAuthClient>(test::emulatorSettings(),
                                                            [this]() -> platform::SecureStore & { return store; });
    // The sign-in service is published with the client's raw pointer, which is why cleanup clears
    // the registry before resetting the client.
    test::publishSignInService(client.get());
  }
  void cleanup()
  {
    ServiceRegistry::clear();
    client.reset();
    // This is a global flag, so it goes back to false; otherwise the next test would inherit the
    // emulator-initialized state.
    services::firebaseInitialized = false;
  }

  void withoutSignInThereIsOneAbsentUser()
  {
    services::firebaseInitialized = false;
    state::ProviderContainer container;
    // The state starts as loading and holds a value only after the event loop runs; that value is
    // an empty optional, meaning no user rather than an error.
    QVERIFY(container.read(authStateProvider).isLoading());
    QTRY_VERIFY(container.read(authStateProvider).hasValue());
    QVERIFY(!container.read(authStateProvider).valueOrNull()->has_value());
    QVERIFY(!container.read(currentUserProvider));
    QVERIFY(!container.read(isAuthenticatedProvider));
  }

  void theProvidersFollowTheSignedInUser()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    test::runTask(client->initialize(test::emulatorOptions()));
    services::firebaseInitialized = true;
    state::ProviderContainer container;
    QVERIFY2(!container.read(isAuthenticatedProvider), "nobody while the stream loads");
    QTRY_VERIFY(container.read(authStateProvider).hasValue());
    QVERIFY(!container.read(isAuthenticatedProvider));

    services::AuthService *auth = container.read(authServiceProvider);
    QCOMPARE(container.read(authServiceProvider), auth); // one per container
    TRELMANE_AWAIT_OK(signedIn, auth->ensureSignedIn());
    // No QTRY is needed here: once the sign-in has been awaited, the current user already equals
    // the one it returned.
    QCOMPARE(container.read(currentUserProvider), *signedIn.value);
    QVERIFY(container.read(isAuthenticatedProvider));

    TRELMANE_AWAIT_OK(signedOut, auth->signOut());
    QVERIFY(!container.read(currentUserProvider));
    QVERIFY(!container.read(isAuthenticatedProvider));

    // Subscribing again delivers the current user anew.
    TRELMANE_AWAIT_OK(again, auth->signInAnonymously());
    // Invalidating rebuilds the auth state. QTRY polls because the rebuilt stream's first value
    // arrives only after the event loop turns.
    container.invalidate(authStateProvider);
    QTRY_COMPARE(container.read(currentUserProvider), *again.value);
  }
};

QTEST_GUILESS_MAIN(AuthProviderTest)
#include "auth_provider_test.moc"
