// Start-up benchmark: cold start to first frame and peak memory of trelmane against a bare
// Qt Quick window with one label, each started several times; prints the medians and ratios.
//   startup_bench TRELMANE BARE_WINDOW [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

template <class T>
T median(std::vector<T> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool measure(const char *label, const char *program, int runs, double &frameMs, long &peakKb)
{
  std::vector<double> frames;
  std::vector<long> peaks;
  runOnce(program); // warm the file cache once, so both sides start equally warm
  for (int i = 0; i < runs; ++i) {
    const Run run = runOnce(program);
    if (!run.ok) {
      std::fprintf(stderr, "%s did not show a first frame\n", label);
      return false;
    }
    frames.push_back(run.firstFrameMs);
    peaks.push_back(run.peakKb);
  }
  frameMs = median(frames);
  peakKb = median(peaks);
  std::printf("%-12s first frame %8.1f ms   peak memory %8ld KiB\n", label, frameMs, peakKb);
  return true;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TRELMANE BARE_WINDOW [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  double appMs = 0, bareMs = 0;
  long appKb = 0, bareKb = 0;
  if (!measure("bare window", argv[2], runs, bareMs, bareKb) || !measure("trelmane", argv[1], runs, appMs, appKb))
    return 1;
  std::printf("start-up ratio %.2f (target <= 1.5)\nmemory ratio   %.2f (target <= 1.5)\n", appMs / bareMs,
              double(appKb) / double(bareKb));
  return 0;
}
