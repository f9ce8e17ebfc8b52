// Switches for developers and tools, read from the environment:
//   TRELMANE_SCREENSHOT=<file.png>   save the window as a picture, then close it
//   TRELMANE_SCREENSHOT_DELAY_MS=<n> wait this long after the first frame first (default 500)
//   TRELMANE_QUIT_AFTER_FIRST_FRAME=1 print "first-frame" when the first frame is shown, then close
#include "engine.h"

#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace trelmane {

void engineFirstFramePresented(QQuickWindow &window)
{
  if (qEnvironmentVariableIntValue("TRELMANE_QUIT_AFTER_FIRST_FRAME") == 1) {
    std::puts("first-frame");
    std::fflush(stdout);
    QTimer::singleShot(0, &window, &QWindow::close);
    return;
  }
  const QString path = qEnvironmentVariable("TRELMANE_SCREENSHOT");
  if (path.isEmpty())
    return;
  bool ok = false;
  int delay = qEnvironmentVariableIntValue("TRELMANE_SCREENSHOT_DELAY_MS", &ok);
  if (!ok)
    delay = 500;
  QTimer::singleShot(delay, &window, [&window, path] {
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(path))
      std::fprintf(stderr, "trelmane: the screenshot %s could not be written\n", qPrintable(path));
    window.close();
  });
}

} // namespace trelmane
