// An idle window's cost: trelmane left alone on the claws tab with the demo fleet in view (a
// running claw and one being provisioned: pulsing status dots, a spinner), on an Xvfb screen of
// its own, drawn through the OpenGL pipeline with Mesa's software OpenGL (what a virtual machine
// or a remote desktop without a GPU offers), then through Qt Quick's software renderer. Prints
// each one's CPU share of one core over 20 s of idle, the median of RUNS runs (target for
// OpenGL: at most 2 %). Idle begins 15 s after the tab shows its claws: left without input for
// 10 s, the tab's motion comes to rest. What that motion costs while it runs, in the first
// seconds after the tab shows, is printed too.
//   bench_idle TRELMANE BACKEND_PROGRAM [RUNS]
// inside scripts/with-secret-service.sh and scripts/with-account-emulator.sh.
#include "account_emulator.h"
#include "backend_bench_support.h"
#include "median.h"
#include "process_usage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <vector>

using namespace trelmane;
using namespace trelmane::bench;

namespace {

// A process's user and system time so far, ms; negative when it cannot be read.
double processCpuMs(qint64 pid)
{
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return -1;
  // After the command's closing parenthesis: state, then utime and stime as the 12th and 13th.
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13)
    return -1;
  return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Xvfb on a free display, for as long as it lives.
class Screen
{
public:
  bool start()
  {
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x800x24")});
    while (m_display.isEmpty() && m_process.waitForReadyRead(10000)) {
      if (m_process.canReadLine())
        m_display = QStringLiteral(":") + QString::fromLatin1(m_process.readLine()).trimmed();
    }
    return m_display.size() > 1;
  }
  ~Screen()
  {
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
      m_process.kill();
    m_process.waitForFinished();
  }
  QString display() const { return m_display; }

private:
  QProcess m_process;
  QString m_display;
};

struct Setting {
  const char *label;
  bool software;
  // From the first status badge shown to the start of the measurement, and its length.
  int settleMs;
  int measureMs;
  const char *target;
};

// One run: the program started on the screen, on the claws tab; its CPU over the measured time,
// in % of one core; negative when no status badge showed.
double idleShare(const QString &program, const QString &display, const QString &backend, const Setting &setting)
{
  QTemporaryDir scratch;
  QFile plan(scratch.filePath(QStringLiteral("plan")));
  if (!plan.open(QIODevice::WriteOnly))
    return -1;
  plan.write(QStringLiteral("waitfor statusBadge 60000\nwait %1\nshot %2\nwait %3\n")
                 .arg(setting.settleMs)
                 .arg(scratch.filePath(QStringLiteral("idle.png")))
                 .arg(setting.measureMs * 4)
                 .toUtf8());
  plan.close();
  QDir(scratch.path()).mkpath(QStringLiteral("config"));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
  if (setting.software)
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("TRELMANE_BACKEND_URL"), backend);
  environment.insert(QStringLiteral("TRELMANE_SCREENS_PLAN"), plan.fileName());
  QProcess app;
  app.setProcessEnvironment(environment);
  app.setStandardErrorFile(QProcess::nullDevice());
  app.start(program, {});
  bool idle = false;
  while (!idle && app.waitForReadyRead(60000)) {
    while (app.canReadLine())
      idle = idle || app.readLine().startsWith("shot ");
  }
  const double before = idle ? processCpuMs(app.processId()) : -1;
  QElapsedTimer elapsed;
  elapsed.start();
  while (before >= 0 && elapsed.elapsed() < setting.measureMs)
    QThread::msleep(50);
  const double after = before >= 0 ? processCpuMs(app.processId()) : -1;
  const double wall = double(elapsed.elapsed());
  app.kill();
  app.waitForFinished();
  if (before < 0 || after < 0)
    return -1;
  return 100.0 * (after - before) / wall;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 3 || test::accountEmulatorHost().isEmpty()) {
    std::fprintf(stderr,
                 "usage: scripts/with-secret-service.sh scripts/with-account-emulator.sh %s TRELMANE "
                 "BACKEND_PROGRAM [RUNS]\n",
                 argv[0]);
    return 2;
  }
  const QString program = QString::fromLocal8Bit(argv[1]);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;

  QCoreApplication app(argc, argv);
  qInstallMessageHandler(dropMessages);
  Screen screen;
  if (!screen.start()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  SignedInBackend backend;
  if (!backend.start(QString::fromLocal8Bit(argv[2]), {QStringLiteral("--seed-demo-fleet")}))
    return 1;

  const Setting settings[] = {{"OpenGL (Mesa, Xvfb), idle", false, 15000, 20000, " (target <= 2 %)"},
                              {"software renderer, idle", true, 15000, 20000, ""},
                              {"OpenGL, motion running", false, 3000, 5000, " (5 s before it rests)"}};
  std::printf("claws tab, demo fleet, median of %d runs\n", runs);
  for (const Setting &setting : settings) {
    std::vector<double> shares;
    for (int run = 0; run < runs; ++run) {
      const double share = idleShare(program, screen.display(), backend.url(), setting);
      if (share < 0) {
        std::fprintf(stderr, "%s: the claws tab did not show a status badge\n", setting.label);
        return 1;
      }
      shares.push_back(share);
    }
    std::printf("%-28s %6.2f %% of a core%s\n", setting.label, median(shares), setting.target);
  }
  return 0;
}
