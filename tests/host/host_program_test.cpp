// The trelmane program as a user starts it: copied with its libraries into a scratch folder
// with the stand-in module (tests/engine/test_module.cpp) as data/app.so, which reports what
// the program handed it and where its window went, or with no usable module at all; and, once,
// the real program in place with the real module.
#include "window_placement.h"

#include "coro_test.h"
#include "process_run.h"

#include <trelmane/platform/secret_service_secure_store.h>
#include <trelmane/platform/system_secure_store.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <set>

namespace {

enum class Module { StandIn, Missing, Garbage, WithoutEntryPoint };

using Run = trelmane::test::ProcessRun;

// The child mode: `<test> --run-then-read <program> <plan> <key>`, inside a Secret Service of its
// own. It runs the program with the plan, then prints how it ended and what it stored under the key.
constexpr const char *kRunThenRead = "--run-then-read";
const QString kTyped = QStringLiteral("linode-typed-just-before-closing");

int runThenRead(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5)
    return 2;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TRELMANE_SCREENS_PLAN"), args.at(3));
  const Run run = trelmane::test::runProcess(args.at(2), {}, environment);
  std::printf("program: %s\n%s\n", run.cleanExit() ? "exit 0" : "failed", qPrintable(run.describe()));
  trelmane::platform::SecretServiceSecureStore store(
      QString::fromLatin1(trelmane::platform::systemSecureStoreNamespace));
  const auto read = trelmane::test::runTask(store.read(args.at(4)));
  const QString stored = !read.succeeded() ? read.describe() : read.value->value_or(QStringLiteral("(nothing)"));
  std::printf("stored: %s\n", qPrintable(stored));
  return 0;
}

} // namespace

class HostProgramTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    for (const char *path : {TRELMANE_PROGRAM, TRELMANE_ENGINE_LIBRARY, TRELMANE_PLATFORM_LIBRARY, TRELMANE_APP_MODULE,
                             TEST_MODULE, NO_ENTRY_MODULE})
      QVERIFY2(QFile::exists(QString::fromUtf8(path)), path);
  }

  void init()
  {
    m_scratch.reset(new QTemporaryDir);
    QVERIFY(m_scratch->isValid());
    for (const char *folder : {"program/data", "cwd", "home/.config", "home/.local/share", "home/.cache", "runtime"})
      QVERIFY(QDir(m_scratch->path()).mkpath(QString::fromLatin1(folder)));
    QFile::setPermissions(m_scratch->filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void handsOverItsArguments_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("two, one with a space") << QStringList{"a", "b c"} << QString();
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Grüße ✓")} << QStringLiteral("C.UTF-8");
    QTest::newRow("non-ASCII under the C locale") << QStringList{QStringLiteral("Grüße ✓")} << QStringLiteral("C");
    // Qt's own options are the module's texts too: Qt never sees them.
    QTest::newRow("Qt's options") << QStringList{"-platform", "xcb", "-qwindowtitle", "Other", "--reverse"}
                                  << QString();
  }

  void handsOverItsArguments()
  {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QVERIFY(install(Module::StandIn));
    QProcessEnvironment environment = scratchEnvironment();
    if (!locale.isEmpty())
      environment.insert(QStringLiteral("LC_ALL"), locale);

    const Run run = runProgram(installedProgram(), arguments, environment);
    QVERIFY2(run.finished && run.status == QProcess::NormalExit, qPrintable(run.describe()));
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    const QJsonObject entry = run.event(QStringLiteral("entry"));
    QVERIFY2(!entry.isEmpty(), qPrintable(run.describe()));
    QCOMPARE(entry.value("arguments").toArray(), QJsonArray::fromStringList(arguments));
    QCOMPARE(entry.value("title").toString(), QStringLiteral("Trelmane"));

    // The plugins were registered, each through the registrar of its name, before the module ran.
    const QJsonObject publishers = entry.value("publishers").toObject();
    QCOMPARE(publishers.value("trelmane.secure_store").toString(), QStringLiteral("SecureStoragePlugin"));
    QCOMPARE(publishers.value("trelmane.preferences").toString(), QStringLiteral("PreferencesPlugin"));
    QCOMPARE(publishers.value("trelmane.url_launcher").toString(), QStringLiteral("UrlLauncherPlugin"));
    QCOMPARE(publishers.value("trelmane.clipboard").toString(), QStringLiteral("ClipboardPlugin"));
    QCOMPARE(publishers.value("trelmane.web_view").toString(), QStringLiteral("WebViewPlugin"));
    // Set before the application object, or QtWebEngine could not be loaded with the first page.
    QVERIFY(entry.value("sharesOpenGLContexts").toBool());
  }

  void placesAndShowsItsWindow_data()
  {
    QTest::addColumn<QRect>("screen"); // as the platform reports it
    QTest::addColumn<double>("platformRatio");
    QTest::addColumn<QString>("scaleFactor");
    QTest::addColumn<double>("ratio"); // what the program then sees
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("1920 x 1080 at 100 %") << QRect(0, 0, 1920, 1080) << 1.0 << QString() << 1.0 << QPoint(320, 180);
    QTest::newRow("screen smaller than the window")
        << QRect(0, 0, 1024, 600) << 1.0 << QString() << 1.0 << QPoint(-128, -60);
    QTest::newRow("screen away from the origin")
        << QRect(1920, 0, 1920, 1080) << 1.0 << QString() << 1.0 << QPoint(2240, 180);
    QTest::newRow("150 % scale") << QRect(0, 0, 2880, 1620) << 1.0 << QStringLiteral("1.5") << 1.5 << QPoint(320, 180);
    QTest::newRow("125 % scale, remainders truncate")
        << QRect(0, 0, 1707, 961) << 1.0 << QStringLiteral("1.25") << 1.25 << QPoint(42, 24);
    QTest::newRow("platform's own device pixel ratio of 2")
        << QRect(0, 0, 1920, 1080) << 2.0 << QString() << 2.0 << QPoint(320, 180);
  }

  void placesAndShowsItsWindow()
  {
    QFETCH(QRect, screen);
    QFETCH(double, platformRatio);
    QFETCH(QString, scaleFactor);
    QFETCH(double, ratio);
    QFETCH(QPoint, origin);
    QVERIFY(install(Module::StandIn));
    QProcessEnvironment environment = scratchEnvironment();
    QVERIFY(useScreen(environment, screen, platformRatio));
    if (!scaleFactor.isEmpty())
      environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);

    const Run run = runProgram(installedProgram(), {}, environment);
    QVERIFY2(run.finished && run.status == QProcess::NormalExit, qPrintable(run.describe()));
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    const QJsonObject entry = run.event(QStringLiteral("entry"));
    const QJsonObject shown = run.event(QStringLiteral("shown"));
    QVERIFY2(!entry.isEmpty() && !shown.isEmpty(), qPrintable(run.describe()));

    QCOMPARE(entry.value("visibleAtEntry").toBool(), false);
    QCOMPARE(shown.value("visible").toBool(), true);
    QCOMPARE(shown.value("title").toString(), QStringLiteral("Trelmane"));
    QCOMPARE(shown.value("devicePixelRatio").toDouble(), ratio);

    const QJsonObject window = shown.value("window").toObject();
    QCOMPARE(window.value("width").toInt(), trelmane::host::kMainWindowWidth);
    QCOMPARE(window.value("height").toInt(), trelmane::host::kMainWindowHeight);
    const QPoint placed(window.value("x").toInt(), window.value("y").toInt());
    QCOMPARE(placed, origin);

    // The same as the placement shared with the Windows host gives for the screen it saw.
    const QJsonObject available = shown.value("availableGeometry").toObject();
    const double left = available.value("x").toInt(), top = available.value("y").toInt();
    const double width = available.value("width").toInt(), height = available.value("height").toInt();
    const trelmane::host::WorkArea area{static_cast<long>(left * ratio), static_cast<long>(top * ratio),
                                        static_cast<long>((left + width) * ratio),
                                        static_cast<long>((top + height) * ratio)};
    const auto expected = trelmane::host::centredWindowOrigin(area, static_cast<unsigned>(qRound(96 * ratio)));
    QCOMPARE(placed, QPoint(expected.x, expected.y));
  }

  void failsWithoutAUsableModule_data()
  {
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("expected");
    const QString file = QStringLiteral("data/app.so");
    QTest::newRow("missing") << int(Module::Missing) << QStringList{file, "missing"};
    QTest::newRow("garbage bytes") << int(Module::Garbage) << QStringList{file, "cannot be loaded"};
    QTest::newRow("no entry point") << int(Module::WithoutEntryPoint) << QStringList{file, "trelmane_main"};
  }

  void failsWithoutAUsableModule()
  {
    QFETCH(int, module);
    QFETCH(QStringList, expected);
    QVERIFY(install(Module(module)));

    const Run run = runProgram(installedProgram(), {}, scratchEnvironment());
    QVERIFY2(run.finished && run.status == QProcess::NormalExit, qPrintable(run.describe()));
    QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
    const QStringList lines = run.err.split(u'\n').filter(QStringLiteral("trelmane: the application module"));
    QVERIFY2(lines.size() == 1, qPrintable(run.describe()));
    for (const QString &text : expected)
      QVERIFY2(lines.first().contains(text), qPrintable(QStringLiteral("no \"%1\" in: %2").arg(text, run.err)));
  }

  // The real program in place, with no secure store reachable: that must not keep it from
  // drawing its first frame.
  void realProgramDrawsItsFirstFrame_data()
  {
    QTest::addColumn<bool>("screenshot");
    QTest::newRow("quit after the first frame") << false;
    QTest::newRow("screenshot") << true;
  }

  void realProgramDrawsItsFirstFrame()
  {
    QFETCH(bool, screenshot);
    QProcessEnvironment environment = scratchEnvironment();
    const QString picture = m_scratch->filePath(QStringLiteral("first-frame.png"));
    if (screenshot) {
      environment.insert(QStringLiteral("TRELMANE_SCREENSHOT"), picture);
      environment.insert(QStringLiteral("TRELMANE_SCREENSHOT_DELAY_MS"), QStringLiteral("0"));
    } else {
      environment.insert(QStringLiteral("TRELMANE_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    }

    const Run run = runProgram(QString::fromUtf8(TRELMANE_PROGRAM), {}, environment);
    QVERIFY2(run.finished && run.status == QProcess::NormalExit, qPrintable(run.describe()));
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    if (!screenshot) {
      QVERIFY2(run.out.split(u'\n').contains(QStringLiteral("first-frame")), qPrintable(run.describe()));
      return;
    }
    const QImage image(picture);
    QVERIFY2(!image.isNull(), qPrintable(run.describe()));
    QCOMPARE(image.size(), QSize(trelmane::host::kMainWindowWidth, trelmane::host::kMainWindowHeight));
    // The module's content, not an empty window.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; y += 8) {
      for (int x = 0; x < image.width() && colours.size() < 3; x += 8)
        colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 3, "the first frame is all one colour");
  }

  // A plan of steps, with steps that find nothing in the middle: their pictures are skipped with
  // the reason, the others show what the steps before them did; an open popup counts as there.
  // Names ending in "*" find what begins so; "click?" finding nothing is no failure. Pictures
  // wait for the popup's fading in and out to end, and a click for its item to take clicks and
  // scrolls it into view.
  void walksAScreensPlan()
  {
    const QDir scratch(m_scratch->path());
    Run run;
    QVERIFY(walkStandIn(QStringLiteral("# the first frame\n"
                                       "shot %1/before.png\n"
                                       "show squ*\n"
                                       "click squ*\n"
                                       "waitfor pop*\n"
                                       "shot %1/clicked.png\n"
                                       "key Escape\n"
                                       "shot %1/closed.png\n"
                                       "click late\n"
                                       "shot %1/late.png\n"
                                       "click far\n"
                                       "shot %1/far.png\n"
                                       "waitfor popup 100\n"
                                       "shot %1/skipped.png\n"
                                       "click nothingHere\n"
                                       "shot %1/skipped-too.png\n"
                                       "click? nothingHere\n"
                                       "shot %1/optional.png\n"
                                       "shot %1/last.png\n"),
                        run));
    QVERIFY2(run.finished && run.status == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.describe()));
    const auto colour = [&](const char *name, bool middle) {
      const QImage image(scratch.filePath(QString::fromLatin1(name)));
      return image.isNull() ? QColor() : image.pixelColor(middle ? image.rect().center() : QPoint(50, 50));
    };
    QCOMPARE(colour("before.png", true), QColor(Qt::white));
    QCOMPARE(colour("clicked.png", true), QColor(0xFF, 0xA5, 0x00));
    QCOMPARE(colour("clicked.png", false), QColor(Qt::green));       // lime
    QCOMPARE(colour("closed.png", false), QColor(0x46, 0x82, 0xB4)); // steelblue
    const QImage late(scratch.filePath(QStringLiteral("late.png")));
    QCOMPARE(late.pixelColor(late.width() - 50, late.height() - 50), QColor(0xFF, 0xD7, 0x00)); // gold
    const QImage far(scratch.filePath(QStringLiteral("far.png")));
    QCOMPARE(far.pixelColor(50, far.height() - 50), QColor(0xFF, 0xD7, 0x00));
    for (const char *skipped : {"skipped.png", "skipped-too.png"}) {
      const QString path = scratch.filePath(QString::fromLatin1(skipped));
      QVERIFY(!QFile::exists(path));
      QVERIFY2(run.out.contains(QStringLiteral("skipped %1: no visible item named").arg(path)),
               qPrintable(run.describe()));
    }
    QVERIFY2(QFile::exists(scratch.filePath(QStringLiteral("optional.png"))), qPrintable(run.describe()));
    QVERIFY2(run.out.contains(QStringLiteral("shot ") + scratch.filePath(QStringLiteral("last.png"))),
             qPrintable(run.describe()));
  }

  // A plan resizes the window as a user drags its corner, and scrolls a list by so far, within
  // its ends; a scroll of something that is no list fails and skips the next picture.
  void resizesAndScrolls()
  {
    const QDir scratch(m_scratch->path());
    Run run;
    QVERIFY(walkStandIn(QStringLiteral("size 400 300\n"
                                       "shot %1/small.png\n"
                                       "scroll farList 850\n"
                                       "shot %1/scrolled.png\n"
                                       "scroll farList 5000\n"
                                       "shot %1/end.png\n"
                                       "scroll square 10\n"
                                       "shot %1/no-list.png\n"),
                        run));
    QVERIFY2(run.finished && run.status == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.describe()));
    const QImage small(scratch.filePath(QStringLiteral("small.png")));
    QCOMPARE(small.size() / small.devicePixelRatio(), QSize(400, 300));
    // The far square's top half shows at the list's foot, and at its end all of it.
    QCOMPARE(small.pixelColor(50, small.height() - 50), QColor(0x46, 0x82, 0xB4)); // steelblue
    const QImage scrolled(scratch.filePath(QStringLiteral("scrolled.png")));
    QCOMPARE(scrolled.pixelColor(50, scrolled.height() - 20), QColor(0x80, 0x80, 0x80));
    QCOMPARE(scrolled.pixelColor(50, scrolled.height() - 80), QColor(0x46, 0x82, 0xB4));
    const QImage end(scratch.filePath(QStringLiteral("end.png")));
    QCOMPARE(end.pixelColor(50, end.height() - 95), QColor(0x80, 0x80, 0x80));
    QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("no-list.png"))));
    QVERIFY2(run.out.contains(QStringLiteral("no visible list or page named square to scroll")),
             qPrintable(run.describe()));
  }

  // The real program, closed 50 ms after a credential was typed into the settings tab, long
  // before its autosave would have run: the edit is in the keyring when the program has ended.
  void realProgramSavesAnEditMadeJustBeforeItCloses()
  {
    // The first card's field, in sight without scrolling, once the tab has settled.
    const QString plan = writePlan(QStringLiteral("waitfor navItem_nav.settings 30000\n"
                                                  "click navItem_nav.settings\n"
                                                  "waitfor field_config_linode_token 30000\n"
                                                  "wait 500\n"
                                                  "click field_config_linode_token\n"
                                                  "wait 200\n"
                                                  "type %1\n")
                                       .arg(kTyped));
    QVERIFY(!plan.isEmpty());
    const QString script =
        qEnvironmentVariable("TRELMANE_SOURCE_DIR") + QStringLiteral("/scripts/with-secret-service.sh");
    const Run run = trelmane::test::runProcess(QStringLiteral("bash"),
                                               {script, QCoreApplication::applicationFilePath(), kRunThenRead,
                                                QString::fromUtf8(TRELMANE_PROGRAM), plan, "config_linode_token"},
                                               scratchEnvironment());
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    QVERIFY2(run.out.contains(QStringLiteral("program: exit 0")), qPrintable(run.describe()));
    QVERIFY2(run.out.contains(QStringLiteral("stored: ") + kTyped), qPrintable(run.describe()));
  }

  // The real program's first start while the account service accepts connections and never
  // answers (the account relay in front of the emulator, in a Secret Service of its own): the
  // window comes up and the claws tab shows its loading state while the sign-in is still held.
  void realProgramShowsItsWindowWhileTheSignInHangs()
  {
    if (qEnvironmentVariableIsEmpty("FIREBASE_AUTH_EMULATOR_HOST"))
      QFAIL("the account-service emulator is not running: run the tests through scripts/run-tests.sh");
    const QString picture = m_scratch->filePath(QStringLiteral("loading.png"));
    const QString plan = writePlan(QStringLiteral("waitfor clawsLoading 20000\nshot %1\n").arg(picture));
    QVERIFY(!plan.isEmpty());
    QProcessEnvironment environment = scratchEnvironment();
    environment.insert(QStringLiteral("TRELMANE_SCREENS_PLAN"), plan);
    const QString scripts = qEnvironmentVariable("TRELMANE_SOURCE_DIR") + QStringLiteral("/scripts/");
    const Run run = trelmane::test::runProcess(QStringLiteral("bash"),
                                               {scripts + QStringLiteral("with-secret-service.sh"),
                                                scripts + QStringLiteral("with-account-relay.sh"),
                                                QStringLiteral("hang"), QString::fromUtf8(TRELMANE_PROGRAM)},
                                               environment);
    QVERIFY2(run.cleanExit(), qPrintable(run.describe()));
    QVERIFY2(run.out.contains(QStringLiteral("shot ") + picture), qPrintable(run.describe()));
    QVERIFY2(!QImage(picture).isNull(), qPrintable(run.describe()));
    // The relay held the sign-up, and it had not ended (failed) when the program closed.
    QVERIFY2(run.err.contains(QStringLiteral("accounts:signUp HTTP/1.1 (hang)")), qPrintable(run.describe()));
    QVERIFY2(!run.err.contains(QStringLiteral("Error signing in anonymously")), qPrintable(run.describe()));
  }

  // A wait for an item's property to be true, or false, before the picture.
  void waitsForAPropertyOfAnItem()
  {
    const QDir scratch(m_scratch->path());
    Run run;
    QVERIFY(walkStandIn(QStringLiteral("click square\n"
                                       "key Escape\n"
                                       "waitfor late enabled\n"
                                       "shot %1/enabled.png\n"
                                       "waitfor late !enabled 100\n"
                                       "shot %1/never.png\n"),
                        run));
    QVERIFY2(run.finished && run.status == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.describe()));
    const QImage enabled(scratch.filePath(QStringLiteral("enabled.png")));
    QCOMPARE(enabled.pixelColor(enabled.width() - 50, enabled.height() - 50), QColor(0x80, 0x80, 0x80)); // grey
    QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("never.png"))));
    QVERIFY2(run.out.contains(QStringLiteral("no visible item named late with !enabled within 100 ms")),
             qPrintable(run.describe()));
  }

