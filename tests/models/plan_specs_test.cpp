// The size a plan identifier alone gives: every rule in its order, the fallbacks inside the
// rules, and identifiers that must fall through to a later rule or to nothing.
#include "models/claw.h"
#include "models/deploy_options.h"
#include "models/plan_specs.h"

#include <QStandardPaths>
#include <QTest>

#include <limits>

using trelmane::models::Claw;
using trelmane::models::PlanSpecs;
using trelmane::models::ServerSize;
namespace deploy_options = trelmane::models::deploy_options;

namespace {

// The sizes the deploy wizard's plan texts state ("0.5 CPU / 512MB RAM"). Where a text names
// the memory only ("2GB RAM"), the processors are the rules' for sandboxes, 1.
struct StatedSize {
  // Provider id; the set of providers here is the ids of deploy_options::providerCards() plus
  // "contabo" and "cloudflare-containers", as theTableHoldsEveryPlanOfTheWizard builds it.
  const char *provider;
  const char *plan;
  // A double because the stated processors can be fractional, 0.5 for the Railway and Render
  // starter plans, while _parsePlanSpecs reports whole numbers.
  double cpu;
  // Megabytes, the unit of ServerSize::memoryMb, whereas the rules rows below give memory in whole
  // gigabytes.
  qint64 memoryMb;
};

// Must hold exactly the provider and plan pairs the wizard offers.
// theTableHoldsEveryPlanOfTheWizard fails on any row missing or added, so a plan added to the
// deploy options needs a row here too.
constexpr StatedSize kStatedSizes[] = {
    {"linode", "g6-standard-1", 1, 2048},
    {"linode", "g6-standard-2", 2, 4096},
    {"linode", "g6-standard-4", 4, 8192},
    {"linode", "g6-standard-6", 6, 16384},
    {"vultr", "vc2-1c-2gb", 1, 2048},
    {"vultr", "vc2-2c-4gb", 2, 4096},
    {"vultr", "vc2-4c-8gb", 4, 8192},
    {"vultr", "vc2-6c-16gb", 6, 16384},
    {"digitalocean", "s-2vcpu-4gb", 2, 4096},
    {"digitalocean", "s-2vcpu-8gb-amd", 2, 8192},
    {"digitalocean", "c-2", 2, 4096},
    {"digitalocean", "s-4vcpu-8gb", 4, 8192},
    {"hetzner", "cx23", 2, 4096},
    {"hetzner", "cx33", 4, 8192},
    {"hetzner", "cx43", 8, 16384},
    {"hetzner", "cx53", 16, 32768},
    {"ovhcloud", "d2-4", 2, 4096},
    {"ovhcloud", "d2-8", 4, 8192},
    {"ovhcloud", "b2-15", 4, 15360},
    {"flyio", "performance-1x", 1, 2048},
    {"flyio", "performance-2x", 2, 4096},
    {"flyio", "performance-4x", 4, 8192},
    {"flyio", "performance-8x", 8, 16384},
    {"railway", "starter", 0.5, 512},
    {"railway", "basic", 1, 1024},
    {"railway", "standard", 2, 2048},
    {"railway", "performance", 4, 4096},
    {"railway", "professional", 8, 8192},
    {"exedev", "individual", 2, 8192},
    {"render", "starter", 0.5, 512},
    {"render", "standard", 1, 2048},
    {"render", "pro", 2, 4096},
    {"render", "pro-plus", 4, 8192},
    {"render", "pro-max", 8, 16384},
    {"northflank", "nf-compute-100-2", 1, 2048},
    {"northflank", "nf-compute-100-4", 1, 4096},
    {"northflank", "nf-compute-200", 2, 4096},
    {"northflank", "nf-compute-200-8", 2, 8192},
    {"northflank", "nf-compute-400", 4, 8192},
    {"vercel-sandbox", "sandbox-2gb", 1, 2048},
    {"vercel-sandbox", "sandbox-4gb", 1, 4096},
    {"vercel-sandbox", "sandbox-8gb", 1, 8192},
    {"gcp", "e2-medium", 1, 4096},
    {"gcp", "e2-standard-2", 2, 8192},
    {"gcp", "e2-standard-4", 4, 16384},
    {"gcp", "e2-standard-8", 8, 32768},
    {"gcp", "n2-standard-2", 2, 8192},
    {"gcp", "n2-standard-4", 4, 16384},
    {"aws", "t3.medium", 2, 4096},
    {"aws", "t3.large", 2, 8192},
    {"aws", "t3.xlarge", 4, 16384},
    {"aws", "m6i.large", 2, 8192},
    {"aws", "m6i.xlarge", 4, 16384},
    {"azure", "Standard_D2s_v3", 2, 8192},
    {"azure", "Standard_D2ds_v4", 2, 8192},
    {"azure", "Standard_E2s_v3", 2, 16384},
    {"azure", "Standard_D4s_v3", 4, 16384},
    {"azure", "Standard_E4s_v3", 4, 32768},
    {"azure", "Standard_D8s_v3", 8, 32768},
    {"contabo", "V92", 4, 8192},
    {"contabo", "V93", 4, 12288},
    {"contabo", "V94", 6, 16384},
    {"contabo", "V95", 8, 30720},
    {"cloudflare-containers", "sandbox-lite", 1, 256},
    {"cloudflare-containers", "sandbox-standard", 1, 2048},
    {"cloudflare-containers", "sandbox-standard-2", 1, 4096},
    {"cloudflare-containers", "sandbox-standard-4", 1, 12288},
};

} // namespace

