// The engine's embedding interface. Cases about a running engine use this process's own
// application, one controller after another; cases about what the engine says on standard
// error, or about an application it makes itself, run in a child process of this binary
// (started with --child), so their messages can be read and this process stays clean.
#include "process_run.h"

#include <trelmane/engine_binding.h>
#include <trelmane_engine.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using trelmane::EngineBinding;
using trelmane::ServiceRegistry;

namespace {

// Hard bound on every wait in this process; generous, because sanitizer builds start slowly.
constexpr int kWaitMs = 20000;

// Name the observer is published under in init(); the test module's report function looks up this
// same name, so the two must match or reports go to standard output instead.
const char *const kObserverName = "test.observer";

// Receives the test module's reports (see test_module.cpp).
class Observer : public QObject
{
  Q_OBJECT

public:
  // Each report is one compact JSON line; a line that does not parse becomes an empty object,
  // which still counts in count() but never matches has().
  Q_INVOKABLE void report(const QByteArray &line) { m_events.append(QJsonDocument::fromJson(line).object()); }

  // Relies on event() returning an empty object when nothing matches; a matched report always
  // carries its "event" key, so it is never empty.
  bool has(const QString &name) const { return !event(name).isEmpty(); }
  // Returns the first report with that event name, so a repeated event reads as its earliest
  // occurrence.
  QJsonObject event(const QString &name) const
  {
    for (const QJsonObject &e : m_events) {
      if (e.value(QLatin1String("event")).toString() == name)
        return e;
    }
    return {};
  }
  // Counts every report, whatever its name; entryPointRunsOnTheEventLoop uses it to prove exactly
  // one report came.
  qsizetype count() const { return m_events.size(); }
  // Called in init() and per round in controllersComeAndGo, so events from an earlier controller
  // cannot satisfy a later check.
  void clear() { m_events.clear(); }

private:
  QList<QJsonObject> m_events;
};

// What the next-frame callback saw each time it was called.
struct FrameProbe {
  // View the probe inspects and may show; a null view makes both checks false and skips showing.
  QQuickView *view = nullptr;
  // Left null by probes that only count calls, so entryRanBeforeFirstCall stays false for them.
  const Observer *observer = nullptr;
  // When set, every call shows the view, so a window kept hidden until the callback first becomes
  // visible through it.
  bool showOnCall = false;
  // Incremented on every call; the tests compare it to 0 or 1 to prove the callback fires once and
  // only for its own frame.
  int calls = 0;
  // Recorded on the first call only: whether the view already had a QML root object then.
  bool rootAtFirstCall = false;
  // Recorded on the first call only: whether the observer had already received the "entry" report.
  bool entryRanBeforeFirstCall = false;

