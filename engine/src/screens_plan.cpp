#include "screens_plan.h"

#include "engine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace trelmane {
namespace {

constexpr int kWaitForDefaultMs = 5000;
constexpr int kPollMs = 50;

class PlanRunner : public QObject
{
public:
  PlanRunner(QQuickWindow &window, QStringList lines) : QObject(&window), m_window(window), m_lines(std::move(lines)) {}

  void next(int delayMs = 0)
  {
    QTimer::singleShot(delayMs, this, [this] { step(); });
  }

private:
  void step()
  {
    while (m_index < m_lines.size()) {
      const QString line = m_lines.at(m_index++).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        continue;
      const qsizetype space = line.indexOf(QLatin1Char(' '));
      const QString verb = line.left(space);
      const QString argument = space < 0 ? QString() : line.mid(space + 1).trimmed();
      if (verb == QLatin1String("wait"))
        return next(argument.toInt());
      if (verb == QLatin1String("waitfor"))
        return waitFor(argument);
      if (verb == QLatin1String("click") || verb == QLatin1String("click?")) {
        if (!clickItem(m_window, argument) && verb == QLatin1String("click"))
          fail(QStringLiteral("no visible item named %1 to click").arg(argument));
        // One turn of the loop, so what the click changed is laid out before the next step.
        return next(kPollMs);
      }
      if (verb == QLatin1String("show")) {
        if (!scrollIntoView(argument))
          fail(QStringLiteral("no visible item named %1 to show").arg(argument));
        return next(kPollMs);
      }
      if (verb == QLatin1String("key")) {
        pressKey(argument);
        return next(kPollMs);
      }
      if (verb == QLatin1String("type")) {
        typeText(line.mid(space + 1));
        return next(kPollMs);
      }
      if (verb == QLatin1String("shot")) {
        shoot(argument);
        continue;
      }
      fail(QStringLiteral("line %1 is not a step: %2").arg(m_index).arg(line));
    }
    m_window.close();
  }

  void waitFor(const QString &argument)
  {
    // Once a step failed, the coming picture is not taken anyway.
    if (!m_failure.isEmpty())
      return next();
    const QStringList parts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = parts.value(0);
    const int limitMs = parts.size() > 1 ? parts.at(1).toInt() : kWaitForDefaultMs;
    auto *poll = new QTimer(this);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(poll, &QTimer::timeout, this, [this, poll, clock, name, limitMs] {
      const bool found = findVisibleItem(m_window, name);
      if (!found && clock->elapsed() < limitMs)
        return;
      poll->deleteLater();
      if (!found)
        fail(QStringLiteral("no visible item named %1 within %2 ms").arg(name).arg(limitMs));
      next();
    });
    poll->start(kPollMs);
  }

  void pressKey(const QString &name)
  {
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.isEmpty()) {
      fail(QStringLiteral("no key named %1").arg(name));
      return;
    }
    // To the item with the active focus, as a real key goes (a sheet with focus closes on Escape).
    const QKeyCombination key = sequence[0];
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key.key(), key.keyboardModifiers());
      QGuiApplication::sendEvent(&m_window, &event);
    }
  }

  // Scrolls the flickables the item is in until it is in their view (a row further down a list,
  // say); false when there is no such item.
  bool scrollIntoView(const QString &name)
  {
    QQuickItem *item = findVisibleItem(m_window, name);
    if (!item)
      return false;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
      auto *content = up->property("contentItem").value<QQuickItem *>();
      const QVariant contentY = up->property("contentY");
      if (!content || !contentY.isValid() || !up->property("contentHeight").isValid())
        continue;
      const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
      const qreal origin = up->property("originY").toReal();
      const qreal room = up->property("contentHeight").toReal() - up->height();
      // The item a little below the top, but no further than the content goes.
      const qreal wanted = std::clamp(top - up->height() / 4, origin, origin + std::max<qreal>(room, 0));
      up->setProperty("contentY", wanted);
    }
    return true;
  }

  // Each character as a key with that text, to the item with the active focus.
  void typeText(const QString &text)
  {
    for (const QChar character : text) {
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QGuiApplication::sendEvent(&m_window, &event);
      }
    }
  }

  void shoot(const QString &path)
  {
    if (!m_failure.isEmpty()) {
      std::printf("skipped %s: %s\n", qPrintable(path), qPrintable(m_failure));
      m_failure.clear();
    } else {
      const QImage image = m_window.grabWindow();
      if (image.isNull() || !image.save(path))
        std::fprintf(stderr, "trelmane: the picture %s could not be written\n", qPrintable(path));
      else
        std::printf("shot %s\n", qPrintable(path));
    }
    std::fflush(stdout);
  }

  void fail(const QString &why)
  {
    std::fprintf(stderr, "trelmane: %s\n", qPrintable(why));
    if (m_failure.isEmpty())
      m_failure = why;
  }

  QQuickWindow &m_window;
  const QStringList m_lines;
  qsizetype m_index = 0;
  // Why the picture being prepared would not show what its name says.
  QString m_failure;
};

} // namespace

bool runScreensPlan(QQuickWindow &window, const QString &file)
{
  QFile plan(file);
  if (!plan.open(QIODevice::ReadOnly | QIODevice::Text))
    return false;
  auto *runner = new PlanRunner(window, QString::fromUtf8(plan.readAll()).split(QLatin1Char('\n')));
  runner->next();
  return true;
}

} // namespace trelmane
