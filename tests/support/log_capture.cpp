/*
 * Captures log messages with a static handler that appends to whichever capture is current, then
 * forwards each message to the handler installed before it. Captures nest: each constructor swaps
 * itself into the atomic current pointer and remembers the outer one. Its destructor restores both
 * the earlier handler and the outer capture, so captures must be destroyed in reverse order of
 * construction.
 */
#include "log_capture.h"

#include <QMutexLocker>

#include <atomic>

namespace trelmane::test {
namespace {
std::atomic<LogCapture *> current{nullptr};
}

LogCapture::LogCapture()
{
  m_outer = current.exchange(this);
  m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
  qInstallMessageHandler(m_previous);
  current.store(m_outer);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
  auto *capture = current.load();
  if (!capture)
    return;
  // A message without a category is filed under "default".
  const QString line =
      QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : "default"), message);
  {
    // The mutex guards the list because Qt may call the handler from any thread.
    QMutexLocker lock(&capture->m_mutex);
    capture->m_messages.append(line);
  }
  // QtTest's handler (or Qt's default one) still prints it and honours ignoreMessage().
  if (capture->m_previous)
    capture->m_previous(type, context, message);
}

QStringList LogCapture::messages() const
{
  QMutexLocker lock(&m_mutex);
  return m_messages;
}

QStringList LogCapture::matching(QStringView text) const
{
  QMutexLocker lock(&m_mutex);
  QStringList found;
  for (const QString &message : m_messages) {
    if (message.contains(text))
      found.append(message);
  }
  return found;
}

void LogCapture::clear()
{
  QMutexLocker lock(&m_mutex);
  m_messages.clear();
}

} // namespace trelmane::test
