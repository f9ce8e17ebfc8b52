// Our client of Firebase Authentication's public REST interface (Identity Toolkit v1 and the
// Secure Token refresh), in place of the desktop SDK. Either base address may point at the
// real service or at its official emulator. The signed-in user, with its refresh token, is
// kept in the secure store so that it survives restarts.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/secure_store.h"
#include "trelmane/platform/sign_in_service.h"

#include <QJsonObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace trelmane::platform {

class HttpTransport;
struct SessionUser;

struct TRELMANE_PLATFORM_EXPORT FirebaseAuthSettings {
  QUrl identityToolkitBase{QStringLiteral("https://identitytoolkit.googleapis.com/v1")};
  QUrl secureTokenBase{QStringLiteral("https://securetoken.googleapis.com/v1")};
  // A cached ID token is refreshed once it is this close to its expiry.
  std::chrono::seconds refreshMargin{300};
  // Without a byte moving for this long a request fails. The service answers within a second
  // or two; a start whose service hangs shows its tabs loading until this has passed.
  std::chrono::milliseconds connectTimeout{15000};
  std::chrono::milliseconds requestTimeout{60000};
  // The time the expiry is judged by; tests move it on.
  std::function<QDateTime()> clock;

  // The defaults, pointed at the emulator when FIREBASE_AUTH_EMULATOR_HOST (host:port) is set,
  // as Firebase's own tools do.
  static FirebaseAuthSettings fromEnvironment();
  // Both base addresses on one emulator.
  static FirebaseAuthSettings forEmulator(const QString &hostAndPort);
};

class TRELMANE_PLATFORM_EXPORT FirebaseAuthClient final : public SignInService
{
  Q_OBJECT
public:
  // The store is looked up when it is first needed: plugins may be registered in any order.
  using StoreLookup = std::function<SecureStore &()>;
  explicit FirebaseAuthClient(FirebaseAuthSettings settings, StoreLookup store = {}, QObject *parent = nullptr);
  ~FirebaseAuthClient() override;

  // Where the user record of a project is kept in the secure store.
  static QString storeKey(const QString &projectId);

  QCoro::Task<> initialize(FirebaseOptions options) override;
  bool isInitialized() const override;
  std::optional<SignInUser> currentUser() const override;
  QCoro::Task<SignInUser> signInAnonymously() override;
  QCoro::Task<SignInUser> signInWithGoogle(GoogleCredential credential) override;
  QCoro::Task<SignInUser> linkWithGoogle(GoogleCredential credential) override;
  QCoro::Task<QString> getIdToken(bool forceRefresh) override;
  QCoro::Task<> signOut() override;

private:
  struct TokenReply;
  static TokenReply tokenReply(const QJsonObject &reply);
  void requireInitialized() const;
  HttpTransport &transport();
  QCoro::Task<QJsonObject> identityToolkit(QString method, QJsonObject body);
  // The user a sign-in reply names becomes the current one, with its profile looked up.
  QCoro::Task<SignInUser> adopt(QJsonObject reply, bool anonymous);
  QCoro::Task<SignInUser> signInWithIdp(GoogleCredential credential, std::optional<QString> linkTo);
  QCoro::Task<> replaceSession(std::optional<SessionUser> session);
  QCoro::Task<> persist(std::optional<SessionUser> session);
  QDateTime now() const;

  FirebaseAuthSettings m_settings;
  StoreLookup m_store;
  std::unique_ptr<HttpTransport> m_transport;
  std::optional<FirebaseOptions> m_options;
  std::unique_ptr<SessionUser> m_session;
  // Bumped with every change of user, so a reply meant for an earlier one is not applied.
  quint64 m_generation = 0;
};

} // namespace trelmane::platform
