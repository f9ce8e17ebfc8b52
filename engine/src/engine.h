// The engine behind the embedding interface: one Qt application, one view, one module.
#pragma once

#include "trelmane/engine_binding.h"

#include <QLibrary>
#include <QPointer>
#include <QQuickView>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QQuickItem;

#include <QGuiApplication>

namespace trelmane {

class Engine
{
public:
  // Null, with a line on standard error, when the module or the view cannot be had.
  static std::unique_ptr<Engine> create(int width, int height, const TrelmaneProject &project);
  ~Engine();

  QQuickView *view() const { return m_view.get(); }
  EngineBinding &binding() { return m_binding; }
  const QStringList &arguments() const { return m_arguments; }
  const QString &assetsPath() const { return m_assetsPath; }
  QObject *lifetimeRoot() const { return m_lifetimeRoot.get(); }

  TrelmanePluginRegistrarRef registrar(const char *pluginName);
  void setNextFrameCallback(TrelmaneVoidCallback callback, void *userData);
  void forceRedraw();
  void reloadSystemFonts();
  void runApp(const QUrl &rootComponent);
  int runLoop();
  void addCloseWork(QObject *context, std::function<void()> finish, std::function<bool()> busy);
  // The module's close work, finished on the event loop (bounded) before anything goes.
  void finishCloseWork();

private:
  Engine() : m_binding(*this) {}
  bool loadModule(const QString &path, const QByteArray &entryPoint);
  void armFrameCallback();
  void onFramePresented();

  EngineBinding m_binding;
  std::unique_ptr<QGuiApplication> m_ownedApplication;
  std::unique_ptr<QQuickView> m_view;
  std::unique_ptr<QObject> m_lifetimeRoot;
  QLibrary m_module;
  void (*m_entryPoint)() = nullptr;
  QStringList m_arguments;
  QString m_assetsPath;
  bool m_contentReady = false;
  bool m_firstFramePresented = false;
  std::optional<std::pair<TrelmaneVoidCallback, void *>> m_frameCallback;
  struct CloseWork {
    QPointer<QObject> context;
    std::function<void()> finish;
    std::function<bool()> busy;
  };
  std::vector<CloseWork> m_closeWork;
};

// Developer switches read from the environment once the first frame was presented
// (headless screenshots, start-up measurement).
void engineFirstFramePresented(QQuickWindow &window);

// The first visible item with this object name, depth first, or the content of an open popup
// with that name, or null. A name ending in "*" matches the object names that begin so.
QQuickItem *findVisibleItem(QQuickWindow &window, const QString &name);
// Clicks the middle of the first visible item with this object name; false when there is none.
bool clickItem(QQuickWindow &window, const QString &name);
// Clicks the middle of the item.
void clickItem(QQuickWindow &window, const QQuickItem &item);

} // namespace trelmane
