// A stand-in application module for the engine's and the host's tests. It reports, as one JSON
// object per event, what it was handed at its entry point and, once its window was shown and
// drew a frame, where that window is; then it closes the window, which ends the host's loop.
// Reports go to the observer a test published under "test.observer" (its report(QByteArray)
// method), or else as lines on standard output.
//
// Switches read at the entry point:
//   TEST_MODULE_SERVICES=a,b  the service names it looks up (default: the platform's four)
//   TEST_MODULE_NO_RUNAPP=1   never load a root, so no frame with content ever comes
//   TEST_MODULE_KEEP_OPEN=1   leave the window open after reporting it
//   TEST_MODULE_CLOSE_WORK_MS=n  work to finish before the engine goes: it starts when the engine
//                             asks ("closeWorkStarted") and ends n ms later ("closeWorkDone");
//                             -1 never ends
#include <trelmane/engine_binding.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickView>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

QByteArrayList serviceNames()
{
  const QByteArray listed = qgetenv("TEST_MODULE_SERVICES");
  if (!listed.isEmpty())
    return listed.split(',');
  return {"trelmane.secure_store", "trelmane.preferences", "trelmane.url_launcher", "trelmane.clipboard",
          "trelmane.web_view"};
}

void report(const QJsonObject &event)
{
  const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact);
  if (QObject *observer = trelmane::ServiceRegistry::service("test.observer")) {
    QMetaObject::invokeMethod(observer, "report", Qt::DirectConnection, Q_ARG(QByteArray, line));
    return;
  }
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

QJsonObject rectObject(const QRect &rect)
{
  return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

void reportShown(QQuickWindow &window)
{
  QScreen *screen = QGuiApplication::primaryScreen();
  QJsonObject event{{"event", "shown"},
                    {"title", window.title()},
                    {"visible", window.isVisible()},
                    {"window", rectObject(window.geometry())}};
  if (screen) {
    event["availableGeometry"] = rectObject(screen->availableGeometry());
    event["devicePixelRatio"] = screen->devicePixelRatio();
  }
  report(event);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void trelmane_main()
{
  trelmane::EngineBinding &binding = trelmane::EngineBinding::ensureInitialized();
  QQuickWindow *window = binding.window();

  QJsonArray services;
  QJsonObject publishers;
  for (const QByteArray &name : serviceNames()) {
    if (trelmane::ServiceRegistry::service(name)) {
      services.append(QString::fromUtf8(name));
      publishers[QString::fromUtf8(name)] = QString::fromUtf8(trelmane::ServiceRegistry::publisher(name));
    }
  }
  const auto *view = qobject_cast<QQuickView *>(window);
  report({{"event", "entry"},
          {"arguments", QJsonArray::fromStringList(binding.entryPointArguments())},
          {"services", services},
          {"publishers", publishers},
          {"title", window->title()},
          {"sharesOpenGLContexts", QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)},
          {"visibleAtEntry", window->isVisible()},
          {"hadRootAtEntry", view && view->rootObject()}});

  bool hasCloseWork = false;
  const int closeWorkMs = qEnvironmentVariableIntValue("TEST_MODULE_CLOSE_WORK_MS", &hasCloseWork);
  if (hasCloseWork) {
    auto *work = new QTimer(binding.lifetimeRoot());
    work->setSingleShot(true);
    QObject::connect(work, &QTimer::timeout, work, [] { report({{"event", "closeWorkDone"}}); });
    binding.addCloseWork(
        work,
        [work, closeWorkMs] {
          report({{"event", "closeWorkStarted"},
                  {"windowVisible", trelmane::EngineBinding::instance()->window()->isVisible()}});
          if (closeWorkMs >= 0)
            work->start(closeWorkMs);
          else
            work->setProperty("endless", true);
        },
        [work] { return work->isActive() || work->property("endless").toBool(); });
  }

  if (qEnvironmentVariableIntValue("TEST_MODULE_NO_RUNAPP") == 1)
    return;

  // The first frame drawn while the window is visible is the one the host waited for.
  auto *watcher = new QObject(binding.lifetimeRoot());
  const bool keepOpen = qEnvironmentVariableIntValue("TEST_MODULE_KEEP_OPEN") == 1;
  QObject::connect(window, &QQuickWindow::frameSwapped, watcher, [window, watcher, keepOpen] {
    if (!window->isVisible() || watcher->property("reported").toBool())
      return;
    watcher->setProperty("reported", true);
    reportShown(*window);
    if (!keepOpen)
      QTimer::singleShot(0, window, &QWindow::close);
  });
  binding.runApp(QUrl(QStringLiteral("qrc:/trelmane_test_module/Root.qml")));
}
