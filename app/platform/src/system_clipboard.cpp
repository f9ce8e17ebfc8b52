/*
 * Uses the system clipboard while a GUI application exists, and otherwise keeps copied text in a
 * member of this object.
 */
#include "trelmane/platform/system_clipboard.h"

#include "logging.h"

#include <QClipboard>
#include <QGuiApplication>

namespace trelmane::platform {
namespace {

QClipboard *systemClipboard()
{
  // The check runs on every call and is not cached, while the warning is logged at most once per
  // process.
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    return QGuiApplication::clipboard();
  static bool warned = false;
  if (!warned) {
    warned = true;
    qCWarning(lcClipboard) << "no GUI application: the clipboard keeps its text in memory";
  }
  return nullptr;
}

} // namespace

// What is copied may be a token: it is never logged.
void SystemClipboard::setText(const QString &text)
{
  if (auto *clipboard = systemClipboard())
    clipboard->setText(text);
  else
    m_fallback = text;
}

QString SystemClipboard::text() const
{
  // Reads come from wherever the check points on this call, so text kept in memory is not seen
  // once a GUI application exists.
  if (auto *clipboard = systemClipboard())
    return clipboard->text();
  return m_fallback;
}

} // namespace trelmane::platform
