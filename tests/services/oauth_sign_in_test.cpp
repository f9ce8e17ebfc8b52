// The cloud sign-ins' OAuth layer, Azure's and Google Cloud's flows, against the OAuth stand-in
// over real sockets; the consent is given over HTTP as a person would on the page.
#include "coro_test.h"
#include "log_capture.h"
#include "oauth_consent_browser.h"
#include "oauth_standin.h"

#include "core/app_settings.h"
#include "services/azure_auth_service.h"
#include "services/gcp_auth_service.h"
#include "services/oauth_clients.h"
#include "services/oauth_http.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

using namespace trelmane;
using services::AzureCredentials;
using services::AzureSignIn;
using services::CloudSignInError;
using services::GcpProject;
using services::GcpSignIn;
using tools::OAuthStandIn;
using Route = OAuthStandIn::Route;
using Fault = OAuthStandIn::Fault;

namespace {

// Builds a three-part dot-separated token: a fixed first part, the payload base64url-encoded with
// its trailing '=' left off, then the padding argument written right after the payload, then a
// fixed last part. Passing "==" lets a row check that a payload already padded is still read.
QString payloadToken(const QByteArray &payload, const char *padding = "")
{
  return QStringLiteral("eyJhbGciOiJSUzI1NiJ9.") +
         QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
         QString::fromLatin1(padding) + QStringLiteral(".c2ln");
}

QJsonObject subscription(const QString &id, const QString &name, const QString &tenant)
{
  return {{QStringLiteral("subscriptionId"), id},
          {QStringLiteral("displayName"), name},
          {QStringLiteral("tenantId"), tenant}};
}

// Splits the still-encoded query with the service's own form-field parser, so the test reads
// parameters exactly as the service does and in the order they were written, which the order check
// relies on.
QList<QPair<QString, QString>> query(const QUrl &url)
{
  return services::formFields(url.query(QUrl::FullyEncoded).toLatin1());
}

// Returns the value of the first field with that name, or an empty string when there is none, so
// an absent field and an empty one look the same here.
QString queryValue(const QUrl &url, const QString &name)
{
  for (const auto &[key, value] : query(url)) {
    if (key == name)
      return value;
  }
  return {};
}

} // namespace

class OAuthSignInTest : public QObject
{
  Q_OBJECT

private:
  // Made in init and dropped in cleanup, so request counts and faults set by one row never reach
  // the next.
  std::unique_ptr<OAuthStandIn> standIn;
  // Given to each sign-in; a test sets closes, allows and pick to choose how consent goes, and
  // reads back pickersShown and authorizationUrls afterwards.
  test::ConsentBrowser browser;

  // Counts code-for-token exchanges on both providers; a count of zero means the sign-in stopped
  // before any code was traded.
  int exchanges() const
  {
    return standIn->requestCount(Route::googleToken) + standIn->requestCount(Route::microsoftToken);
  }

private slots:
  void init()
  {
    // Test mode keeps anything written through QStandardPaths out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    standIn = std::make_unique<OAuthStandIn>();
    QVERIFY(standIn->listen());
    core::AppSettings &settings = core::appSettings();
    settings.googleAccountsBaseUrl = settings.googleOAuth2BaseUrl = standIn->url();
    settings.microsoftLoginAuthority = standIn->url();
    settings.azureResourceManagerUrl = settings.googleCloudResourceManagerUrl = standIn->url();
    // The stall rows expect the text "within 1.5 s", so changing this timeout means changing those
    // expected messages too.
    settings.signInRequestTimeout = std::chrono::milliseconds(1500);
    // A fresh browser clears the pick, the flags and the recorded pickers and addresses left by
    // the previous row.
    browser = test::ConsentBrowser();
  }
  void cleanup() { standIn.reset(); }