  // Plain function taking the probe as the engine's opaque data pointer, since the C API passes
  // back a void pointer rather than an object.
  static void onFrame(void *data)
  {
    auto *probe = static_cast<FrameProbe *>(data);
    // Post-increment compares the old count, so the snapshot is taken exactly once, on the call
    // that moves calls from 0 to 1.
    if (probe->calls++ == 0) {
      probe->rootAtFirstCall = probe->view && probe->view->rootObject();
      probe->entryRanBeforeFirstCall = probe->observer && probe->observer->has("entry");
    }
    if (probe->showOnCall && probe->view)
      probe->view->show();
  }
};

// Lets unique_ptr release controllers through the C API's destroy call instead of delete.
struct ControllerDeleter {
  void operator()(TrelmaneViewController_ *controller) const { TrelmaneViewControllerDestroy(controller); }
};
using Controller = std::unique_ptr<TrelmaneViewController_, ControllerDeleter>;

// Empty texts stand for "not given". The project points into the texts; they must outlive it.
TrelmaneProject projectFor(const char *modulePath, const char *entryPoint, std::vector<const char *> &argv)
{
  // Value-initialized, so every field not set below is zero or null.
  TrelmaneProject project{};
  // Null and empty both become nullptr; the child passes empty argv entries this way, which is how
  // the "no module named" row reaches the engine.
  project.module_path = modulePath && *modulePath ? modulePath : nullptr;
  project.entry_point = entryPoint && *entryPoint ? entryPoint : nullptr;
  // The project keeps a pointer into argv's buffer, so argv must not grow or go away while the
  // project is used.
  project.entry_point_argc = static_cast<int>(argv.size());
  project.entry_point_argv = argv.data();
  return project;
}

// The engine's created controller is returned owned, and freed by ControllerDeleter.
Controller createController(const QStringList &arguments = {})
{
  // utf8 is filled completely before any pointer is taken, because push_back may reallocate and
  // would move earlier QByteArrays' data.
  std::vector<QByteArray> utf8;
  for (const QString &argument : arguments)
    utf8.push_back(argument.toUtf8());
  std::vector<const char *> argv;
  for (const QByteArray &argument : utf8)
    argv.push_back(argument.constData());
  // A null entry point makes the engine use its default symbol name; the refusal rows show that
  // default is trelmane_main.
  const TrelmaneProject project = projectFor(TEST_MODULE_PATH, nullptr, argv);
  // utf8 and argv end with this function, so their pointers are valid only during the create call
  // itself.
  return Controller(TrelmaneViewControllerCreate(1280, 720, &project));
}

// Returns null if the engine's native window is not a QQuickView; callers check before use.
QQuickView *viewOf(const Controller &controller)
{
  auto *window = static_cast<QWindow *>(TrelmaneViewGetNativeWindow(TrelmaneViewControllerGetView(controller.get())));
  return qobject_cast<QQuickView *>(window);
}

using ChildRun = trelmane::test::ProcessRun;

// This binary again, as a child that runs one case on its own.
ChildRun runChild(const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
  // "--child" must be the first argument because main only tests argv[1] to route to childMain.
  return trelmane::test::runProcess(QCoreApplication::applicationFilePath(),
                                    QStringList{QStringLiteral("--child")} + arguments, environment);
}

} // namespace

class EngineViewControllerTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // Both module paths are build-time macros; a missing file would make every later case fail for
    // an unrelated reason.
    QVERIFY2(QFile::exists(QStringLiteral(TEST_MODULE_PATH)), TEST_MODULE_PATH);
    QVERIFY2(QFile::exists(QStringLiteral(NO_ENTRY_MODULE_PATH)), NO_ENTRY_MODULE_PATH);
    QVERIFY(m_scratch.isValid());

    QFile garbage(m_scratch.filePath(QStringLiteral("x.so")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // Fixed seed, so x.so holds the same 4096 bytes on every run and its failure is reproducible.
    QRandomGenerator bytes(20240611);
    for (int i = 0; i < 4096; ++i)
      garbage.putChar(static_cast<char>(bytes.bounded(256)));
    garbage.close();

    // A zero-length file, opened and closed with nothing written.
    QFile empty(m_scratch.filePath(QStringLiteral("empty.so")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    // A real library's first bytes: the ELF header is right, everything it points at is gone.
    QFile module(QStringLiteral(TEST_MODULE_PATH));
    // Only the first 256 bytes are copied, enough to keep a valid header while dropping everything
    // it points to.
    QVERIFY(module.open(QIODevice::ReadOnly));
    QFile cut(m_scratch.filePath(QStringLiteral("cut.so")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(module.read(256));
    cut.close();

    // The module stays open, so that frames keep coming after it reported its window.
    qputenv("TEST_MODULE_KEEP_OPEN", "1");
  }

  // Runs before each case: clears published services, republishes the observer under a standalone
  // registrar before any controller exists, and unsets switches one case may have set so they do
  // not leak into the next.
  void init()
  {
    ServiceRegistry::clear();
    m_observer.clear();
    TrelmanePluginRegistrarPublishService(TrelmaneGetStandalonePluginRegistrar("TestPlugin"), kObserverName,
                                          &m_observer);
    qunsetenv("TEST_MODULE_NO_RUNAPP");
    qunsetenv("TEST_MODULE_SERVICES");
    qunsetenv("TEST_MODULE_CLOSE_WORK_MS");
  }

  // Deferred deletions posted while the controller is destroyed are delivered before checking, so
  // the binding must be gone after that, not merely scheduled.
  void cleanup()
  {
    m_controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!EngineBinding::instance(), "the binding outlived its controller");
  }

  void refusesAModuleItCannotRun_data()
  {
    QTest::addColumn<QString>("modulePath");
    QTest::addColumn<QString>("entryPoint");
    QTest::addColumn<QStringList>("expected");

    const QString absent = m_scratch.filePath(QStringLiteral("absent.so"));
    const QString garbage = m_scratch.filePath(QStringLiteral("x.so"));
    const QString empty = m_scratch.filePath(QStringLiteral("empty.so"));
    const QString cut = m_scratch.filePath(QStringLiteral("cut.so"));
    const QString noEntry = QStringLiteral(NO_ENTRY_MODULE_PATH);
    const QString module = QStringLiteral(TEST_MODULE_PATH);
    // Expected resolution of the relative row: against the program's folder, not the working
    // directory.
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/absent.so"));

    QTest::newRow("missing file") << absent << QString() << QStringList{absent, "missing"};
    QTest::newRow("relative path, taken from the program's folder")
        << QStringLiteral("data/absent.so") << QString() << QStringList{besideProgram, "missing"};
    QTest::newRow("garbage bytes") << garbage << QString() << QStringList{garbage, "cannot be loaded"};
    QTest::newRow("empty file") << empty << QString() << QStringList{empty, "cannot be loaded"};
    QTest::newRow("library cut short") << cut << QString() << QStringList{cut, "cannot be loaded"};
    QTest::newRow("library without trelmane_main")
        << noEntry << QString() << QStringList{noEntry, "no entry point trelmane_main"};
    QTest::newRow("named entry point absent")
        << module << QStringLiteral("trelmane_other_main") << QStringList{module, "no entry point trelmane_other_main"};
    // Both values empty, which projectFor turns into null module and entry point.
    QTest::newRow("no module named") << QString() << QString() << QStringList{"no application module was named"};
  }

  void refusesAModuleItCannotRun()
  {
    QFETCH(QString, modulePath);
    QFETCH(QString, entryPoint);
    QFETCH(QStringList, expected);

    // Runs in a child so the engine's standard error can be read; an empty entryPoint arrives as
    // an empty argument and becomes nullptr.
    const ChildRun run = runChild({QStringLiteral("create"), modulePath, entryPoint});
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    QCOMPARE(run.out.trimmed(), QStringLiteral("null"));
    // One line of the engine's says it all.
    const QStringList lines = run.err.split(u'\n').filter(QRegularExpression(QStringLiteral("^trelmane: ")));
    QVERIFY2(lines.size() == 1, qPrintable(run.err));
    for (const QString &text : expected)
      QVERIFY2(lines.first().contains(text), qPrintable(QStringLiteral("no \"%1\" in: %2").arg(text, run.err)));
  }

  // The engine makes its own application here, as it does in the host, and gives it back.
  void runsOneEngineAtATime()
  {
    // The child has no application of its own, so the engine creates one for the first controller.
    const ChildRun run = runChild({QStringLiteral("create-twice"), QStringLiteral(TEST_MODULE_PATH)});
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{"first: created", "second: null", "after the first went: created"}));
    // The refused second controller must say why on standard error.
    QVERIFY2(run.err.contains(QLatin1String("already running")), qPrintable(run.err));
  }

  void entryPointRunsOnTheEventLoop()
  {
    // The module then reports only whether "test.late" exists at its entry.
    qputenv("TEST_MODULE_SERVICES", "test.late");
    m_controller = createController();
    QVERIFY(m_controller);
    // Nothing reported right after create: the entry point has not run synchronously inside it.
    QVERIFY2(m_observer.count() == 0, "the entry point ran before control returned to the loop");

    QObject late;
    TrelmaneEngineRef engine = TrelmaneViewControllerGetEngine(m_controller.get());
    // Published after create but before the loop turns; seeing it at entry proves the entry point
    // runs later, on the loop.
    TrelmanePluginRegistrarPublishService(TrelmaneEngineGetPluginRegistrar(engine, "LatePlugin"), "test.late", &late);

    QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("entry"), kWaitMs);
    const QJsonObject entry = m_observer.event("entry");
    QCOMPARE(entry.value("services").toArray(), QJsonArray{"test.late"});
    QCOMPARE(entry.value("publishers").toObject().value("test.late").toString(), QStringLiteral("LatePlugin"));
    QCOMPARE(entry.value("visibleAtEntry").toBool(), false);
    QCOMPARE(entry.value("hadRootAtEntry").toBool(), false);
    // Exactly one report: with TEST_MODULE_KEEP_OPEN set in initTestCase, the module has not
    // reported "shown" yet when this runs, since no window was shown.
    QCOMPARE(m_observer.count(), 1);
  }

  void handsOverTheArguments_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("one with a space") << QStringList{"a", "b c"};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Grüße ✓"), QStringLiteral("日本語")};
    // An empty argument must survive the UTF-8 round trip as an empty string, not be dropped.
    QTest::newRow("an empty one among others") << QStringList{"x", "", "y"};
  }

  void handsOverTheArguments()
  {
    QFETCH(QStringList, arguments);
    m_controller = createController(arguments);
    QVERIFY(m_controller);
    QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("entry"), kWaitMs);
    QCOMPARE(m_observer.event("entry").value("arguments").toArray(), QJsonArray::fromStringList(arguments));
  }

  void callsBackOnceAfterTheContent_data()
  {
    QTest::addColumn<bool>("runsApp");
    QTest::addColumn<bool>("showEarly");
    QTest::addColumn<int>("calls");
    QTest::newRow("hidden window, shown by the callback") << true << false << 1;
    QTest::newRow("window shown before the module runs") << true << true << 1;
    // No root is loaded, so no frame with content ever comes and the callback must not fire;
    // showEarly is true because nothing else would show the window.
    QTest::newRow("module that never calls runApp") << false << true << 0;
  }

  void callsBackOnceAfterTheContent()
  {
    QFETCH(bool, runsApp);
    QFETCH(bool, showEarly);
    QFETCH(int, calls);
    if (!runsApp)
      qputenv("TEST_MODULE_NO_RUNAPP", "1");

    m_controller = createController();
    QVERIFY(m_controller);
    QQuickView *view = viewOf(m_controller);
    QVERIFY(view);
    // showOnCall is the opposite of showEarly, so in the first row only the callback makes the
    // window visible.
    FrameProbe probe{view, &m_observer, !showEarly};
    TrelmaneEngineSetNextFrameCallback(TrelmaneViewControllerGetEngine(m_controller.get()), &FrameProbe::onFrame,
                                       &probe);
    if (showEarly)
      view->show();

    QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("entry"), kWaitMs);
    if (runsApp) {
      // Waits for the first call before its snapshots are read.
      QTRY_COMPARE_WITH_TIMEOUT(probe.calls, 1, kWaitMs);
      QVERIFY(probe.entryRanBeforeFirstCall);
      QVERIFY2(probe.rootAtFirstCall, "called back before the module's root was in the view");
      QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("shown"), kWaitMs);
    }
    // The window must be on screen in every row before forcing redraws, or frameSwapped might
    // never fire.
    QTRY_VERIFY_WITH_TIMEOUT(view->isExposed(), kWaitMs);

    // More frames come; none of them calls back again.
    QSignalSpy frames(view, &QQuickWindow::frameSwapped);
    // Two forced redraws, each waited on, so at least two more frames pass in which a second call
    // would show up.
    for (int i = 0; i < 2; ++i) {
      const qsizetype before = frames.count();
      TrelmaneViewControllerForceRedraw(m_controller.get());
      QTRY_VERIFY_WITH_TIMEOUT(frames.count() > before, kWaitMs);
    }
    QCOMPARE(probe.calls, calls);
  }

  void callbackIsForTheNextFrameOnly()
  {
    m_controller = createController();
    QVERIFY(m_controller);
    QQuickView *view = viewOf(m_controller);
    TrelmaneEngineRef engine = TrelmaneViewControllerGetEngine(m_controller.get());
    // Shows the window on its call, which lets the module draw and report "shown".
    FrameProbe first{view, &m_observer, true};
    TrelmaneEngineSetNextFrameCallback(engine, &FrameProbe::onFrame, &first);
    QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("shown"), kWaitMs);
    QCOMPARE(first.calls, 1);

    // Set after the content is there: called on the next frame, once.
    FrameProbe later{view};
    TrelmaneEngineSetNextFrameCallback(engine, &FrameProbe::onFrame, &later);
    TrelmaneViewControllerForceRedraw(m_controller.get());
    QTRY_COMPARE_WITH_TIMEOUT(later.calls, 1, kWaitMs);

    // Replaced before its frame came: never called. Cleared: neither.
    FrameProbe replaced{view};
    FrameProbe replacing{view};
    TrelmaneEngineSetNextFrameCallback(engine, &FrameProbe::onFrame, &replaced);
    // Setting again before any frame replaces the first callback rather than queueing both.
    TrelmaneEngineSetNextFrameCallback(engine, &FrameProbe::onFrame, &replacing);
    TrelmaneViewControllerForceRedraw(m_controller.get());
    QTRY_COMPARE_WITH_TIMEOUT(replacing.calls, 1, kWaitMs);

    FrameProbe cleared{view};
    TrelmaneEngineSetNextFrameCallback(engine, &FrameProbe::onFrame, &cleared);
    // A null function clears the pending callback.
    TrelmaneEngineSetNextFrameCallback(engine, nullptr, nullptr);
    QSignalSpy frames(view, &QQuickWindow::frameSwapped);
    TrelmaneViewControllerForceRedraw(m_controller.get());
    // One real frame must pass, so a call to the cleared probe would have happened if it were
    // still set.
    QVERIFY(frames.wait(kWaitMs));

    QCOMPARE(first.calls, 1);
    QCOMPARE(later.calls, 1);
    QCOMPARE(replaced.calls, 0);
    QCOMPARE(replacing.calls, 1);
    QCOMPARE(cleared.calls, 0);
  }

  void givesOneRegistrarPerName_data()
  {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("a platform plugin's") << QByteArray("SecureStoragePlugin");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("non-ASCII") << QByteArray("Plügin");
  }

  void givesOneRegistrarPerName()
  {
    QFETCH(QByteArray, name);
    m_controller = createController();
    QVERIFY(m_controller);
    TrelmaneEngineRef engine = TrelmaneViewControllerGetEngine(m_controller.get());

    TrelmanePluginRegistrarRef registrar = TrelmaneEngineGetPluginRegistrar(engine, name.constData());
    QVERIFY(registrar);
    // Asking again by the same name gives the same registrar, and a different name a different
    // one; empty and non-ASCII names behave the same way.
    QCOMPARE(TrelmaneEngineGetPluginRegistrar(engine, name.constData()), registrar);
    const QByteArray other = name + "Other";
    QVERIFY(TrelmaneEngineGetPluginRegistrar(engine, other.constData()) != registrar);
    // A null engine gives no registrar rather than failing.
    QCOMPARE(TrelmaneEngineGetPluginRegistrar(nullptr, name.constData()), nullptr);

    QObject service;
    TrelmanePluginRegistrarPublishService(registrar, "test.service", &service);
    QCOMPARE(ServiceRegistry::service("test.service"), &service);
    // The registry remembers which registrar name published each service.
    QCOMPARE(ServiceRegistry::publisher("test.service"), name);
  }

  // Destroyed before its entry point ran: the entry point never runs against a dead engine,
  // and the next controller starts as the first did.
  void controllersComeAndGo()
  {
    m_controller = createController();
    QVERIFY(m_controller);
    QVERIFY(EngineBinding::instance());
    // Destroyed before the loop ever turned, so the entry point had not run yet.
    m_controller.reset();
    QVERIFY(!EngineBinding::instance());
    // Five turns of the loop give any entry call still queued a chance to run; none may.
    for (int i = 0; i < 5; ++i)
      QCoreApplication::processEvents();
    QCOMPARE(m_observer.count(), 0);

    for (int round = 0; round < 2; ++round) {
      m_observer.clear();
      // Each round passes its index as the only argument, so a report from a stale controller
      // would show the wrong argument.
      m_controller = createController({QString::number(round)});
      QVERIFY(m_controller);
      QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("entry"), kWaitMs);
      QCOMPARE(m_observer.event("entry").value("arguments").toArray(), QJsonArray{QString::number(round)});
      m_controller.reset();
    }
  }

  void destroyFinishesTheModulesCloseWork_data()
  {
    QTest::addColumn<int>("workMs");
    // 300 ms of work, longer than one turn, so destroy must keep the loop going until it ends.
    QTest::newRow("ends on a later turn") << 300;
    // -1 makes the module's work never end, so destroy must stop at its own bound.
    QTest::newRow("never ends") << -1;
  }

  // Before it goes, the engine lets the module finish what it must not lose: it asks, turns the
  // loop until the work ends, and gives up at its bound rather than keep the host from exiting.
  void destroyFinishesTheModulesCloseWork()
  {
    QFETCH(int, workMs);
    qputenv("TEST_MODULE_CLOSE_WORK_MS", QByteArray::number(workMs));
    m_controller = createController();
    QVERIFY(m_controller);
    QTRY_VERIFY_WITH_TIMEOUT(m_observer.has("entry"), kWaitMs);
    // The module is only asked to do its close work on destroy, not earlier.
    QVERIFY(!m_observer.has("closeWorkStarted"));
    m_controller.reset();
    // reset() is synchronous: by its return the work has started and, when finite, finished.
    QVERIFY(m_observer.has("closeWorkStarted"));
    QCOMPARE(m_observer.has("closeWorkDone"), workMs >= 0);
  }

  void toleratesNullHandles()
  {
    // Every call here takes a null handle; the test passes if none crashes and the returns match.
    QCOMPARE(TrelmaneViewControllerCreate(1280, 720, nullptr), nullptr);
    QCOMPARE(TrelmaneViewControllerGetEngine(nullptr), nullptr);
    QCOMPARE(TrelmaneViewControllerGetView(nullptr), nullptr);
    TrelmaneViewControllerForceRedraw(nullptr);
    TrelmaneEngineSetNextFrameCallback(nullptr, &FrameProbe::onFrame, nullptr);
    TrelmaneEngineReloadSystemFonts(nullptr);
    TrelmanePluginRegistrarPublishService(nullptr, "test.service", this);
    QCOMPARE(ServiceRegistry::service("test.service"), nullptr);
    // Running the loop without an engine reports failure as 1.
    QCOMPARE(TrelmaneEngineRunLoop(nullptr), 1);
    TrelmaneViewControllerDestroy(nullptr);
  }

  void dpiFollowsTheScaleFactor_data()
  {
    QTest::addColumn<bool>("withApplication");
    QTest::addColumn<QString>("scaleFactor");
    QTest::addColumn<int>("dpi");
    // Without an application no screen is known, and 96 is expected.
    QTest::newRow("no application yet") << false << QString() << 96;
    QTest::newRow("100 %") << true << QStringLiteral("1") << 96;
    // Expected dpi is 96 times the scale factor: 1.25 gives 120, 1.5 gives 144, 2 gives 192.
    QTest::newRow("125 %") << true << QStringLiteral("1.25") << 120;
    QTest::newRow("150 %") << true << QStringLiteral("1.5") << 144;
    QTest::newRow("200 %") << true << QStringLiteral("2") << 192;
  }

  void dpiFollowsTheScaleFactor()
  {
    QFETCH(bool, withApplication);
    QFETCH(QString, scaleFactor);
    QFETCH(int, dpi);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited QT_SCALE_FACTOR is removed first, so only the row's own value reaches the
    // child.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!scaleFactor.isEmpty())
      environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);

    const ChildRun run = runChild({QStringLiteral("dpi"), withApplication ? "application" : "none"}, environment);
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(result.value("dpi").toInt(), dpi);
    if (withApplication) {
      QCOMPARE(result.value("dpiOfPrimaryScreen").toInt(), dpi);
      // The reported dpi must also agree with the screen's own device pixel ratio, rounded the
      // same way.
      QCOMPARE(result.value("dpi").toInt(), qRound(96 * result.value("devicePixelRatio").toDouble()));
    }
  }

