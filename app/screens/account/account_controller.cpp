/*
 * The account tab's controller keeps a snapshot of four things: the current user, whether someone
 * is authenticated, whether a sign-in is under way, and why nobody is signed in. Every QML
 * property is derived from that snapshot, most of them through profileState. attached subscribes
 * to both user providers and to the sign-in session, and each change goes through updateUser,
 * which emits userChanged only when the snapshot differs. Retry and sign-out start work on the
 * auth service without awaiting it. Their outcome comes back through the same watched sources.
 */
#include "screens/account/account_controller.h"

#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "providers/auth_provider.h"
#include "screens/dialogs.h"
#include "screens/keyring_texts.h"
#include "services/sign_in_session.h"

#include <trelmane/platform/services.h>
#include <trelmane/platform/url_launcher.h>

#include <QCoroTask>

namespace trelmane::screens {
namespace {

// A failing sign-out is not reported on this screen; the user simply stays signed in.
QCoro::Task<> signOutQuietly(QPointer<services::AuthService> auth)
{
  try {
    co_await auth->signOut();
  } catch (const std::exception &error) {
    // Only logged; the sign-in state keeps the user, so the tab keeps showing them as signed in.
    qWarning().noquote() << "sign-out failed:" << error.what();
  }
}

} // namespace

AccountController::AccountController(QObject *parent) : ScreenController(parent)
{
  // Every property, translated texts included, notifies through userChanged, so a language switch
  // makes QML read them all again.
  connect(&core::AppLocalizationsScope::instance(), &core::AppLocalizationsScope::currentChanged, this,
          &AccountController::userChanged);
}

void AccountController::attached()
{
  // The user and the authenticated flag come from separate providers and either can change alone,
  // so both are watched.
  watch(providers::currentUserProvider, [this] { updateUser(); });
  watch(providers::isAuthenticatedProvider, [this] { updateUser(); });
  // Queued: a sign-in that ends hands its user to the sign-in state first, so the tab does not
  // show the moment in between, with nobody signed in.
  connect(&services::SignInSession::instance(), &services::SignInSession::changed, this, &AccountController::updateUser,
          Qt::QueuedConnection);
  // Reads once now so the properties are filled before the first change arrives.
  updateUser();
}

void AccountController::updateUser()
{
  const std::optional<models::AppUser> user = container().read(providers::currentUserProvider);
  const bool signedIn = container().read(providers::isAuthenticatedProvider);
  services::SignInSession &session = services::SignInSession::instance();
  const bool signingIn = session.underWay();
  const services::NotSignedIn why = session.reason();
  // A repeat notification that changes none of the four parts emits nothing.
  if (user == m_user && signedIn == m_signedIn && signingIn == m_signingIn && why == m_why)
    return;
  m_user = user;
  m_signedIn = signedIn;
  m_signingIn = signingIn;
  m_why = why;
  emit userChanged();
}

AccountController::ProfileState AccountController::profileState() const
{
  using Reason = services::NotSignedIn::Reason;
  // Order matters: being signed in wins over a sign-in under way, which wins over the stored
  // reason. Signed in with an anonymous user gives Guest; signed in with no user at all gives
  // Member.
  if (m_signedIn)
    return m_user && m_user->isAnonymous ? Guest : Member;
  if (m_signingIn)
    return Loading;
  // No default case, so a new reason must be placed in one group or the other; the second group
  // falls through to SignedOut.
  switch (m_why.reason) {
  case Reason::keyring:
  case Reason::accountService:
  case Reason::refused: return Failed;
  case Reason::nobody:
  case Reason::unavailable:
  case Reason::signedOut: break;
  }
  return SignedOut;
}

QString AccountController::name() const
{
  switch (profileState()) {
  case Guest:
  // "User" covers the case of being authenticated without a readable user, which avatarLetter
  // matches with "U".
  case Member: return m_user ? m_user->displayIdentifier() : QStringLiteral("User");
  case Loading: return core::translated("account.signingIn");
  case Failed:
    // The Google user the account service refused: whom to sign in with again.
    if (m_why.reason == services::NotSignedIn::Reason::refused && !m_why.refusedAccount.isEmpty())
      return m_why.refusedAccount;
    return core::translated("account.notSignedIn");
  case SignedOut: break;
  }
  return core::translated("account.guest");
}

bool AccountController::showsSignInButton() const
{
  const ProfileState state = profileState();
  return state == SignedOut || (state == Failed && m_why.reason == services::NotSignedIn::Reason::refused);
}

QString AccountController::notice() const
{
  using Reason = services::NotSignedIn::Reason;
  if (profileState() != Failed)
    return {};
  switch (m_why.reason) {
  case Reason::keyring:
    // The keyring text carries a {reason} placeholder, filled by a text that depends on whether
    // the keyring was locked or failed otherwise.
    return core::translated(m_why.keyringLocked ? "account.keyringLocked" : "account.keyringFailed")
        .replace(QStringLiteral("{reason}"), keyringReason(m_why.keyringLocked));
  case Reason::accountService: return core::translated("account.accountServiceAway");
  case Reason::refused: return core::translated(m_why.refusedGuest ? "account.refusedGuest" : "account.refused");
  case Reason::nobody:
  case Reason::unavailable:
  case Reason::signedOut: break;
  }
  return {};
}

bool AccountController::showsRetry() const
{
  // A refused member gets no retry, only the sign-in button; a refused guest gets a retry that
  // makes a new guest.
  return profileState() == Failed && (m_why.reason != services::NotSignedIn::Reason::refused || m_why.refusedGuest);
}

QString AccountController::retryText() const
{
  // Chosen by reason alone, whatever the state; it only has meaning while showsRetry holds.
  return core::translated(m_why.reason == services::NotSignedIn::Reason::refused ? "account.newGuest"
                                                                                 : "account.retry");
}

QString AccountController::avatarLetter() const
{
  if (!m_signedIn)
    return {};
  if (!m_user)
    return QStringLiteral("U");
  const QString name = m_user->displayIdentifier();
  // A whole character, also when it lies outside the BMP.
  const qsizetype length = name.size() > 1 && name.at(0).isHighSurrogate() ? 2 : 1;
  return name.left(length).toUpper();
}

QUrl AccountController::pageUrl(Page page)
{
  // Indexed by the Page value, so this order must stay SupportPage, PrivacyPage, TermsPage.
  static const char *const paths[] = {"/support", "/privacy", "/terms"};
  QUrl url = core::appSettings().websiteBaseUrl;
  // At most one trailing slash is dropped before the page path is added: a base path "/app/"
  // becomes "/app/support", and an empty base path becomes "/support".
  url.setPath(url.path(QUrl::FullyEncoded).chopped(url.path().endsWith(QLatin1Char('/')) ? 1 : 0) +
              QString::fromLatin1(paths[page]));
  return url;
}

void AccountController::openLinkAccount()
{
  navigator().openPage(screenUrl(QStringLiteral("account/LinkAccountScreen.qml")));
}

void AccountController::openPage(Page page)
{
  const QUrl url = pageUrl(page);
  platform::UrlLauncher &launcher = platform::urlLauncher();
  if (launcher.canLaunch(url))
    launcher.launch(url);
}

void AccountController::signOut()
{
  confirmSignOut();
}

void AccountController::retry()
{
  // Guards QML calls made while no retry is offered.
  if (!showsRetry())
    return;
  // The session says when it is under way, and the sign-in state who it signed in.
  services::AuthService *auth = container().read(providers::authServiceProvider);
  // Not awaited: the session's changed signal and the watched providers bring loading and the
  // result back through updateUser.
  core::fireAndForget(auth->signedInFor(services::SignInUse::action));
}

QCoro::Task<> AccountController::confirmSignOut()
{
  // The dialog can outlive the controller; self is checked after the await.
  QPointer<AccountController> self(this);
  // A guest cannot sign back in: the question says what is lost and offers the link first.
  const bool guest = profileState() == Guest;
  // Built before the co_await: GCC 12 destroys aggregate temporaries of an awaited call twice.
  Confirmation question{core::translated("account.signOut"),
                        core::translated(guest ? "account.signOutGuestConfirm" : "account.signOutConfirm"),
                        core::translated("account.signOut"),
                        core::translated("common.cancel"),
                        QColor(),
                        true};
  // Empty for a member, so only a guest's question carries the link alternative.
  const QString linkFirst = guest ? core::translated("account.linkGoogle") : QString();
  const Answer answer = co_await ask(navigator(), std::move(question), linkFirst);
  if (!self)
    co_return;
  // The guest chose to link first, so the page opens and nothing is signed out.
  if (answer == Answer::alternative) {
    openLinkAccount();
    co_return;
  }
  if (answer != Answer::confirmed)
    co_return;
  // Not awaited: the sign-in state's stream shows the result.
  services::AuthService *auth = container().read(providers::authServiceProvider);
  core::fireAndForget(signOutQuietly(auth));
}

} // namespace trelmane::screens
