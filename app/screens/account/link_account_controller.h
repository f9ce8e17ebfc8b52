// The link-account page: why and how an anonymous user links a Google account, the link
// itself (Google's dialog, then the account service), and its outcome; for a linked user, the
// linked account.
#pragma once

#include "models/user.h"
#include "screens/screen_controller.h"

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

  static inline const QString successMessage = QStringLiteral("Google account linked successfully! 🎉");

  // Ignored while a link runs.
  Q_INVOKABLE void linkWithGoogle();

signals:
  void userChanged();
  void resultChanged();

private:
  void attached() override;
  void updateUser();
  QCoro::Task<> link();
  void setResult(bool loading, QString errorText, QString successText);

  std::optional<models::AppUser> m_user;
  bool m_loading = false;
  QString m_errorText;
  QString m_successText;
};

} // namespace trelmane::screens
