// Streaming benchmark: one reply of 200 KB of Markdown, streamed by the gateway stand-in as
// 5,000 deltas (each the whole reply so far), received by
//   baseline  a bare WebSocket that JSON-decodes each frame and nothing else, and
//   notifier  the app's ChatNotifier, through ChatService, into the chat state.
// Each side runs in its own child process; the CPU time (user + system) and peak memory of
// that process are measured, medians over the runs are printed with the CPU ratio.
//   bench_chat_stream GATEWAY_PROGRAM [RUNS]
#include "providers/chat_provider.h"
#include "services/device_identity_service.h"

#include "memory_secure_store.h"

#include <trelmane/platform/secure_store.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace trelmane;

namespace {

constexpr int kDeltas = 5000;
constexpr qsizetype kReplyBytes = 200 * 1024;

// 200 KB of varied Markdown: headings, paragraphs, lists, code, quotes, tables.
QByteArray markdown()
{
  QByteArray text;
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
  text.truncate(kReplyBytes);
  return text;
}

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

struct Run {
  double cpuMs = 0;
  long peakKb = 0;
  bool ok = false;
};

Run measure(const char *self, const char *mode, quint16 port)
{
  const pid_t child = fork();
  if (child == 0) {
    const QByteArray portText = QByteArray::number(port);
    execl(self, self, "--measure", mode, portText.constData(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  run.peakKb = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

template <class T>
T median(std::vector<T> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
  if (argc == 4 && QByteArray(argv[1]) == "--measure") {
    QCoreApplication app(argc, argv);
    const quint16 port = quint16(QByteArray(argv[3]).toUInt());
    return QByteArray(argv[2]) == "baseline" ? receiveBare(app, port) : receiveIntoNotifier(app, port);
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s GATEWAY_PROGRAM [RUNS]\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

  QTemporaryDir scratch;
  QFile reply(scratch.filePath("reply.md"));
  if (!reply.open(QIODevice::WriteOnly) || reply.write(markdown()) != kReplyBytes)
    return 1;
  reply.close();
  QProcess gateway;
  gateway.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  gateway.start(QString::fromLocal8Bit(argv[1]),
                {"--reply-file", reply.fileName(), "--deltas", QString::number(kDeltas)});
  if (!gateway.waitForStarted() || !gateway.waitForReadyRead(30000)) {
    std::fprintf(stderr, "the gateway stand-in did not start\n");
    return 1;
  }
  const quint16 port = quint16(QJsonDocument::fromJson(gateway.readLine()).object().value("port").toInt());

  std::printf("one reply of %lld bytes of Markdown as %d deltas, %d runs each\n", qlonglong(kReplyBytes), kDeltas,
              runs);
  double cpu[2] = {0, 0};
  const char *modes[2] = {"baseline", "notifier"};
  for (int m = 0; m < 2; ++m) {
    std::vector<double> cpus;
    std::vector<long> peaks;
    for (int i = 0; i < runs; ++i) {
      std::fflush(stdout);
      const Run run = measure(argv[0], modes[m], port);
      if (!run.ok) {
        std::fprintf(stderr, "the %s run failed\n", modes[m]);
        return 1;
      }
      cpus.push_back(run.cpuMs);
      peaks.push_back(run.peakKb);
    }
    cpu[m] = median(cpus);
    std::printf("%-9s CPU %8.1f ms   peak memory %8ld KiB\n", modes[m], cpu[m], median(peaks));
  }
  std::printf("CPU ratio %.2f (target <= 3)\n", cpu[1] / cpu[0]);
  gateway.kill();
  gateway.waitForFinished();
  return 0;
}