private:
  QString installedProgram() const { return m_scratch->filePath(QStringLiteral("program/trelmane")); }

  // The program as it ships: beside its libraries, its module in data/.
  bool install(Module module)
  {
    const QDir program(m_scratch->filePath(QStringLiteral("program")));
    if (!QFile::copy(QString::fromUtf8(TRELMANE_PROGRAM), program.filePath("trelmane")) ||
        !QFile::copy(QString::fromUtf8(TRELMANE_ENGINE_LIBRARY), program.filePath("libtrelmane_engine.so")) ||
        !QFile::copy(QString::fromUtf8(TRELMANE_PLATFORM_LIBRARY), program.filePath("libtrelmane_platform.so")))
      return false;
    const QString target = program.filePath(QStringLiteral("data/app.so"));
    switch (module) {
    case Module::StandIn: return QFile::copy(QString::fromUtf8(TEST_MODULE), target);
    case Module::WithoutEntryPoint: return QFile::copy(QString::fromUtf8(NO_ENTRY_MODULE), target);
    case Module::Missing: return true;
    case Module::Garbage: {
      QFile file(target);
      if (!file.open(QIODevice::WriteOnly))
        return false;
      QByteArray bytes(4096, '\0');
      for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 251);
      return file.write(bytes) == bytes.size();
    }
    }
    return false;
  }

  // The plan's steps in the scratch folder's "plan"; its path, or empty when it could not be
  // written.
  QString writePlan(const QString &steps) const
  {
    QFile plan(m_scratch->filePath(QStringLiteral("plan")));
    if (!plan.open(QIODevice::WriteOnly) || plan.write(steps.toUtf8()) < 0)
      return {};
    return plan.fileName();
  }

  // The stand-in program as it ships, walking a plan of these steps ("%1" stands for the scratch
  // folder), kept open for the plan to close it; false when it could not be set up.
  bool walkStandIn(const QString &steps, Run &run)
  {
    if (!install(Module::StandIn))
      return false;
    const QString plan = writePlan(steps.arg(m_scratch->path()));
    if (plan.isEmpty())
      return false;
    QProcessEnvironment environment = scratchEnvironment();
    environment.insert(QStringLiteral("TRELMANE_SCREENS_PLAN"), plan);
    environment.insert(QStringLiteral("TEST_MODULE_KEEP_OPEN"), QStringLiteral("1"));
    run = runProgram(installedProgram(), {}, environment);
    return true;
  }

  // Scratch user folders, no switches of ours from outside, and a session bus that does not
  // exist, so that no run ever reaches a real keychain.
  QProcessEnvironment scratchEnvironment() const
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
      // The outside addresses stay as the test run set them: on loopback.
      if (name.startsWith(QLatin1String("TRELMANE_")) && name.endsWith(QLatin1String("_URL")))
        continue;
      if (name.startsWith(QLatin1String("TRELMANE_")) || name.startsWith(QLatin1String("TEST_MODULE_")) ||
          name.startsWith(QLatin1String("QT_SCALE")) || name == QLatin1String("LC_ALL"))
        environment.remove(name);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("HOME"), m_scratch->filePath("home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_scratch->filePath("home/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch->filePath("home/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_scratch->filePath("home/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch->filePath("runtime"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_scratch->filePath("runtime/no-bus"));
    return environment;
  }

  // One offscreen screen of that geometry, without window frames (the offscreen platform
  // would otherwise nudge windows placed left of or above the screen).
  bool useScreen(QProcessEnvironment &environment, const QRect &screen, double platformRatio) const
  {
    const QJsonObject config{{"windowFrameMargins", false},
                             {"screens", QJsonArray{QJsonObject{{"name", "test"},
                                                                {"x", screen.x()},
                                                                {"y", screen.y()},
                                                                {"width", screen.width()},
                                                                {"height", screen.height()},
                                                                {"logicalDpi", 96},
                                                                {"logicalBaseDpi", 96},
                                                                {"dpr", platformRatio}}}}};
    const QString path = m_scratch->filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) <= 0)
      return false;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + path);
    return true;
  }

  // Started from a folder of its own, so that data/ is found beside the program.
  Run runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment) const
  {
    return trelmane::test::runProcess(program, arguments, environment, m_scratch->filePath(QStringLiteral("cwd")));
  }

  std::unique_ptr<QTemporaryDir> m_scratch;
};

int main(int argc, char **argv)
{
  if (argc > 1 && qstrcmp(argv[1], kRunThenRead) == 0)
    return runThenRead(argc, argv);
  QCoreApplication app(argc, argv);
  HostProgramTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "host_program_test.moc"
