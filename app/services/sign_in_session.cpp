#include "services/sign_in_session.h"

#include "core/app_settings.h"
#include "core/completion.h"
#include "services/app_startup.h"
#include "services/logging.h"

#include <trelmane/platform/services.h>

#include <utility>

namespace trelmane::services {
namespace {

using Reason = NotSignedIn::Reason;

// What start-up's initialisation threw, as a reason nobody is signed in.
NotSignedIn initFailure(const platform::AuthError &error)
{
  if (error.code() == QLatin1String("keychain-locked"))
    return {Reason::keyring, true, error.message()};
  if (error.code() == QLatin1String("keychain-error"))
    return {Reason::keyring, false, error.message()};
  return {Reason::unavailable, false, error.message()};
}

} // namespace

QString NotSignedIn::describe() const
{
  switch (reason) {
  case Reason::nobody: return QStringLiteral("nobody is signed in");
  case Reason::unavailable: return QStringLiteral("the sign-in service is not available");
  case Reason::accountService: return QStringLiteral("the account service could not be reached");
  case Reason::keyring:
    return keyringLocked ? QStringLiteral("the keyring is locked")
                         : QStringLiteral("the system keyring reported an error");
  case Reason::signedOut: return QStringLiteral("you are signed out");
  case Reason::refused:
    return refusedGuest
               ? QStringLiteral("the account service no longer accepts this guest's sign-in")
               : QStringLiteral("the account service no longer accepts your sign-in; sign in with Google again");
  }
  return {};
}

SignInSession::SignInSession(QObject *parent) : QObject(parent) {}

SignInSession &SignInSession::instance()
{
  // Never destroyed, like the plugins' services: sign-ins may be under way at shut-down.
  static SignInSession *const session = new SignInSession;
  return *session;
}

platform::SignInService &SignInSession::service()
{
  platform::SignInService &current = platform::signInService();
  if (m_service == &current)
    return current;
  if (m_service)
    disconnect(m_service, nullptr, this, nullptr);
  m_service = &current;
  m_reason = {};
  m_attempt.reset();
  // Whoever signs in, and however, is no longer signed out.
  connect(&current, &platform::SignInService::currentUserChanged, this, [this, signIn = &current] {
    try {
      if (signIn->isInitialized() && signIn->currentUser())
        setReason({});
    } catch (const std::exception &) {
    }
  });
  // Whichever request found it out: the user is dropped next, and who may be signed in in its
  // place depends on who it was.
  connect(&current, &platform::SignInService::credentialRefused, this, [this](const platform::SignInUser &user) {
    NotSignedIn refused{Reason::refused, false, QStringLiteral("the refresh credential was refused")};
    refused.refusedGuest = user.isAnonymous;
    if (!user.isAnonymous)
      refused.refusedAccount = user.email.value_or(user.displayName.value_or(QString()));
    setReason(refused);
  });
  return current;
}

NotSignedIn SignInSession::reason()
{
  service();
  return m_reason;
}

void SignInSession::setReason(NotSignedIn reason)
{
  if (reason == m_reason)
    return;
  m_reason = std::move(reason);
  emit changed();
}

void SignInSession::setAttempt(std::shared_ptr<core::Completion<Outcome>> attempt)
{
  const bool wasUnderWay = underWay();
  m_attempt = std::move(attempt);
  if (underWay() != wasUnderWay)
    emit changed();
}

void SignInSession::initialising()
{
  service();
  if (m_initialising)
    return;
  m_initialising = std::make_shared<core::Completion<bool>>();
  emit changed();
}

void SignInSession::initialised(const std::optional<platform::AuthError> &failure)
{
  service();
  if (failure)
    setReason(initFailure(*failure));
  if (const std::shared_ptr<core::Completion<bool>> waited = std::exchange(m_initialising, nullptr)) {
    waited->complete(true);
    emit changed();
  }
}

void SignInSession::signingOut()
{
  service();
  // A stored user that could not be read is what a later read looks for, signed out or not.
  if (m_reason.reason != Reason::keyring)
    setReason({Reason::signedOut, false, QString()});
}

QCoro::Task<SignInSession::Outcome> SignInSession::signedInFor(SignInUse use)
{
  if (m_initialising) {
    const std::shared_ptr<core::Completion<bool>> initialising = m_initialising;
    co_await core::Completion<bool>::wait(initialising);
  }
  // Each round joins a sign-in under way or makes one, then looks again; a few are plenty.
  for (int round = 0; round < 4; ++round) {
    if (m_attempt) {
      const std::shared_ptr<core::Completion<Outcome>> underWay = m_attempt;
      co_await core::Completion<Outcome>::wait(underWay);
      continue;
    }
    platform::SignInService &auth = service();
    if (!auth.isInitialized()) {
      if (m_reason.reason != Reason::keyring)
        co_return NotSignedIn{Reason::unavailable, false,
                              QStringLiteral("the sign-in service has not been initialised")};
      if (use == SignInUse::request)
        co_return m_reason;
      const Outcome reread = co_await attempt(Attempt::reread);
      if (reread)
        co_return reread;
      continue;
    }
    try {
      if (auth.currentUser())
        co_return std::nullopt;
    } catch (const std::exception &error) {
      co_return NotSignedIn{Reason::unavailable, false, QString::fromUtf8(error.what())};
    }
    if (!mayStartFor(use))
      co_return m_reason;
    const Outcome signedIn = co_await attempt(Attempt::anonymous);
    if (signedIn)
      co_return signedIn;
  }
  co_return m_reason;
}

bool SignInSession::mayStartFor(SignInUse use) const
{
  switch (m_reason.reason) {
  case Reason::signedOut: return use == SignInUse::signIn;
  // A new guest in a Google user's place would leave that user's claws out of sight.
  case Reason::refused: return m_reason.refusedGuest && use >= SignInUse::action;
  case Reason::nobody:
  case Reason::unavailable:
  case Reason::accountService:
  case Reason::keyring: break;
  }
  return use >= SignInUse::action;
}

QCoro::Task<IdToken> SignInSession::idToken(SignInUse use, bool forceRefresh)
{
  if (std::optional<NotSignedIn> why = co_await signedInFor(use))
    co_return IdToken{std::nullopt, std::move(why)};
  platform::SignInService &auth = service();
  try {
    QString token = co_await auth.getIdToken(forceRefresh);
    co_return IdToken{std::move(token), std::nullopt};
  } catch (const platform::AuthError &error) {
    // Anything but a refused credential (no network, a service error) keeps the user: a new
    // guest would leave its claws behind for good.
    if (!error.isCredentialRejected())
      throw;
    qCInfo(lcAuth).noquote() << QString::fromLatin1("getIdToken error, the stored sign-in was refused: ") +
                                    QString::fromUtf8(error.what());
  }
  // Someone else signed in meanwhile: the work asked for the refused user's token, and nobody
  // else's goes in its place.
  if (service().currentUser())
    co_return IdToken();
  // The refused user is gone; whoever may be signed in in its place for `use` is.
  if (std::optional<NotSignedIn> why = co_await signedInFor(use))
    co_return IdToken{std::nullopt, std::move(why)};
  QString token = co_await service().getIdToken(true);
  co_return IdToken{std::move(token), std::nullopt};
}

QCoro::Task<SignInSession::Outcome> SignInSession::attempt(Attempt kind)
{
  // One at a time: whoever asks meanwhile waits for this one and looks again.
  auto underWay = std::make_shared<core::Completion<Outcome>>();
  setAttempt(underWay);
  Outcome outcome;
  if (kind == Attempt::reread)
    outcome = co_await reread();
  else
    outcome = co_await signInAnonymously();
  if (m_attempt == underWay)
    setAttempt(nullptr);
  underWay->complete(outcome);
  co_return outcome;
}

QCoro::Task<SignInSession::Outcome> SignInSession::signInAnonymously()
{
  try {
    const platform::SignInUser user = co_await service().signInAnonymously();
    if (user.uid.isEmpty())
      throw platform::AuthError(QStringLiteral("internal-error"), QStringLiteral("the account service named no user"));
    setReason({});
    co_return std::nullopt;
  } catch (const std::exception &error) {
    const QString detail = QString::fromUtf8(error.what());
    qCInfo(lcAuth).noquote() << QString::fromLatin1("Error signing in anonymously: ") + detail;
    const NotSignedIn failure{Reason::accountService, false, detail};
    // A user who signed out stays signed out: what failed was their own sign-in.
    if (m_reason.reason != Reason::signedOut)
      setReason(failure);
    co_return failure;
  }
}

QCoro::Task<SignInSession::Outcome> SignInSession::reread()
{
  try {
    co_await service().initialize(core::appSettings().firebaseOptions);
    firebaseInitialized = true;
    setReason({});
    qCInfo(lcStartup).noquote() << "The keyring could be read: the stored user is back";
    co_return std::nullopt;
  } catch (const platform::AuthError &error) {
    qCInfo(lcStartup).noquote() << QString::fromLatin1("The stored user still cannot be read: ") +
                                       QString::fromUtf8(error.what());
    setReason(initFailure(error));
    co_return m_reason;
  } catch (const std::exception &error) {
    setReason({Reason::unavailable, false, QString::fromUtf8(error.what())});
    co_return m_reason;
  }
}

} // namespace trelmane::services
