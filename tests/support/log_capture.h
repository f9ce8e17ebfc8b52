// Records every message logged while it exists (and still passes them on), so a test can check
// what was said, and that no secret was.
#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace trelmane::test {

class LogCapture
{
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture &) = delete;
  LogCapture &operator=(const LogCapture &) = delete;

  // "category: message", in the order logged.
  QStringList messages() const;
  // The messages that contain the text.
  QStringList matching(QStringView text) const;
  bool contains(QStringView text) const { return !matching(text).isEmpty(); }
  void clear();

private:
  static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

  mutable QMutex m_mutex;
  QStringList m_messages;
  QtMessageHandler m_previous = nullptr;
  LogCapture *m_outer = nullptr;
};

} // namespace trelmane::test
