#include "screens_plan.h"

#include "engine.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace trelmane {
namespace {

constexpr int kWaitForDefaultMs = 5000;
// How long a step waits for the screen to stop changing before it goes on regardless (an
// animation that runs for a minute, say).
constexpr int kSettleLimitMs = 4000;
constexpr int kPollMs = 50;

// What on the window is still changing, or empty when nothing is: a transition (a popup opening
// or closing, a page pushed or popped, a list's rows moving), a finite animation, a page
// scrolling. A picture or a click caught in the middle of one shows or hits what the user would
// not; under a slow renderer they last many frames. Endless animations (spinners) never end, so
// they do not count.
QString stillChanging(QQuickWindow &window)
{
  const auto describe = [](const QObject *object, const char *what) {
    QString name = object->objectName();
    for (const QObject *up = object->parent(); name.isEmpty() && up; up = up->parent())
      name = up->objectName();
    return QStringLiteral("%1 (%2 in %3)")
        .arg(QLatin1String(what), QLatin1String(object->metaObject()->className()),
             name.isEmpty() ? QStringLiteral("an unnamed item") : name);
  };
  const QList<QObject *> objects = window.contentItem()->findChildren<QObject *>();
  for (const QObject *object : objects) {
    if (object->inherits("QQuickTransition") && object->property("running").toBool())
      return describe(object, "a transition runs");
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool() &&
        !object->property("paused").toBool() && object->property("loops").toInt() != -1)
      return describe(object, "an animation runs");
    if (object->inherits("QQuickStackView") && object->property("busy").toBool())
      return describe(object, "pages move");
    if (object->inherits("QQuickFlickable") && object->property("moving").toBool())
      return describe(object, "a view scrolls");
  }
  return {};
}

// Whether the property at this path from the object ("loaded", "controller.isGenerating") is
// true, or with a leading "!" false; an empty path always holds.
bool holds(const QObject &object, QStringView path)
{
  if (path.isEmpty())
    return true;
  const bool negated = path.startsWith(u'!');
  const QObject *at = &object;
  QVariant value;
  for (const QStringView part : path.mid(negated ? 1 : 0).split(u'.')) {
    if (!at)
      return false;
    value = at->property(part.toLatin1().constData());
    at = value.value<QObject *>();
  }
  return value.isValid() && value.toBool() != negated;
}

// An item a user can see is also not fully transparent.
bool seen(const QQuickItem &item)
{
  for (const QQuickItem *up = &item; up; up = up->parentItem()) {
    if (up->opacity() <= 0)
      return false;
  }
  return true;
}

class PlanRunner : public QObject
{
public:
  PlanRunner(QQuickWindow &window, QStringList lines) : QObject(&window), m_window(window), m_lines(std::move(lines)) {}

