#include "engine.h"

#include "plugin_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace trelmane {
namespace {

Engine *s_current = nullptr;
bool s_applicationStarted = false;

std::vector<PreApplicationHook> &preApplicationHooks()
{
  static std::vector<PreApplicationHook> hooks;
  return hooks;
}

QString fromPath(const TrelmanePathChar *path)
{
  if (!path)
    return {};
#ifdef _WIN32
  return QString::fromWCharArray(path);
#else
  return QString::fromUtf8(path);
#endif
}

// Relative paths are taken from the program's folder, not from wherever it was started.
QString resolved(const QString &path)
{
  if (path.isEmpty() || QDir::isAbsolutePath(path))
    return path;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QDir::fromNativeSeparators(path));
}

void printError(const QString &text)
{
  std::fprintf(stderr, "trelmane: %s\n", qPrintable(text));
  std::fflush(stderr);
}

void ensureApplication(const TrelmaneProject &project, std::unique_ptr<QGuiApplication> &owned)
{
  if (QGuiApplication::instance())
    return;
  for (PreApplicationHook hook : preApplicationHooks())
    hook();
  s_applicationStarted = true;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(project.scale_rounding == kTrelmaneScaleRound
                                                           ? Qt::HighDpiScaleFactorRoundingPolicy::Round
                                                           : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  // Qt keeps argc and argv for the application's lifetime; the module's own arguments travel
  // separately, so Qt sees the program name alone.
  static int argc = 1;
  static char programName[] = "trelmane";
  static char *argv[] = {programName, nullptr};
  owned = std::make_unique<QGuiApplication>(argc, argv);
  // Names the per-user folders (preferences live in ~/.config/trelmane).
  QCoreApplication::setApplicationName(QStringLiteral("trelmane"));
}

void chooseGraphics(TrelmaneGraphicsApi api)
{
  const QString platform = QGuiApplication::platformName();
  const bool canOnlyDrawInSoftware = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
  QSGRendererInterface::GraphicsApi wanted = QQuickWindow::graphicsApi();
  if (api == kTrelmaneGraphicsSoftware || (api == kTrelmaneGraphicsDefault && canOnlyDrawInSoftware))
    wanted = QSGRendererInterface::Software;
  else if (api == kTrelmaneGraphicsOpenGL)
    wanted = QSGRendererInterface::OpenGL;
  // Qt takes the choice once per process; asking again only earns a warning.
  if (wanted != QQuickWindow::graphicsApi())
    QQuickWindow::setGraphicsApi(wanted);
}

// Fonts the module ships in its resources under :/fonts are there once it is loaded. They are
// registered before the view exists: fonts added to a live view make it lay out all of its text
// a second time.
void registerModuleFonts()
{
  static QSet<QString> registered; // once per process, however many engines come and go
  QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files);
  while (fonts.hasNext()) {
    const QString path = fonts.next();
    if (registered.contains(path))
      continue;
    registered.insert(path);
    // A font stored uncompressed is handed over in place: the module is never unloaded, and a
    // copy would keep every face's whole file on the heap although a frame reads a few tables.
    const QResource resource(path);
    const int id = resource.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(
                             QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()))
                       : QFontDatabase::addApplicationFont(path);
    if (id < 0)
      printError(QStringLiteral("the font %1 of the application module could not be loaded").arg(path));
  }
}

} // namespace

std::unique_ptr<Engine> Engine::create(int width, int height, const TrelmaneProject &project)
{
  if (s_current) {
    printError(QStringLiteral("an engine is already running in this process"));
    return nullptr;
  }
  std::unique_ptr<Engine> engine(new Engine);
  ensureApplication(project, engine->m_ownedApplication);
  chooseGraphics(project.graphics_api);

  const QString modulePath = resolved(fromPath(project.module_path));
  if (modulePath.isEmpty()) {
    printError(QStringLiteral("no application module was named"));
    return nullptr;
  }
  const QByteArray entryPoint = project.entry_point && *project.entry_point ? QByteArray(project.entry_point)
                                                                            : QByteArrayLiteral("trelmane_main");
  if (!engine->loadModule(modulePath, entryPoint))
    return nullptr;

  for (int i = 0; i < project.entry_point_argc; ++i)
    engine->m_arguments << QString::fromUtf8(project.entry_point_argv[i]);
  engine->m_assetsPath = resolved(fromPath(project.assets_path));

  registerModuleFonts();
  engine->m_view = std::make_unique<QQuickView>();
  if (!engine->m_view->engine()) {
    printError(QStringLiteral("the view could not be created"));
    return nullptr;
  }
  QQuickView &view = *engine->m_view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setColor(Qt::black);
  const qreal ratio = view.screen() ? view.screen()->devicePixelRatio() : 1.0;
  view.resize(qMax(1, qRound(width / ratio)), qMax(1, qRound(height / ratio)));
  // Modules compiled into the application module keep their qmldir files in its resources.
  view.engine()->addImportPath(QStringLiteral("qrc:/"));
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [e = engine.get()] { e->onFramePresented(); });

  engine->m_lifetimeRoot = std::make_unique<QObject>();
  s_current = engine.get();

  // The entry point runs once the host had its chance to register its plugins.
  QTimer::singleShot(0, engine->m_lifetimeRoot.get(), [e = engine.get()] { e->m_entryPoint(); });
  return engine;
}

