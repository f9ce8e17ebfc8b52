// Fleet benchmark against the backend stand-in (run as its own process, so only the
// application's side is measured), signed in at the account-service emulator:
//   poll  the provisioning tracker polling 100 claws being provisioned at once; CPU per poll
//         cycle and the share of one core that makes at the shipped 3 s period, then the same
//         requests sent bare;
//   load  1,000 claws with 200 log entries each, fetched and read by the fleet's holder; its
//         CPU per load against QJsonDocument alone parsing the same reply bytes.
// Debug lines are formatted as shipped and then dropped, so the terminal is not measured.
//   bench_fleet BACKEND_PROGRAM [RUNS]   (inside scripts/with-account-emulator.sh)
#include "backend_bench_support.h"
#include "median.h"
#include "process_usage.h"
#include "core/app_settings.h"
#include "providers/claw_notifier.h"
#include "providers/provision_progress_provider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstdio>
#include <vector>

using namespace trelmane;
using namespace trelmane::bench;

namespace {

constexpr int kClaws = 1000;
constexpr int kEntries = 200;
constexpr int kPolled = 100;
constexpr int kPollCycles = 20;
constexpr std::chrono::milliseconds kBenchPeriod{500};
constexpr double kShippedPeriodMs = 3000;

QList<models::LogEntry> logEntries(int claw, int count)
{
  QList<models::LogEntry> entries;
  for (int i = 0; i < count; ++i)
    entries.append({QStringLiteral("2026-01-01T00:00:00.000Z"), QString::fromLatin1(i % 10 == 0 ? "step" : "info"),
                    QStringLiteral("claw %1: provisioning line %2 of the install log").arg(claw).arg(i)});
  return entries;
}

// Claws deployed through the stand-in, each with `entries` uploaded log entries.
QCoro::Task<QStringList> deploy(services::ApiClient &client, int count, int entries)
{
  QStringList ids;
  // Named before the co_await (GCC 12: see the README).
  const QString provider = QString::fromLatin1("hetzner");
  for (int i = 0; i < count; ++i) {
    const QString id = co_await deployClaw(client, i, provider);
    if (id.isEmpty())
      co_return QStringList();
    const QList<models::LogEntry> lines = logEntries(i, entries);
    if (entries > 0 && !co_await client.appendProvisionLogs(id, lines))
      co_return QStringList();
    ids.append(id);
  }
  co_return ids;
}

QByteArray rawFleet(const QUrl &base, const QString &token)
{
  QNetworkAccessManager network;
  QNetworkRequest request(QUrl(base.toString() + QStringLiteral("/claws")));
  request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  QNetworkReply *reply = network.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const QByteArray body = reply->readAll();
  delete reply;
  return body;
}

// The same polls sent by a bare QNetworkAccessManager, each reply only JSON-decoded: the cost
// of the requests themselves, against which the tracker's own share shows.
double barePollCpuPerCycle(const QUrl &base, const QString &token, const QStringList &ids)
{
  QNetworkAccessManager network;
  QList<QTimer *> timers;
  int replies = 0;
  const auto poll = [&](const QString &id) {
    QNetworkRequest request(
        QUrl(base.toString() + QStringLiteral("/claws/") + id + QStringLiteral("/provision-progress")));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = network.post(request, QByteArray());
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &replies] {
      replies += !QJsonDocument::fromJson(reply->readAll()).isNull();
      reply->deleteLater();
    });
  };
  const double before = cpuMs();
  for (const QString &id : ids) {
    poll(id);
    auto *timer = new QTimer(&network);
    QObject::connect(timer, &QTimer::timeout, [&poll, id] { poll(id); });
    timer->start(kBenchPeriod);
  }
  QEventLoop polling;
  QTimer::singleShot(kBenchPeriod * kPollCycles - kBenchPeriod / 2, &polling, &QEventLoop::quit);
  polling.exec();
  const double spent = cpuMs() - before;
  const int cycles = replies / int(ids.size());
  return cycles > 0 ? spent / cycles : 0;
}

} // namespace