// Runs the identifier rules through Claw::_parsePlanSpecs, then checks planSize(provider, plan),
// which takes processors and memory from the provider's table and the disk from those rules.
class PlanSpecsTest : public QObject
{
  Q_OBJECT

private slots:
  // Test mode points QStandardPaths at test locations, so nothing read or written during the run
  // lands in the user's real folders.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Each row is a name, the plan text, and the expected processors, memory in GB and disk in GB.
  // All three zero means no rule matched. The leading number in a row name is the rule it
  // exercises.
  void rules_data()
  {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<qint64>("cpu");
    QTest::addColumn<qint64>("memory");
    QTest::addColumn<qint64>("storage");
    // A lambda keeps each case on one line; the name only labels the row in the test output.
    const auto row = [](const char *name, const char *plan, qint64 cpu, qint64 memory, qint64 storage) {
      QTest::newRow(name) << QString::fromUtf8(plan) << cpu << memory << storage;
    };
    // Bare tier names, on the lower-cased text.
    row("1 starter", "starter", 1, 1, 10);
    // The same result as "starter" shows the tier names are matched without regard to case.
    row("1 STARTER", "STARTER", 1, 1, 10);
    row("2 basic", "basic", 1, 1, 10);
    row("3 standard", "standard", 2, 2, 10);
    row("3 Standard", "Standard", 2, 2, 10);
    row("4 performance", "performance", 4, 4, 10);
    row("5 professional", "professional", 8, 8, 10);
    row("6 e2-micro", "e2-micro", 1, 1, 10);
    row("7 e2-small", "e2-small", 1, 2, 10);
    row("8 e2-medium", "e2-medium", 1, 4, 10);
    // Google Cloud standard families.
    row("9 e2-standard-4", "e2-standard-4", 4, 16, 80);
    // Memory is 4 GB and disk 20 GB per processor. For e2-standard-4 that is 16 and 80; for
    // n2-standard-2 it is 8 and 40.
    row("9 n2-standard-2", "n2-standard-2", 2, 8, 40);
    row("9 n1-standard-8", "N1-Standard-8", 8, 32, 160);
    // The digits overflow the number they are read into, so the processors fall back to 2 and
    // memory and disk follow the same formula: 8 and 40.
    row("9 too many digits: default 2", "e2-standard-99999999999999999999", 2, 8, 40);
    // AWS.
    row("10 t3.micro", "t3.micro", 2, 1, 8);
    row("11 t3.small", "t3.small", 2, 2, 8);
    row("12 t3.medium", "t3.medium", 2, 4, 8);
    row("13 t3.large", "t3.large", 2, 8, 8);
    row("14 t3.xlarge", "t3.xlarge", 4, 16, 8);
    row("15 t3.2xlarge", "T3.2XLARGE", 8, 32, 8);
    row("16 m5.large", "m5.large", 2, 8, 8);
    row("17 m5.xlarge", "m5.xlarge", 4, 16, 8);
    row("18 m5.2xlarge", "m5.2xlarge", 8, 32, 8);
    // Only the listed instance types match. The wizard's table still gives m6i.large its stated
    // size through planSize, but with no disk.
    row("m6i.large is unknown", "m6i.large", 0, 0, 0);
    // Azure, exact case only.
    row("19 Standard_D2s_v3", "Standard_D2s_v3", 2, 8, 16);
    row("20 Standard_D2ds_v4", "Standard_D2ds_v4", 2, 8, 16);
    row("21 Standard_E2s_v3", "Standard_E2s_v3", 2, 16, 32);
    row("22 Standard_D4s_v3", "Standard_D4s_v3", 4, 16, 32);
    row("23 Standard_D4ds_v4", "Standard_D4ds_v4", 4, 16, 32);
    row("24 Standard_E4s_v3", "Standard_E4s_v3", 4, 32, 64);
    row("25 Standard_D8s_v3", "Standard_D8s_v3", 8, 32, 64);
    // The Azure names are compared case-sensitively, and no later rule claims the lower-case form,
    // so it reads as nothing.
    row("lower-case Azure falls through", "standard_d2s_v3", 0, 0, 0);
    // Vultr: disk by processor count.
    row("26 vc2-1c-2gb", "vc2-1c-2gb", 1, 2, 25);
    row("26 vc2-2c-4gb", "vc2-2c-4gb", 2, 4, 55);
    row("26 vc2-4c-8gb", "vc2-4c-8gb", 4, 8, 80);
    row("26 vc2-3c-6gb", "vc2-3c-6gb", 3, 6, 80);
    row("26 vc2-6c-16gb", "vc2-6c-16gb", 6, 16, 160);
    // An unparsable processor count becomes 0, the memory is still read as 4, and disk takes the
    // lowest bracket, 25.
    row("26 too many digits: default 0", "vc2-99999999999999999999c-4gb", 0, 4, 25);
    // Linode, DigitalOcean, Hetzner, Fly.io.
    row("27 g6-standard-2", "g6-standard-2", 2, 4, 80);
    row("27 g7-standard-6", "g7-standard-6", 6, 12, 240);
    // Disk is 20 GB per GB of memory: 4 GB gives 80, 8 GB gives 160. The "-amd" suffix changes
    // nothing.
    row("28 s-2vcpu-4gb", "s-2vcpu-4gb", 2, 4, 80);
    row("28 s-2vcpu-8gb-amd", "s-2vcpu-8gb-amd", 2, 8, 160);
    // c-2 gives 2 processors, 4 GB and 50 GB of disk.
    row("29 c-2", "c-2", 2, 4, 50);
    row("29 anchored: xc-2 is unknown", "xc-2", 0, 0, 0);
    // For cxN3 the processors are 2 raised to N minus 1, memory is twice that and disk is 20 per
    // processor: cx23 gives 2, 4 and 40.
    row("30 cx23", "cx23", 2, 4, 40);
    // Each digit doubles the one before: the wizard's own table states 16 CPU / 32GB for cx53.
    row("30 cx33", "cx33", 4, 8, 80);
    row("30 cx43", "cx43", 8, 16, 160);
    row("30 cx53", "cx53", 16, 32, 320);
    // The multiplier N gives N processors, 2N GB of memory and 20N GB of disk.
    row("31 performance-1x", "performance-1x", 1, 2, 20);
    row("31 performance-8x", "performance-8x", 8, 16, 160);
    // Oracle shapes.
    row("32a VM.Standard.E2.1.Micro", "VM.Standard.E2.1.Micro", 1, 1, 50);
    // Processors and memory follow the Flex name, separated by "-" or ":". The part after
    // "VM.Standard." is matched without regard to case.
    row("32b VM.Standard.A1.Flex-2-12", "VM.Standard.A1.Flex-2-12", 2, 12, 50);
    row("32b VM.Standard.a1.flex:4:24", "VM.Standard.a1.flex:4:24", 4, 24, 50);
    // A Flex shape with no numbers gives 1 processor and 6 GB.
    row("32c VM.Standard.A1.Flex", "VM.Standard.A1.Flex", 1, 6, 50);
    // The result equals the d2-4 row, so a "VM.Standard." text that names no shape goes on to the
    // later rules rather than stopping at the Oracle rule.
    row("32 no shape: later rules go on", "VM.Standard.d2-4", 2, 4, 40);
    // The "VM.Standard." prefix is case-sensitive. Without it the text fits no rule at all.
    row("32 lower-case vm.standard is not a shape", "vm.standard.a1.flex", 0, 0, 0);
    // Contabo.
    row("33 V92", "V92", 4, 8, 150);
    row("33 V93", "V93", 4, 12, 200);
    row("33 v94", "v94", 6, 16, 300);
    row("33 V95", "V95", 8, 30, 400);
    row("33 V91", "V91", 4, 8, 150);
    // OVHcloud.
    row("34 d2-4", "d2-4", 2, 4, 40);
    row("34 b2-15", "b2-15", 8, 15, 150);
    row("34 D2-8", "D2-8", 4, 8, 80);
    // Northflank.
    row("35 nf-compute-100-2", "nf-compute-100-2", 1, 2, 10);
    row("35 nf-compute-100-4", "nf-compute-100-4", 1, 4, 20);
    row("35 nf-compute-200", "nf-compute-200", 2, 4, 20);
    row("35 nf-compute-400", "nf-compute-400", 4, 8, 40);
    // Without a memory suffix, 100 gives 1 GB, 200 gives 4 and 400 gives 8.
    row("35 nf-compute-100", "nf-compute-100", 1, 1, 5);
    // 50 divides to 0 processors, and the whole result is zero.
    row("35 nf-compute-50", "nf-compute-50", 0, 0, 0);
    // A non-numeric memory suffix is ignored, giving the same result as nf-compute-200.
    row("35 nf-compute-200-x", "nf-compute-200-x", 2, 4, 20);
    row("35 nf-compute-x: S is 100", "nf-compute-x", 1, 1, 5);
    // Sandboxes.
    row("36 sandbox-4gb", "sandbox-4gb", 1, 4, 10);
    row("36 sandbox-lite", "sandbox-lite", 1, 2, 10);
    row("36 sandbox-standard-2", "sandbox-standard-2", 1, 2, 10);
    // Nothing fits.
    row("37 individual", "individual", 0, 0, 0);
    row("37 pro-plus", "pro-plus", 0, 0, 0);
    row("37 empty", "", 0, 0, 0);
  }

