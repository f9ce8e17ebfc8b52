#include "screens/account/account_controller.h"

#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "providers/auth_provider.h"
#include "screens/dialogs.h"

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
    qWarning().noquote() << "sign-out failed:" << error.what();
  }
}

} // namespace

AccountController::AccountController(QObject *parent) : ScreenController(parent)
{
  connect(&core::AppLocalizationsScope::instance(), &core::AppLocalizationsScope::currentChanged, this,
          &AccountController::userChanged);
}

void AccountController::attached()
{
  watch(providers::currentUserProvider, [this] { updateUser(); });
  watch(providers::isAuthenticatedProvider, [this] { updateUser(); });
  updateUser();
}

void AccountController::updateUser()
{
  const std::optional<models::AppUser> user = container().read(providers::currentUserProvider);
  const bool signedIn = container().read(providers::isAuthenticatedProvider);
  if (user == m_user && signedIn == m_signedIn)
    return;
  m_user = user;
  m_signedIn = signedIn;
  emit userChanged();
}

AccountController::ProfileState AccountController::profileState() const
{
  if (!m_signedIn)
    return SignedOut;
  return m_user && m_user->isAnonymous ? Guest : Member;
}

QString AccountController::name() const
{
  if (!m_signedIn)
    return core::translated("account.guest");
  return m_user ? m_user->displayIdentifier() : QStringLiteral("User");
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
  static const char *const paths[] = {"/support", "/privacy", "/terms"};
  QUrl url = core::appSettings().websiteBaseUrl;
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

QCoro::Task<> AccountController::confirmSignOut()
{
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
  const QString linkFirst = guest ? core::translated("account.linkGoogle") : QString();
  const Answer answer = co_await ask(navigator(), std::move(question), linkFirst);
  if (!self)
    co_return;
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