  // Rows for reading the tenant from an id token; the tenant is null unless the token has exactly
  // three parts, its payload decodes, and it holds a non-empty tid.
  void tenantIsReadFromTheIdTokenAsMicrosoftWritesIt_data()
  {
    QTest::addColumn<std::optional<QString>>("idToken");
    QTest::addColumn<std::optional<QString>>("tenant");
    const std::optional<QString> none;
    QTest::newRow("no token") << none << none;
    QTest::newRow("a tid") << std::optional(payloadToken(R"({"aud":"x","tid":"72f988bf-86f1"})"))
                           << std::optional<QString>("72f988bf-86f1");
    QTest::newRow("spaces around the colon")
        << std::optional(payloadToken(R"({"tid" :  "t-1"})")) << std::optional<QString>("t-1");
    QTest::newRow("no tid") << std::optional(payloadToken(R"({"aud":"x","oid":"o"})")) << none;
    QTest::newRow("empty tid") << std::optional(payloadToken(R"({"tid":""})")) << none;
    // Only two dot-separated parts, so the token is refused whatever its payload holds.
    QTest::newRow("two parts") << std::optional<QString>(QStringLiteral("eyJhbGciOiJSUzI1NiJ9.eyJ0aWQiOiJ0In0"))
                               << none;
    // A fourth part makes the token unreadable even though its payload carries a tid.
    QTest::newRow("four parts") << std::optional(payloadToken(R"({"tid":"t"})") + QStringLiteral(".more")) << none;
    // 13 bytes encode to 18 characters, two short of a multiple of 4: "==" is added; 14 bytes, "=".
    QTest::newRow("payload needing ==") << std::optional(payloadToken(R"({"tid":"abc"})"))
                                        << std::optional<QString>("abc");
    QTest::newRow("payload needing =") << std::optional(payloadToken(R"({"tid":"abcd"})"))
                                       << std::optional<QString>("abcd");
    QTest::newRow("payload padded already")
        << std::optional(payloadToken(R"({"tid":"abc"})", "==")) << std::optional<QString>("abc");
    // The expected a-b shows that a percent escape inside the payload is undone.
    QTest::newRow("percent escape in the value")
        << std::optional(payloadToken(R"({"tid":"a%2Db"})")) << std::optional<QString>("a-b");
    // An escape that is not two hex digits fails the whole read rather than leaving the value as
    // written.
    QTest::newRow("broken escape") << std::optional(payloadToken(R"({"tid":"a%zz"})")) << none;
    // A '%' followed by a single digit in another member still fails the whole read, so escapes
    // are checked across the whole payload, not only in tid.
    QTest::newRow("escape cut short") << std::optional(payloadToken(R"({"tid":"t","x":"%4"})")) << none;
    // One byte above 127 anywhere in the payload makes the tenant null, even though the tid itself
    // is plain.
    QTest::newRow("byte above 127") << std::optional(payloadToken("{\"tid\":\"t\",\"name\":\"J\xc3\xb6rg\"}")) << none;
    // '!' is outside the base64 alphabet, so the payload does not decode.
    QTest::newRow("not base64") << std::optional<QString>(QStringLiteral("a.!!!!.c")) << none;
    QTest::newRow("empty payload") << std::optional<QString>(QStringLiteral("a..c")) << none;
  }

  void tenantIsReadFromTheIdTokenAsMicrosoftWritesIt()
  {
    QFETCH(std::optional<QString>, idToken);
    QFETCH(std::optional<QString>, tenant);
    // A null optional goes straight through and must come back null.
    QCOMPARE(AzureSignIn::extractTenantFromIdToken(idToken), tenant);
  }

  void authorizationAddressesCarryPkceAndAFreshState()
  {
    const services::OAuthClient client = services::microsoftOAuthClient(core::appSettings());
    // Two sessions from the same client show that state and the code challenge are made per
    // session, not per client.
    const services::OAuthSession first(client), second(client);
    const QUrl url = first.authorizationUrl();
    QCOMPARE(url.path(), QStringLiteral("/common/oauth2/v2.0/authorize"));
    QStringList names;
    for (const auto &[name, value] : query(url))
      names << name;
    // The exact list fixes both which parameters are sent and their order; an added parameter
    // fails this check.
    QCOMPARE(names, QStringList({"client_id", "response_type", "redirect_uri", "scope", "response_mode", "state",
                                 "code_challenge", "code_challenge_method"}));
    QCOMPARE(queryValue(url, "scope"),
             standIn->url().toString() + QStringLiteral("/user_impersonation openid profile"));
    // In the encoded query a space is written as '+', so the scopes must be joined this way on the
    // wire.
    QVERIFY2(url.query(QUrl::FullyEncoded).contains("user_impersonation+openid+profile"), "a space is a +");
    QCOMPARE(queryValue(url, "redirect_uri"),
             QStringLiteral("https://127.0.0.1:%1/common/oauth2/nativeclient").arg(standIn->url().port()));
    QCOMPARE(queryValue(url, "code_challenge_method"), QStringLiteral("S256"));
    // S256 is the base64url form of a SHA-256 digest without padding: 32 bytes make 43 characters.
    QCOMPARE(queryValue(url, "code_challenge").size(), 43);
    QVERIFY(queryValue(url, "state").size() >= 32);
    QVERIFY(queryValue(url, "state") != queryValue(second.authorizationUrl(), "state"));
    QVERIFY(queryValue(url, "code_challenge") != queryValue(second.authorizationUrl(), "code_challenge"));
  }

