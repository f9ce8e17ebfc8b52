// A clipboard in memory, counting how often text was put on it.
#pragma once

#include <trelmane/platform/clipboard.h>

namespace trelmane::test {

class MemoryClipboard : public platform::Clipboard
{
  Q_OBJECT
public:
  using Clipboard::Clipboard;

  void setText(const QString &text) override
  {
    m_text = text;
    ++m_setCount;
  }
  QString text() const override { return m_text; }

  int setCount() const { return m_setCount; }

private:
  QString m_text;
  int m_setCount = 0;
};

} // namespace trelmane::test
