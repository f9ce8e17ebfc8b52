// Memory of the program against a browser, each showing the gateway stand-in's web page, and of
// the program in its own chat: the proportional set size (PSS) summed over each side's process
// tree, median of RUNS.
//   program with page  the application's root with the gateway web-page dialog open on the page
//                      (its web-engine processes included)
//   chromium           Debian's Chromium, headless, showing the page alone
//   program in chat    the application's root with the chat page, after the streamed reply
// Everything stays on loopback.
//   bench_chat_memory GATEWAY_PROGRAM CHROMIUM [RUNS]
#include "chat_bench_support.h"
#include "median.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <vector>

using namespace trelmane::bench;

namespace {

constexpr int kSettleMs = 2000;

// Chromium headless on the page, until it asked for the page and settled.
long chromiumPssKb(const QString &chromium, Gateway &gateway)
{
  QTemporaryDir profile;
  QProcess browser;
  browser.setStandardOutputFile(QProcess::nullDevice());
  browser.setStandardErrorFile(QProcess::nullDevice());
  // Nothing beyond the page: no background fetches, updates or first-run work.
  browser.start(chromium, {"--headless", "--no-sandbox", "--user-data-dir=" + profile.path(), "--no-first-run",
                           "--disable-background-networking", "--disable-component-update", "--disable-sync",
                           "--window-size=1280,720", gateway.pageUrl()});
  long pss = 0;
  if (browser.waitForStarted() && gateway.waitForPageLoaded(60000)) {
    QThread::msleep(kSettleMs);
    pss = treePssKb(pid_t(browser.processId()));
  }
  browser.terminate();
  if (!browser.waitForFinished(10000))
    browser.kill();
  browser.waitForFinished();
  return pss;
}

long programPssKb(const QString &side, const QStringList &arguments)
{
  const Run run = runSide(side, arguments);
  long pss = 0;
  int mapped = 0;
  if (!run.ok || std::sscanf(run.output.constData(), "pss %ld webengine-mapped %d", &pss, &mapped) < 1) {
    std::fprintf(stderr, "the program's %s side failed: %s\n", qPrintable(arguments.value(0)), run.output.constData());
    return 0;
  }
  if (arguments.value(0) == "chat" && mapped) {
    std::fprintf(stderr, "the chat mapped QtWebEngine although no page was opened\n");
    return 0;
  }
  return pss;
}

int compare(Gateway &gateway, const QString &chromium, int runs)
{
  const QString side = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_chat_screen");
  std::vector<long> page, browser, chat;
  for (int i = 0; i < runs; ++i) {
    page.push_back(programPssKb(side, {"page", gateway.pageUrl()}));
    // The program's own load of the page was reported too.
    gateway.forgetReports();
    browser.push_back(chromiumPssKb(chromium, gateway));
    chat.push_back(programPssKb(side, {"chat", QString::number(gateway.port())}));
    if (!page.back() || !browser.back() || !chat.back()) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
  }
  const double pageMb = median(page) / 1024.0, browserMb = median(browser) / 1024.0, chatMb = median(chat) / 1024.0;
  std::printf("memory (PSS over the process tree, median of %d)\n", runs);
  std::printf("program with the gateway page  %7.1f MiB\n", pageMb);
  std::printf("chromium with the page alone   %7.1f MiB\n", browserMb);
  std::printf("program in the chat            %7.1f MiB\n", chatMb);
  std::printf("ratios to chromium: with page %.2f (target < 1), in chat %.2f (target <= 0.25)\n", pageMb / browserMb,
              chatMb / browserMb);
  return 0;
}

} // namespace

int main(int argc, char **argv)
{
  return runWithGateway(argc, argv, 2, "GATEWAY_PROGRAM CHROMIUM [RUNS]", [argv](Gateway &gateway, int runs) {
    return compare(gateway, QString::fromLocal8Bit(argv[2]), runs);
  });
}
