// The Linux entry point of trelmane: the same start as the Windows host, on Qt's windowing.
// It hands the engine the data folder beside the program and its own arguments, places the
// window centred on the primary screen's work area, shows it when the first frame is ready
// and runs the event loop until the window is closed.
#include "register_plugins.h"
#include "window_placement.h"

#include <trelmane/platform/web_view.h>
#include <trelmane_engine.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWindow>

#include <cstdio>
#include <vector>

namespace {

void showWindow(void *window)
{
  static_cast<QWindow *>(window)->show();
}

} // namespace

int main(int argc, char **argv)
{
  // Arguments after the program name, as UTF-8, whatever the locale's encoding.
  std::vector<QByteArray> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.push_back(QString::fromLocal8Bit(argv[i]).toUtf8());
  std::vector<const char *> argumentPointers;
  for (const QByteArray &argument : arguments)
    argumentPointers.push_back(argument.constData());

  TrelmaneProject project{};
  project.assets_path = "data/assets";
  project.icu_data_path = "data/icudtl.dat";
  project.module_path = "data/app.so";
  project.entry_point = nullptr;
  project.entry_point_argc = static_cast<int>(argumentPointers.size());
  project.entry_point_argv = argumentPointers.data();

  trelmane::platform::prepareWebView();
  TrelmaneViewControllerRef controller =
      TrelmaneViewControllerCreate(trelmane::host::kMainWindowWidth, trelmane::host::kMainWindowHeight, &project);
  if (!controller) {
    std::fprintf(stderr, "trelmane: the main window could not be created\n");
    return 1;
  }
  TrelmaneEngineRef engine = TrelmaneViewControllerGetEngine(controller);
  TrelmaneViewRef view = TrelmaneViewControllerGetView(controller);
  if (!engine || !view) {
    TrelmaneViewControllerDestroy(controller);
    std::fprintf(stderr, "trelmane: the engine has no view\n");
    return 1;
  }
  auto *window = static_cast<QWindow *>(TrelmaneViewGetNativeWindow(view));

  // Placement works in physical pixels like the Windows host; Qt positions in logical ones.
  QScreen *screen = QGuiApplication::screenAt(QPoint(0, 0));
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  trelmane::host::LogicalPoint origin{};
  if (screen) {
    const qreal ratio = screen->devicePixelRatio();
    const QRect available = screen->availableGeometry();
    const trelmane::host::WorkArea area{static_cast<long>(available.left() * ratio),
                                        static_cast<long>(available.top() * ratio),
                                        static_cast<long>((available.left() + available.width()) * ratio),
                                        static_cast<long>((available.top() + available.height()) * ratio)};
    origin = trelmane::host::centredWindowOrigin(area, TrelmaneGetDpiForMonitor(screen));
  }
  window->setTitle(QStringLiteral("Trelmane"));
  window->setGeometry(origin.x, origin.y, trelmane::host::kMainWindowWidth, trelmane::host::kMainWindowHeight);

  registerAllPlugins(engine);
  TrelmaneEngineSetNextFrameCallback(engine, &showWindow, window);
  TrelmaneViewControllerForceRedraw(controller);

  const int code = TrelmaneEngineRunLoop(engine);
  TrelmaneViewControllerDestroy(controller);
  return code;
}
