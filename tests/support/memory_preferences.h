// Preferences in memory whose writes can be made to fail, as on a full or read-only disk.
#pragma once

#include <trelmane/platform/memory_preferences.h>

namespace trelmane::test {

class MemoryPreferences : public platform::MemoryPreferences
{
  Q_OBJECT
public:
  using platform::MemoryPreferences::MemoryPreferences;

  // Every write (and remove) returns false and changes nothing, until switched off.
  void setFailingWrites(bool failing) { m_failingWrites = failing; }
  // Writes and removes tried so far, failed ones included.
  int writeCount() const { return m_writeCount; }

protected:
  bool acceptWrite(const QString &key) override
  {
    ++m_writeCount;
    return !m_failingWrites && platform::MemoryPreferences::acceptWrite(key);
  }

private:
  bool m_failingWrites = false;
  int m_writeCount = 0;
};

} // namespace trelmane::test
