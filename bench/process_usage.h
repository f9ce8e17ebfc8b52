// What a benchmark reads of a process: its CPU time and peak memory, and a message handler that
// keeps the program's log out of the printed figures.
#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace trelmane::bench {

// User and system time, ms.
inline double cpuMs(const rusage &usage)
{
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

inline double cpuMs()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return cpuMs(usage);
}

// The peak resident set, KiB.
inline long peakKb()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

inline void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace trelmane::bench
