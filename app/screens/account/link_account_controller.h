// The link-account page: why and how an anonymous user links a Google account, the link
// itself (Google's dialog, then the account service), and its outcome; for a linked user, the
// linked account. A Google account that belongs to another user already can be signed in to
// instead, with the consent just given.
#pragma once

#include "models/user.h"
#include "screens/screen_controller.h"

#include <trelmane/platform/sign_in_service.h>

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace trelmane::screens {

class LinkAccountController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  // No user counts as anonymous: the page then offers the sign-in.
  Q_PROPERTY(bool anonymous READ anonymous NOTIFY userChanged)
  Q_PROPERTY(QString emailLine READ emailLine NOTIFY userChanged)
  Q_PROPERTY(QString nameLine READ nameLine NOTIFY userChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY resultChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY resultChanged)
  Q_PROPERTY(QString successText READ successText NOTIFY resultChanged)
  // Beside the refusal of a Google account linked elsewhere: signing in to it instead.
  Q_PROPERTY(bool offersSignInInstead READ offersSignInInstead NOTIFY resultChanged)
  Q_PROPERTY(bool signingIn READ signingIn NOTIFY resultChanged)
  // A link or that sign-in runs: neither button takes a click.
  Q_PROPERTY(bool busy READ busy NOTIFY resultChanged)
  Q_PROPERTY(QString signInInsteadText READ signInInsteadText CONSTANT)
  Q_PROPERTY(QString signInInsteadButtonText READ signInInsteadButtonText CONSTANT)
  QML_ELEMENT
public:
  explicit LinkAccountController(QObject *parent = nullptr);

  bool anonymous() const { return !m_user || m_user->isAnonymous; }
  // "✉️ " + the e-mail address, "👤 " + the display name; empty when the user has none.
  QString emailLine() const;
  QString nameLine() const;
  bool loading() const { return m_loading; }
  QString errorText() const { return m_errorText; }
  QString successText() const { return m_successText; }
  bool offersSignInInstead() const { return m_linkedElsewhere.has_value(); }
  bool signingIn() const { return m_signingIn; }
  bool busy() const { return m_loading || m_signingIn; }
  QString signInInsteadText() const { return signInInsteadMessage; }
  QString signInInsteadButtonText() const { return signInInsteadButton; }

  static inline const QString successMessage = QStringLiteral("Google account linked successfully! 🎉");
  static inline const QString signInInsteadMessage =
      QStringLiteral("You can sign in to that Google account instead. This guest account's claws and settings stay "
                     "with the guest and do not move to the Google account; once you have signed in, the guest can "
                     "no longer be reached.");
  static inline const QString signInInsteadButton = QStringLiteral("Sign in to that Google account");
  static inline const QString signedInMessage = QStringLiteral("Signed in with your Google account.");

  // Ignored while a link or sign-in runs.
  Q_INVOKABLE void linkWithGoogle();
  // Offered after the refusal only; ignored while a link or sign-in runs.
  Q_INVOKABLE void signInInstead();

signals:
  void userChanged();
  void resultChanged();

private:
  void attached() override;
  void updateUser();
  QCoro::Task<> link();
  QCoro::Task<> signIn();
  void setResult(bool loading, QString errorText, QString successText);
  // What follows a link or sign-in that changed who is signed in, also once the page has gone.
  static void reloadForUser(state::ProviderContainer *container);

  std::optional<models::AppUser> m_user;
  // The Google credential of the refused link, until it is used or another link begins.
  std::optional<platform::GoogleCredential> m_linkedElsewhere;
  bool m_loading = false;
  bool m_signingIn = false;
  QString m_errorText;
  QString m_successText;
};

} // namespace trelmane::screens
