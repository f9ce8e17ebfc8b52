#include "providers/auth_provider.h"

#include "core/fire_and_forget.h"
#include "services/app_startup.h"
#include "services/logging.h"
#include "services/sign_in_session.h"
#include <QTimer>

namespace trelmane::providers {

using models::AppUser;
using UserStream = state::StreamSink<std::optional<AppUser>>;

const state::Provider<services::AuthService *> authServiceProvider{
    QStringLiteral("authServiceProvider"), [](state::Ref) { return new services::AuthService; }};

const state::StreamProvider<std::optional<AppUser>> authStateProvider{
    QStringLiteral("authStateProvider"), [](state::Ref ref, UserStream sink) {
      const auto noUser = [&ref, sink] { QTimer::singleShot(0, ref.context(), [sink] { sink.add(std::nullopt); }); };
      // Followed also while the flag is false: start-up's initialisation may still be under way
      // behind the first frame, or succeed later, once the keyring that keeps the user is
      // unlocked. Until then the stream holds one absent user.
      try {
        ref.read(authServiceProvider)->authStateChanges(ref.context(), [sink](std::optional<AppUser> user) {
          sink.add(std::move(user));
        });
      } catch (const std::exception &error) {
        qCInfo(lcAuth).noquote() << "authStateProvider error: " + QString::fromUtf8(error.what());
        noUser();
      }
    }};

const state::Provider<std::optional<AppUser>> currentUserProvider{
    QStringLiteral("currentUserProvider"), [](state::Ref ref) -> std::optional<AppUser> {
      const auto &state = ref.watch(authStateProvider);
      if (const std::optional<AppUser> *user = state.valueOrNull())
        return *user;
      return std::nullopt;
    }};

const state::Provider<bool> isAuthenticatedProvider{QStringLiteral("isAuthenticatedProvider"), [](state::Ref ref) {
                                                      return ref.watch(currentUserProvider).has_value();
                                                    }};

void followSignedInUser(state::Ref ref, QObject *receiver, std::function<void(const std::optional<QString> &)> follow)
{
  const auto idOf = [](const std::optional<AppUser> &user) { return user ? std::optional(user->id) : std::nullopt; };
  state::ProviderContainer *container = &ref.container();
  const QPointer<services::AuthService> auth = ref.read(authServiceProvider);
  // Whom the holder starts with is known once a sign-in under way (start-up's, behind the first
  // frame) has ended: before that, "nobody" would read as a change of user.
  const auto start = [container, receiver, follow, auth, idOf] {
    follow(services::firebaseInitialized && auth ? idOf(auth->currentUser()) : std::nullopt);
    QObject::connect(&container->element(authStateProvider), &state::Element::changed, receiver,
                     [container, follow, idOf] {
                       const auto users = container->read(authStateProvider);
                       // While the stream loads again (after a link) nothing changed yet.
                       if (const std::optional<AppUser> *user = users.valueOrNull())
                         follow(idOf(*user));
                     });
  };
  core::fireAndForget(services::SignInSession::instance().signedInFor(services::SignInUse::request), receiver, start);
  ref.read(authStateProvider);
}

} // namespace trelmane::providers
