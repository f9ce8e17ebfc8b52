// Streaming benchmark: one reply of 200 KB of Markdown, streamed by the gateway stand-in as
// 5,000 deltas (each the whole reply so far), received by
//   baseline  a bare WebSocket that JSON-decodes each frame and nothing else,
//   notifier  the app's ChatNotifier, through ChatService, into the chat state, and
//   screen    the chat page shown in the application's root window (bench_chat_screen).
// Each side runs in its own child process; the CPU time (user + system) and peak memory of
// that process are measured (the screen's CPU from its send to the final reply drawn, without
// its start-up), medians over the runs are printed with the CPU ratios and the screen's longest
// stall of its UI thread.
//   bench_chat_stream GATEWAY_PROGRAM [RUNS]
#include "chat_bench_support.h"
#include "median.h"
#include "providers/chat_provider.h"
#include "services/device_identity_service.h"

#include "memory_secure_store.h"

#include <trelmane/platform/secure_store.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace trelmane;
using namespace trelmane::bench;

namespace {

int receiveBare(QCoreApplication &app, quint16 port)
{
  QWebSocket socket;
  int frames = 0;
  qsizetype lastText = 0;
  QObject::connect(&socket, &QWebSocket::textMessageReceived, &app, [&](const QString &text) {
    const QJsonObject payload = QJsonDocument::fromJson(text.toUtf8()).object().value("payload").toObject();
    ++frames;
    if (payload.value("state").toString() == QLatin1String("final")) {
      lastText = text.size();
      app.quit();
    }
  });
  socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/raw").arg(port)));
  app.exec();
  std::printf("frames %d, last frame %lld characters\n", frames, qlonglong(lastText));
  return frames == kDeltas + 1 ? 0 : 1;
}

int receiveIntoNotifier(QCoreApplication &app, quint16 port)
{
  test::MemorySecureStore store;
  services::DeviceIdentityService identities([&store]() -> platform::SecureStore & { return store; });
  services::ChatServiceSettings settings;
  settings.identities = &identities;
  providers::ChatNotifier chat(
      QStringLiteral("bench"), [](const QString &) { return std::nullopt; }, settings);
  int changes = 0;
  QObject::connect(&chat, &providers::ChatNotifier::stateChanged, &app, [&] {
    ++changes;
    if (!chat.state().isGenerating)
      app.quit();
  });
  const models::ChatClaw claw{"bench", "Bench", QStringLiteral("http://127.0.0.1:%1/").arg(port), std::nullopt};
  auto sending = chat.sendMessage(QStringLiteral("write the report"), claw);
  app.exec();
  const auto &reply = chat.state().messages.last();
  std::printf("state changes %d, reply %lld characters%s\n", changes, qlonglong(reply.content.size()),
              reply.isError ? " (an error)" : "");
  return reply.content.size() == kReplyBytes && !reply.isError ? 0 : 1;
}

int compare(Gateway &gateway, int runs)
{
  const QString port = QString::number(gateway.port());
  const QString self = QCoreApplication::applicationFilePath();
  const QString screen = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_chat_screen");

  std::printf("one reply of %lld bytes of Markdown as %d deltas, %d runs each\n", qlonglong(kReplyBytes), kDeltas,
              runs);
  const char *modes[3] = {"baseline", "notifier", "screen"};
  double cpu[3] = {0, 0, 0};
  std::vector<double> stalls;
  // The sides take turns, so that whatever else the machine does weighs on each alike.
  std::vector<double> cpus[3];
  std::vector<long> peaks[3];
  for (int i = 0; i < runs; ++i) {
    for (int m = 0; m < 3; ++m) {
      Run run = m < 2 ? runSide(self, {"--measure", modes[m], port}) : runSide(screen, {"stream", port});
      double screenCpu = 0;
      double stall = 0;
      if (m == 2 && std::sscanf(run.output.constData(), "stream-cpu %lf longest-stall %lf", &screenCpu, &stall) != 2)
        run.ok = false;
      if (!run.ok) {
        std::fprintf(stderr, "the %s run failed: %s\n", modes[m], run.output.constData());
        return 1;
      }
      cpus[m].push_back(m == 2 ? screenCpu : run.cpuMs);
      peaks[m].push_back(run.peakKb);
      if (m == 2)
        stalls.push_back(stall);
    }
  }
  for (int m = 0; m < 3; ++m) {
    cpu[m] = median(cpus[m]);
    std::printf("%-9s CPU %8.1f ms   peak memory %8ld KiB\n", modes[m], cpu[m], median(peaks[m]));
  }
  std::printf("CPU ratio notifier %.2f (target <= 3), screen %.2f (target <= 2)\n", cpu[1] / cpu[0], cpu[2] / cpu[0]);
  std::printf("screen's longest UI-thread stall %.1f ms median, %.1f ms worst (target <= 50)\n", median(stalls),
              *std::max_element(stalls.begin(), stalls.end()));
  return 0;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc == 4 && QByteArray(argv[1]) == "--measure") {
    QCoreApplication app(argc, argv);
    const quint16 port = quint16(QByteArray(argv[3]).toUInt());
    return QByteArray(argv[2]) == "baseline" ? receiveBare(app, port) : receiveIntoNotifier(app, port);
  }
  return runWithGateway(argc, argv, 1, "GATEWAY_PROGRAM [RUNS]", compare);
}
