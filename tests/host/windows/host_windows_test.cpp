// trelmane.exe under wine on an Xvfb screen, started as a user starts it, from a folder holding
// the test engine (win32/test_engine.cpp) and the test platform library in place of the real
// ones. The test engine writes what it saw to a report file, one JSON object per line: the
// project and arguments it was given, the registrars asked for, the window at each step, the
// title-bar calls the program made, and what it found at exit.
#include "wine_session.h"
#include "window_placement.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using trelmane::test::ProcessRun;
using trelmane::test::WineSession;

namespace {

// Registry key whose LogPixels value runProgram writes before each launch, so the program starts
// at the Setup's DPI.
const QString kDesktopKey = QStringLiteral("HKCU\\Control Panel\\Desktop");
// Key holding AppsUseLightTheme. The scenario's theme switch inverts this value during a run, so
// every run sets or removes it again rather than relying on what the previous run left.
const QString kPersonalizeKey =
    QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
// Size of the Xvfb screen the session starts with; the expected window rectangles below are placed
// on it.
constexpr QSize kScreen(2560, 1440);

// Window messages the host handles itself, after offering them to the engine: WM_SIZE,
// WM_ACTIVATE, WM_FONTCHANGE, WM_DPICHANGED, WM_DWMCOLORIZATIONCOLORCHANGED.
const QList<int> kHostMessages = {0x0005, 0x0006, 0x001D, 0x02E0, 0x0320};
// Attribute number that every reported title-bar call must carry, passed with a 4-byte BOOL value.
constexpr int kUseImmersiveDarkMode = 20;

// Unset removes the theme value altogether, the case in which the program is expected to make no
// title-bar call.
enum class Theme { Dark, Light, Unset };

// One launch's inputs: dpi becomes LogPixels, theme becomes the AppsUseLightTheme value, arguments
// become the program's command line, and a non-empty fail is passed as TRELMANE_TEST_ENGINE_FAIL.
struct Setup {
  unsigned dpi = 96;
  Theme theme = Theme::Dark;
  QStringList arguments;
  QString fail; // the test engine's failure switch
};

// One launch's outcome: the process result and the report file's objects, in the order they were
// written, so comparing event indexes tells which happened first.
struct Report {
  ProcessRun run;
  QList<QJsonObject> events;

  // Every event whose "event" member equals name, in report order. Objects that lack the member,
  // including unparsed lines, never match.
  QList<QJsonObject> all(const QString &name) const
  {
    QList<QJsonObject> found;
    for (const QJsonObject &event : events) {
      if (event.value("event").toString() == name)
        found.append(event);
    }
    return found;
  }
  // Returns an empty object when the event never happened, so chained value() calls read as false,
  // 0 or an empty string, and the comparison reports the gap.
  QJsonObject first(const QString &name) const
  {
    const QList<QJsonObject> found = all(name);
    return found.isEmpty() ? QJsonObject() : found.first();
  }
  // Position of the first event of that name, or -1 if there is none; ordering checks compare
  // these first occurrences only.
  int indexOf(const QString &name) const
  {
    for (int i = 0; i < events.size(); ++i) {
      if (events[i].value("event").toString() == name)
        return i;
    }
    return -1;
  }
  // Failure message: the process description followed by each event re-serialized compactly, one
  // per line.
  QString describe() const
  {
    QStringList lines;
    for (const QJsonObject &event : events)
      lines.append(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
    return run.describe() + QStringLiteral("\nreport:\n") + lines.join(u'\n');
  }
};

// Reads an {x, y, width, height} object as written by the engine's rectJson. A missing member
// reads as 0, so an absent rectangle becomes QRect(0, 0, 0, 0).
QRect rectOf(const QJsonValue &value)
{
  const QJsonObject rect = value.toObject();
  return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
               rect.value("height").toInt());
}

// Paths arrive as build-time macros; initTestCase turns an empty program path into a skip.
QString fromBuild(const char *path)
{
  return QString::fromUtf8(path);
}

} // namespace

