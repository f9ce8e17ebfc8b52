/*
 * The link-account page's controller mirrors the current user and runs two coroutines. link links
 * the anonymous user to Google; signIn signs in to a Google account already linked elsewhere,
 * using the credential that the refusal carried. The public entry points refuse while busy or
 * detached, so at most one of the two runs at a time. Each coroutine keeps QPointers to itself and
 * to the container. After the await it can still reload the auth state and claws for a new user
 * even if the page has gone, and it touches its own fields only if the page still exists.
 */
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
  // Equal users emit nothing.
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

// All three result fields change together under one resultChanged.
void LinkAccountController::setResult(bool loading, QString errorText, QString successText)
{
  m_loading = loading;
  m_errorText = std::move(errorText);
  m_successText = std::move(successText);
  emit resultChanged();
}

void LinkAccountController::linkWithGoogle()
{
  if (busy() || !isAttached())
    return;
  link();
}

void LinkAccountController::signInInstead()
{
  // The offer exists only after a refusal left a credential.
  if (busy() || !isAttached() || !m_linkedElsewhere)
    return;
  signIn();
}

void LinkAccountController::reloadForUser(state::ProviderContainer *container)
{
  // Null when the container went away during the await; then nothing is reloaded.
  if (!container)
    return;
  // The auth state and the claws are recomputed for the user who is now signed in.
  container->invalidate(providers::authStateProvider);
  container->invalidate(providers::clawsProvider);
}

QCoro::Task<> LinkAccountController::link()
{
  // A new link withdraws the offer from an earlier refusal.
  m_linkedElsewhere.reset();
  setResult(true, {}, {});
  QPointer<LinkAccountController> self(this);
  QPointer<state::ProviderContainer> container(&this->container());
  services::AuthService *auth = container->read(providers::authServiceProvider);
  services::SignInDialogs *dialogs = container->read(services::signInDialogsProvider);
  std::optional<models::AppUser> user;
  std::optional<platform::GoogleCredential> linkedElsewhere;
  QString error;
  try {
    user = co_await auth->linkWithGoogle(self.data(), *dialogs);
  } catch (const services::AlreadyLinkedError &refusal) {
    error = QString::fromUtf8(refusal.what());
    linkedElsewhere = refusal.credential();
  } catch (const std::exception &failure) {
    // The prefix is removed wherever it occurs: "Exception: network down" shows as "network down".
    error = QString::fromUtf8(failure.what()).remove(QStringLiteral("Exception: "));
  }
  // The page went while the link ran: its outcome still reaches the account tab below.
  if (user)
    reloadForUser(container);
  if (!self)
    co_return;
  // Stored only now, once the page is known to still exist.
  m_linkedElsewhere = std::move(linkedElsewhere);
  // An error wins; a link with neither user nor error leaves all texts empty.
  if (!error.isEmpty())
    setResult(false, error, {});
  else
    setResult(false, {}, user ? successMessage : QString());
}

QCoro::Task<> LinkAccountController::signIn()
{
  // The refusal and the offer stay in sight while the sign-in runs, and after a dialog closed.
  m_signingIn = true;
  emit resultChanged();
  QPointer<LinkAccountController> self(this);
  QPointer<state::ProviderContainer> container(&this->container());
  services::AuthService *auth = container->read(providers::authServiceProvider);
  services::SignInDialogs *dialogs = container->read(services::signInDialogsProvider);
  // A local copy, so the coroutine holds the credential itself across the await.
  const std::optional<platform::GoogleCredential> credential = m_linkedElsewhere;
  std::optional<models::AppUser> user;
  QString error;
  try {
    user = co_await auth->signInWithGoogle(credential, self.data(), *dialogs);
  } catch (const std::exception &failure) {
    error = QString::fromUtf8(failure.what());
  }
  // Another user now: the fleet and every holder follow the sign-in state to them.
  if (user)
    reloadForUser(container);
  if (!self)
    co_return;
  // Cleared only while the page exists, since it is a member.
  m_signingIn = false;
  if (user) {
    // The credential has been used, so the offer goes.
    m_linkedElsewhere.reset();
    setResult(false, {}, signedInMessage);
  } else if (!error.isEmpty()) {
    setResult(false, error, {});
  } else {
    // Neither user nor error: the refusal text and the offer stay, and only signingIn turns false.
    emit resultChanged();
  }
}

} // namespace trelmane::screens
