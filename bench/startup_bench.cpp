// Start-up benchmark: cold start to first frame and peak memory of trelmane against a bare
// Qt Quick window with one label, each started several times; prints the medians and ratios.
//   startup_bench TRELMANE BARE_WINDOW [RUNS [LABEL]]
// LABEL names trelmane's side when it starts under other conditions than a healthy start (the
// account service hanging, say); its ratios are then printed without the healthy start's target.
#include "median.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using trelmane::bench::median;

namespace {

struct Run {
  double firstFrameMs = 0;
  long peakKb = 0;
  bool ok = false;
};

// Starts the program, waits for its "first-frame" line and for it to end.
Run runOnce(const char *program)
{
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("TRELMANE_QUIT_AFTER_FIRST_FRAME", "1", 1);
    execl(program, program, static_cast<char *>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  Run run;
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    output.append(buffer, static_cast<size_t>(n));
    if (!run.ok && output.find("first-frame") != std::string::npos) {
      run.ok = true;
      run.firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakKb = usage.ru_maxrss;
  run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

struct Side {
  const char *label;
  const char *program;
  std::vector<double> frames;
  std::vector<long> peaks;
};

// Runs the two programs in turn, so that whatever else the machine does at a moment weighs on
// both alike.
bool measure(Side &bare, Side &app, int runs)
{
  for (Side *side : {&bare, &app})
    runOnce(side->program); // warm the file cache once, so both sides start equally warm
  for (int i = 0; i < runs; ++i) {
    for (Side *side : {&bare, &app}) {
      const Run run = runOnce(side->program);
      if (!run.ok) {
        std::fprintf(stderr, "%s did not show a first frame\n", side->label);
        return false;
      }
      side->frames.push_back(run.firstFrameMs);
      side->peaks.push_back(run.peakKb);
    }
  }
  for (Side *side : {&bare, &app})
    std::printf("%-12s first frame %8.1f ms   peak memory %8ld KiB\n", side->label, median(side->frames),
                median(side->peaks));
  return true;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TRELMANE BARE_WINDOW [RUNS [LABEL]]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  Side bare{"bare window", argv[2], {}, {}};
  const bool healthy = argc <= 4;
  Side app{healthy ? "trelmane" : argv[4], argv[1], {}, {}};
  if (!measure(bare, app, runs))
    return 1;
  const char *target = healthy ? " (target <= 1.5)" : "";
  std::printf("start-up ratio %.2f%s\nmemory ratio   %.2f%s\n", median(app.frames) / median(bare.frames), target,
              double(median(app.peaks)) / double(median(bare.peaks)), target);
  return 0;
}
