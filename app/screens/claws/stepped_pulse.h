// One item's motion on the shared PulseClock: a value that rises from 0 to 1 in 1500 ms and
// falls back in as long, without end, and the number of steps taken, for a spinner. It moves
// only while running and shown in a window that shows; paused, it waits where it was. When the
// clock comes to rest it goes on to its next peak and waits there.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class SteppedPulse : public QObject
{
  Q_OBJECT
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
  // The item is visible, in this window.
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
  Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(qreal value READ value NOTIFY stepped)
  Q_PROPERTY(int step READ step NOTIFY stepped)
  QML_ELEMENT
public:
  static constexpr qint64 kHalfMs = 1500;

  using QObject::QObject;
  ~SteppedPulse() override;

  bool running() const { return m_running; }
  void setRunning(bool running);
  bool shown() const { return m_shown; }
  void setShown(bool shown);
  QWindow *window() const { return m_window; }
  void setWindow(QWindow *window);
  qreal value() const { return valueAt(m_phaseMs); }
  int step() const;

  // From the beginning: 0 (a new status).
  Q_INVOKABLE void restart();

  // The value this long after the beginning.
  static qreal valueAt(qint64 phaseMs);

signals:
  void runningChanged();
  void shownChanged();
  void windowChanged();
  void stepped();

private:
  void update();
  void advance();

  bool m_running = false;
  bool m_shown = false;
  QPointer<QWindow> m_window;
  bool m_joined = false;
  qint64 m_phaseMs = 0;
  // When it last moved; 0: not since it was paused.
  qint64 m_lastMs = 0;
  QMetaObject::Connection m_stepping;
};

} // namespace trelmane::screens
