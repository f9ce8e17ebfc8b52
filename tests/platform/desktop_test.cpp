// The desktop's URL launcher and clipboard, on the offscreen platform. Launches go to handlers
// set with QDesktopServices::setUrlHandler, so no browser opens.
#include "log_capture.h"

#include <trelmane/platform/desktop_url_launcher.h>
#include <trelmane/platform/system_clipboard.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::platform;
using trelmane::test::LogCapture;

// Receives the URLs that QDesktopServices passes to a registered handler. The slot is named by the
// string "open" at registration and looked up at launch time, so renaming it or moving it out of
// the public slots would stop every delivery without a compile error.
class UrlRecorder : public QObject
{
  Q_OBJECT
public:
  // Every URL delivered, in order of arrival. cleanup empties it after each row, so each check
  // sees only its own launch.
  QList<QUrl> opened;
public Q_SLOTS:
  void open(const QUrl &url) { opened.append(url); }
};

class DesktopTest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();
  void cleanup();

  void canLaunch_data();
  void canLaunch();
  void launchOpensThroughDesktopServices_data();
  void launchOpensThroughDesktopServices();
  void launchRefusesWhatItCannotOpen_data();
  void launchRefusesWhatItCannotOpen();
  void clipboardRoundTrip_data();
  void clipboardRoundTrip();

private:
  // One recorder serves every test function. It must outlive the handlers registered to it, and
  // cleanup unregisters them.
  UrlRecorder m_recorder;
  // The schemes registered during the current row, so cleanup can unset exactly those.
  QStringList m_handledSchemes;
};

void DesktopTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
  // Turns on debug output for categories under trelmane so LogCapture also sees the launcher's
  // debug lines. Without this, the checks that a query or text was not logged could pass only
  // because nothing was logged.
  QLoggingCategory::setFilterRules(QStringLiteral("trelmane.*.debug=true"));
}

void DesktopTest::cleanup()
{
  // Runs after each row. A handler left registered could let a later row's launch reach the
  // recorder through a scheme set earlier.
  for (const QString &scheme : std::as_const(m_handledSchemes))
    QDesktopServices::unsetUrlHandler(scheme);
  m_handledSchemes.clear();
  m_recorder.opened.clear();
}

void DesktopTest::canLaunch_data()
{
  QTest::addColumn<QUrl>("url");
  QTest::addColumn<QString>("allowedScheme");
  QTest::addColumn<bool>("expected");
  QTest::newRow("https") << QUrl("https://example.com/a?b=c") << "" << true;
  QTest::newRow("http with a port") << QUrl("http://localhost:8080/") << "" << true;
  QTest::newRow("upper-case scheme") << QUrl("HTTPS://example.com/") << "" << true;
  QTest::newRow("mailto") << QUrl("mailto:help@example.com") << "" << true;
  QTest::newRow("absolute file") << QUrl::fromLocalFile("/tmp/report.txt") << "" << true;
  QTest::newRow("no scheme") << QUrl("example.com/path") << "" << false;
  QTest::newRow("absolute path without a scheme") << QUrl("/tmp/report.txt") << "" << false;
  QTest::newRow("relative file") << QUrl("file:relative/report.txt") << "" << false;
  QTest::newRow("web address without a host") << QUrl("https:///path") << "" << false;
  QTest::newRow("mailto without a recipient") << QUrl("mailto:") << "" << false;
  QTest::newRow("javascript") << QUrl("javascript:alert(1)") << "" << false;
  QTest::newRow("unknown scheme") << QUrl("trelmane://callback") << "" << false;
  QTest::newRow("allowed scheme") << QUrl("trelmane://callback") << "trelmane" << true;
  QTest::newRow("empty") << QUrl() << "" << false;
  QTest::newRow("invalid") << QUrl("http://[::1") << "" << false;
}

