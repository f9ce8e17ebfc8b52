// The web page surface in a real window, offscreen, against pages of a loopback server:
// QtWebEngine is loaded on demand (the test does not link it, and maps none of it before), the
// token travels in the fragment only, a navigation to an intercepted prefix is never requested,
// failures read as a sentence with the engine's code apart and no error page of the engine's,
// a gateway's page written for current browsers runs, its errors reach the log without the
// address's query or fragment, and the off-the-record profile leaves nothing on disk.
#include <trelmane/platform/plugins.h>

#include "fake_gateway.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "web_engine_test.h"
#include "web_support.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls in the statically linked web QML plugin, so WebPage.qml and its types load from the
// resources without a plugin library being found at run time.
Q_IMPORT_QML_PLUGIN(Trelmane_WebPlugin)

using trelmane::gateway::FakeGateway;
using trelmane::tools::HttpRequest;
using trelmane::tools::HttpResponse;
using trelmane::tools::LoopbackHttpServer;

namespace {

// Copies the fragment into the title, keeps it in session storage and drops it from the address,
// as the gateway's own page does; it also leaves a cookie and local storage behind.
const QByteArray tokenPage = R"(<!doctype html><html><head><script>
  console.log('opened at ' + location.href);
  sessionStorage.setItem('token', location.hash);
  localStorage.setItem('seen', '1');
  document.cookie = 'visited=1; max-age=86400';
  document.title = 'hash=' + location.hash + ' search=' + location.search;
  history.replaceState(null, '', location.pathname);
</script></head><body style="background:#22aa66">gateway</body></html>)";

// Sends the page straight to /callback with a query, which lets the interception test check the
// address the page reports and check that the server never sees it.
const QByteArray redirectPage = R"(<!doctype html><html><head><script>
  location.href = '/callback?code=xyz';
</script></head><body></body></html>)";

// Fails with its own address, token and all, in the error's text.
const QByteArray brokenPage = R"(<!doctype html><html><head><script>
  document.title = 'broken';
  throw new TypeError('page broke at ' + location.href);
</script></head><body></body></html>)";

// An identity provider's own explanation, with an error status.
const QByteArray deniedPage = R"(<!doctype html><html><head><title>Access blocked</title></head>
<body>This browser or app may not be secure.</body></html>)";

// One link over the whole page, to a scheme of a program on the desktop; a click names itself in
// the title first.
const QByteArray otherSchemePage = R"(<!doctype html><html><head><title>ready</title></head>
<body style="margin:0"><a id="link" href="trelmane-probe:hello" onclick="document.title = 'clicked'"
style="display:block;width:100vw;height:100vh">open the desktop's program</a></body></html>)";

// Stands for the desktop's handler of one scheme.
class SchemeHandler : public QObject
{
  Q_OBJECT
public:
  // Every address handed to open, in order; empty means the desktop's handler was never reached.
  QList<QUrl> opened;
public slots:
  // Named "open" because QDesktopServices calls the handler's slot by the name given to
  // setUrlHandler.
  void open(const QUrl &url) { opened.append(url); }
};

// Shared by the table of messages and the test of live loads, so a refused port and a dropped
// connection must read the same in both.
const QString refusedText =
    QStringLiteral("The server refused the connection. It may not be running yet: try again in a moment.");
const QString droppedText = QStringLiteral("The connection to the server was lost before the page arrived. Try again.");

} // namespace

// Tests share one loopback server for the whole run, but each opens its own window through show,
// which drops the previous window and the requests recorded for it.
class GatewayWebPageTest : public QObject
{
  Q_OBJECT

public:
  // Before the application object: QtWebEngine can be loaded late only with shared contexts.
  static void initMain() { trelmane::test::prepareHeadlessWebEngine(); }

private slots:
  void initTestCase();
  // First: nothing before it may have opened a page.
  void qtWebEngineIsMappedOnlyOnceAPageOpens();
  void theTokenStaysInTheFragment();
  void anInterceptedNavigationIsNotLoaded();
  void aFailureReadsAsASentenceWithTheCodeApart_data();
  void aFailureReadsAsASentenceWithTheCodeApart();
  void aFailedLoadCarriesItsText_data();
  void aFailedLoadCarriesItsText();
  void aServerErrorPageIsAFailureUnlessShownAsItCame_data();
  void aServerErrorPageIsAFailureUnlessShownAsItCame();
  void aRetryAfterAFailureLoadsThePage();
  void aGatewayPageForCurrentBrowsersRuns();
  void aPageErrorReachesTheLogWithoutQueryOrFragment();
  void addressesInALogLineLoseQueryAndFragment_data();
  void addressesInALogLineLoseQueryAndFragment();
  void nothingIsKeptOnDisk();
  void aLinkToAnotherSchemeReachesNoDesktopProgram();

private:
  // With the defaults, nothing is intercepted, no polyfills are injected, and a page that arrives
  // with an error status counts as a failure.
  QObject *show(const QUrl &url, const QStringList &interceptPrefixes = {}, bool polyfills = false,
                bool serverErrorPages = false);
  // The surface the page's loader made, once it has.
  static QQuickItem *surfaceOf(QObject *page);
  QUrl address(const char *pathAndFragment) const
  {
    return m_server->url().resolved(QUrl(QString::fromLatin1(pathAndFragment)));
  }