Engine::~Engine()
{
  if (s_current == this)
    s_current = nullptr;
  // The view's QML items use the module's objects, and both go before the application object.
  m_view.reset();
  m_lifetimeRoot.reset();
  m_ownedApplication.reset();
  // The module stays loaded: code of it may still be referenced by Qt's static registries.
}

bool Engine::loadModule(const QString &path, const QByteArray &entryPoint)
{
  if (!QFileInfo::exists(path)) {
    printError(QStringLiteral("the application module %1 is missing").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  m_module.setFileName(path);
  m_module.setLoadHints(QLibrary::ExportExternalSymbolsHint);
  if (!m_module.load()) {
    printError(QStringLiteral("the application module %1 cannot be loaded: %2")
                   .arg(QDir::toNativeSeparators(path), m_module.errorString()));
    return false;
  }
  m_entryPoint = reinterpret_cast<void (*)()>(m_module.resolve(entryPoint.constData()));
  if (!m_entryPoint) {
    printError(QStringLiteral("the application module %1 has no entry point %2")
                   .arg(QDir::toNativeSeparators(path), QString::fromLatin1(entryPoint)));
    return false;
  }
  return true;
}

TrelmanePluginRegistrarRef Engine::registrar(const char *pluginName)
{
  return PluginRegistry::registrar(pluginName);
}

void Engine::setNextFrameCallback(TrelmaneVoidCallback callback, void *userData)
{
  m_frameCallback.reset();
  if (callback)
    m_frameCallback.emplace(callback, userData);
  armFrameCallback();
}

void Engine::armFrameCallback()
{
  if (!m_contentReady || !m_frameCallback)
    return;
  if (m_view->isExposed()) {
    m_view->update(); // onFramePresented takes it from here
    return;
  }
  // A hidden window presents nothing; its first frame is complete once the root is in place.
  QTimer::singleShot(0, m_lifetimeRoot.get(), [this] {
    if (auto callback = std::exchange(m_frameCallback, std::nullopt))
      callback->first(callback->second);
  });
}

void Engine::onFramePresented()
{
  if (m_contentReady) {
    if (auto callback = std::exchange(m_frameCallback, std::nullopt))
      callback->first(callback->second);
  }
  if (!m_contentReady || m_firstFramePresented)
    return;
  m_firstFramePresented = true;
  engineFirstFramePresented(*m_view);
}

void Engine::forceRedraw()
{
  m_view->update();
}

void Engine::reloadSystemFonts()
{
  // Qt keeps no public handle on the system's font list; setting the font again makes every
  // text item look its font up anew and lay out again.
  QGuiApplication::setFont(QGuiApplication::font());
  m_view->update();
}

void Engine::runApp(const QUrl &rootComponent)
{
  m_view->setSource(rootComponent);
  if (m_view->status() == QQuickView::Error) {
    for (const QQmlError &error : m_view->errors())
      printError(error.toString());
  }
  m_contentReady = true;
  armFrameCallback();
}

int Engine::runLoop()
{
  return QGuiApplication::exec();
}

void Engine::addCloseWork(QObject *context, std::function<void()> finish, std::function<bool()> busy)
{
  m_closeWork.push_back({context, std::move(finish), std::move(busy)});
}

void Engine::finishCloseWork()
{
  const std::vector<CloseWork> work = std::exchange(m_closeWork, {});
  for (const CloseWork &item : work) {
    if (item.context)
      item.finish();
  }
  const auto busy = [&work] {
    return std::any_of(work.begin(), work.end(), [](const CloseWork &item) { return item.context && item.busy(); });
  };
  if (!busy())
    return;
  // A loop of its own: the host's has ended (Linux), or is inside the window's destruction
  // (Windows), and neither is to be left waiting beyond the bound.
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!busy())
      loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(EngineBinding::closeWorkBound, &loop, [&loop] {
    printError(QStringLiteral("the application's last work did not end in time; closing anyway"));
    loop.quit();
  });
  loop.exec();
}

// The binding --------------------------------------------------------------------------------

EngineBinding::EngineBinding(Engine &engine) : m_engine(engine) {}

EngineBinding *EngineBinding::instance()
{
  return s_current ? &s_current->binding() : nullptr;
}

EngineBinding &EngineBinding::ensureInitialized()
{
  if (!s_current)
    qFatal("trelmane: the application module runs only inside the engine");
  return s_current->binding();
}

QQmlEngine *EngineBinding::qmlEngine() const
{
  return m_engine.view()->engine();
}
QQuickWindow *EngineBinding::window() const
{
  return m_engine.view();
}
QStringList EngineBinding::entryPointArguments() const
{
  return m_engine.arguments();
}
QString EngineBinding::assetsPath() const
{
  return m_engine.assetsPath();
}
QObject *EngineBinding::lifetimeRoot() const
{
  return m_engine.lifetimeRoot();
}
void EngineBinding::runApp(const QUrl &rootComponent)
{
  m_engine.runApp(rootComponent);
}
void EngineBinding::addCloseWork(QObject *context, std::function<void()> finish, std::function<bool()> busy)
{
  m_engine.addCloseWork(context, std::move(finish), std::move(busy));
}

bool addPreApplicationHook(PreApplicationHook hook)
{
  if (s_applicationStarted || QCoreApplication::instance())
    return false;
  preApplicationHooks().push_back(hook);
  return true;
}

} // namespace trelmane