int main(int argc, char **argv)
{
  if (!calledWithBackend(argc, argv))
    return 2;
  QCoreApplication app(argc, argv);
  const int runs = runsAsked(argc, argv);
  SignedInBackend backend;
  if (!backend.start(QString::fromLocal8Bit(argv[1])))
    return 1;
  services::ApiClient &client = backend.client();
  const QString token = backend.token();

  qInstallMessageHandler(dropMessages);

  // Polling first, while the stand-in holds only the claws being provisioned and the process
  // nothing else: the tracker's own cost, apart from what a large fleet does to either side.
  const QStringList provisioning = resultOf(deploy(client, kPolled, 0));
  if (provisioning.size() != kPolled)
    return 1;
  core::appSettings().provisionPollInterval = kBenchPeriod;
  auto tracker = std::make_unique<providers::MultiProvisionProgressNotifier>(QPointer(&client), nullptr);
  int published = 0;
  QObject::connect(tracker.get(), &providers::MultiProvisionProgressNotifier::stateChanged, [&] { ++published; });
  const double pollBefore = cpuMs();
  for (int i = 0; i < kPolled; ++i)
    tracker->startTracking(provisioning[i]);
  QEventLoop polling;
  QTimer::singleShot(kBenchPeriod * kPollCycles - kBenchPeriod / 2, &polling, &QEventLoop::quit);
  polling.exec();
  const double pollCpu = cpuMs() - pollBefore;
  const int cycles = published / kPolled;
  tracker.reset();
  const double bare = barePollCpuPerCycle(core::appSettings().backendBaseUrl, token, provisioning);
  for (const QString &id : provisioning)
    resultOf(client.deleteClaw(id));

  const QStringList ids = resultOf(deploy(client, kClaws, kEntries));
  if (ids.size() != kClaws) {
    std::fprintf(stderr, "seeding the fleet failed\n");
    return 1;
  }

  // Baseline: QJsonDocument alone on the very bytes of the fleet reply.
  const QByteArray bytes = rawFleet(core::appSettings().backendBaseUrl, token);
  std::vector<double> parses;
  for (int i = 0; i < runs; ++i) {
    const double before = cpuMs();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.object().value(QLatin1String("data")).toArray().size() != kClaws)
      return 1;
    parses.push_back(cpuMs() - before);
  }

  providers::ClawNotifier claws{QPointer(&client)};
  std::vector<double> loadCpu;
  std::vector<double> loadWall;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer wall;
    wall.start();
    const double before = cpuMs();
    resultOf(claws.loadClaws());
    loadCpu.push_back(cpuMs() - before);
    loadWall.push_back(wall.nsecsElapsed() / 1e6);
    if (!claws.state().hasValue() || claws.state().valueOrNull()->size() != kClaws) {
      std::fprintf(stderr, "the fleet did not load\n");
      return 1;
    }
  }

  backend.stop();
  const double parse = median(parses);
  const double load = median(loadCpu);
  const double perCycle = cycles > 0 ? pollCpu / cycles : 0;
  std::printf("fleet of %d claws with %d log entries each: reply of %.1f MB, %d runs\n", kClaws, kEntries,
              bytes.size() / 1e6, runs);
  std::printf("QJsonDocument alone  CPU %8.1f ms per parse\n", parse);
  std::printf("fleet load           CPU %8.1f ms per load (wall %.1f ms)   %.2fx the parse alone (target < 5x)\n", load,
              median(loadWall), load / parse);
  std::printf(
      "tracker, %d claws    CPU %8.2f ms per poll cycle (%d cycles)   %.3f %% of one core at 3 s (target < 1 %%)\n",
      kPolled, perCycle, cycles, 100.0 * perCycle / kShippedPeriodMs);
  std::printf("bare requests        CPU %8.2f ms per poll cycle (the same %d requests, JSON-decoded only)\n", bare,
              kPolled);
  std::printf("peak memory          %ld KiB\n", peakKb());
  return cycles > 0 ? 0 : 1;
}