private:
  // Holds the generated module files for the whole run.
  QTemporaryDir m_scratch;
  Observer m_observer;
  // Declared last, so it is destroyed first, before the observer it may still report to.
  Controller m_controller;
};

namespace {

// The child's side: one case, its outcome on standard output, the engine's messages on
// standard error as they come.
int childMain(int argc, char **argv)
{
  // argv[1] is "--child", argv[2] the case, later entries its arguments; a missing case falls
  // through to "unknown child case".
  const QByteArray mode = argc > 2 ? argv[2] : "";
  std::vector<const char *> noArguments;

  // Needs both the module path and the entry point, either possibly empty.
  if (mode == "create" && argc > 4) {
    const TrelmaneProject project = projectFor(argv[3], argv[4], noArguments);
    TrelmaneViewControllerRef controller = TrelmaneViewControllerCreate(1280, 720, &project);
    std::puts(controller ? "created" : "null");
    // Also called when creation failed; toleratesNullHandles shows destroy accepts null.
    TrelmaneViewControllerDestroy(controller);
    return 0;
  }
  if (mode == "create-twice" && argc > 3) {
    const TrelmaneProject project = projectFor(argv[3], nullptr, noArguments);
    TrelmaneViewControllerRef first = TrelmaneViewControllerCreate(1280, 720, &project);
    std::printf("first: %s\n", first ? "created" : "null");
    // Made while the first still lives, so it must be refused.
    TrelmaneViewControllerRef second = TrelmaneViewControllerCreate(1280, 720, &project);
    std::printf("second: %s\n", second ? "created" : "null");
    // The second is destroyed before the first, then a third is tried once no engine runs.
    TrelmaneViewControllerDestroy(second);
    TrelmaneViewControllerDestroy(first);
    TrelmaneViewControllerRef third = TrelmaneViewControllerCreate(1280, 720, &project);
    std::printf("after the first went: %s\n", third ? "created" : "null");
    TrelmaneViewControllerDestroy(third);
    return 0;
  }
  if (mode == "dpi" && argc > 3) {
    // Any value other than "application" asks for dpi before any application exists.
    if (std::strcmp(argv[3], "application") != 0) {
      std::printf("{\"dpi\":%u}\n", TrelmaneGetDpiForMonitor(nullptr));
      return 0;
    }
    QGuiApplication application(argc, argv);
    QScreen *primary = QGuiApplication::primaryScreen();
    // Exit code 2 makes the parent's clean-exit check fail and show the run.
    if (!primary)
      return 2;
    // %g keeps the fractional device pixel ratio for the parent to round.
    std::printf("{\"dpi\":%u,\"dpiOfPrimaryScreen\":%u,\"devicePixelRatio\":%g}\n", TrelmaneGetDpiForMonitor(nullptr),
                TrelmaneGetDpiForMonitor(primary), primary->devicePixelRatio());
    return 0;
  }
  // A case name the child does not know fails loudly instead of printing nothing.
  std::fprintf(stderr, "unknown child case\n");
  return 2;
}

} // namespace

int main(int argc, char **argv)
{
  // Checked before any QGuiApplication is built, so a child case decides itself whether an
  // application exists.
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
    return childMain(argc, argv);

  // The parent owns one application for all in-process cases, and each controller uses it.
  QGuiApplication application(argc, argv);
  // Windows come and go with each controller; that is not the end of the test.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Created after the application so its members, including the temporary directory, exist only
  // within it.
  EngineViewControllerTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "engine_view_controller_test.moc"
