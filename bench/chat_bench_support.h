// What the chat benchmarks share: the streamed reply, the gateway stand-in as a child program
// started from their command line, a side run as a child process and measured, and the memory
// of a process tree.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

#include <functional>

namespace trelmane::bench {

inline constexpr int kDeltas = 5000;
inline constexpr qsizetype kReplyBytes = 200 * 1024;

// 200 KB of varied Markdown: headings, paragraphs, lists, code, quotes, tables.
QByteArray markdown();

// The gateway stand-in streaming markdown() as kDeltas growing deltas, and its web page.
class Gateway
{
public:
  ~Gateway();
  bool start(const QString &program);
  quint16 port() const { return m_port; }
  QString pageUrl() const;
  // Waits for a browser to ask for the page.
  bool waitForPageLoaded(int timeoutMs);
  // Drops the reports that came so far.
  void forgetReports();

private:
  QTemporaryDir m_scratch;
  QProcess m_process;
  quint16 m_port = 0;
};

// A chat benchmark's main(): its command line is "BENCH GATEWAY_PROGRAM ... [RUNS]", `usage` with
// `operands` before RUNS. Starts the gateway stand-in and returns what `measure` returns with it
// and the RUNS (3 when not given); 2 when an operand is missing, 1 when the gateway did not start.
int runWithGateway(int argc, char **argv, int operands, const char *usage,
                   const std::function<int(Gateway &gateway, int runs)> &measure);

struct Run {
  double cpuMs = 0;
  long peakKb = 0;
  bool ok = false;
  QByteArray output; // what the side printed
};

// Runs a program to its end: its CPU time (user + system), peak memory and output.
Run runSide(const QString &program, const QStringList &arguments);

// Proportional set size of a process and all its descendants, KiB.
long treePssKb(pid_t root);
// Whether this process has mapped a library whose path holds `name`.
bool libraryMapped(const char *name);

} // namespace trelmane::bench
