// The web page surface in a real window, offscreen, against pages of a loopback server:
// QtWebEngine is loaded on demand (the test does not link it, and maps none of it before), the
// token travels in the fragment only, a navigation to an intercepted prefix is never requested,
// failures carry a text, and the off-the-record profile leaves nothing on disk.
#include <trelmane/platform/plugins.h>

#include "log_capture.h"
#include "loopback_http_server.h"
#include "web_engine_test.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Trelmane_WebPlugin)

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

const QByteArray redirectPage = R"(<!doctype html><html><head><script>
  location.href = '/callback?code=xyz';
</script></head><body></body></html>)";

} // namespace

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
  void aFailedLoadCarriesItsText();
  void nothingIsKeptOnDisk();

private:
  QObject *show(const QUrl &url, const QStringList &interceptPrefixes = {});
  QUrl address(const char *pathAndFragment) const
  {
    return m_server->url().resolved(QUrl(QString::fromLatin1(pathAndFragment)));
  }

  std::unique_ptr<LoopbackHttpServer> m_server;
  QList<HttpRequest> m_requests;
  std::unique_ptr<QQuickView> m_view;
};

void GatewayWebPageTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
  trelmane::platform::registerWebViewPlugin(TrelmaneGetStandalonePluginRegistrar(trelmane::platform::kWebViewPlugin));
  m_server = std::make_unique<LoopbackHttpServer>([this](HttpRequest request) -> QCoro::Task<HttpResponse> {
    m_requests.append(request);
    HttpResponse response;
    response.contentType = "text/html";
    response.body = request.path == "/redirect" ? redirectPage : tokenPage;
    co_return response;
  });
  QVERIFY(m_server->listen());
}

QObject *GatewayWebPageTest::show(const QUrl &url, const QStringList &interceptPrefixes)
{
  m_requests.clear();
  m_view = std::make_unique<QQuickView>();
  m_view->setResizeMode(QQuickView::SizeRootObjectToView);
  m_view->resize(800, 600);
  m_view->setSource(QUrl(QStringLiteral("qrc:/Trelmane/Web/WebPage.qml")));
  if (m_view->status() != QQuickView::Ready) {
    qWarning() << m_view->errors();
    return nullptr;
  }
  QObject *page = m_view->rootObject();
  page->setProperty("interceptPrefixes", QVariant(interceptPrefixes).toList());
  page->setProperty("url", url);
  m_view->show();
  return page;
}

// The web view's plugin is registered, yet until a page opens the process has not loaded any of
// QtWebEngine's libraries; the check does see them once one has.
void GatewayWebPageTest::qtWebEngineIsMappedOnlyOnceAPageOpens()
{
  const auto mapped = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
  };
  QVERIFY(!mapped());
  QObject *page = show(address("/gateway"));
  QVERIFY(page);
  QSignalSpy loaded(page, SIGNAL(pageLoaded()));
  QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 1, 30000);
  QVERIFY(mapped());
  // The page's icon is asked for after it loaded: let that land here, not in the next test.
  (void)QTest::qWaitFor([this] { return m_requests.size() > 1; }, 5000);
  m_view.reset();
}

void GatewayWebPageTest::theTokenStaysInTheFragment()
{
  trelmane::test::LogCapture log;
  QObject *page = show(address("/gateway#token=s3cret"));
  QVERIFY(page);
  QVERIFY2(page->property("loading").toBool(), qPrintable(page->property("errorText").toString()));
  QCOMPARE(page->property("progress").toReal(), 0.0);
  QSignalSpy loaded(page, SIGNAL(pageLoaded()));
  QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 1, 30000);
  QTRY_COMPARE_WITH_TIMEOUT(page->property("title").toString(), QStringLiteral("hash=#token=s3cret search="), 10000);
  QVERIFY(!page->property("loading").toBool());
  QCOMPARE(page->property("progress").toReal(), 1.0);

  QCOMPARE(m_requests.first().path, QByteArray("/gateway"));
  QVERIFY2(!log.contains(u"s3cret"), qPrintable(log.matching(u"s3cret").join(u'\n')));
  for (const HttpRequest &request : std::as_const(m_requests)) {
    QVERIFY2(request.query.isEmpty(), request.query.constData());
    for (const QByteArray &value : request.headers)
      QVERIFY2(!value.contains("s3cret"), value.constData());
  }
}

void GatewayWebPageTest::anInterceptedNavigationIsNotLoaded()
{
  const QString callback = address("/callback").toString();
  QObject *page = show(address("/redirect"), {callback});
  QVERIFY(page);
  QSignalSpy intercepted(page, SIGNAL(intercepted(QUrl)));
  QSignalSpy failed(page, SIGNAL(loadFailed(QString)));
  QTRY_VERIFY_WITH_TIMEOUT(intercepted.count() == 1, 30000);
  QCOMPARE(intercepted.first().first().toUrl().toString(), callback + QStringLiteral("?code=xyz"));
  QTest::qWait(300);
  QCOMPARE(failed.count(), 0);
  for (const HttpRequest &request : std::as_const(m_requests))
    QVERIFY2(request.path != "/callback", request.query.constData());
}

void GatewayWebPageTest::aFailedLoadCarriesItsText()
{
  LoopbackHttpServer closed([](HttpRequest) -> QCoro::Task<HttpResponse> { co_return HttpResponse{}; });
  QVERIFY(closed.listen());
  const QUrl address = closed.url();
  closed.close();
  QObject *page = show(address);
  QVERIFY(page);
  QSignalSpy failed(page, SIGNAL(loadFailed(QString)));
  QTRY_VERIFY_WITH_TIMEOUT(failed.count() == 1, 30000);
  QVERIFY(!failed.first().first().toString().isEmpty());
  QCOMPARE(page->property("errorText").toString(), failed.first().first().toString());
  QVERIFY(!page->property("loading").toBool());
  QVERIFY(!page->property("loaded").toBool());
}

void GatewayWebPageTest::nothingIsKeptOnDisk()
{
  QObject *page = show(address("/gateway#token=s3cret"));
  QVERIFY(page);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("loaded").toBool(), 30000);
  QTRY_VERIFY_WITH_TIMEOUT(page->property("title").toString().startsWith(QStringLiteral("hash=")), 10000);
  m_view.reset();
  QTest::qWait(500);
  // Qt's own QML and shader caches may be there; nothing of the web engine's.
  QStringList kept;
  for (QDirIterator it(trelmane::test::webEngineScratchPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    if (path.contains(QStringLiteral("WebEngine"), Qt::CaseInsensitive) || path.contains(QStringLiteral("Cookies")) ||
        path.contains(QStringLiteral("Local Storage")))
      kept << path;
  }
  const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (QDir(home).exists())
    for (QDirIterator it(home, QDirIterator::Subdirectories); it.hasNext();)
      if (const QString path = it.next(); path.contains(QStringLiteral("WebEngine")))
        kept << path;
  QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
}

QTEST_MAIN(GatewayWebPageTest)
#include "gateway_web_page_test.moc"