  void googleAuthorizationAsksForTheCallersScopes()
  {
    const QUrl url =
        services::OAuthSession(services::googleOAuthClient(core::appSettings(), services::googleProfileScope))
            .authorizationUrl();
    QCOMPARE(url.path(), QStringLiteral("/o/oauth2/v2/auth"));
    QCOMPARE(queryValue(url, "scope"), QStringLiteral("email profile openid"));
    QCOMPARE(queryValue(url, "access_type"), QStringLiteral("offline"));
    QCOMPARE(queryValue(url, "prompt"), QStringLiteral("select_account"));
    QCOMPARE(queryValue(url, "redirect_uri"), QStringLiteral("http://127.0.0.1/oauth2callback"));
  }

  void aRedirectIsReadOnlyWhenItBelongsToTheSession_data()
  {
    QTest::addColumn<QString>("query"); // "STATE" stands for the session's own state
    QTest::addColumn<std::optional<QString>>("code");
    QTest::addColumn<QString>("failure");
    const std::optional<QString> none;
    QTest::newRow("code") << "code=abc&state=STATE" << std::optional<QString>("abc") << "";
    // A refusal carrying this session's state yields no code and no error, so declining reads the
    // same as closing the dialog.
    QTest::newRow("declined: as if closed")
        << "error=access_denied&error_description=The+user+said+no&state=STATE" << none << "";
    QTest::newRow("foreign state") << "code=abc&state=forged" << none << "did not belong to this sign-in";
    // A foreign state is checked before the error, so even a refusal from another session is
    // reported as not belonging.
    QTest::newRow("declined, foreign state")
        << "error=access_denied&state=forged" << none << "did not belong to this sign-in";
    QTest::newRow("no state") << "code=abc" << none << "did not belong to this sign-in";
    QTest::newRow("error") << "error=server_error&error_description=The+server+said+no&state=STATE" << none
                           << "The sign-in was not completed: The server said no";
    // Without error_description the message falls back to the error code itself.
    QTest::newRow("error alone") << "error=server_error&state=STATE" << none << "not completed: server_error";
    QTest::newRow("no code") << "state=STATE" << none << "without an authorization code";
  }

  void aRedirectIsReadOnlyWhenItBelongsToTheSession()
  {
    QFETCH(QString, query);
    QFETCH(std::optional<QString>, code);
    QFETCH(QString, failure);
    const services::OAuthSession session(services::microsoftOAuthClient(core::appSettings()));
    // The state is percent-encoded before it is put into the query, so that it reads back
    // unchanged.
    const QString state = QString::fromLatin1(QUrl::toPercentEncoding(queryValue(session.authorizationUrl(), "state")));
    QUrl redirect(session.client().redirectUri);
    // replace changes the fetched copy in place, so the query then holds the session's real state.
    redirect.setQuery(query.replace(QStringLiteral("STATE"), state));
    // An empty failure means the redirect must be read without throwing; the code may still be
    // null, as in the declined row.
    if (failure.isEmpty()) {
      QCOMPARE(session.codeFrom(redirect), code);
      return;
    }
    try {
      session.codeFrom(redirect);
      QFAIL("a redirect that is not this session's was read");
    } catch (const services::OAuthError &error) {
      QVERIFY2(QString::fromUtf8(error.what()).contains(failure), error.what());
    }
  }