  // Lives from initTestCase to the end of the run and serves every test that uses address.
  std::unique_ptr<LoopbackHttpServer> m_server;
  // Every request the server received since the last show, in arrival order; the server's handler
  // appends to it.
  QList<HttpRequest> m_requests;
  // Owns the current window; replacing or resetting it destroys the page that was in it.
  std::unique_ptr<QQuickView> m_view;
};

void GatewayWebPageTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
  // Turns on debug output for the trelmane.web category, the category the log lines checked below
  // begin with.
  QLoggingCategory::setFilterRules(QStringLiteral("trelmane.web.debug=true"));
  // Only registers the plugin; the first test relies on this loading none of QtWebEngine's
  // libraries.
  trelmane::platform::registerWebViewPlugin(TrelmaneGetStandalonePluginRegistrar(trelmane::platform::kWebViewPlugin));
  // Records every request, then picks a body by path; any other path, /gateway included, gets the
  // token page.
  m_server = std::make_unique<LoopbackHttpServer>([this](HttpRequest request) -> QCoro::Task<HttpResponse> {
    m_requests.append(request);
    HttpResponse response;
    response.contentType = "text/html";
    response.body = request.path == "/redirect"       ? redirectPage
                    : request.path == "/broken"       ? brokenPage
                    : request.path == "/other-scheme" ? otherSchemePage
                                                      : tokenPage;
    // /denied overrides the chosen body with the denied page and a 403 status, after the ternary
    // above has run.
    if (request.path == "/denied") {
      response.status = 403;
      response.body = deniedPage;
    }
    co_return response;
  });
  // A failed QVERIFY in initTestCase stops the whole run, since no test could reach the server.
  QVERIFY(m_server->listen());
}

QObject *GatewayWebPageTest::show(const QUrl &url, const QStringList &interceptPrefixes, bool polyfills,
                                  bool serverErrorPages)
{
  // Cleared first so each test sees only the requests of the page it opened.
  m_requests.clear();
  // Assigning the new view destroys the previous one and its page before the new page loads.
  m_view = std::make_unique<QQuickView>();
  // The root fills the whole 800 by 600 view, which the link test relies on when it clicks the
  // view's middle.
  m_view->setResizeMode(QQuickView::SizeRootObjectToView);
  m_view->resize(800, 600);
  m_view->setSource(QUrl(QStringLiteral("qrc:/Trelmane/Web/WebPage.qml")));
  // On a QML load error the errors are printed and null is returned; each caller checks the page
  // with QVERIFY.
  if (m_view->status() != QQuickView::Ready) {
    qWarning() << m_view->errors();
    return nullptr;
  }
  QObject *page = m_view->rootObject();
  // QVariant(QStringList).toList() gives a QVariantList, the form a QML list property takes.
  page->setProperty("interceptPrefixes", QVariant(interceptPrefixes).toList());
  page->setProperty("polyfills", polyfills);
  page->setProperty("serverErrorPages", serverErrorPages);
  // The address is set last, so the interception, polyfill and error-page options are already in
  // place when it is assigned.
  page->setProperty("url", url);
  m_view->show();
  return page;
}

// Returns the first direct child that is a QQuickItem and has a valid "item" property, or null
// while there is none; callers check visibility on the loader itself, not on the item it holds.
QQuickItem *GatewayWebPageTest::surfaceOf(QObject *page)
{
  for (QObject *child : page->children()) {
    if (auto *loader = qobject_cast<QQuickItem *>(child); loader && loader->property("item").isValid())
      return loader;
  }
  return nullptr;
}

