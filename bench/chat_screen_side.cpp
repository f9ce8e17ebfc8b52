// The application's side of the chat benchmarks: its root window (offscreen, software drawn)
// with the chat page or the gateway's web page open. One of
//   bench_chat_screen stream PORT  the chat page receives the streamed reply from the gateway
//                                  stand-in on PORT; prints "stream-cpu MS longest-stall MS" (CPU
//                                  from the send to the final reply drawn; the longest a 10 ms
//                                  timer was late, i.e. the UI thread was busy without a break)
//   bench_chat_screen chat PORT    the same, then prints "pss KIB webengine-mapped 0|1": the
//                                  memory of the program in the chat after the reply
//   bench_chat_screen page URL     the gateway web-page dialog on URL; once it loaded prints
//                                  "pss KIB": the program with its web-engine processes
#include "chat_bench_support.h"
#include "process_usage.h"
#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "navigation/navigator.h"
#include "providers/chat_provider.h"
#include "screens/chat/chat_controller.h"
#include "screens/screen_controller.h"

#include "quick_test.h"
#include "test_doubles.h"

#include <trelmane/platform/plugins.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

using namespace trelmane;
using namespace trelmane::bench;

namespace {

constexpr int kProbeMs = 10;
// Memory is read once the program has settled after its work.
constexpr int kSettleMs = 2000;

// The chat page for the stand-in's claw, sent one message; returns once the reply is drawn.
bool streamIntoChat(test::RootView &root, state::ProviderContainer &container, quint16 port, bool report)
{
  container.read(navigation::navigatorProvider)
      ->openPage(screens::ScreenController::screenUrl(QStringLiteral("chat/ChatScreen.qml")), {{"clawId", "bench"}});
  QQuickItem *page = nullptr;
  if (!QTest::qWaitFor([&] { return (page = test::findVisible(root.view(), QStringLiteral("chatScreen"))); }, 20000))
    return false;
  auto *controller = page->property("controller").value<screens::ChatController *>();
  controller->setClaw({"bench", "Bench", QStringLiteral("http://127.0.0.1:%1/").arg(port), std::nullopt});
  QTest::qWait(500);

  QElapsedTimer clock;
  qint64 lastProbe = 0;
  qint64 longestStall = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(kProbeMs);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longestStall = std::max(longestStall, now - lastProbe - kProbeMs);
    lastProbe = now;
  });
  bool drawn = false;
  QObject::connect(&root.view(), &QQuickWindow::frameSwapped, controller,
                   [&] { drawn = drawn || !controller->isGenerating(); });
  const double before = cpuMs();
  clock.start();
  probe.start();
  controller->setDraft(QStringLiteral("write the report"));
  controller->send();
  if (!QTest::qWaitFor([&] { return drawn; }, 600000))
    return false;
  const double spent = cpuMs() - before;
  probe.stop();
  const models::ChatSession &session = container.read(providers::chatProvider(QStringLiteral("bench")))->state();
  if (session.messages.size() != 2 || session.messages.last().content.size() != kReplyBytes) {
    std::fprintf(stderr, "the reply did not arrive whole\n");
    return false;
  }
  if (report)
    std::printf("stream-cpu %.1f longest-stall %lld\n", spent, qlonglong(longestStall));
  return true;
}

bool openPage(test::RootView &root, state::ProviderContainer &container, const QString &url)
{
  container.read(navigation::navigatorProvider)
      ->openPopup(screens::ScreenController::screenUrl(QStringLiteral("gateway/GatewayDialog.qml")),
                  {{"address", url}, {"pageTitle", "Gateway"}});
  // Loaded: the page is shown and the progress bar has gone.
  const auto shown = [&](const char *name) { return test::findVisible(root.view(), QString::fromLatin1(name)); };
  return QTest::qWaitFor([&] { return shown("gatewayWebPage") && !shown("gatewayProgress"); }, 60000) &&
         !shown("gatewayError");
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s stream|chat PORT | page URL\n", argv[0]);
    return 2;
  }
  const QByteArray mode = argv[1];
  // As the host does before the application object: pages can then be loaded late.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QGuiApplication app(argc, argv);
  // The app's log would mix with the figures; BENCH_LOG=1 keeps it, for finding out why a side failed.
  if (!qEnvironmentVariableIsSet("BENCH_LOG"))
    qInstallMessageHandler(dropMessages);
  QStandardPaths::setTestModeEnabled(true);
  core::loadAppFonts();
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  test::TestDoubles doubles;
  // As the host registers it; it loads nothing of QtWebEngine until a page opens.
  platform::registerWebViewPlugin(TrelmaneGetStandalonePluginRegistrar(platform::kWebViewPlugin));
  // The shell loads the fleet at start: from a closed port, so it shows its error at once.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  core::appSettings().backendBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  state::ProviderContainer container;
  test::RootView root(container);
  if (!root.ready()) {
    std::fprintf(stderr, "the root did not load\n");
    return 1;
  }
  if (mode == "stream" || mode == "chat") {
    if (!streamIntoChat(root, container, quint16(QByteArray(argv[2]).toUInt()), mode == "stream"))
      return 1;
    if (mode == "chat") {
      QTest::qWait(kSettleMs);
      std::printf("pss %ld webengine-mapped %d\n", treePssKb(getpid()), int(libraryMapped("libQt6WebEngine")));
    }
    return 0;
  }
  if (mode == "page") {
    if (!openPage(root, container, QString::fromLocal8Bit(argv[2])))
      return 1;
    QTest::qWait(kSettleMs);
    std::printf("pss %ld\n", treePssKb(getpid()));
    return 0;
  }
  return 2;
}
