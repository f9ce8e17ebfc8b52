// The account tab: who is signed in (a named user, a guest with a generated name, or nobody),
// the way to link the guest to Google or to sign in, the website's help, privacy and terms
// pages, and sign-out after a confirmation. While nobody is signed in because of something the
// user can act on (a sign-in under way, the keyring locked, the account service away or
// refusing the stored sign-in) it says so, rather than showing a fresh guest.
#pragma once

#include "models/user.h"
#include "screens/screen_controller.h"
#include "services/not_signed_in.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace trelmane::screens {

class AccountController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(ProfileState profileState READ profileState NOTIFY userChanged)
  Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
  Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY userChanged)
  Q_PROPERTY(QString name READ name NOTIFY userChanged)
  Q_PROPERTY(bool showsGuestChip READ showsGuestChip NOTIFY userChanged)
  Q_PROPERTY(bool showsLinkButton READ showsLinkButton NOTIFY userChanged)
  Q_PROPERTY(bool showsSignInButton READ showsSignInButton NOTIFY userChanged)
  Q_PROPERTY(bool showsSignOut READ showsSignOut NOTIFY userChanged)
  // Failed: why nobody is signed in, and what the user can do about it.
  Q_PROPERTY(QString notice READ notice NOTIFY userChanged)
  Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY userChanged)
  Q_PROPERTY(QString retryText READ retryText NOTIFY userChanged)
  QML_ELEMENT
public:
  // Loading: start-up's sign-in, or a retry, is under way. Failed: nobody could be signed in,
  // for a reason the notice gives.
  enum ProfileState { SignedOut, Guest, Member, Loading, Failed };
  Q_ENUM(ProfileState)

  enum Page { SupportPage, PrivacyPage, TermsPage };
  Q_ENUM(Page)

  explicit AccountController(QObject *parent = nullptr);

  ProfileState profileState() const;
  bool signedIn() const { return m_signedIn; }
  // The first character of the shown name in upper case; empty when nobody is signed in (the
  // avatar then shows the person icon).
  QString avatarLetter() const;
  QString name() const;
  bool showsGuestChip() const { return profileState() == Guest; }
  bool showsLinkButton() const { return profileState() == Guest; }
  // Signed out, or refused by the account service; not while the stored user cannot be read,
  // whom a sign-in would leave behind.
  bool showsSignInButton() const;
  bool showsSignOut() const { return m_signedIn; }
  QString notice() const;
  // The keyring or the account service: tries again. A refused guest: a new guest.
  bool showsRetry() const;
  QString retryText() const;

  // The website's page: its base address followed by "/support", "/privacy" or "/terms".
  static QUrl pageUrl(Page page);

  // Both the link and the sign-in button push the link-account page.
  Q_INVOKABLE void openLinkAccount();
  // In the external browser; an address nothing can open is silently not opened.
  Q_INVOKABLE void openPage(Page page);
  // Asks first; a confirmed sign-out is started and not waited for.
  Q_INVOKABLE void signOut();
  // What start-up would do: read the stored user again, or sign a guest in. The tab shows
  // loading meanwhile.
  Q_INVOKABLE void retry();

signals:
  void userChanged();

private:
  void attached() override;
  void updateUser();
  QCoro::Task<> confirmSignOut();

  std::optional<models::AppUser> m_user;
  bool m_signedIn = false;
  // What the sign-in session says while nobody is signed in.
  bool m_signingIn = false;
  services::NotSignedIn m_why;
};

} // namespace trelmane::screens
