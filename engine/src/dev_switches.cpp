// Switches for developers and tools, read from the environment:
//   TRELMANE_SCREENSHOT=<file.png>     save the window as a picture, then close it
//   TRELMANE_SCREENSHOT_DELAY_MS=<n>   wait this long after the first frame first (default 500)
//   TRELMANE_SCREENSHOT_CLICKS=<a,b>   before saving, click the items with these object names,
//                                      in order, to reach another tab or screen
//   TRELMANE_QUIT_AFTER_FIRST_FRAME=1  print "first-frame" when the first frame is shown, then close;
//                                      a frame without the module's root exits with status 1
//                                      instead, so that timing a broken root counts as a failure
//   TRELMANE_SCREENS_PLAN=<file>       walk a plan of clicks, waits and pictures (screens_plan.h)
#include "engine.h"
#include "screens_plan.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace trelmane {
namespace {

// "name" is the object name, or with a trailing "*" its beginning (names that end in an id).
bool named(const QObject &object, const QString &name)
{
  if (name.endsWith(QLatin1Char('*')))
    return object.objectName().startsWith(QStringView(name).chopped(1));
  return object.objectName() == name;
}

QQuickItem *findInTree(QQuickItem *item, const QString &name)
{
  if (!item->isVisible())
    return nullptr;
  if (named(*item, name))
    return item;
  for (QQuickItem *child : item->childItems()) {
    if (QQuickItem *found = findInTree(child, name))
      return found;
  }
  return nullptr;
}

} // namespace

QQuickItem *findVisibleItem(QQuickWindow &window, const QString &name)
{
  if (QQuickItem *item = findInTree(window.contentItem(), name))
    return item;
  // A popup (a sheet, a dialog) is no item itself: while it is open, its content stands for it.
  for (QObject *object : window.contentItem()->findChildren<QObject *>()) {
    if (!named(*object, name) || qobject_cast<QQuickItem *>(object) || !object->property("visible").toBool())
      continue;
    if (auto *content = object->property("contentItem").value<QQuickItem *>(); content && content->isVisible())
      return content;
  }
  return nullptr;
}

bool clickItem(QQuickWindow &window, const QString &name)
{
  QQuickItem *item = findVisibleItem(window, name);
  if (item)
    clickItem(window, *item);
  return item != nullptr;
}

void clickItem(QQuickWindow &window, const QQuickItem &item)
{
  const QPointF centre = item.mapToScene(item.boundingRect().center());
  const QPointF global = window.mapToGlobal(centre);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &event);
  }
}

void engineFirstFramePresented(QQuickWindow &window)
{
  if (qEnvironmentVariableIntValue("TRELMANE_QUIT_AFTER_FIRST_FRAME") == 1) {
    if (window.contentItem()->childItems().isEmpty()) {
      std::fputs("trelmane: the first frame has no root item\n", stderr);
      QTimer::singleShot(0, &window, [] { QCoreApplication::exit(1); });
      return;
    }
    std::puts("first-frame");
    std::fflush(stdout);
    QTimer::singleShot(0, &window, &QWindow::close);
    return;
  }
  if (const QString plan = qEnvironmentVariable("TRELMANE_SCREENS_PLAN"); !plan.isEmpty()) {
    if (!runScreensPlan(window, plan)) {
      std::fprintf(stderr, "trelmane: the plan %s cannot be read\n", qPrintable(plan));
      QTimer::singleShot(0, &window, [] { QCoreApplication::exit(1); });
    }
    return;
  }
  const QString path = qEnvironmentVariable("TRELMANE_SCREENSHOT");
  if (path.isEmpty())
    return;
  bool ok = false;
  int delay = qEnvironmentVariableIntValue("TRELMANE_SCREENSHOT_DELAY_MS", &ok);
  if (!ok)
    delay = 500;
  const QStringList clicks = qEnvironmentVariable("TRELMANE_SCREENSHOT_CLICKS").split(u',', Qt::SkipEmptyParts);
  QTimer::singleShot(delay, &window, [&window, path, clicks] {
    for (const QString &name : clicks) {
      if (!clickItem(window, name.trimmed()))
        std::fprintf(stderr, "trelmane: no visible item named %s to click\n", qPrintable(name.trimmed()));
    }
    // One more turn of the loop, so what the clicks changed is drawn.
    QTimer::singleShot(100, &window, [&window, path] {
      const QImage image = window.grabWindow();
      if (image.isNull() || !image.save(path))
        std::fprintf(stderr, "trelmane: the screenshot %s could not be written\n", qPrintable(path));
      window.close();
    });
  });
}

} // namespace trelmane
