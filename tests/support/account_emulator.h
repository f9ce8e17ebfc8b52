// The account-service emulator the test command runs (scripts/with-account-emulator.sh), and
// what tests do with it beyond the client's own calls.
#pragma once

#include <trelmane/platform/firebase_auth_client.h>

#include <QCoroTask>
#include <QString>

#include <memory>

namespace trelmane::test {

// host:port from FIREBASE_AUTH_EMULATOR_HOST, empty when the test runs without it.
QString accountEmulatorHost();
// The demo project's options as the test command exported them.
platform::FirebaseOptions emulatorOptions();
// Client settings pointed at the emulator.
platform::FirebaseAuthSettings emulatorSettings();
// A client on the emulator that keeps its session in the store (which must outlive it),
// published as the sign-in service and initialised.
std::unique_ptr<platform::FirebaseAuthClient> publishedEmulatorClient(platform::SecureStore &store);
// Deletes the account the ID token belongs to: its refresh credential is refused from then on.
QCoro::Task<bool> deleteAccount(QString idToken);
// Disables or enables the account, as the project's owner does: a disabled account's refresh
// credential is refused, and it cannot sign in, until it is enabled again.
QCoro::Task<bool> setAccountDisabled(QString uid, bool disabled);
// A Google credential the emulator accepts (unsigned claims), for a Google account of its own.
platform::GoogleCredential googleCredential(const QString &subject, const QString &email);
// A subject no other test run has used.
QString uniqueGoogleSubject();

} // namespace trelmane::test

#define TRELMANE_REQUIRE_ACCOUNT_EMULATOR()                                                                            \
  if (::trelmane::test::accountEmulatorHost().isEmpty())                                                               \
  QFAIL("the account-service emulator is not running: run the tests through scripts/run-tests.sh")
