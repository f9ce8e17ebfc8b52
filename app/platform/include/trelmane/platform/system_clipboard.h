// The desktop's clipboard through QGuiApplication::clipboard(). Without a GUI application (a
// command-line run) it keeps the text to itself, so nothing crashes.
#pragma once

#include "trelmane/platform/clipboard.h"
#include "trelmane/platform/export.h"

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT SystemClipboard : public Clipboard
{
  Q_OBJECT
public:
  using Clipboard::Clipboard;

  void setText(const QString &text) override;
  QString text() const override;

private:
  QString m_fallback;
};

} // namespace trelmane::platform
