/*
 * Builds the pieces the chat benchmarks share: a fixed-size Markdown reply, a Gateway that writes
 * that reply to a scratch file and runs a child program serving it, a harness that checks the
 * command line and starts that Gateway before handing it to a measuring callback, a fork-and-exec
 * runner that collects a child's output and resource usage, and /proc readers for a process tree's
 * PSS and for this process's mapped libraries. Gateway::start must succeed before its port, page
 * URL or report reading mean anything. The child reports to the Gateway as JSON lines on its
 * standard output.
 */
#include "chat_bench_support.h"
#include "process_usage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace trelmane::bench {

QByteArray markdown()
{
  QByteArray text;
  // Sections are appended until the text reaches kReplyBytes, so the loop ends at or past that
  // size.
  for (int section = 1; text.size() < kReplyBytes; ++section) {
    text += "## Section " + QByteArray::number(section) + "\n\n";
    text += "Some *emphasis*, some **bold** text and `inline code` explain step " + QByteArray::number(section) +
            " of the plan, with a [link](https://example.com/" + QByteArray::number(section) + ").\n\n";
    text += "- first point\n- second point with more words in it\n  - a nested point\n\n";
    text += "```cpp\nint step" + QByteArray::number(section) + "() { return " + QByteArray::number(section * 7) +
            "; }\n```\n\n";
    text += "> A quoted remark about section " + QByteArray::number(section) + ".\n\n";
    text += "| key | value |\n|---|---|\n| a | " + QByteArray::number(section) + " |\n\n";
  }
  // Cuts the last section part-way so the reply is exactly kReplyBytes, the count start() checks
  // against the bytes written.
  text.truncate(kReplyBytes);
  return text;
}

Gateway::~Gateway()
{
  // Kills the child and waits, so it does not outlive the bench.
  m_process.kill();
  m_process.waitForFinished();
}

bool Gateway::start(const QString &program)
{
  QFile reply(m_scratch.filePath(QStringLiteral("reply.md")));
  if (!reply.open(QIODevice::WriteOnly) || reply.write(markdown()) != kReplyBytes)
    return false;
  reply.close();
  // The child's stderr passes through to ours; only its stdout is read here, as JSON lines.
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process.start(program, {"--reply-file", reply.fileName(), "--deltas", QString::number(kDeltas)});
  // The child's first line must arrive within 30 s and name the port it listens on.
  if (!m_process.waitForStarted() || !m_process.waitForReadyRead(30000)) {
    std::fprintf(stderr, "the gateway stand-in did not start\n");
    return false;
  }
  // A missing or malformed line gives port 0, which start() reports as failure.
  const QJsonObject listening = QJsonDocument::fromJson(m_process.readLine()).object();
  m_port = quint16(listening.value("port").toInt());
  return m_port != 0;
}

QString Gateway::pageUrl() const
{
  return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

bool Gateway::waitForPageLoaded(int timeoutMs)
{
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    // Lines other than a page-loaded event are consumed and dropped.
    while (m_process.canReadLine()) {
      if (QJsonDocument::fromJson(m_process.readLine()).object().value("event").toString() == "page-loaded")
        return true;
    }
    m_process.waitForReadyRead(250);
  }
  return false;
}

void Gateway::forgetReports()
{
  // Keeps reading until no output arrives for 100 ms, then discards everything buffered.
  while (m_process.waitForReadyRead(100)) {
  }
  m_process.readAll();
}

int runWithGateway(int argc, char **argv, int operands, const char *usage,
                   const std::function<int(Gateway &gateway, int runs)> &measure)
{
  if (argc <= operands) {
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return 2;
  }
  QCoreApplication app(argc, argv);
  // RUNS follows the operands: "0" or non-numeric text gives 1, and an absent value gives 3.
  const int runs = argc > operands + 1 ? std::max(1, std::atoi(argv[operands + 1])) : 3;
  Gateway gateway;
  if (!gateway.start(QString::fromLocal8Bit(argv[1])))
    return 1;
  return measure(gateway, runs);
}

Run runSide(const QString &program, const QStringList &arguments)
{
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return {};
  const QByteArray path = QFile::encodeName(program);
  std::vector<QByteArray> texts{path};
  for (const QString &argument : arguments)
    texts.push_back(argument.toLocal8Bit());
  std::vector<char *> argv;
  for (QByteArray &text : texts)
    argv.push_back(text.data());
  argv.push_back(nullptr);
  // Flushes before fork so buffered output is not written a second time by the child.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // Only stdout goes into the pipe. A failed exec exits with 127, which makes the run not ok.
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execv(path.constData(), argv.data());
    _exit(127);
  }
  // The parent closes its write end so read() sees end-of-file once the child exits.
  close(pipeFds[1]);
  Run run;
  char buffer[4096];
  ssize_t n;
  // The pipe is drained before waiting, so a child that fills it cannot block forever.
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    run.output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.cpuMs = cpuMs(usage);
  // On Linux, ru_maxrss is in KiB.
  run.peakKb = usage.ru_maxrss;
  // Only a normal exit with status 0 counts; a death by signal fails.
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

long treePssKb(pid_t root)
{
  // Maps each parent pid to its children, built from every numeric /proc entry.
  std::multimap<pid_t, pid_t> children;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t pid = pid_t(entry.toInt(&number));
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!number || !stat.open(QIODevice::ReadOnly))
      continue;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray text = stat.readAll();
    // Skipping past the last ')' and its space leaves "state ppid ...", so fields[1] is the parent
    // pid.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1)
      children.emplace(pid_t(fields[1].toInt()), pid);
  }
  long total = 0;
  std::vector<pid_t> pending{root};
  // Walks depth-first from root. A process whose smaps_rollup cannot be opened adds nothing.
  while (!pending.empty()) {
    const pid_t pid = pending.back();
    pending.pop_back();
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
      for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
          total += line.mid(4).trimmed().split(' ').value(0).toLong();
      }
    }
    for (auto [it, end] = children.equal_range(pid); it != end; ++it)
      pending.push_back(it->second);
  }
  return total;
}

bool libraryMapped(const char *name)
{
  QFile maps(QStringLiteral("/proc/self/maps"));
  // A substring search over the whole maps text, so any mapped path containing name matches.
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace trelmane::bench
