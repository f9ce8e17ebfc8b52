// The C embedding interface over the engine.
#include "engine.h"

#include <QGuiApplication>
#include <QScreen>

// The controller handle is this struct: it owns the engine through the unique pointer, so deleting
// a controller ends the engine and, with it, the view.
struct TrelmaneViewController_ {
  std::unique_ptr<trelmane::Engine> engine;
};

namespace {

// Engine handles are the engine object's own address cast to the opaque type, as
// TrelmaneViewControllerGetEngine hands them out; this casts them back.
trelmane::Engine *engineOf(TrelmaneEngineRef engine)
{
  return reinterpret_cast<trelmane::Engine *>(engine);
}

} // namespace

TrelmaneViewControllerRef TrelmaneViewControllerCreate(int width, int height, const TrelmaneProject *project)
{
  // A null project gives a null controller, as does an engine that create refuses.
  if (!project)
    return nullptr;
  auto engine = trelmane::Engine::create(width, height, *project);
  if (!engine)
    return nullptr;
  return new TrelmaneViewController_{std::move(engine)};
}

void TrelmaneViewControllerDestroy(TrelmaneViewControllerRef controller)
{
  if (!controller)
    return;
  // Close work runs before the delete, while the engine can still turn its event loop; deleting
  // first would take the module down before its unsaved work finished.
  controller->engine->finishCloseWork();
  delete controller;
}

TrelmaneEngineRef TrelmaneViewControllerGetEngine(TrelmaneViewControllerRef controller)
{
  return controller ? reinterpret_cast<TrelmaneEngineRef>(controller->engine.get()) : nullptr;
}

TrelmaneViewRef TrelmaneViewControllerGetView(TrelmaneViewControllerRef controller)
{
  return controller ? reinterpret_cast<TrelmaneViewRef>(controller->engine->view()) : nullptr;
}

void TrelmaneViewControllerForceRedraw(TrelmaneViewControllerRef controller)
{
  if (controller)
    controller->engine->forceRedraw();
}

TrelmaneNativeWindow TrelmaneViewGetNativeWindow(TrelmaneViewRef view)
{
  // View handles are QQuickView pointers cast to the opaque type; the view is returned as its
  // QWindow base.
  return static_cast<QWindow *>(reinterpret_cast<QQuickView *>(view));
}

TrelmanePluginRegistrarRef TrelmaneEngineGetPluginRegistrar(TrelmaneEngineRef engine, const char *plugin_name)
{
  return engine ? engineOf(engine)->registrar(plugin_name) : nullptr;
}

void TrelmaneEngineSetNextFrameCallback(TrelmaneEngineRef engine, TrelmaneVoidCallback callback, void *user_data)
{
  if (engine)
    engineOf(engine)->setNextFrameCallback(callback, user_data);
}

void TrelmaneEngineReloadSystemFonts(TrelmaneEngineRef engine)
{
  if (engine)
    engineOf(engine)->reloadSystemFonts();
}

unsigned TrelmaneGetDpiForMonitor(TrelmaneMonitor monitor)
{
  // Without a Qt application no screen can be asked, so 96 (100 %) is returned.
  if (!QGuiApplication::instance())
    return 96;
  QScreen *screen = monitor ? static_cast<QScreen *>(monitor) : QGuiApplication::primaryScreen();
  // The DPI is 96 times the device pixel ratio, rounded: a ratio of 1.25 gives 120, and 1.5 gives
  // 144.
  return screen ? static_cast<unsigned>(qRound(96 * screen->devicePixelRatio())) : 96;
}

int TrelmaneEngineRunLoop(TrelmaneEngineRef engine)
{
  // A null engine gives exit code 1.
  return engine ? engineOf(engine)->runLoop() : 1;
}
