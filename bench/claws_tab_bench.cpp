// The claws tab with a 1,000-claw fleet from the backend stand-in (run as its own program),
// against the fleet's holder alone. Each side runs in a process of its own, in the same kind of
// window, so that their peak memory compares:
//   holder  a bare Qt Quick window; the holder reloads the fleet;
//   tab     the claws tab in the window; the holder reloads the fleet and the tab draws its
//           cards (only those in view are made).
// CPU is counted from the reply's arrival (the transport's finished signal for GET /claws, before
// the holder reads it) to the fleet loaded (holder) or to the first frame that shows cards (tab),
// median of RUNS reloads; then both ratios are printed.
//   bench_claws_tab BACKEND_PROGRAM [RUNS]   (inside scripts/with-account-emulator.sh)
// BENCH_TAB_WRAPPER runs the tab's process under a command (e.g. "perf record -g -o tab.data").
#include "backend_bench_support.h"
#include "median.h"
#include "process_usage.h"
#include "core/app_fonts.h"
#include "navigation/app_scope.h"
#include "providers/claw_provider.h"
#include "screens/claws/claws_screen_controller.h"
#include "state/provider.h"
#include "trelmane_app.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlExtensionPlugin>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSGRendererInterface>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Static QML modules: their plugins are imported by hand, as the application's entry point does.
Q_IMPORT_QML_PLUGIN(TrelmanePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_ScreensPlugin)

using namespace trelmane;
using namespace trelmane::bench;

namespace {

constexpr int kClaws = 1000;

// Half running, half stopped: the stand-in starts every deployment provisioning.
QCoro::Task<bool> seed(services::ApiClient &client)
{
  for (int i = 0; i < kClaws; ++i) {
    // Named before the co_await (GCC 12: see the README).
    const QString provider = i % 3 ? QString::fromLatin1("hetzner") : QString::fromLatin1("vultr");
    const QString id = co_await deployClaw(client, i, provider);
    if (id.isEmpty())
      co_return false;
    QCoro::Task<bool> change = i % 2 ? client.stopClaw(id) : client.startClaw(id);
    if (!co_await std::move(change))
      co_return false;
  }
  co_return true;
}

// Delegates hang in the visual tree, not under their QObject parents.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
  if (!item || item->objectName() == name)
    return item;
  for (QQuickItem *child : item->childItems()) {
    if (QQuickItem *found = findItem(child, name))
      return found;
  }
  return nullptr;
}

// One side, in this process: prints "<cpu ms> <peak KiB>".
int measure(bool tab, int runs)
{
  qInstallMessageHandler(dropMessages);
  core::loadAppFonts();
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickStyle::setStyle(QStringLiteral("Material"));
  providers::_apiClient().authToken = qEnvironmentVariable("BENCH_TOKEN");

  state::ProviderContainer container;
  QQuickView view;
  TrelmaneApp root(container, view.engine());
  view.engine()->addImportPath(QStringLiteral("qrc:/"));
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(1280, 720);
  providers::ClawNotifier *claws = container.read(providers::clawNotifierProvider);
  if (tab)
    view.setSource(screens::ScreenController::screenUrl(QStringLiteral("claws/ClawsScreen.qml")));
  if (tab && view.status() != QQuickView::Ready) {
    std::fprintf(stderr, "the tab did not load: %s\n", qPrintable(view.errors().value(0).toString()));
    return 1;
  }
  view.show();
  auto loaded = [claws] { return claws->state().hasValue() && claws->state().valueOrNull()->size() == kClaws; };
  auto cardShown = [&view] {
    QQuickItem *list = findItem(view.rootObject(), QStringLiteral("clawList"));
    return list && list->isVisible() && list->property("count").toInt() == kClaws;
  };
  if (!QTest::qWaitFor(loaded, 60000)) {
    std::fprintf(stderr, "the fleet did not load\n");
    return 1;
  }
  // The request's sending and the wait for the answer are the same on both sides and not the
  // tab's doing: the window opens when the reply has arrived.
  auto *transport = providers::_apiClient().findChild<QNetworkAccessManager *>();
  if (!transport) {
    std::fprintf(stderr, "no transport\n");
    return 1;
  }
  std::vector<double> spent;
  for (int run = 0; run < runs; ++run) {
    double before = -1;
    double after = -1;
    QMetaObject::Connection arrived =
        QObject::connect(transport, &QNetworkAccessManager::finished, &view, [&](QNetworkReply *reply) {
          if (before < 0 && reply->url().path().endsWith(QLatin1String("/claws")))
            before = cpuMs();
        });
    QMetaObject::Connection done;
    if (tab) {
      done = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (before >= 0 && after < 0 && loaded() && cardShown())
          after = cpuMs();
      });
    } else {
      done = QObject::connect(claws, &providers::ClawNotifier::stateChanged, &view, [&] {
        if (before >= 0 && after < 0 && loaded())
          after = cpuMs();
      });
    }
    claws->refresh();
    if (!QTest::qWaitFor([&] { return after >= 0; }, 60000)) {
      std::fprintf(stderr, tab ? "no frame with cards\n" : "the fleet did not load again\n");
      return 1;
    }
    QObject::disconnect(arrived);
    QObject::disconnect(done);
    spent.push_back(after - before);
  }
  std::printf("%.2f %ld\n", median(spent), peakKb());
  return 0;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc >= 3 && QByteArray(argv[1]) == "--side") {
    QGuiApplication app(argc, argv);
    return measure(QByteArray(argv[2]) == "tab", argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
  }
  if (!calledWithBackend(argc, argv))
    return 2;
  QGuiApplication app(argc, argv);
  // The seeding's request lines are not this bench's output.
  qInstallMessageHandler(dropMessages);
  const int runs = runsAsked(argc, argv);
  SignedInBackend backend;
  if (!backend.start(QString::fromLocal8Bit(argv[1])))
    return 1;
  if (!resultOf(seed(backend.client()))) {
    std::fprintf(stderr, "seeding the fleet failed\n");
    return 1;
  }

  double cpu[2] = {0, 0};
  long peak[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BENCH_TOKEN"), backend.token());
    environment.insert(QStringLiteral("TRELMANE_BACKEND_URL"), backend.url());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList command = QProcess::splitCommand(side ? qEnvironmentVariable("BENCH_TAB_WRAPPER") : QString());
    command << QCoreApplication::applicationFilePath() << QStringLiteral("--side")
            << (side ? QStringLiteral("tab") : QStringLiteral("holder")) << QString::number(runs);
    child.start(command.takeFirst(), command);
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
      std::fprintf(stderr, "the %s side failed\n", side ? "tab" : "holder");
      return 1;
    }
    // The last line: a wrapper may print lines of its own.
    const QByteArray said = child.readAllStandardOutput().trimmed();
    if (std::sscanf(said.mid(said.lastIndexOf('\n') + 1).constData(), "%lf %ld", &cpu[side], &peak[side]) != 2)
      return 1;
  }
  backend.stop();
  std::printf("claws tab, %d claws, %d reloads each\n", kClaws, runs);
  std::printf("holder alone   CPU %8.1f ms per reload, peak memory %ld KiB\n", cpu[0], peak[0]);
  std::printf("claws tab      CPU %8.1f ms to the first frame with cards, peak memory %ld KiB\n", cpu[1], peak[1]);
  std::printf("ratios         CPU %.2fx (target <= 1.5x), peak memory %.2fx (target <= 1.2x)\n", cpu[1] / cpu[0],
              double(peak[1]) / double(peak[0]));
  return 0;
}
