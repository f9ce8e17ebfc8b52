// A sign-in dialog without a web view, for the services' tests: it does what a person does on
// the stand-in's consent page over real HTTP (opens the authorisation address, submits the
// consent form) and hands back the redirect address the page was sent to.
#pragma once

#include "services/oauth_dialogs.h"

#include <QList>
#include <QUrl>

namespace trelmane::test {

class ConsentBrowser : public services::SignInDialogs
{
public:
  // The user closes the dialog without consenting: nothing is requested.
  bool closes = false;
  bool allows = true;
  QString email = QStringLiteral("ada@example.com");
  // The subscription the user picks, or none: the sheet is dismissed.
  std::optional<int> pick;

  QList<QUrl> authorizationUrls;
  QList<QList<services::AzureSubscription>> pickersShown;

  QCoro::Task<std::optional<QUrl>> authorize(services::SignInBrand brand, QUrl authorizationUrl,
                                             QString redirectUri) override;
  QCoro::Task<std::optional<int>> pickSubscription(QList<services::AzureSubscription> subscriptions) override;
};

} // namespace trelmane::test
