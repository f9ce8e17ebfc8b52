#include "providers/auth_provider.h"

#include "services/logging.h"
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

} // namespace trelmane::providers
