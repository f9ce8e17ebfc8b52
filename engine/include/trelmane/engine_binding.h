// The engine as the application module sees it: the QML engine and view it draws into, the
// services that the host's plugins published, and the call that runs the module's root.
#pragma once

#include <trelmane_engine.h>

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

class QQmlEngine;
class QQuickWindow;

namespace trelmane {

class Engine;

class TRELMANE_ENGINE_EXPORT EngineBinding
{
public:
  // The running engine's binding. Calling it in a process where no engine runs (the module
  // loaded by something else) is a programming error and aborts with a clear message.
  static EngineBinding &ensureInitialized();
  // Null where no engine runs (tests of the module's parts).
  static EngineBinding *instance();

  QQmlEngine *qmlEngine() const;
  QQuickWindow *window() const;
  // The entry-point arguments the host handed over, as it gave them.
  QStringList entryPointArguments() const;
  QString assetsPath() const;

  // Parent of the module's long-lived objects: destroyed after the view and before the
  // application object, so nothing of the module outlives the engine.
  QObject *lifetimeRoot() const;

  // Loads the root QML component into the view. Its first frame ends the host's wait.
  void runApp(const QUrl &rootComponent);

  // Work the module must finish before it goes (an edit not saved yet). When the host destroys
  // the view controller, the engine first calls `finish` of each work whose context still
  // exists, then turns the event loop while any `busy` answers true, for at most
  // closeWorkBound; only then does it take the view and the module's objects down.
  void addCloseWork(QObject *context, std::function<void()> finish, std::function<bool()> busy);
  static constexpr std::chrono::milliseconds closeWorkBound{5000};

private:
  friend class Engine;
  explicit EngineBinding(Engine &engine);
  Engine &m_engine;
};

// Services published by plugins through their registrars, resolved by name.
class TRELMANE_ENGINE_EXPORT ServiceRegistry
{
public:
  static QObject *service(const QByteArray &name);
  template <class T>
  static T *resolve(const QByteArray &name)
  {
    return qobject_cast<T *>(service(name));
  }
  // Which plugin published a service (empty when none did).
  static QByteArray publisher(const QByteArray &name);
  static void publish(const QByteArray &pluginName, const QByteArray &serviceName, QObject *service);
  // Forgets every service (tests start from nothing).
  static void clear();
};

// Work that must happen before the Qt application object exists (QtWebEngine's set-up is one).
// Hooks added after the engine started have no effect and return false.
using PreApplicationHook = void (*)();
TRELMANE_ENGINE_EXPORT bool addPreApplicationHook(PreApplicationHook hook);

} // namespace trelmane
