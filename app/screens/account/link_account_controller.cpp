#include "screens/account/link_account_controller.h"

#include "providers/auth_provider.h"
#include "providers/claw_provider.h"
#include "services/oauth_dialogs.h"

namespace trelmane::screens {

LinkAccountController::LinkAccountController(QObject *parent) : ScreenController(parent) {}

void LinkAccountController::attached()
{
  watch(providers::currentUserProvider, [this] { updateUser(); });
  updateUser();
}

void LinkAccountController::updateUser()
{
  std::optional<models::AppUser> user = container().read(providers::currentUserProvider);
  if (user == m_user)
    return;
  m_user = std::move(user);
  emit userChanged();
}

QString LinkAccountController::emailLine() const
{
  return m_user && m_user->email && !m_user->email->isEmpty() ? QStringLiteral("✉️ ") + *m_user->email : QString();
}

QString LinkAccountController::nameLine() const
{
  return m_user && m_user->displayName && !m_user->displayName->isEmpty() ? QStringLiteral("👤 ") + *m_user->displayName
                                                                          : QString();
}

void LinkAccountController::setResult(bool loading, QString errorText, QString successText)
{
  m_loading = loading;
  m_errorText = std::move(errorText);
  m_successText = std::move(successText);
  emit resultChanged();
}

void LinkAccountController::linkWithGoogle()
{
  if (m_loading || !isAttached())
    return;
  link();
}

QCoro::Task<> LinkAccountController::link()
{
  setResult(true, {}, {});
  QPointer<LinkAccountController> self(this);
  QPointer<state::ProviderContainer> container(&this->container());
  services::AuthService *auth = container->read(providers::authServiceProvider);
  services::SignInDialogs *dialogs = container->read(services::signInDialogsProvider);
  std::optional<models::AppUser> user;
  QString error;
  try {
    user = co_await auth->linkWithGoogle(self.data(), *dialogs);
  } catch (const std::exception &failure) {
    error = QString::fromUtf8(failure.what()).remove(QStringLiteral("Exception: "));
  }
  // The page went while the link ran: its outcome still reaches the account tab below.
  if (user && container) {
    container->invalidate(providers::authStateProvider);
    container->invalidate(providers::clawsProvider);
  }
  if (!self)
    co_return;
  if (!error.isEmpty())
    setResult(false, error, {});
  else
    setResult(false, {}, user ? successMessage : QString());
}

} // namespace trelmane::screens