  void rules()
  {
    QFETCH(QString, plan);
    QFETCH(qint64, cpu);
    QFETCH(qint64, memory);
    QFETCH(qint64, storage);
    // The parser sees the identifier only, with no provider, so "standard" always gets the
    // Railway-style 2 processors here.
    const PlanSpecs specs = Claw::_parsePlanSpecs(plan);
    QCOMPARE(specs.cpu, cpu);
    QCOMPARE(specs.memory, memory);
    QCOMPARE(specs.storage, storage);
  }

  // Every plan of the deploy wizard's tables has on its card the processors and memory the
  // table's text states for it; the disk comes from the rules alone, absent where they know
  // nothing.
  void theWizardsPlansHaveTheSizesTheirTextStates_data()
  {
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<double>("cpu");
    QTest::addColumn<qint64>("memoryMb");
    for (const StatedSize &stated : kStatedSizes)
      QTest::addRow("%s %s", stated.provider, stated.plan)
          << QString::fromUtf8(stated.provider) << QString::fromUtf8(stated.plan) << stated.cpu << stated.memoryMb;
  }

  // The disk check mirrors the rule: storageGb equals the rules' disk when it is positive and is
  // absent otherwise. exedev's "individual" reads as 0 and so has no disk.
  void theWizardsPlansHaveTheSizesTheirTextStates()
  {
    QFETCH(QString, provider);
    QFETCH(QString, plan);
    QFETCH(double, cpu);
    QFETCH(qint64, memoryMb);
    const ServerSize size = trelmane::models::planSize(provider, plan);
    QCOMPARE(size.cpu, std::optional<double>(cpu));
    QCOMPARE(size.memoryMb, std::optional<qint64>(memoryMb));
    const qint64 storage = Claw::_parsePlanSpecs(plan).storage;
    // A storage of 0 means the rules know nothing, which planSize must report as absent rather
    // than as zero.
    QCOMPARE(size.storageGb, storage > 0 ? std::optional<qint64>(storage) : std::nullopt);
  }