// The web view's plugin is registered, yet until a page opens the process has not loaded any of
// QtWebEngine's libraries; the check does see them once one has.
void GatewayWebPageTest::qtWebEngineIsMappedOnlyOnceAPageOpens()
{
  // Reads /proc/self/maps, which only Linux provides; if the file cannot be opened this returns
  // false, so the second check fails rather than passing wrongly.
  const auto mapped = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
  };
  // Must run before any other test opens a page, because the libraries stay mapped once they have
  // been loaded.
  QVERIFY(!mapped());
  QObject *page = show(address("/gateway"));
  QVERIFY(page);
  QSignalSpy loaded(page, SIGNAL(pageLoaded()));
  // The generous timeout covers the engine's first start-up in this process.
  QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 1, 30000);
  QVERIFY(mapped());
  // The page's icon is asked for after it loaded: let that land here, not in the next test.
  (void)QTest::qWaitFor([this] { return m_requests.size() > 1; }, 5000);
  m_view.reset();
}

void GatewayWebPageTest::theTokenStaysInTheFragment()
{
  // Captures all log output while the page loads, so the token's absence from every line can be
  // checked.
  trelmane::test::LogCapture log;
  QObject *page = show(address("/gateway#token=s3cret"));
  QVERIFY(page);
  // Right after show the page must already be loading with no progress; if not, the failure
  // message prints the page's error text.
  QVERIFY2(page->property("loading").toBool(), qPrintable(page->property("errorText").toString()));
  QCOMPARE(page->property("progress").toReal(), 0.0);
  QSignalSpy loaded(page, SIGNAL(pageLoaded()));
  QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 1, 30000);
  // The title must show the token in the hash and an empty search, so the page's script received
  // the token through the fragment alone.
  QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("hash=#token=s3cret search="), 10000);
  QVERIFY(!page->property("loading").toBool());
  QCOMPARE(page->property("progress").toReal(), 1.0);

  // The first request's path is only /gateway, because browsers never send the fragment to the
  // server.
  QCOMPARE(m_requests.first().path, QByteArray("/gateway"));
  QVERIFY2(!log.contains(u"s3cret"), qPrintable(log.matching(u"s3cret").join(u'\n')));
  // Checks every request, the page's and any later ones such as its icon: none may carry a query,
  // or the token in any header.
  for (const HttpRequest &request : std::as_const(m_requests)) {
    QVERIFY2(request.query.isEmpty(), request.query.constData());
    for (const QByteArray &value : request.headers)
      QVERIFY2(!value.contains("s3cret"), value.constData());
  }
}

void GatewayWebPageTest::anInterceptedNavigationIsNotLoaded()
{
  // The callback address is the intercept prefix; the redirect page goes to it with ?code=xyz
  // appended.
  const QString callback = address("/callback").toString();
  QObject *page = show(address("/redirect"), {callback});
  QVERIFY(page);
  QSignalSpy intercepted(page, SIGNAL(intercepted(QUrl)));
  QSignalSpy failed(page, SIGNAL(loadFailed(QString, QString)));
  QTRY_VERIFY_WITH_TIMEOUT(intercepted.count() == 1, 30000);
  // The signal carries the full address, query included, even though only its prefix was listed.
  QCOMPARE(intercepted.first().first().toUrl().toString(), callback + QStringLiteral("?code=xyz"));
  // Waits so that a late load or failure of the intercepted address would have time to show up.
  QTest::qWait(300);
  QCOMPARE(failed.count(), 0);
  // Whether or not the interception fired, the server must never have been asked for /callback.
  for (const HttpRequest &request : std::as_const(m_requests))
    QVERIFY2(request.path != "/callback", request.query.constData());
}