  void azureSignInChoosesASubscription_data()
  {
    QTest::addColumn<int>("subscriptions");
    QTest::addColumn<QString>("tenant");
    QTest::addColumn<std::optional<int>>("pick");
    QTest::addColumn<bool>("pickerShown");
    QTest::addColumn<std::optional<AzureCredentials>>("expected");
    QTest::newRow("one: no picker") << 1 << "tenant-a" << std::optional<int>() << false
                                    << std::optional(AzureCredentials{"sub-1", "tenant-a"});
    QTest::newRow("several: the one picked")
        << 3 << "tenant-a" << std::optional(1) << true << std::optional(AzureCredentials{"sub-2", "tenant-a"});
    QTest::newRow("several: dismissed") << 2 << "tenant-a" << std::optional<int>() << true
                                        << std::optional<AzureCredentials>();
    QTest::newRow("no tid: the subscription's tenant")
        << 2 << "" << std::optional(0) << true << std::optional(AzureCredentials{"sub-1", "home-1"});
  }

  void azureSignInChoosesASubscription()
  {
    QFETCH(int, subscriptions);
    QFETCH(QString, tenant);
    QFETCH(std::optional<int>, pick);
    QFETCH(bool, pickerShown);
    QFETCH(std::optional<AzureCredentials>, expected);
    QJsonArray list;
    // Subscriptions are numbered from 1, so pick 1 in a row selects sub-2.
    for (int i = 1; i <= subscriptions; ++i)
      list.append(subscription(QStringLiteral("sub-%1").arg(i), QStringLiteral("Subscription %1").arg(i),
                               QStringLiteral("home-%1").arg(i)));
    standIn->setSubscriptions(list);
    standIn->setTenantId(tenant);
    browser.pick = pick;
    // Captures log output for the whole sign-in, for the check at the end.
    test::LogCapture log;

    AzureSignIn azure(browser);
    TRELMANE_AWAIT_OK(signedIn, azure.signIn());
    // The value is an optional credentials, null when the picker was dismissed.
    QCOMPARE(*signedIn.value, expected);
    // The picker appears only when more than one subscription is listed, and then it shows them
    // all.
    QCOMPARE(browser.pickersShown.size(), pickerShown ? 1 : 0);
    if (pickerShown)
      QCOMPARE(browser.pickersShown.first().size(), subscriptions);
    // The list is fetched exactly once, including when the picker is dismissed.
    QCOMPARE(standIn->requestCount(Route::subscriptions), 1);
    // Neither the code nor a token is ever printed.
    QVERIFY(!log.contains(u"code-") && !log.contains(u"standin-") && !log.contains(u"Bearer"));
  }

  void azureSignInFailsOrEndsWithoutSending_data()
  {
    QTest::addColumn<bool>("closes");
    // Route and fault are kept as ints in the data table and cast back in the test.
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<QString>("failure"); // empty: ends with none
    // Closing the dialog trades no code, so no exchange is counted.
    QTest::newRow("dialog closed") << true << int(Route::microsoftConsent) << int(Fault::none) << 0 << "";
    // Declining is the user's choice, as closing is: no failure to report.
    QTest::newRow("user denied") << false << int(Route::microsoftConsent) << int(Fault::refuse) << 0 << "";
    QTest::newRow("error for a code") << false << int(Route::microsoftConsent) << int(Fault::errorForCode) << 0
                                      << "could not be completed";
    QTest::newRow("forged state") << false << int(Route::microsoftConsent) << int(Fault::wrongState) << 0
                                  << "did not belong to this sign-in";
    // A refusal at the token step comes after one exchange; the message carries the status and the
    // OAuth error.
    QTest::newRow("token refused") << false << int(Route::microsoftToken) << int(Fault::refuse) << 1
                                   << "HTTP 400 (invalid_grant";
    // The message names the path that stalled and the timeout set in init.
    QTest::newRow("token stalls") << false << int(Route::microsoftToken) << int(Fault::stall) << 1
                                  << "/common/oauth2/v2.0/token did not answer within 1.5 s";
    QTest::newRow("token answers a page")
        << false << int(Route::microsoftToken) << int(Fault::notJson) << 1
        << "The token endpoint's answer could not be read: the answer was text/html, not JSON";
    QTest::newRow("list fails") << false << int(Route::subscriptions) << int(Fault::fail) << 1 << "HTTP 500";
    QTest::newRow("list refused") << false << int(Route::subscriptions) << int(Fault::refuse) << 1 << "HTTP 403";
    QTest::newRow("list answers a page") << false << int(Route::subscriptions) << int(Fault::notJson) << 1
                                         << "Failed to fetch subscriptions: the answer was text/html, not JSON";
    // An empty list is a failure here, unlike the Google Cloud project list, where no projects is
    // an empty result.
    QTest::newRow("no subscriptions") << false << int(Route::subscriptions) << int(Fault::empty) << 1
                                      << "No Azure subscriptions found";
  }

