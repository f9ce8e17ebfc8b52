/*
 * Estimates processors, memory in GB and disk in GB from a plan identifier. It tries exact tables
 * and patterns family by family and returns the first fit. Most rules read the lower-cased id,
 * while Azure is compared as given, Contabo upper-cased and Oracle on the original text. Captured
 * digits go through number(), which falls back to a rule's default when they do not fit 64 bits;
 * products go through times(), which clamps. planSize lets the wizard's plan name override
 * processors and memory for the given provider.
 */
#include "models/plan_specs.h"

#include "models/deploy_options.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtNumeric>

#include <optional>

#include <limits>

using namespace Qt::StringLiterals;

namespace trelmane::models {
namespace {

struct Exact {
  QLatin1StringView plan;
  PlanSpecs specs;
};

// Bare tier names and the Google Cloud shared-core sizes, on the lower-cased identifier.
constexpr Exact kTiers[] = {
    {"starter"_L1, {1, 1, 10}},     {"basic"_L1, {1, 1, 10}},        {"standard"_L1, {2, 2, 10}},
    {"performance"_L1, {4, 4, 10}}, {"professional"_L1, {8, 8, 10}}, {"e2-micro"_L1, {1, 1, 10}},
    {"e2-small"_L1, {1, 2, 10}},    {"e2-medium"_L1, {1, 4, 10}},
};

// AWS sizes, on the lower-cased identifier.
constexpr Exact kAwsSizes[] = {
    {"t3.micro"_L1, {2, 1, 8}}, {"t3.small"_L1, {2, 2, 8}},   {"t3.medium"_L1, {2, 4, 8}},
    {"t3.large"_L1, {2, 8, 8}}, {"t3.xlarge"_L1, {4, 16, 8}}, {"t3.2xlarge"_L1, {8, 32, 8}},
    {"m5.large"_L1, {2, 8, 8}}, {"m5.xlarge"_L1, {4, 16, 8}}, {"m5.2xlarge"_L1, {8, 32, 8}},
};

// Azure sizes, compared exactly: their names are case-sensitive.
constexpr Exact kAzureSizes[] = {
    {"Standard_D2s_v3"_L1, {2, 8, 16}},  {"Standard_D2ds_v4"_L1, {2, 8, 16}},  {"Standard_E2s_v3"_L1, {2, 16, 32}},
    {"Standard_D4s_v3"_L1, {4, 16, 32}}, {"Standard_D4ds_v4"_L1, {4, 16, 32}}, {"Standard_E4s_v3"_L1, {4, 32, 64}},
    {"Standard_D8s_v3"_L1, {8, 32, 64}},
};

// Whole-string, case-sensitive comparison, so the caller sets the case by what it passes.
template <size_t N>
std::optional<PlanSpecs> lookUp(const Exact (&table)[N], const QString &plan)
{
  for (const Exact &row : table) {
    if (plan == row.plan)
      return row.specs;
  }
  return std::nullopt;
}

// A digit run too long for 64 bits takes the rule's default.
qint64 number(const QString &text, qint64 fallback)
{
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? value : fallback;
}

qint64 captured(const QRegularExpressionMatch &match, int group, qint64 fallback)
{
  return number(match.captured(group), fallback);
}

// n × factor, held at the largest value instead of overflowing.
qint64 times(qint64 factor, qint64 n)
{
  qint64 product = 0;
  if (qMulOverflow(factor, n, &product))
    return (factor < 0) != (n < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
  return product;
}

QRegularExpression pattern(const char *text, bool caseInsensitive = false)
{
  return QRegularExpression(QString::fromLatin1(text), caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                       : QRegularExpression::NoPatternOption);
}

// For example 1 processor gives 25, 2 gives 55, 3 or 4 give 80, and 6 gives 160.
qint64 vultrStorage(qint64 cpus)
{
  if (cpus <= 1)
    return 25;
  if (cpus == 2)
    return 55;
  if (cpus <= 4)
    return 80;
  return 160;
}

// Oracle Cloud shapes; none when the shape is not one of these.
std::optional<PlanSpecs> oracleShape(const QString &plan)
{
  // A1.Flex followed by processors and memory, separated by colons or hyphens, in any case:
  // VM.Standard.A1.Flex:4:24 gives 4 / 24 / 50.
  static const QRegularExpression oracleFlex = pattern(R"(A1\.Flex[:\-](\d+)[:\-](\d+))", true);
  if (plan.contains("E2.1.Micro"_L1) || plan.contains("e2.1.micro"_L1))
    return PlanSpecs{1, 1, 50};
  if (const auto flex = oracleFlex.match(plan); flex.hasMatch())
    return PlanSpecs{captured(flex, 1, 1), captured(flex, 2, 6), 50};
  if (plan.contains("A1.Flex"_L1) || plan.contains("a1.flex"_L1))
    return PlanSpecs{1, 6, 50};
  return std::nullopt;
}

PlanSpecs contaboSize(const QRegularExpressionMatch &match)
{
  // Digits without a row of their own, such as V91 or V92, take the default row; V93 gives 4 / 12
  // / 200.
  switch (captured(match, 1, 2)) {
  case 3: return {4, 12, 200};
  case 4: return {6, 16, 300};
  case 5: return {8, 30, 400};
  default: return {4, 8, 150};
  }
}

// nf-compute-<S>[-<memory>]: S hundredths of a processor.
PlanSpecs northflankSize(const QString &lower)
{
  const QStringList pieces = lower.mid(int(qstrlen("nf-compute-"))).split(u'-');
  // Integer division applies. nf-compute-200-4 gives 2 / 4 / 20, nf-compute-100 gives 1 / 1 / 5,
  // nf-compute-400 gives 4 / 8 / 40, and nf-compute-50 gives 0 for every part.
  const qint64 cpu = number(pieces.first(), 100) / 100;
  qint64 memory = 0;
  if (pieces.size() >= 2)
    memory = number(pieces[1], times(2, cpu));
  else
    memory = cpu == 1 ? 1 : times(2, cpu);
  return {cpu, memory, times(5, memory)};
}

} // namespace

PlanSpecs parsePlanSpecs(const QString &planId)
{
  static const QRegularExpression gcpStandard = pattern(R"((e2|n2|n1)-standard-(\d+))");
  static const QRegularExpression vultrPlan = pattern(R"(vc2-(\d+)c-(\d+)gb)");
  static const QRegularExpression linodePlan = pattern(R"(g[67]-standard-(\d+))");
  static const QRegularExpression dropletPlan = pattern(R"(s-(\d+)vcpu-(\d+)gb)");
  static const QRegularExpression cpuDropletPlan = pattern(R"(^c-(\d+)$)");
  static const QRegularExpression hetznerPlan = pattern(R"(cx(\d)3)");
  static const QRegularExpression flyPlan = pattern(R"(performance-(\d+)x)");
  static const QRegularExpression contaboPlan = pattern(R"(^V9(\d)$)", true);
  static const QRegularExpression ovhPlan = pattern(R"([db]2-(\d+))", true);
  const QString lower = planId.toLower();
  // Exact tier names come first, so a bare standard is 2 / 2 / 10; where patterns overlap, the
  // order of the rules decides.
  if (auto tier = lookUp(kTiers, lower))
    return *tier;
  // Unanchored: e2-standard-4 gives 4 / 16 / 80.
  if (const auto gcp = gcpStandard.match(lower); gcp.hasMatch()) {
    const qint64 n = captured(gcp, 2, 2);
    return {n, times(4, n), times(20, n)};
  }
  if (auto aws = lookUp(kAwsSizes, lower))
    return *aws;
  if (auto azure = lookUp(kAzureSizes, planId))
    return *azure;
  if (const auto vultr = vultrPlan.match(lower); vultr.hasMatch()) {
    const qint64 cpus = captured(vultr, 1, 0);
    return {cpus, captured(vultr, 2, 0), vultrStorage(cpus)};
  }
  if (const auto linode = linodePlan.match(lower); linode.hasMatch()) {
    const qint64 n = captured(linode, 1, 0);
    return {n, times(2, n), times(40, n)};
  }
  // s-2vcpu-4gb gives 2 / 4 / 80, with 20 GB of disk per GB of memory.
  if (const auto droplet = dropletPlan.match(lower); droplet.hasMatch()) {
    const qint64 memory = captured(droplet, 2, 0);
    return {captured(droplet, 1, 0), memory, times(20, memory)};
  }
  // Anchored, so only c-<n> exactly: c-4 gives 4 / 8 / 100.
  if (const auto cpuDroplet = cpuDropletPlan.match(lower); cpuDroplet.hasMatch()) {
    const qint64 n = captured(cpuDroplet, 1, 0);
    return {n, times(2, n), times(25, n)};
  }
  if (const auto hetzner = hetznerPlan.match(lower); hetzner.hasMatch()) {
    // The digit is the generation's size step, each doubling the one before: cx23 has 2
    // processors, cx33 4, cx43 8, cx53 16.
    const qint64 step = captured(hetzner, 1, 0);
    // A single digit keeps the shift at most 1 << 8, so the plain products cannot overflow. cx23
    // gives 2 / 4 / 40, and step 0 gives 0.
    const qint64 n = step >= 1 ? qint64(1) << (step - 1) : 0;
    return {n, 2 * n, 20 * n};
  }
  if (const auto fly = flyPlan.match(lower); fly.hasMatch()) {
    const qint64 n = captured(fly, 1, 0);
    return {n, times(2, n), times(20, n)};
  }
  // Oracle shapes are looked for only in ids containing VM.Standard in this exact case.
  if (planId.contains("VM.Standard"_L1)) {
    if (auto oracle = oracleShape(planId))
      return *oracle;
  }
  // Matched anchored on the upper-cased original id, so v92 is read as V92.
  if (const auto contabo = contaboPlan.match(planId.toUpper()); contabo.hasMatch())
    return contaboSize(contabo);
  if (const auto ovh = ovhPlan.match(lower); ovh.hasMatch()) {
    const qint64 ram = captured(ovh, 1, 2);
    // Processors are half the memory rounded up: b2-7 gives 4 / 7 / 70.
    return {ram / 2 + ram % 2, ram, times(10, ram)};
  }
  if (lower.startsWith("nf-compute-"_L1))
    return northflankSize(lower);
  if (lower.startsWith("sandbox-"_L1))
    return {1, number(lower.mid(int(qstrlen("sandbox-"))).remove("gb"_L1), 2), 10};
  return {};
}

// Values from the rules are kept only when positive. Processors and memory are then replaced by
// what the name of the provider's plan with this exact id states, and storage comes only from the
// rules. Only the first plan with the id is read.
ServerSize planSize(const QString &provider, const QString &planId)
{
  // "4 CPU / 8GB RAM (M6i)", "0.5 CPU / 512MB RAM", "256MB RAM (Lite)".
  static const QRegularExpression statedCpu = pattern(R"(^(\d+(?:\.\d+)?) CPU\b)");
  static const QRegularExpression statedMemory = pattern(R"(\b(\d+)(GB|MB) RAM\b)");
  const PlanSpecs rules = parsePlanSpecs(planId);
  ServerSize size;
  if (rules.cpu > 0)
    size.cpu = double(rules.cpu);
  // The rules give memory in GB; it is converted to MB only when the product fits.
  if (rules.memory > 0 && rules.memory <= std::numeric_limits<qint64>::max() / 1024)
    size.memoryMb = rules.memory * 1024;
  if (rules.storage > 0)
    size.storageGb = rules.storage;
  for (const PlanOption &plan : deploy_options::plansFor(provider)) {
    if (plan.id != planId)
      continue;
    // "0.5 CPU / 512MB RAM" gives 0.5 and 512, and "4 CPU / 8GB RAM (M6i)" gives 4 and 8192. The
    // processor count must open the name, while memory may stand anywhere.
    if (const auto cpu = statedCpu.match(plan.name); cpu.hasMatch())
      size.cpu = cpu.captured(1).toDouble();
    if (const auto memory = statedMemory.match(plan.name); memory.hasMatch())
      size.memoryMb = memory.captured(1).toLongLong() * (memory.captured(2) == "GB"_L1 ? 1024 : 1);
    break;
  }
  return size;
}

} // namespace trelmane::models