// Each row gives a domain, a code, the engine's text, and the expected message and detail. Codes
// of one kind map to one sentence across domains; for example -105, -137 and -802 all read as
// notFound. The detail is the engine's text when it has one, "HTTP <code>" for the HTTP status
// domain, and "Error <code>" otherwise.
void GatewayWebPageTest::aFailureReadsAsASentenceWithTheCodeApart_data()
{
  // The engine's domains, in its own numbering.
  enum Domain { Internal = 1, Connection, Certificate, Http, Ftp, Dns, HttpStatus };
  QTest::addColumn<int>("domain");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("errorString");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("detail");

  const QString timedOut =
      QStringLiteral("The server took too long to answer. Check your internet connection and try again.");
  const QString notFound = QStringLiteral("The server's address could not be found. Check your internet "
                                          "connection; a new address can take a few minutes to work.");
  const QString certificate =
      QStringLiteral("The server's security certificate is not valid, so the page was not opened.");
  const QString secure = QStringLiteral("A secure connection to the server could not be made.");
  const QString unreachable =
      QStringLiteral("The server could not be reached. Check your internet connection and try again.");
  const QString other = QStringLiteral("The page could not be loaded.");

  QTest::newRow("refused") << int(Connection) << -102 << "net::ERR_CONNECTION_REFUSED" << refusedText
                           << "net::ERR_CONNECTION_REFUSED";
  QTest::newRow("connection timed out") << int(Connection) << -118 << "net::ERR_CONNECTION_TIMED_OUT" << timedOut
                                        << "net::ERR_CONNECTION_TIMED_OUT";
  QTest::newRow("timed out") << int(Internal) << -7 << "net::ERR_TIMED_OUT" << timedOut << "net::ERR_TIMED_OUT";
  QTest::newRow("name not resolved") << int(Connection) << -105 << "net::ERR_NAME_NOT_RESOLVED" << notFound
                                     << "net::ERR_NAME_NOT_RESOLVED";
  QTest::newRow("resolver failed") << int(Connection) << -137 << "net::ERR_NAME_RESOLUTION_FAILED" << notFound
                                   << "net::ERR_NAME_RESOLUTION_FAILED";
  QTest::newRow("dns server failed") << int(Dns) << -802 << "net::ERR_DNS_SERVER_FAILED" << notFound
                                     << "net::ERR_DNS_SERVER_FAILED";
  QTest::newRow("offline") << int(Connection) << -106 << "net::ERR_INTERNET_DISCONNECTED"
                           << "This computer is not connected to the internet."
                           << "net::ERR_INTERNET_DISCONNECTED";
  QTest::newRow("unreachable") << int(Connection) << -109 << "net::ERR_ADDRESS_UNREACHABLE" << unreachable
                               << "net::ERR_ADDRESS_UNREACHABLE";
  QTest::newRow("authority invalid") << int(Certificate) << -202 << "net::ERR_CERT_AUTHORITY_INVALID" << certificate
                                     << "net::ERR_CERT_AUTHORITY_INVALID";
  QTest::newRow("name mismatch") << int(Certificate) << -200 << "net::ERR_CERT_COMMON_NAME_INVALID" << certificate
                                 << "net::ERR_CERT_COMMON_NAME_INVALID";
  QTest::newRow("expired") << int(Certificate) << -201 << "net::ERR_CERT_DATE_INVALID" << certificate
                           << "net::ERR_CERT_DATE_INVALID";
  QTest::newRow("tls to a plain port") << int(Connection) << -107 << "net::ERR_SSL_PROTOCOL_ERROR" << secure
                                       << "net::ERR_SSL_PROTOCOL_ERROR";
  QTest::newRow("cipher mismatch") << int(Connection) << -113 << "net::ERR_SSL_VERSION_OR_CIPHER_MISMATCH" << secure
                                   << "net::ERR_SSL_VERSION_OR_CIPHER_MISMATCH";
  QTest::newRow("empty response") << int(Http) << -324 << "net::ERR_EMPTY_RESPONSE" << droppedText
                                  << "net::ERR_EMPTY_RESPONSE";
  QTest::newRow("reset") << int(Connection) << -101 << "net::ERR_CONNECTION_RESET" << droppedText
                         << "net::ERR_CONNECTION_RESET";
  QTest::newRow("closed") << int(Connection) << -100 << "net::ERR_CONNECTION_CLOSED" << droppedText
                          << "net::ERR_CONNECTION_CLOSED";
  QTest::newRow("redirect loop") << int(Http) << -310 << "net::ERR_TOO_MANY_REDIRECTS"
                                 << "The page keeps redirecting to itself and could not be opened."
                                 << "net::ERR_TOO_MANY_REDIRECTS";
  QTest::newRow("a port closed to web pages")
      << int(Http) << -312 << "net::ERR_UNSAFE_PORT"
      << "The address uses a port that web pages are not allowed to open, so the page was not loaded."
      << "net::ERR_UNSAFE_PORT";
  // Here the code is the HTTP status itself, with no text from the engine, so the detail becomes
  // "HTTP 502".
  QTest::newRow("http status") << int(HttpStatus) << 502 << ""
                               << "The server answered with an error instead of the page."
                               << "HTTP 502";
  QTest::newRow("anything else") << int(Internal) << -2 << "net::ERR_FAILED" << other << "net::ERR_FAILED";
  // With no text and no dedicated sentence, the fallbacks give the generic message and "Error
  // -601".
  QTest::newRow("no text of its own") << int(Ftp) << -601 << "" << other << "Error -601";
}