  // The table above holds every plan of every provider the wizard offers, and of the two whose
  // plans it lists with no card of their own, and no other.
  void theTableHoldsEveryPlanOfTheWizard()
  {
    // Contabo and Cloudflare Containers have plans in plansFor but no provider card, so they are
    // added by hand.
    QStringList providers{QStringLiteral("contabo"), QStringLiteral("cloudflare-containers")};
    for (const trelmane::models::ProviderCard &card : deploy_options::providerCards())
      providers << card.id;
    QStringList offered;
    for (const QString &provider : providers) {
      for (const trelmane::models::PlanOption &plan : deploy_options::plansFor(provider))
        offered << provider + u' ' + plan.id;
    }
    QStringList listed;
    for (const StatedSize &stated : kStatedSizes)
      listed << QString::fromUtf8(stated.provider) + u' ' + QString::fromUtf8(stated.plan);
    offered.sort();
    listed.sort();
    QCOMPARE(listed, offered);
  }

  // A plan the provider does not offer is read by the rules only: "standard" is Railway's
  // 2 CPU / 2GB, but Render's standard is 1 CPU / 2GB.
  void aPlanIsReadInItsProvidersTable()
  {
    // Render's table gives 1.0, although the rules alone would give 2 for "standard".
    QCOMPARE(trelmane::models::planSize(QStringLiteral("render"), QStringLiteral("standard")).cpu, 1.0);
    QCOMPARE(trelmane::models::planSize(QStringLiteral("railway"), QStringLiteral("standard")).cpu, 2.0);
    const ServerSize unknown = trelmane::models::planSize(QStringLiteral("hetzner"), QStringLiteral("individual"));
    // Hetzner has no "individual" and the rules give nothing, so every field of the ServerSize is
    // empty.
    QCOMPARE(unknown, ServerSize{});
  }

  // Checks that a processor count near the qint64 limit does not wrap when the per-processor
  // multipliers are applied.
  void hugeSizesDoNotOverflow()
  {
    const PlanSpecs specs = Claw::_parsePlanSpecs(QStringLiteral("g6-standard-9000000000000000000"));
    // 9e18 still fits in qint64, but the 2x memory and 40x disk do not, so both are expected to
    // stop at the maximum.
    QCOMPARE(specs.cpu, qint64(9000000000000000000));
    QCOMPARE(specs.memory, std::numeric_limits<qint64>::max());
    QCOMPARE(specs.storage, std::numeric_limits<qint64>::max());
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since nothing here needs a window.
QTEST_GUILESS_MAIN(PlanSpecsTest)
#include "plan_specs_test.moc"