  void start()
  {
    // Keys go to the window with the focus: on a screen without a window manager it is taken,
    // not given. The pointer leaves the window, so that no item under it shows a hover that no
    // step asked for (a real screen's pointer starts in its middle).
    m_window.requestActivate();
    if (QScreen *screen = m_window.screen()) {
      const QPoint corner = screen->geometry().topLeft();
      if (!m_window.frameGeometry().contains(corner))
        QCursor::setPos(screen, corner);
    }
    next();
  }

private:
  void next(int delayMs = 0)
  {
    QTimer::singleShot(delayMs, this, [this] { step(); });
  }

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
      if (verb == QLatin1String("click") || verb == QLatin1String("click?"))
        return click(argument, verb == QLatin1String("click?"));
      if (verb == QLatin1String("show"))
        return show(argument);
      if (verb == QLatin1String("key"))
        return settled([this, argument] { pressKey(argument), next(kPollMs); });
      if (verb == QLatin1String("type")) {
        const QString text = line.mid(space + 1);
        return settled([this, text] { typeText(text), next(kPollMs); });
      }
      if (verb == QLatin1String("shot"))
        return settled([this, argument] { shoot(argument), next(); });
      if (verb == QLatin1String("size"))
        return resize(argument);
      if (verb == QLatin1String("scroll"))
        return scroll(argument);
      fail(QStringLiteral("line %1 is not a step: %2").arg(m_index).arg(line));
    }
    m_window.close();
  }

  // Calls then(true) once met() holds, checked now and then every poll, or then(false) after
  // limitMs.
  void poll(std::function<bool()> met, int limitMs, std::function<void(bool)> then)
  {
    if (met())
      return then(true);
    auto *timer = new QTimer(this);
    QElapsedTimer clock;
    clock.start();
    connect(timer, &QTimer::timeout, this, [timer, clock, met = std::move(met), limitMs, then = std::move(then)] {
      const bool done = met();
      if (!done && clock.elapsed() < limitMs)
        return;
      timer->deleteLater();
      then(done);
    });
    timer->start(kPollMs);
  }

  // Goes on once nothing on the window changes any more, or after kSettleLimitMs, saying why.
  void settled(std::function<void()> then)
  {
    poll([this] { return stillChanging(m_window).isEmpty(); }, kSettleLimitMs,
         [this, then = std::move(then)](bool calm) {
           if (!calm)
             std::fprintf(stderr, "trelmane: line %lld: still changing after %d ms, going on: %s\n",
                          static_cast<long long>(m_index), kSettleLimitMs, qPrintable(stillChanging(m_window)));
           then();
         });
  }

  // The visible item with this name once it is there, seen, enabled when it must be, with the
  // property at the path holding, and the window has stopped changing; null after limitMs.
  void ready(const QString &name, bool enabled, int limitMs, std::function<void(QQuickItem *)> then,
             const QString &path = {})
  {
    const auto found = [this, name, enabled, path]() -> QQuickItem * {
      QQuickItem *item = findVisibleItem(m_window, name);
      return item && seen(*item) && (!enabled || item->isEnabled()) && holds(*item, path) ? item : nullptr;
    };
    poll([found] { return found() != nullptr; }, limitMs,
         [this, found, then = std::move(then)](bool there) {
           if (!there)
             return then(nullptr);
           // What the wait for it let happen may be moving still (the sheet it is in, sliding up).
           settled([found, then] { then(found()); });
         });
  }

  void waitFor(const QString &argument)
  {
    // Once a step failed, the coming picture is not taken anyway.
    if (!m_failure.isEmpty())
      return next();
    QStringList parts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? QString() : parts.takeFirst();
    bool isLimit = false;
    const int limit = parts.isEmpty() ? 0 : parts.constLast().toInt(&isLimit);
    if (isLimit)
      parts.removeLast();
    const int limitMs = isLimit ? limit : kWaitForDefaultMs;
    const QString path = parts.value(0);
    ready(
        name, false, limitMs,
        [this, name, path, limitMs](QQuickItem *item) {
          if (!item && path.isEmpty())
            fail(QStringLiteral("no visible item named %1 within %2 ms").arg(name).arg(limitMs));
          else if (!item)
            fail(QStringLiteral("no visible item named %1 with %2 within %3 ms").arg(name, path).arg(limitMs));
          next();
        },
        path);
  }

  // Waits for the item to be there and enabled, and the window to be still, then clicks it; an
  // optional click does not wait for an item that is not there at all.
  void click(const QString &name, bool optional, bool scrolled = false)
  {
    if (optional && !findVisibleItem(m_window, name))
      return next();
    const int limitMs = !optional && !m_failure.isEmpty() ? 0 : kWaitForDefaultMs;
    ready(name, true, limitMs, [this, name, optional, scrolled](QQuickItem *item) {
      if (item && !scrolled && !inView(*item)) {
        // What came in above it since it was shown (a card filling with its values) pushed it
        // out of its view: a user scrolls it back before clicking.
        scrollIntoView(*item);
        return settled([this, name, optional] { click(name, optional, true); });
      }
      if (item) {
        clickItem(m_window, *item);
        return next(kPollMs); // One turn of the loop, so what the click changed is laid out first.
      }
      if (!optional)
        fail(findVisibleItem(m_window, name) ? QStringLiteral("the item named %1 stayed disabled").arg(name)
                                             : QStringLiteral("no visible item named %1 to click").arg(name));
      next(kPollMs);
    });
  }

  void show(const QString &name)
  {
    const int limitMs = m_failure.isEmpty() ? kWaitForDefaultMs : 0;
    ready(name, false, limitMs, [this, name](QQuickItem *item) {
      if (item)
        scrollIntoView(*item);
      else
        fail(QStringLiteral("no visible item named %1 to show").arg(name));
      next(kPollMs);
    });
  }
  // Moves a list or page by so many pixels down (up when negative), within its ends: to reach
  // what a list makes only once it scrolls near.
  void scroll(const QString &argument)
  {
    const QStringList parts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool number = false;
    const qreal by = parts.value(1).toDouble(&number);
    if (parts.size() != 2 || !number) {
      fail(QStringLiteral("no distance in \"%1\" (scroll <name> <pixels>)").arg(argument));
      return next();
    }
    const int limitMs = m_failure.isEmpty() ? kWaitForDefaultMs : 0;
    ready(parts.at(0), false, limitMs, [this, name = parts.at(0), by](QQuickItem *item) {
      if (!item || !item->property("contentY").isValid()) {
        fail(QStringLiteral("no visible list or page named %1 to scroll").arg(name));
        return next(kPollMs);
      }
      const qreal top = item->property("originY").toReal() - item->property("topMargin").toReal();
      const qreal bottom = item->property("originY").toReal() + item->property("contentHeight").toReal() +
                           item->property("bottomMargin").toReal() - item->height();
      const qreal to = std::clamp(item->property("contentY").toReal() + by, top, std::max(top, bottom));
      item->setProperty("contentY", to);
      settled([this] { next(kPollMs); });
    });
  }

  void resize(const QString &argument)
  {
    const QStringList parts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool wide = false;
    bool high = false;
    const int width = parts.value(0).toInt(&wide);
    const int height = parts.value(1).toInt(&high);
    if (parts.size() != 2 || !wide || !high || width <= 0 || height <= 0) {
      fail(QStringLiteral("no size in \"%1\" (size <width> <height>)").arg(argument));
      return next();
    }
    m_window.resize(width, height);
    // Laid out at the new size before the next step looks at it.
    settled([this] { next(kPollMs); });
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

  // Whether the item's middle is in the window and in the views it scrolls in, where a click
  // reaches it.
  bool inView(const QQuickItem &item) const
  {
    const QPointF centre = item.mapToScene(item.boundingRect().center());
    if (!QRectF(QPointF(0, 0), m_window.size()).contains(centre))
      return false;
    for (const QQuickItem *up = item.parentItem(); up; up = up->parentItem()) {
      const bool scrolls = up->property("contentY").isValid() && up->property("contentItem").isValid();
      if ((scrolls || up->clip()) && !up->contains(up->mapFromScene(centre)))
        return false;
    }
    return true;
  }

  // Scrolls the flickables the item is in until it is in their view (a row further down a list,
  // say).
  void scrollIntoView(QQuickItem &item)
  {
    for (QQuickItem *up = item.parentItem(); up; up = up->parentItem()) {
      auto *content = up->property("contentItem").value<QQuickItem *>();
      const QVariant contentY = up->property("contentY");
      if (!content || !contentY.isValid() || !up->property("contentHeight").isValid())
        continue;
      const qreal top = item.mapToItem(content, QPointF(0, 0)).y();
      const qreal origin = up->property("originY").toReal();
      const qreal room = up->property("contentHeight").toReal() - up->height();
      // The item a little below the top, but no further than the content goes.
      const qreal wanted = std::clamp(top - up->height() / 4, origin, origin + std::max<qreal>(room, 0));
      up->setProperty("contentY", wanted);
    }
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
  runner->start();
  return true;
}

} // namespace trelmane