void GatewayWebPageTest::aFailureReadsAsASentenceWithTheCodeApart()
{
  QFETCH(int, domain);
  QFETCH(int, code);
  QFETCH(QString, errorString);
  QFETCH(QString, message);
  QFETCH(QString, detail);
  // Both functions are static and are checked here directly, with no page opened.
  QCOMPARE(trelmane::web::WebSupport::failureMessage(domain, code), message);
  QCOMPARE(trelmane::web::WebSupport::failureDetail(domain, code, errorString), detail);
}

void GatewayWebPageTest::aFailedLoadCarriesItsText_data()
{
  // True loads a port that was closed after listening; false loads the fake gateway, which drops
  // its first page request.
  QTest::addColumn<bool>("refused");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("detail");
  QTest::newRow("a closed port") << true << refusedText << "net::ERR_CONNECTION_REFUSED";
  QTest::newRow("a dropped connection") << false << droppedText << "net::ERR_EMPTY_RESPONSE";
}

// The sentence, the engine's code apart, and the page hidden with nothing of the engine's in it.
void GatewayWebPageTest::aFailedLoadCarriesItsText()
{
  QFETCH(bool, refused);
  QFETCH(QString, message);
  QFETCH(QString, detail);
  // A port nobody listens on any more, or the gateway stand-in dropping the connection.
  LoopbackHttpServer closed([](HttpRequest) -> QCoro::Task<HttpResponse> { co_return HttpResponse{}; });
  FakeGateway gateway;
  // One queued drop: the gateway cuts the connection on the first page request instead of
  // answering it.
  gateway.queuePageAnswer({FakeGateway::PageAnswer::Kind::Drop, {}});
  QVERIFY(closed.listen() && gateway.listen());
  closed.close();
  const QString base = refused ? closed.url().toString() : gateway.httpUrl();
  // The token in the fragment must not change how the failure reads.
  QObject *page = show(QUrl(base + QStringLiteral("#token=s3cret")));
  QVERIFY(page);
  QSignalSpy failed(page, SIGNAL(loadFailed(QString, QString)));
  // Exactly one failure signal must arrive, with the sentence first and the engine's code second.
  QTRY_VERIFY_WITH_TIMEOUT(failed.count() == 1, 30000);
  QCOMPARE(failed.first().at(0).toString(), message);
  QCOMPARE(failed.first().at(1).toString(), detail);
  QCOMPARE(page->property("errorText").toString(), message);
  QCOMPARE(page->property("errorDetail").toString(), detail);
  QVERIFY(page->property("failed").toBool());
  QVERIFY(!page->property("loading").toBool());
  QVERIFY(!page->property("loaded").toBool());
  // The surface exists but stays hidden, so no failed content is ever shown.
  QQuickItem *surface = surfaceOf(page);
  QVERIFY(surface);
  QVERIFY(!surface->isVisible());
  // The engine's error page would have been loaded, with its own title.
  QTest::qWait(500);
  QCOMPARE(page->property("title").toString(), QString());
}

void GatewayWebPageTest::aServerErrorPageIsAFailureUnlessShownAsItCame_data()
{
  QTest::addColumn<bool>("serverErrorPages");
  QTest::newRow("a failure") << false;
  QTest::newRow("shown as it came") << true;
}