void DesktopTest::canLaunch()
{
  QFETCH(QUrl, url);
  QFETCH(QString, allowedScheme);
  QFETCH(bool, expected);
  DesktopUrlLauncher launcher;
  // This is called even with an empty string. The rows with "" expect that to admit nothing beyond
  // the built-in schemes.
  launcher.allowScheme(allowedScheme);
  QCOMPARE(launcher.canLaunch(url), expected);
}

void DesktopTest::launchOpensThroughDesktopServices_data()
{
  QTest::addColumn<QUrl>("url");
  QTest::newRow("https") << QUrl("https://example.com/sign-in?code=sekrit-code-81f2");
  QTest::newRow("mailto") << QUrl("mailto:help@example.com");
  QTest::newRow("file") << QUrl::fromLocalFile("/tmp/report.txt");
}

void DesktopTest::launchOpensThroughDesktopServices()
{
  QFETCH(QUrl, url);
  // Registers the handler for this row's scheme, so a successful launch ends in m_recorder.open
  // instead of an outside application.
  QDesktopServices::setUrlHandler(url.scheme(), &m_recorder, "open");
  m_handledSchemes.append(url.scheme());

  LogCapture log;
  DesktopUrlLauncher launcher;
  QVERIFY(launcher.launch(url));
  QCOMPARE(m_recorder.opened, QList<QUrl>{url});
  // Only the https row has a query. Its code must not reach the captured log even though the
  // launch succeeds.
  if (url.hasQuery())
    QVERIFY2(!log.contains(url.query()), "the address's query was logged");
}

void DesktopTest::launchRefusesWhatItCannotOpen_data()
{
  QTest::addColumn<QUrl>("url");
  QTest::newRow("no scheme") << QUrl("example.com/callback?code=sekrit-code-5d0e");
  QTest::newRow("relative file") << QUrl("file:relative/report.txt");
  QTest::newRow("unknown scheme") << QUrl("trelmane://callback?code=sekrit-code-7a3b");
  QTest::newRow("empty") << QUrl();
}

void DesktopTest::launchRefusesWhatItCannotOpen()
{
  QFETCH(QUrl, url);
  // Handlers are registered for every scheme, including trelmane, which the launcher has not been
  // allowed. If the launcher passed a URL on to desktop services, it would show up in opened, so
  // an empty list proves the launcher refused the URL itself.
  for (const QString scheme : {"http", "https", "file", "trelmane"}) {
    QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
    m_handledSchemes.append(scheme);
  }

  LogCapture log;
  DesktopUrlLauncher launcher;
  QVERIFY(!launcher.launch(url));
  QVERIFY(m_recorder.opened.isEmpty());
  // Each refused launch writes exactly one "refused to open" line. That line must still leave out
  // the query's code.
  QCOMPARE(log.matching(u"refused to open").size(), 1);
  QVERIFY2(!log.contains(u"sekrit-code"), "the address's query was logged");
}

void DesktopTest::clipboardRoundTrip_data()
{
  QTest::addColumn<QString>("text");
  QTest::newRow("address") << "https://claw.example.com:8443";
  QTest::newRow("token") << "tok-clipboard-3c9d";
  QTest::newRow("non-ascii") << "Grüße 你好 🔑";
  // For the empty row the log check is skipped, since every message contains the empty string.
  QTest::newRow("empty") << "";
}

void DesktopTest::clipboardRoundTrip()
{
  QFETCH(QString, text);
  LogCapture log;
  SystemClipboard clipboard;
  clipboard.setText(text);
  QCOMPARE(clipboard.text(), text);
  // Reading back through QGuiApplication's clipboard shows that SystemClipboard wrote to the
  // system clipboard rather than keeping its own copy.
  QCOMPARE(QGuiApplication::clipboard()->text(), text);
  if (!text.isEmpty())
    QVERIFY2(!log.contains(text), "the clipboard's text was logged");
}

// QTEST_MAIN rather than the GUI-less form, because QClipboard and QDesktopServices need a GUI
// application object.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
