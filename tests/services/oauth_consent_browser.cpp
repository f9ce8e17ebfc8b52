/*
 * Plays the user's part in sign-in without a web view. It records each authorization address, then
 * returns nothing when closes is set. Otherwise it fetches the page, posts a consent form built
 * from the address's own query plus email and decision, and returns the Location of the 302 reply.
 * The subscription picker records what it was shown and returns the preset pick.
 */
#include "oauth_consent_browser.h"

#include "services/oauth_http.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace trelmane::test {

QCoro::Task<std::optional<QUrl>> ConsentBrowser::authorize(services::SignInBrand, QUrl authorizationUrl, QString)
{
  authorizationUrls.append(authorizationUrl);
  // The address is recorded before this check, so a closed dialog still counts in
  // authorizationUrls.
  if (closes)
    co_return std::nullopt;
  QNetworkAccessManager network;
  std::unique_ptr<QNetworkReply> page(network.get(QNetworkRequest(authorizationUrl)));
  co_await page.get();
  if (page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
    throw std::runtime_error("the consent page did not open: " + page->readAll().toStdString());

  // The page's form carries the request's parameters on; so does this.
  QList<QPair<QString, QString>> form;
  // Every query field except response_type and code_challenge_method is posted back, so state,
  // redirect and the rest reach the consent handler unchanged.
  for (const auto &[name, value] : services::formFields(authorizationUrl.query(QUrl::FullyEncoded).toLatin1())) {
    if (name != QLatin1String("response_type") && name != QLatin1String("code_challenge_method"))
      form.append({name, value});
  }
  form.append({QStringLiteral("email"), email});
  form.append({QStringLiteral("decision"), allows ? QStringLiteral("allow") : QStringLiteral("deny")});
  QUrl consent = authorizationUrl.adjusted(QUrl::RemoveQuery);
  // section(0, -2) drops the last path segment, so "/o/oauth2/auth" becomes "/o/oauth2/consent".
  consent.setPath(consent.path().section(QLatin1Char('/'), 0, -2) + QStringLiteral("/consent"));
  QNetworkRequest post(consent);
  post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  // Manual redirects keep the 302 visible here, so its Location can be returned instead of being
  // followed.
  post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  std::unique_ptr<QNetworkReply> answer(network.post(post, services::formBody(form)));
  co_await answer.get();
  if (answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302)
    throw std::runtime_error("the consent did not redirect: " + answer->readAll().toStdString());
  co_return QUrl::fromEncoded(answer->rawHeader("Location"));
}

QCoro::Task<std::optional<int>> ConsentBrowser::pickSubscription(QList<services::AzureSubscription> subscriptions)
{
  pickersShown.append(subscriptions);
  co_return pick;
}

} // namespace trelmane::test