void GatewayWebPageTest::aServerErrorPageIsAFailureUnlessShownAsItCame()
{
  QFETCH(bool, serverErrorPages);
  // /denied arrives as a 403, and serverErrorPages decides whether that counts as a failure or as
  // a page.
  QObject *page = show(address("/denied"), {}, false, serverErrorPages);
  QVERIFY(page);
  QSignalSpy failed(page, SIGNAL(loadFailed(QString, QString)));
  QSignalSpy loaded(page, SIGNAL(pageLoaded()));
  // Exactly one of the two signals fires, whichever way the page is handled.
  QTRY_VERIFY_WITH_TIMEOUT(failed.count() + loaded.count() == 1, 30000);
  QCOMPARE(page->property("failed").toBool(), !serverErrorPages);
  QCOMPARE(page->property("loaded").toBool(), serverErrorPages);
  // The surface must already exist here; surfaceOf returning null would crash the check instead of
  // failing it.
  QCOMPARE(surfaceOf(page)->isVisible(), serverErrorPages);
  if (serverErrorPages) {
    // Shown as it came, the identity provider's own title comes through.
    QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("Access blocked"), 10000);
  } else {
    QCOMPARE(page->property("errorText").toString(),
             QStringLiteral("The server answered with an error instead of the page."));
    QCOMPARE(page->property("errorDetail").toString(), QStringLiteral("HTTP 403"));
  }
}

void GatewayWebPageTest::aRetryAfterAFailureLoadsThePage()
{
  // With one drop queued, the first load fails and the next one is answered with the gateway's
  // page.
  FakeGateway gateway;
  gateway.queuePageAnswer({FakeGateway::PageAnswer::Kind::Drop, {}});
  QVERIFY(gateway.listen());
  QObject *page = show(QUrl(gateway.httpUrl() + QStringLiteral("#token=s3cret")), {}, true);
  QVERIFY(page);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("failed").toBool(), 30000);
  // The failed flag and the surface's visibility are checked right after reload returns, before
  // any waiting, so reload must reset them at once.
  QVERIFY(QMetaObject::invokeMethod(page, "reload"));
  QVERIFY(!page->property("failed").toBool());
  QVERIFY(surfaceOf(page)->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(page->property("loaded").toBool(), 30000);
  // Two page requests: the dropped one and the retry.
  QCOMPARE(gateway.pageLoadCount(), 2);
  QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("OpenClaw Gateway - connected"), 10000);
}

// The stand-in's page orders its sessions with ECMAScript 2023's array methods, which this
// engine's Chromium lacks: with the polyfills they run and the page connects.
void GatewayWebPageTest::aGatewayPageForCurrentBrowsersRuns()
{
  // The log is captured so that any [WebPage] line, which would mean a page error, fails the test.
  trelmane::test::LogCapture log;
  FakeGateway gateway;
  QVERIFY(gateway.listen());
  QObject *page = show(QUrl(gateway.httpUrl() + QStringLiteral("#token=s3cret")), {}, true);
  QVERIFY(page);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("loaded").toBool(), 30000);
  // Waits for the title to take the gateway's form first, then requires the connected state
  // exactly.
  QTRY_VERIFY_WITH_TIMEOUT(page->property("title").toString().startsWith(QStringLiteral("OpenClaw Gateway - ")), 10000);
  QCOMPARE(page->property("title").toString(), QStringLiteral("OpenClaw Gateway - connected"));
  QVERIFY2(log.matching(u"[WebPage]").isEmpty(), qPrintable(log.matching(u"[WebPage]").join(u'\n')));
}

void GatewayWebPageTest::aPageErrorReachesTheLogWithoutQueryOrFragment()
{
  trelmane::test::LogCapture log;
  // The address carries both a query and a token in its fragment, and the thrown error's text
  // contains the whole address.
  QObject *page = show(address("/broken?lang=de#token=s3cret"));
  QVERIFY(page);
  QTRY_VERIFY_WITH_TIMEOUT(log.contains(u"page broke at"), 30000);
  const QStringList lines = log.matching(u"page broke at");
  // Exactly one matching line: the error is logged once.
  QCOMPARE(lines.size(), 1);
  const QString line = lines.first();
  QVERIFY2(line.startsWith(QStringLiteral("trelmane.web: [WebPage] Uncaught TypeError: page broke at ")),
           qPrintable(line));
  // The logged address keeps its scheme, host, port and path, while the query and fragment are
  // removed and no '#' or '?' remains.
  QVERIFY2(line.contains(address("/broken").toString()), qPrintable(line));
  QVERIFY2(!line.contains(u"s3cret") && !line.contains(u"lang=de") && !line.contains(u'#') && !line.contains(u'?'),
           qPrintable(line));
  // Its other messages are not logged: the token page writes its whole address there.
  QVERIFY(!log.contains(u"opened at"));
}