  void azureSignInFailsOrEndsWithoutSending()
  {
    QFETCH(bool, closes);
    QFETCH(int, route);
    QFETCH(int, fault);
    QFETCH(int, exchanges);
    QFETCH(QString, failure);
    // With two subscriptions a successful run would need the picker, and pick 0 would answer it,
    // yet every row here fails or ends before the picker is shown.
    standIn->setSubscriptions({subscription("sub-1", "One", "t"), subscription("sub-2", "Two", "t")});
    standIn->setFault(Route(route), Fault(fault));
    browser.closes = closes;
    browser.pick = 0;

    AzureSignIn azure(browser);
    // runTask reports whether the task finished, so a sign-in that never ends fails here instead
    // of blocking the test run.
    const auto outcome = test::runTask(azure.signIn());
    QVERIFY2(outcome.finished, "the sign-in hung");
    if (failure.isEmpty()) {
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      QVERIFY(!outcome.value->has_value());
    } else {
      const auto text = outcome.thrown<CloudSignInError>();
      QVERIFY2(text && text->contains(failure), qPrintable(outcome.describe()));
    }
    QCOMPARE(this->exchanges(), exchanges);
    QVERIFY(browser.pickersShown.isEmpty());
    // Without an exchange, the subscription list must not be requested either.
    if (exchanges == 0)
      QCOMPARE(standIn->requestCount(Route::subscriptions), 0);
  }

  void subscriptionElementsAreReadByTheirKeys()
  {
    // Missing keys become empty strings and an empty element is kept, but a subscriptionId that is
    // not a string throws rather than being read as empty.
    const auto read = AzureSignIn::parseSubscriptions(
        {200, R"({"value":[{"subscriptionId":"s","displayName":"D"},{}]})", "application/json"});
    QCOMPARE(read, (QList<services::AzureSubscription>{{"s", "D", ""}, {"", "", ""}}));
    // An object with no value member is read as an empty list.
    QVERIFY(AzureSignIn::parseSubscriptions({200, "{}", "application/json"}).isEmpty());
    QVERIFY_THROWS_EXCEPTION(CloudSignInError, AzureSignIn::parseSubscriptions(
                                                   {200, R"({"value":[{"subscriptionId":7}]})", "application/json"}));
  }

  // An answer that is not a JSON object is no list at all, let alone an empty one; the type it
  // came as is named only when it reads as a media type.
  void anAnswerThatIsNotAJsonObjectIsAFailure_data()
  {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a portal's page") << QByteArray("<!DOCTYPE html><html><body>Wi-Fi</body></html>")
                                     << QByteArray("text/html; charset=utf-8")
                                     << ": the answer was text/html, not JSON";
    QTest::newRow("no type") << QByteArray("Accept the terms") << QByteArray() << ": the answer was not JSON";
    // A content type that does not read as a media type is left out of the message.
    QTest::newRow("a type that is no type")
        << QByteArray("<b>x</b>") << QByteArray("<b>bold</b>") << ": the answer was not JSON";
    // An empty body still names its declared type.
    QTest::newRow("empty") << QByteArray() << QByteArray("text/plain") << ": the answer was text/plain, not JSON";
    QTest::newRow("a JSON list") << QByteArray("[]") << QByteArray("application/json")
                                 << ": the answer was not a JSON object";
    QTest::newRow("JSON null") << QByteArray("null") << QByteArray("application/json")
                               << ": the answer was not a JSON object";
  }

