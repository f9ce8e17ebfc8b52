// The account tab: who is signed in (a named user, a guest with a generated name, or nobody),
// the way to link the guest to Google or to sign in, the website's help, privacy and terms
// pages, and sign-out after a confirmation.
#pragma once

#include "models/user.h"
#include "screens/screen_controller.h"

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
  QML_ELEMENT
public:
  enum ProfileState { SignedOut, Guest, Member };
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
  bool showsSignInButton() const { return profileState() == SignedOut; }
  bool showsSignOut() const { return m_signedIn; }

  // The website's page: its base address followed by "/support", "/privacy" or "/terms".
  static QUrl pageUrl(Page page);

  // Both the link and the sign-in button push the link-account page.
  Q_INVOKABLE void openLinkAccount();
  // In the external browser; an address nothing can open is silently not opened.
  Q_INVOKABLE void openPage(Page page);
  // Asks first; a confirmed sign-out is started and not waited for.
  Q_INVOKABLE void signOut();

signals:
  void userChanged();

private:
  void attached() override;
  void updateUser();
  QCoro::Task<> confirmSignOut();

  std::optional<models::AppUser> m_user;
  bool m_signedIn = false;
};

} // namespace trelmane::screens
