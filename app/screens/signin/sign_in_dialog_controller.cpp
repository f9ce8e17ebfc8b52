/*
 * Answers the sign-in dialog's QML. The title and header colour follow the brand, and a caught
 * navigation ends the route only when it is the redirect address.
 */
#include "screens/signin/sign_in_dialog_controller.h"

#include "services/oauth_flow.h"

namespace trelmane::screens {

SignInDialogController::SignInDialogController(QObject *parent) : ScreenController(parent) {}

QString SignInDialogController::title() const
{
  return m_brand == Google ? QStringLiteral("Sign in with Google") : QStringLiteral("Sign in with Microsoft");
}

QColor SignInDialogController::brandColor() const
{
  return m_brand == Google ? QColor(0xFF4285F4u) : QColor(0xFF0078D4u);
}

void SignInDialogController::redirectCaught(const QUrl &url)
{
  // Ignored before attachment, since finish needs the navigator.
  if (!isAttached() || !services::OAuthSession::isRedirect(url, m_redirectUri))
    return;
  finish(url);
}

void SignInDialogController::close()
{
  if (isAttached())
    dismiss();
}

} // namespace trelmane::screens
