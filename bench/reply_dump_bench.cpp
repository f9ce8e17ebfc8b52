// The debug dump of a backend reply that holds one large string (a claw's provisioning log of
// 50 MiB) against QJsonDocument parsing the same reply: the dump is cut at its limit, so its
// cost should not grow with the string.
//   bench_reply_dump [RUNS]
#include "median.h"
#include "process_usage.h"
#include "core/secret_redaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace trelmane;
using namespace trelmane::bench;

namespace {

constexpr qsizetype kLogBytes = qsizetype(50) << 20;

// Log lines as a provisioning log has them, with quotes and line breaks to escape.
QString provisioningLog()
{
  const QString line = QStringLiteral("[2026-01-01T00:00:00Z] step \"install\": apt-get install -y openclaw\n");
  QString log;
  log.reserve(kLogBytes + line.size());
  while (log.size() < kLogBytes)
    log += line;
  return log;
}

QByteArray reply()
{
  const QJsonObject claw{{"id", "c1"},
                         {"name", "Atlas"},
                         {"status", "configuring"},
                         {"gatewayToken", "gw-secret"},
                         {"provisioningLog", provisioningLog()}};
  return QJsonDocument(QJsonObject{{"data", QJsonArray{claw}}, {"success", true}}).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char **argv)
{
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const QByteArray bytes = reply();
  const QJsonObject parsed = QJsonDocument::fromJson(bytes).object();
  if (parsed.value(QLatin1String("data")).toArray().size() != 1)
    return 1;

  std::vector<double> parses;
  std::vector<double> dumps;
  qsizetype printed = 0;
  for (int i = 0; i < runs; ++i) {
    double before = cpuMs();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    parses.push_back(cpuMs() - before);
    if (document.isNull())
      return 1;
    before = cpuMs();
    const QString dump = core::redactedJson(parsed, core::kDumpLimit);
    dumps.push_back(cpuMs() - before);
    printed = dump.size();
  }

  const double parse = median(parses);
  const double dump = median(dumps);
  std::printf("reply of %.1f MB with one string of %.1f MiB, %d runs\n", bytes.size() / 1e6,
              double(kLogBytes) / (1 << 20), runs);
  std::printf("QJsonDocument alone  CPU %8.2f ms per parse\n", parse);
  std::printf("debug dump           CPU %8.2f ms per dump of %lld characters   %.3fx the parse alone\n", dump,
              static_cast<long long>(printed), dump / parse);
  return 0;
}