// Runs the program through one shared wine session. Most checks read m_default, the single default
// run made in initTestCase; only the data-driven cases launch again with their own Setup.
class HostWindowsTest : public QObject
{
  Q_OBJECT

private slots:
  // Order matters here: the skips come before anything starts, the session must start before
  // runProgram, and m_default must be a clean run because later tests only inspect it.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    if (fromBuild(TRELMANE_WINDOWS_PROGRAM).isEmpty())
      QSKIP("mingw-w64 is not installed, so trelmane.exe was not cross-built "
            "(scripts/setup.sh installs g++-mingw-w64-x86-64)");
    if (WineSession::wineLoader().isEmpty() || WineSession::xvfb().isEmpty())
      QSKIP("wine or Xvfb is not installed, so trelmane.exe is not run "
            "(scripts/setup.sh installs wine64 and xvfb)");
    // All four build outputs must exist before any run; a missing one is named by its path.
    for (const char *path : {TRELMANE_WINDOWS_PROGRAM, TEST_ENGINE_DLL, TEST_PLATFORM_DLL, COMMAND_LINE_TEST})
      QVERIFY2(QFile::exists(fromBuild(path)), path);

    QVERIFY(m_scratch.isValid());
    m_session = std::make_unique<WineSession>();
    // The screen size given here is the one the window placement expectations assume.
    const QString error = m_session->start(kScreen);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Default run: 96 DPI, dark theme, no arguments, no failure switch.
    m_default = runProgram(Setup{});
    QVERIFY2(m_default.run.cleanExit(), qPrintable(m_default.describe()));
  }

  void cleanupTestCase() { m_session.reset(); }

  // Runs the separately built WideToUtf8 checker under wine. It exits with its failure count and
  // ends its output with "<passed> passed, <failed> failed", so matching " passed, 0 failed" pins
  // the failure count at zero.
  void convertsWideTextToUtf8()
  {
    const ProcessRun run = m_session->run(fromBuild(COMMAND_LINE_TEST), {});
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    QVERIFY2(run.out.contains(QStringLiteral(" passed, 0 failed")), qPrintable(run.describe()));
  }

  // The rows cover what command-line quoting has to survive: a space inside an argument, non-ASCII
  // text, an empty argument, embedded quotes and a trailing backslash.
  void handsTheEngineItsProject_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("a and \"b c\"") << QStringList{"a", "b c"};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Grüße ✓"), QStringLiteral("日本")};
    QTest::newRow("empty and quoted") << QStringList{"", "say \"hi\"", "C:\\dir\\"};
  }

  // The project must reach the engine unchanged: arguments compared element by element, paths
  // relative under data, no entry point (a JSON null reads as an empty QString), and zero for both
  // numeric settings.
  void handsTheEngineItsProject()
  {
    QFETCH(QStringList, arguments);
    const Report report = runProgram(Setup{96, Theme::Dark, arguments, {}});
    QVERIFY2(report.run.cleanExit(), qPrintable(report.describe()));
    const QJsonObject create = report.first("create");
    QVERIFY2(!create.isEmpty(), qPrintable(report.describe()));
    QCOMPARE(create.value("arguments").toArray(), QJsonArray::fromStringList(arguments));
    QCOMPARE(create.value("modulePath").toString(), QStringLiteral("data\\app.so"));
    QCOMPARE(create.value("icuDataPath").toString(), QStringLiteral("data\\icudtl.dat"));
    QCOMPARE(create.value("assetsPath").toString(), QStringLiteral("data\\assets"));
    QCOMPARE(create.value("entryPoint").toString(), QString());
    QCOMPARE(create.value("graphicsApi").toInt(), 0);
    QCOMPARE(create.value("scaleRounding").toInt(), 0);
  }

  // Each plugin through the registrar of its own name, in order, before the first frame.
  void registersThePlugins()
  {
    // Registrar requests in report order; a repeated request would appear twice and fail the
    // comparison.
    QStringList asked;
    for (const QJsonObject &event : m_default.all("registrar"))
      asked.append(event.value("name").toString());
    QCOMPARE(asked, (QStringList{"FirebaseAuthPlugin", "FirebaseCorePlugin", "SecureStoragePlugin", "UrlLauncherPlugin",
                                 "WebViewPlugin", "PreferencesPlugin", "ClipboardPlugin"}));
    // Each published service is paired with the registrar that published it, as
    // "registrar:service".
    QStringList published;
    for (const QJsonObject &event : m_default.all("publish"))
      published.append(event.value("registrar").toString() + u':' + event.value("service").toString());
    QCOMPARE(published,
             (QStringList{"FirebaseAuthPlugin:firebase_auth", "FirebaseCorePlugin:firebase_core",
                          "SecureStoragePlugin:secure_storage", "UrlLauncherPlugin:url_launcher",
                          "WebViewPlugin:web_view", "PreferencesPlugin:preferences", "ClipboardPlugin:clipboard"}));
    // Only first occurrences are compared: the first publish must come after create and before the
    // first frameDrawn.
    QVERIFY(m_default.indexOf("publish") > m_default.indexOf("create"));
    QVERIFY(m_default.indexOf("publish") < m_default.indexOf("frameDrawn"));
  }

  void placesTheWindowCentred_data()
  {
    // Each expected rectangle is the window centred at the given DPI; at 144 DPI, each physical
    // coordinate is 1.5 times the logical one.
    QTest::addColumn<unsigned>("dpi");
    QTest::addColumn<QRect>("window"); // physical pixels, on the 2560 x 1440 screen
    // At 96 DPI the scale is 1, and 640 and 360 are (2560 - 1280) / 2 and (1440 - 720) / 2.
    QTest::newRow("96 DPI") << 96u << QRect(640, 360, 1280, 720);
    // The logical origin (213, 120) truncates, and so does its scaling back.
    QTest::newRow("144 DPI") << 144u << QRect(319, 180, 1920, 1080);
  }

  // Checks the reported rectangle, and also that it agrees with the shared placement function
  // recomputed from the work area the program reported, so the two hosts cannot drift apart.
  void placesTheWindowCentred()
  {
    QFETCH(unsigned, dpi);
    QFETCH(QRect, window);
    const Report report = runProgram(Setup{dpi, Theme::Dark, {}, {}});
    QVERIFY2(report.run.cleanExit(), qPrintable(report.describe()));
    const QJsonObject host = report.first("shown").value("host").toObject();
    QVERIFY2(!host.isEmpty(), qPrintable(report.describe()));
    // The monitor and the window must both report the LogPixels value written for this run.
    QCOMPARE(host.value("monitorDpi").toInt(), int(dpi));
    QCOMPARE(host.value("windowDpi").toInt(), int(dpi));
    QCOMPARE(host.value("dpiAwareness").toInt(), 2); // per monitor, from the manifest
    QCOMPARE(rectOf(host.value("window")), window);

    // The placement shared with the Linux host, on the work area the program saw.
    const QRect work = rectOf(host.value("workArea"));
    // The work area is turned from x, y, width and height into left, top, right and bottom edges
    // before it is handed to the placement function.
    const auto origin = trelmane::host::centredWindowOrigin(
        {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()}, dpi);
    const double scale = dpi / 96.0;
    // At 144 DPI the scale is 1.5: 213 * 1.5 = 319.5 truncates to 319, and 120 * 1.5 = 180, giving
    // the expected (319, 180).
    QCOMPARE(window.topLeft(), QPoint(int(origin.x * scale), int(origin.y * scale)));

    // The view was made the size of the client area it fills.
    const QJsonObject create = report.first("create");
    QCOMPARE(QSize(create.value("width").toInt(), create.value("height").toInt()), rectOf(host.value("client")).size());
  }

  // Uses the default run. The host window must exist but stay hidden through create, the
  // next-frame registration, the redraw request and the first drawn frame, and be shown only after
  // that frame.
  void staysHiddenUntilTheFirstFrame()
  {
    // Snapshot taken inside create: exactly one top-level program window, still invisible.
    const QJsonArray windows = m_default.first("create").value("programWindows").toArray();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first().toObject().value("title").toString(), QStringLiteral("Trelmane"));
    QCOMPARE(windows.first().toObject().value("visible").toBool(), false);
    QCOMPARE(m_default.first("nextFrameCallback").value("hostVisible").toBool(), false);
    QCOMPARE(m_default.first("forceRedraw").value("hostVisible").toBool(), false);
    QCOMPARE(m_default.first("frameDrawn").value("hostVisible").toBool(), false);
    // shown is reported after the next-frame callback has run, so it must follow the first
    // frameDrawn.
    QVERIFY(m_default.indexOf("frameDrawn") < m_default.indexOf("shown"));

    // State of the host once the callback has run: visible, top-level and overlapped, with the
    // program icon as its class icon and the view as a focused child.
    const QJsonObject host = m_default.first("shown").value("host").toObject();
    QCOMPARE(host.value("visible").toBool(), true);
    QCOMPARE(host.value("title").toString(), QStringLiteral("Trelmane"));
    QCOMPARE(host.value("overlappedWindow").toBool(), true);
    QCOMPARE(host.value("hasParent").toBool(), false);
    QCOMPARE(host.value("classIconIsProgramIcon").toBool(), true);
    QCOMPARE(host.value("viewIsChild").toBool(), true);
    QCOMPARE(host.value("viewHasFocus").toBool(), true);
  }

  // Resources of the running executable as the engine read them: six images in the icon group, the
  // version strings, the version language and code page, and manifest parts checked by substring.
  void carriesItsResources()
  {
    const QJsonObject resources = m_default.first("shown").value("resources").toObject();
    QCOMPARE(resources.value("iconGroupImages").toInt(), 6);
    const QJsonObject version = resources.value("version").toObject();
    QCOMPARE(version.value("ProductName").toString(), QStringLiteral("Trelmane"));
    QCOMPARE(version.value("FileDescription").toString(), QStringLiteral("Trelmane"));
    QCOMPARE(version.value("InternalName").toString(), QStringLiteral("trelmane"));
    QCOMPARE(version.value("OriginalFilename").toString(), QStringLiteral("trelmane.exe"));
    QCOMPARE(version.value("FileVersion").toString(), QStringLiteral("2.0.7+2"));
    QCOMPARE(version.value("ProductVersion").toString(), QStringLiteral("2.0.7+2"));
    // Only required to be present; its text is not pinned.
    QVERIFY(!version.value("CompanyName").toString().isEmpty());
    QCOMPARE(version.value("language").toInt(), 0x409);
    QCOMPARE(version.value("codePage").toInt(), 1252);
    const QString manifest = resources.value("manifest").toString();
    for (const char *part :
         {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
      QVERIFY2(manifest.contains(QLatin1String(part)), part);
  }

  // The view must cover exactly the client area when shown, after each of the scenario's two
  // resizes (900 x 600 and 1500 x 1000, whose outer window size must match what was asked), and
  // after the DPI change.
  void keepsTheViewFillingTheClientArea()
  {
    const QJsonObject host = m_default.first("shown").value("host").toObject();
    QCOMPARE(rectOf(host.value("view")), rectOf(host.value("client")));
    const QList<QJsonObject> resized = m_default.all("resized");
    QCOMPARE(resized.size(), 2);
    for (const QJsonObject &event : resized) {
      QCOMPARE(rectOf(event.value("window")).size(),
               QSize(event.value("width").toInt(), event.value("height").toInt()));
      QVERIFY(event.value("viewFillsClient").toBool());
    }
    // A move to a monitor of another DPI takes the rectangle Windows suggests.
    const QJsonObject dpiChanged = m_default.first("dpiChanged");
    // The scenario suggests (100, 80) to (1700, 1000), so the window must end up at x 100, y 80,
    // 1600 x 920.
    QCOMPARE(rectOf(dpiChanged.value("window")), rectOf(dpiChanged.value("suggested")));
    QVERIFY(dpiChanged.value("viewFillsClient").toBool());
  }

  void offersMessagesToTheEngineFirst()
  {
    // The engine's answer to a message it handles is the window's answer.
    QCOMPARE(m_default.first("engineMessage").value("result").toInt(), 4242);
    // The host must answer WM_FONTCHANGE by asking the engine to reload fonts exactly once.
    QCOMPARE(m_default.first("fontChange").value("reloads").toInt(), 1);
    // The scenario first moves focus to the host itself; the host's WM_ACTIVATE handling must then
    // give focus back to the view.
    const QJsonObject activated = m_default.first("activated");
    QVERIFY(activated.value("focusMovedAway").toBool());
    QVERIFY(activated.value("viewHasFocus").toBool());
    // Every message the host handles itself must still have been offered to the engine before the
    // window closed; a missing message is named in hex.
    const QJsonArray offered = m_default.first("offered").value("messages").toArray();
    for (int message : kHostMessages)
      QVERIFY2(offered.contains(message), qPrintable(QString::number(message, 16)));
  }

  void titleBarFollowsTheAppTheme_data()
  {
    QTest::addColumn<int>("theme");
    // Expected values of the dark-mode attribute: the start-up call, then the call after the
    // scenario inverts the theme. With no theme value set, no call is expected at all.
    QTest::addColumn<QList<int>>("calls"); // the dark-mode values set, at start, then after the switch
    QTest::newRow("apps use the dark theme") << int(Theme::Dark) << QList<int>{1, 0};
    QTest::newRow("apps use the light theme") << int(Theme::Light) << QList<int>{0, 1};
    QTest::newRow("no theme set") << int(Theme::Unset) << QList<int>{};
  }

  void titleBarFollowsTheAppTheme()
  {
    QFETCH(int, theme);
    QFETCH(QList<int>, calls);
    const Report report = runProgram(Setup{96, Theme(theme), {}, {}});
    QVERIFY2(report.run.cleanExit(), qPrintable(report.describe()));
    // The spy must have replaced exactly one import slot. Otherwise the calls would go unseen, and
    // the Unset row's empty list would pass for the wrong reason.
    QVERIFY2(report.first("dwmSpy").value("replaced").toInt() == 1, qPrintable(report.describe()));
    QList<int> values;
    // Every call must carry the dark-mode attribute and a 4-byte value, and must be aimed at a
    // window of the program's own module.
    for (const QJsonObject &call : report.all("dwmAttribute")) {
      QCOMPARE(call.value("attribute").toInt(), kUseImmersiveDarkMode);
      QCOMPARE(call.value("size").toInt(), 4);
      QVERIFY(call.value("programWindow").toBool());
      values.append(call.value("value").toInt());
    }
    QCOMPARE(values, calls);
    // Set before the window is first seen.
    if (!calls.isEmpty())
      QVERIFY(report.indexOf("dwmAttribute") < report.indexOf("shown"));
  }

  // Uses the default run again. Its closing sequence is the scenario's last step, which reports
  // the offered messages and then posts WM_CLOSE.
  void endsWhenTheWindowCloses()
  {
    QVERIFY2(m_default.run.cleanExit(), qPrintable(m_default.describe()));
    QVERIFY(m_default.indexOf("offered") < m_default.indexOf("destroyed"));
    QCOMPARE(m_default.all("destroyed").size(), 1);
    // The engine is ended while the thread can still run a loop of its own, which the application
    // needs to finish saving: the window already hidden, the quit message not posted yet.
    const QJsonObject destroyed = m_default.first("destroyed");
    QCOMPARE(destroyed.value("hostVisible").toBool(), false);
    QCOMPARE(destroyed.value("quitPosted").toBool(), false);
    QCOMPARE(destroyed.value("loopRuns").toBool(), true);
    const QJsonObject exit = m_default.first("exit");
    // At process detach, no controller may be alive and the host's window class must be
    // unregistered.
    QCOMPARE(exit.value("liveControllers").toInt(), 0);
    QCOMPARE(exit.value("hostClassRegistered").toBool(), false);
  }

  void failsWithoutAView_data()
  {
    // controller makes creation return null; view yields a controller whose view getter returns
    // null.
    QTest::addColumn<QString>("fail");
    QTest::newRow("no view controller") << QStringLiteral("controller");
    QTest::newRow("a controller without a view") << QStringLiteral("view");
  }

  // Either failure must end the program with exit code 1 and its error line, after create but
  // before any registrar request, frame or showing of the window.
  void failsWithoutAView()
  {
    QFETCH(QString, fail);
    const Report report = runProgram(Setup{96, Theme::Dark, {}, fail});
    // Only a normal finish is required here; the exit code of 1 is checked separately.
    QVERIFY2(report.run.finished && report.run.status == QProcess::NormalExit, qPrintable(report.describe()));
    QVERIFY2(report.run.exitCode == 1, qPrintable(report.describe()));
    QVERIFY2(report.run.err.contains(QStringLiteral("trelmane: the main window could not be created")),
             qPrintable(report.describe()));
    QVERIFY2(report.indexOf("create") >= 0, qPrintable(report.describe()));
    for (const char *never : {"registrar", "nextFrameCallback", "forceRedraw", "frameDrawn", "shown"})
      QVERIFY2(report.indexOf(QLatin1String(never)) < 0, never);
    // Whatever is destroyed must be destroyed while the host window is hidden.
    for (const QJsonObject &destroyed : report.all("destroyed"))
      QCOMPARE(destroyed.value("hostVisible").toBool(), false);
    // Only the view case has a controller to destroy; in the controller case, creation never
    // returned one.
    QCOMPARE(report.all("destroyed").size(), fail == QLatin1String("view") ? 1 : 0);
    const QJsonObject exit = report.first("exit");
    QCOMPARE(exit.value("liveControllers").toInt(), 0);
    QCOMPARE(exit.value("hostClassRegistered").toBool(), false);
  }

private:
  // Each launch gets its own folder, run-N, holding the program, the test engine and the test
  // platform library under the names the program loads, plus an empty data folder. Any preparation
  // failure returns a report with only err filled in, which fails the caller's checks with that
  // message.
  Report runProgram(const Setup &setup)
  {
    Report report;
    const QDir folder(m_scratch.filePath(QStringLiteral("run-%1").arg(++m_runs)));
    if (!folder.mkpath(QStringLiteral("data")) ||
        !QFile::copy(fromBuild(TRELMANE_WINDOWS_PROGRAM), folder.filePath("trelmane.exe")) ||
        !QFile::copy(fromBuild(TEST_ENGINE_DLL), folder.filePath("trelmane_engine.dll")) ||
        !QFile::copy(fromBuild(TEST_PLATFORM_DLL), folder.filePath("trelmane_platform.dll"))) {
      report.run.err = QStringLiteral("the program could not be put together in ") + folder.path();
      return report;
    }
    // LogPixels is written on every run because the session, and so its registry, is shared by all
    // runs.
    if (!m_session->setRegistryValue(kDesktopKey, QStringLiteral("LogPixels"), setup.dpi)) {
      report.run.err = QStringLiteral("the DPI could not be set");
      return report;
    }
    if (setup.theme == Theme::Unset)
      m_session->removeRegistryValue(kPersonalizeKey, QStringLiteral("AppsUseLightTheme"));
    else if (!m_session->setRegistryValue(kPersonalizeKey, QStringLiteral("AppsUseLightTheme"),
                                          setup.theme == Theme::Light ? 1 : 0)) {
      report.run.err = QStringLiteral("the theme could not be set");
      return report;
    }

    // The engine appends to this file. The path is given in Windows form because the engine opens
    // it with CreateFileW under wine.
    const QString reportFile = folder.filePath(QStringLiteral("report.jsonl"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TRELMANE_TEST_ENGINE_REPORT"), WineSession::windowsPath(reportFile));
    if (!setup.fail.isEmpty())
      environment.insert(QStringLiteral("TRELMANE_TEST_ENGINE_FAIL"), setup.fail);
    report.run = m_session->run(folder.filePath("trelmane.exe"), setup.arguments, environment);

    // A missing report file leaves events empty.
    QFile file(reportFile);
    if (file.open(QIODevice::ReadOnly)) {
      // The trailing newline leaves an empty piece, which is skipped. A line that does not parse
      // becomes an empty object that no event lookup matches.
      for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
          report.events.append(QJsonDocument::fromJson(line).object());
      }
    }
    return report;
  }

  // Holds one folder per run and is removed together with the test object.
  QTemporaryDir m_scratch;
  std::unique_ptr<WineSession> m_session;
  Report m_default; // 96 DPI, dark theme, no arguments
  // Counts launches so each gets a fresh folder; the default run is run-1.
  int m_runs = 0;
};

QTEST_GUILESS_MAIN(HostWindowsTest)
#include "host_windows_test.moc"