// Rows pair a log text with what must be logged. Query, fragment and user information are cut from
// each address while the surrounding text stays; a closing quote ends an address, a trailing
// period inside a fragment goes with it, and an address with a malformed host is still cut.
void GatewayWebPageTest::addressesInALogLineLoseQueryAndFragment_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("logged");
  QTest::newRow("a fragment") << "at http://127.0.0.1:8080/#token=abc"
                              << "at http://127.0.0.1:8080/";
  QTest::newRow("a query in quotes") << "WebSocket connection to 'wss://claw.example.com/ws?token=abc' failed"
                                     << "WebSocket connection to 'wss://claw.example.com/ws' failed";
  QTest::newRow("user and password") << "GET https://ada:pw@claw.example.com/app.js?v=2 404"
                                     << "GET https://claw.example.com/app.js 404";
  QTest::newRow("two addresses") << "http://a.example.com/x?t=1 then https://b.example.com/#t=2."
                                 << "http://a.example.com/x then https://b.example.com/";
  QTest::newRow("no address") << "x.toSorted is not a function"
                              << "x.toSorted is not a function";
  QTest::newRow("not an address a parser takes") << "see http://exa%zz/?token=abc"
                                                 << "see http://exa%zz/";
}

void GatewayWebPageTest::addressesInALogLineLoseQueryAndFragment()
{
  QFETCH(QString, text);
  QFETCH(QString, logged);
  // Tested directly on the static function, with no page opened.
  QCOMPARE(trelmane::web::WebSupport::withoutAddressSecrets(text), logged);
}

void GatewayWebPageTest::nothingIsKeptOnDisk()
{
  QObject *page = show(address("/gateway#token=s3cret"));
  QVERIFY(page);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("loaded").toBool(), 30000);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("title").toString().startsWith(QStringLiteral("hash=")), 10000);
  // Destroying the view ends the page; the pause lets any late writes to disk happen before the
  // scan.
  m_view.reset();
  QTest::qWait(500);
  // Qt's own QML and shader caches may be there; nothing of the web engine's.
  QStringList kept;
  // Hidden entries are included; paths naming WebEngine, Cookies or Local Storage count as kept,
  // since the token page set a cookie and local storage.
  for (QDirIterator it(trelmane::test::webEngineScratchPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    if (path.contains(QStringLiteral("WebEngine"), Qt::CaseInsensitive) || path.contains(QStringLiteral("Cookies")) ||
        path.contains(QStringLiteral("Local Storage")))
      kept << path;
  }
  // With test mode on, this is the test location of the app's data, checked too in case the engine
  // stored anything there.
  const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (QDir(home).exists())
    for (QDirIterator it(home, QDirIterator::Subdirectories); it.hasNext();)
      if (const QString path = it.next(); path.contains(QStringLiteral("WebEngine")))
        kept << path;
  QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
}

// A page's link to a scheme other than the web's (mailto:, a custom program's) is not handed to the
// desktop, even on the user's click, and the page stays as it was.
void GatewayWebPageTest::aLinkToAnotherSchemeReachesNoDesktopProgram()
{
  SchemeHandler handler;
  QDesktopServices::setUrlHandler(QStringLiteral("trelmane-probe"), &handler, "open");
  // The guard unregisters the handler on every exit, including the early return of a failed
  // QVERIFY.
  const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("trelmane-probe")); });
  QObject *page = show(address("/other-scheme"));
  QVERIFY(page);
  QSignalSpy failed(page, SIGNAL(loadFailed(QString, QString)));
  // The title "ready" shows the page has loaded before any click is sent.
  QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("ready"), 30000);
  QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
  // The link covers the whole viewport, so the view's middle is always on it.
  const QPoint middle(m_view->width() / 2, m_view->height() / 2);
  // The first click may land before the page takes input; click until the page saw one.
  QTRY_VERIFY_WITH_TIMEOUT(
      (QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, middle), page->property("title") == "clicked"), 30000);
  // Gives a handler call that might arrive late time to land before the checks.
  QTest::qWait(500);
  QVERIFY2(handler.opened.isEmpty(), qPrintable(handler.opened.value(0).toString()));
  // The page must neither fail nor show an error, and its title stays the one its own onclick set.
  QCOMPARE(failed.count(), 0);
  QVERIFY(page->property("errorText").toString().isEmpty());
  QCOMPARE(page->property("title").toString(), QStringLiteral("clicked"));
}

// QTEST_MAIN calls initMain before it creates the application object, as the web engine's
// preparation needs.
QTEST_MAIN(GatewayWebPageTest)
#include "gateway_web_page_test.moc"