  void anAnswerThatIsNotAJsonObjectIsAFailure()
  {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, failure);
    const services::OAuthHttpReply reply{200, body, contentType};
    // Returns the error text, or a marker when nothing was thrown, so a failed comparison shows
    // which parser accepted the answer.
    const auto failureOf = [](auto read) {
      try {
        read();
      } catch (const CloudSignInError &error) {
        return QString::fromUtf8(error.what());
      }
      return QStringLiteral("(read as a list)");
    };
    // Both parsers end their message with the same suffix, each after its own prefix.
    QCOMPARE(failureOf([&] { AzureSignIn::parseSubscriptions(reply); }),
             QStringLiteral("Failed to fetch subscriptions") + failure);
    QCOMPARE(failureOf([&] { GcpSignIn::parseProjects(reply); }),
             QStringLiteral("The project list could not be read") + failure);
  }

  void googleCloudListsTheActiveProjects_data()
  {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QJsonArray>("projects");
    QTest::addColumn<QList<GcpProject>>("expected");
    QTest::addColumn<QString>("failure");
    // The second project has no name, so it is read with an empty one.
    const QJsonArray two{QJsonObject{{"projectId", "p-1"}, {"name", "One"}}, QJsonObject{{"projectId", "p-2"}}};
    QTest::newRow("projects") << int(Fault::none) << two << QList<GcpProject>{{"p-1", "One"}, {"p-2", ""}} << "";
    // An answer with no projects member is an empty list, not a failure.
    QTest::newRow("none: no projects member") << int(Fault::empty) << two << QList<GcpProject>{} << "";
    QTest::newRow("list refused") << int(Fault::refuse) << two << QList<GcpProject>{} << "HTTP 403";
    QTest::newRow("list fails") << int(Fault::fail) << two << QList<GcpProject>{} << "HTTP 500";
    // Here the timeout applies to the project list, after the token was already obtained.
    QTest::newRow("list stalls") << int(Fault::stall) << two << QList<GcpProject>{}
                                 << "/v1/projects did not answer within 1.5 s";
    QTest::newRow("list answers a page") << int(Fault::notJson) << two << QList<GcpProject>{}
                                         << "The project list could not be read: the answer was text/html, not JSON";
  }

  void googleCloudListsTheActiveProjects()
  {
    QFETCH(int, fault);
    QFETCH(QJsonArray, projects);
    QFETCH(QList<GcpProject>, expected);
    QFETCH(QString, failure);
    standIn->setProjects(projects);
    standIn->setFault(Route::projects, Fault(fault));
    // Google Cloud sign-in goes through the same browser, so its authorization address is recorded
    // for the scope check below.
    GcpSignIn gcp(browser);
    const auto outcome = test::runTask(gcp.signInAndGetProjects());
    QVERIFY2(outcome.finished, "the sign-in hung");
    if (failure.isEmpty()) {
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      QCOMPARE(*outcome.value, expected);
    } else {
      const auto text = outcome.thrown<CloudSignInError>();
      QVERIFY2(text && text->contains(failure), qPrintable(outcome.describe()));
    }
    // The read-only Cloud Platform scope was asked for, and the token served the one list.
    QCOMPARE(queryValue(browser.authorizationUrls.value(0), "scope"),
             QStringLiteral("email https://www.googleapis.com/auth/cloud-platform.read-only"));
    // The list is asked for exactly once in every row, including those that fail or stall, so a
    // failure is never retried.
    QCOMPARE(standIn->requestCount(Route::projects), 1);
  }

  void googleCloudCancelledSendsNothing_data()
  {
    QTest::addColumn<bool>("closes");
    // Closing the dialog and declining on the page both end in the same "Sign in cancelled"
    // failure, unlike Azure, where both end with no result.
    QTest::newRow("dialog closed") << true;
    QTest::newRow("declined on the page") << false;
  }

  void googleCloudCancelledSendsNothing()
  {
    QFETCH(bool, closes);
    browser.closes = closes;
    // With allows false the browser declines on the page when it does not close the dialog.
    browser.allows = false;
    GcpSignIn gcp(browser);
    TRELMANE_AWAIT_THROWS(outcome, CloudSignInError, gcp.signInAndGetProjects());
    QCOMPARE(*outcomeMessage, QStringLiteral("Sign in cancelled"));
    // A cancelled sign-in trades no code and asks for no project list.
    QCOMPARE(exchanges(), 0);
    QCOMPARE(standIn->requestCount(Route::projects), 0);
  }
};

// Runs the tests without a GUI application, since only sockets and an event loop are needed.
QTEST_GUILESS_MAIN(OAuthSignInTest)
#include "oauth_sign_in_test.moc"
