// What a claw card shows, without pixels: the address rows and where the globe leads (the
// token only in the fragment, never over plain http), the texts and rows by status, the
// provisioning view's derived values, and the status badge's table and pulse rule.
#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "core/provider_logos.h"
#include "screens/claws/claw_addresses.h"
#include "screens/claws/claw_card.h"
#include "screens/claws/status_badge_controller.h"
#include "screens/gateway/gateway_address.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace trelmane;
using models::Claw;
using models::ClawStatus;
using screens::ClawCard;

namespace {

// Builds a claw named Ada on hetzner's cx23 plan, running unless told otherwise. With the defaults
// it has no IP and no subdomain, so it has no address rows. The size is set twice with the same
// figures: cpu, memory and storage as 2, 4 and 40, and `size` as {2, 4 * 1024, 40}, with memory
// written out as 4 * 1024. Either source therefore gives the texts "2 vCPUs" and "4GB" that the
// status test expects.
Claw claw(ClawStatus status = ClawStatus::running, std::optional<QString> ip = std::nullopt,
          std::optional<QString> subdomain = std::nullopt)
{
  Claw made;
  made.id = QStringLiteral("c1");
  made.name = QStringLiteral("Ada");
  made.provider = QStringLiteral("hetzner");
  made.planId = QStringLiteral("cx23");
  made.status = status;
  made.ipAddress = std::move(ip);
  made.subdomain = std::move(subdomain);
  made.cpu = 2;
  made.memory = 4;
  made.storage = 40;
  made.size = {2, 4 * 1024, 40};
  return made;
}

// `order` is 1-based and is the step the provisioning has reached, out of eight. `currentStep` is
// the enum value `order - 1`, so an order of 0 would make step -1. The percentage uses integer
// division: order 3 gives 300 / 8 = 37, which the provisioning view shows as "37%".
models::ProvisionProgress progressAt(int order, bool failed = false)
{
  models::ProvisionProgress progress;
  progress.currentStep = models::ProvisionStep(order - 1);
  progress.currentStepOrder = order;
  progress.percentComplete = order * 100 / 8;
  progress.isFailed = failed;
  return progress;
}

// Turns each address row into one string so that a whole table can be compared at once. The form
// is "label:text -> url", or "text -> url" when the label is empty. An empty URL leaves "text -> "
// with nothing after the arrow.
QStringList texts(const QList<screens::claws::AddressRow> &rows)
{
  QStringList list;
  for (const auto &row : rows)
    list << (row.label.isEmpty() ? row.text : row.label + ':' + row.text) + " -> " + row.url.toString();
  return list;
}

} // namespace

// Tests the claw card and the helpers around it through their plain values: the card struct, the
// address rows, the token-bearing URL, the durations, the log lines and the badge's colours and
// keys.
class ClawsCardTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    // Test mode sends QStandardPaths to test locations, so settings written here stay out of the
    // user's real files.
    QStandardPaths::setTestModeEnabled(true);
    // The domains set on these shared settings decide every expected row in `addressRows_data`. A
    // subdomain "ada" becomes "ada.claws.example", and a host counts as a platform's only if it
    // ends in one of these domains.
    core::AppSettings &settings = core::appSettings();
    settings.hostedGatewayDomain = QStringLiteral("claws.example");
    settings.platformDomains = {QStringLiteral("up.railway.app"), QStringLiteral("fly.dev"),
                                QStringLiteral("exe.xyz"),        QStringLiteral("onrender.com"),
                                QStringLiteral("code.run"),       QStringLiteral("vercel.run"),
                                QStringLiteral("workers.dev")};
  }

  void addressRows_data()
  {
    QTest::addColumn<std::optional<QString>>("ip");
    QTest::addColumn<std::optional<QString>>("subdomain");
    QTest::addColumn<QStringList>("rows");
    using S = std::optional<QString>;

    QTest::newRow("no address, even with a subdomain") << S() << S("ada") << QStringList();
    // A bare IPv4 address gets the hosted name as its text, while the link goes straight to the
    // address over https on port 18789.
    QTest::newRow("dotted quad with a subdomain: hosted text, provider address")
        << S("1.2.3.4") << S("ada") << QStringList{"ada.claws.example -> https://1.2.3.4:18789"};
    // A platform host together with a subdomain gives two labelled rows: the hosted name first and
    // the provider's own host after it.
    QTest::newRow("railway with a subdomain: two rows")
        << S("ada.up.railway.app") << S("ada")
        << QStringList{"Nestavo:ada.claws.example -> https://ada.claws.example",
                       "Provider:ada.up.railway.app -> https://ada.up.railway.app"};
    // For this platform there is a single row: its text is the hosted name and its link is the
    // provider's host.
    QTest::newRow("vercel sandbox with a subdomain: one hosted row, provider address")
        << S("sb.vercel.run") << S("ada") << QStringList{"ada.claws.example -> https://sb.vercel.run"};
    // With no subdomain, and a host that is neither an IP address nor a platform's, the row links
    // over plain http.
    QTest::newRow("neither address nor platform: plain http")
        << S("gw.internal") << S() << QStringList{"gw.internal -> http://gw.internal"};
    // A platform domain counts only at the end of the host. This host merely contains it, so the
    // provider row is dropped and the hosted row links to the hosted name.
    QTest::newRow("the platform's domain inside another's name does not count")
        << S("up.railway.app.evil.example") << S("ada")
        << QStringList{"ada.claws.example -> https://ada.claws.example"};
    // "evilfly.dev" ends in the characters of "fly.dev" but not after a dot, so it is no platform
    // host and opens over plain http.
    QTest::newRow("a look-alike ending does not count")
        << S("evilfly.dev") << S() << QStringList{"evilfly.dev -> http://evilfly.dev"};
    // Text holding a user part or a path yields an empty link; the row still shows the text.
    QTest::newRow("a path or user part makes it no platform host")
        << S("user@ada.fly.dev/x") << S() << QStringList{"user@ada.fly.dev/x -> "};
    // A subdomain with characters such as '/' or '?' is ignored, and the row falls back to the IP
    // address for both its text and its link.
    QTest::newRow("an invalid subdomain is not used")
        << S("1.2.3.4") << S("a/b?c") << QStringList{"1.2.3.4 -> https://1.2.3.4:18789"};
    // An IPv6 literal needs brackets in the link so that the port after it can be told apart from
    // the address's own colons.
    QTest::newRow("an IPv6 literal is bracketed")
        << S("2001:db8::1") << S() << QStringList{"2001:db8::1 -> https://[2001:db8::1]:18789"};
    // An octet above 255 makes the text no IPv4 address. It is then taken as an ordinary host,
    // without the port, over http.
    QTest::newRow("an address out of range is no address")
        << S("999.1.1.1") << S() << QStringList{"999.1.1.1 -> http://999.1.1.1"};
  }

  void addressRows()
  {
    QFETCH(std::optional<QString>, ip);
    QFETCH(std::optional<QString>, subdomain);
    QFETCH(QStringList, rows);
    // The status is held at running, so only the address and the subdomain vary between rows.
    QCOMPARE(texts(screens::claws::addressRows(claw(ClawStatus::running, ip, subdomain))), rows);
  }

  void theTokenTravelsInTheFragment_data()
  {
    QTest::addColumn<QString>("url");
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<QString>("opened");
    using S = std::optional<QString>;

    QTest::newRow("https gets the fragment")
        << "https://1.2.3.4:18789" << S("t0k") << "https://1.2.3.4:18789#token=t0k";
    // The token is added as a fragment and never as a query, so a query that is already there
    // stays as it was.
    QTest::newRow("a query stays untouched")
        << "https://a.example/?x=1" << S("t0k") << "https://a.example/?x=1#token=t0k";
    // Both '&' and '#' are percent-encoded inside the fragment value: "a&b#c" becomes "a%26b%23c".
    QTest::newRow("the token is encoded") << "https://a.example" << S("a&b#c") << "https://a.example#token=a%26b%23c";
    QTest::newRow("no token") << "https://a.example" << S() << "https://a.example";
    QTest::newRow("an empty token") << "https://a.example" << S("") << "https://a.example";
    QTest::newRow("plain http elsewhere opens without it") << "http://gw.internal" << S("t0k") << "http://gw.internal";
    QTest::newRow("plain http to loopback keeps it")
        << "http://127.0.0.1:18789" << S("t0k") << "http://127.0.0.1:18789#token=t0k";
    QTest::newRow("localhost counts as loopback") << "http://localhost" << S("t0k") << "http://localhost#token=t0k";
  }

  void theTokenTravelsInTheFragment()
  {
    QFETCH(QString, url);
    QFETCH(std::optional<QString>, token);
    QFETCH(QString, opened);
    const QUrl result = screens::gateway::tokenisedAddress(url, token);
    // Comparing the fully encoded form checks the percent-encoding of the token as well as where
    // it sits.
    QCOMPARE(result.toString(QUrl::FullyEncoded), opened);
    // The result may carry a query only if the input URL already had one, so the token never leaks
    // into a query.
    QVERIFY(!result.hasQuery() || QUrl(url).hasQuery());
  }

  void formatDuration_data()
  {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("59 s") << 59 << "59 sec";
    // Once a duration reaches a minute, the text always shows the seconds as well, even when they
    // are zero.
    QTest::newRow("60 s") << 60 << "1 min 0 sec";
    QTest::newRow("125 s") << 125 << "2 min 5 sec";
    // A start time in the future clamps to zero instead of giving a negative text.
    QTest::newRow("created in the future (clock skew)") << -3725 << "0 sec";
  }

  void formatDuration()
  {
    QFETCH(int, seconds);
    QFETCH(QString, text);
    const QDateTime now = QDateTime::currentDateTime();
    // The test passes `now` itself, so the expected text does not depend on how long the test
    // takes to run.
    QCOMPARE(screens::formatDuration(now.addSecs(-seconds), now), text);
  }

  void actionsAndRowsFollowTheStatus_data()
  {
    QTest::addColumn<ClawStatus>("status");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stopAndGateway");
    QTest::addColumn<bool>("storage");
    QTest::newRow("stopped") << ClawStatus::stopped << true << false << false;
    QTest::newRow("running") << ClawStatus::running << false << true << true;
    QTest::newRow("error") << ClawStatus::error << false << false << false;
    QTest::newRow("unknown") << ClawStatus::unknown << false << false << false;
  }

  void actionsAndRowsFollowTheStatus()
  {
    QFETCH(ClawStatus, status);
    QFETCH(bool, start);
    QFETCH(bool, stopAndGateway);
    QFETCH(bool, storage);
    providers::AIConfigState ai;
    models::AIProviderConfig openai = models::AIProviderConfig::empty(models::AIProvider::openai);
    // Giving one vendor a key meets the condition for the apply button, so that `showApply`
    // depends on the status alone.
    openai.apiKeys = {{"k1", "Main", "sk-abcdefghijklmnop", QDateTime::currentDateTime()}};
    ai.configs = {openai};
    // Mounting is asked for on every row, yet the card reports it only where storage is shown,
    // which is only for a running claw.
    const ClawCard card =
        screens::makeCard(claw(status), nullptr, ai, {.mounting = true}, QDateTime::currentDateTime());
    // With no progress passed and a status other than configuring, no row shows the provisioning
    // view.
    QVERIFY(!card.provisioning);
    QCOMPARE(card.canStart, start);
    QCOMPARE(card.canStop, stopAndGateway);
    QCOMPARE(card.showStorage, storage);
    QCOMPARE(card.mounting, storage);
    // The apply button: only for a running claw, and only when some vendor holds a key.
    QCOMPARE(card.showApply, status == ClawStatus::running);
    QCOMPARE(card.cpuText, QStringLiteral("2 vCPUs"));
    QCOMPARE(card.memoryText, QStringLiteral("4GB"));
    // The plan id "cx23" is shown in upper case.
    QCOMPARE(card.plan, QStringLiteral("CX23"));
  }

  // The global vendor decides "configured", even for a claw with a choice of its own.
  void theModelSelector()
  {
    providers::AIConfigState ai;
    ai.activeProvider = models::AIProvider::claude;
    ai.configs = {models::AIProviderConfig::empty(models::AIProvider::claude)};
    ai.clawModels.insert("c1", {models::AIProvider::gemini, "gemini-3-pro-preview", std::nullopt});
    ClawCard card = screens::makeCard(claw(), nullptr, ai, {}, QDateTime::currentDateTime());
    // The active vendor, claude, has no key, so the model counts as not configured even though c1
    // has a gemini model of its own.
    QVERIFY(!card.modelConfigured);
    QVERIFY(card.customModel);
    QCOMPARE(card.modelText, QStringLiteral("Tap to select model"));
    // With no key held by any vendor, the apply button is hidden even for a running claw.
    QVERIFY(!card.showApply);

    // A key and a selected model for the active vendor make the model configured.
    ai.configs[0].apiKeys = {{"k1", "Main", "sk-1234567890123", QDateTime::currentDateTime()}};
    ai.configs[0].selectedModel = "claude-opus-4.6";
    // Marking c1 as syncing turns the apply text into "Syncing...". Inserting false under the same
    // key then replaces that value and brings the normal label back.
    ai.syncingClaws.insert("c1", true);
    card = screens::makeCard(claw(), nullptr, ai, {}, QDateTime::currentDateTime());
    QVERIFY(card.modelConfigured);
    QCOMPARE(card.modelColor, QColor(0xFF4285F4));
    QVERIFY(card.showApply);
    QVERIFY(card.syncing);
    QCOMPARE(card.applyText, QStringLiteral("Syncing..."));
    ai.syncingClaws.insert("c1", false);
    QCOMPARE(screens::makeCard(claw(), nullptr, ai, {}, QDateTime::currentDateTime()).applyText,
             QStringLiteral("Apply AI Config"));
  }

  void unknownProvidersTakeTheFallback()
  {
    // A provider the look table does not know gets the fallback colour and hetzner's logo.
    QCOMPARE(screens::providerLook("nimbus").color, QColor(0xFF6366F1));
    QCOMPARE(screens::providerLook("nimbus").logo, QStringLiteral("hetzner"));
    QCOMPARE(screens::providerLook("vercel-sandbox").color, QColor(0xFF27272A));
  }

  // A logo id the set does not know would draw as a bare initial.
  void everyProviderHasItsOwnLogo()
  {
    for (const char *provider :
         {"linode", "vultr", "digitalocean", "hetzner", "ovhcloud", "flyio", "railway", "exedev", "render",
          "northflank", "vercel-sandbox", "gcp", "aws", "azure", "contabo", "cloudflare-containers"}) {
      // Each listed provider's logo id must equal its own name and must also appear in the set of
      // known logos. QVERIFY2 names any provider that fails.
      const QString logo = screens::providerLook(QString::fromLatin1(provider)).logo;
      QCOMPARE(logo, QString::fromLatin1(provider));
      QVERIFY2(std::ranges::any_of(core::providerLogos(),
                                   [&](const core::ProviderLogo &known) { return logo == QLatin1String(known.id); }),
               provider);
    }
  }

  void theProvisioningView_data()
  {
    QTest::addColumn<ClawStatus>("status");
    // Order 0 stands for no progress at all: the test then passes a null pointer instead of a
    // progress.
    QTest::addColumn<int>("order"); // 0: no progress
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("provisioning");
    QTest::addColumn<QStringList>("segments");
    const QString d = "done", a = "active", p = "pending";
    QTest::newRow("configuring without progress") << ClawStatus::configuring << 0 << false << true << QStringList();
    // A progress that is not complete shows the provisioning view even for a stopped claw. Steps
    // before the current order are done, the current one is active and the rest pending: order 3
    // gives two done, one active and five pending.
    QTest::newRow("third of eight") << ClawStatus::stopped << 3 << false << true << QStringList{d, d, a, p, p, p, p, p};
    // Even when complete, a claw the fleet still reports as configuring keeps the view, with its
    // eighth segment still active.
    QTest::newRow("complete but still configuring")
        << ClawStatus::configuring << 8 << true << true << QStringList{d, d, d, d, d, d, d, a};
    QTest::newRow("complete and running: the normal body")
        << ClawStatus::running << 8 << true << false << QStringList();
  }

  void theProvisioningView()
  {
    QFETCH(ClawStatus, status);
    QFETCH(int, order);
    QFETCH(bool, complete);
    QFETCH(bool, provisioning);
    QFETCH(QStringList, segments);
    // `std::max` keeps `progressAt` from building step -1 for the rows that have no progress.
    models::ProvisionProgress progress = progressAt(std::max(order, 1));
    progress.isComplete = complete;
    Claw shown = claw(status);
    // A claw created 125 s before now gives the deploy time "2 min 5 sec" in each provisioning
    // row.
    shown.createdAt = QDateTime::currentDateTime().addSecs(-125);
    const ClawCard card = screens::makeCard(shown, order ? &progress : nullptr, {}, {}, QDateTime::currentDateTime());
    QCOMPARE(card.provisioning, provisioning);
    QCOMPARE(card.segments, segments);
    if (provisioning) {
      QCOMPARE(card.hasProgress, order > 0);
      // The percentage text exists only when a progress was passed. Order 3, for example, gives
      // "37%".
      QCOMPARE(card.percentText, order ? QString::number(order * 100 / 8) + QLatin1Char('%') : QString());
      QCOMPARE(card.deployTime, QStringLiteral("Deploy time: 2 min 5 sec"));
    }
  }

  // A failed provisioning is an error card at once, even while the fleet still says
  // configuring: no progress view, no Cancel, its reason and its log's end.
  void aFailedProvisioningIsAnErrorCard_data()
  {
    QTest::addColumn<ClawStatus>("status");
    QTest::newRow("the fleet still says configuring") << ClawStatus::configuring;
    QTest::newRow("the fleet says error") << ClawStatus::error;
  }

  void aFailedProvisioningIsAnErrorCard()
  {
    QFETCH(ClawStatus, status);
    // The progress is marked failed at step 4. That failure alone turns the card into an error
    // card, whatever status the fleet reports.
    models::ProvisionProgress progress = progressAt(4, true);
    progress.errorMessage = QStringLiteral("Server creation failed");
    // The log lines take their icon from each entry's level: "step" gets 🚀 and "error" gets ❌.
    progress.logEntries.append({QString(), QStringLiteral("step"), QStringLiteral("Creating server")});
    progress.logEntries.append({QString(), QStringLiteral("error"), QStringLiteral("Server creation failed")});
    const ClawCard card = screens::makeCard(claw(status), &progress, {}, {}, QDateTime::currentDateTime());
    QCOMPARE(card.status, QStringLiteral("error"));
    QVERIFY(!card.provisioning);
    QVERIFY(card.cancelText.isEmpty());
    QVERIFY(card.deployFailed);
    QCOMPARE(card.failureReason, QStringLiteral("Server creation failed"));
    QCOMPARE(card.logLines, (QStringList{"🚀 Creating server", "❌ Server creation failed"}));
    // A failed deployment offers neither Start nor Stop.
    QVERIFY(!card.canStart && !card.canStop);

    // Without a failed progress an error card names no failure of its own.
    const ClawCard plain = screens::makeCard(claw(ClawStatus::error), nullptr, {}, {}, {});
    // An error card without a failed progress has no failure reason and no log lines.
    QVERIFY(!plain.deployFailed);
    QVERIFY(plain.logLines.isEmpty());
  }

  // The size as the card writes it; a part nothing states is empty, and its row not shown.
  void theSizeTexts_data()
  {
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("storage");
    QTest::newRow("hetzner cx53") << "hetzner"
                                  << "cx53"
                                  << "16 vCPUs"
                                  << "32GB"
                                  << "320GB";
    // Railway's starter plan shows a fraction of a processor, and its memory in MB because it is
    // under a gigabyte.
    QTest::newRow("railway starter: half a processor") << "railway"
                                                       << "starter"
                                                       << "0.5 vCPUs"
                                                       << "512MB"
                                                       << "10GB";
    QTest::newRow("ovhcloud b2-15: the table's 4 processors") << "ovhcloud"
                                                              << "b2-15"
                                                              << "4 vCPUs"
                                                              << "15GB"
                                                              << "150GB";
    // No rule knows the storage of render's pro-plus, so its storage text is empty while its cpu
    // and memory are still filled in.
    QTest::newRow("render pro-plus: no rule knows its disk") << "render"
                                                             << "pro-plus"
                                                             << "4 vCPUs"
                                                             << "8GB"
                                                             << "";
    // An unknown plan of a known provider gives empty texts for all three parts.
    QTest::newRow("an unknown plan: nothing") << "hetzner"
                                              << "mystery"
                                              << ""
                                              << ""
                                              << "";
  }

  void theSizeTexts()
  {
    QFETCH(QString, provider);
    QFETCH(QString, plan);
    QFETCH(QString, cpu);
    QFETCH(QString, memory);
    QFETCH(QString, storage);
    // The JSON has no size keys, so only the provider's and the plan's tables can fill in the
    // texts.
    const Claw read = Claw::fromJson(
        QJsonObject{{"id", "c1"}, {"name", "Ada"}, {"provider", provider}, {"planId", plan}, {"status", "running"}});
    const ClawCard card = screens::makeCard(read, nullptr, {}, {}, {});
    QCOMPARE(card.cpuText, cpu);
    QCOMPARE(card.memoryText, memory);
    QCOMPARE(card.storageText, storage);
  }

  // What the backend states of the size wins over any table.
  void theBackendsSizeWins()
  {
    // The JSON states cpu 3, memory 6 and storage 70, which differ from what the cx23 table would
    // give, so the expected texts can only come from these fields.
    const Claw read = Claw::fromJson(QJsonObject{{"id", "c1"},
                                                 {"name", "Ada"},
                                                 {"provider", "hetzner"},
                                                 {"planId", "cx23"},
                                                 {"status", "running"},
                                                 {"cpu", 3},
                                                 {"memory", 6},
                                                 {"storage", 70}});
    const ClawCard card = screens::makeCard(read, nullptr, {}, {}, {});
    QCOMPARE(card.cpuText, QStringLiteral("3 vCPUs"));
    QCOMPARE(card.memoryText, QStringLiteral("6GB"));
    QCOMPARE(card.storageText, QStringLiteral("70GB"));
  }

  void thePreviewShowsTheLastFiveEntries()
  {
    models::ProvisionProgress progress = progressAt(3);
    // Raw log text is ignored while structured entries exist.
    progress.logs = "raw line that is not shown";
    const QStringList levels{"step", "success", "error", "warning", "info", "step", "debug"};
    for (int i = 0; i < levels.size(); ++i)
      progress.logEntries.append({QString(), levels.at(i), QString::number(i + 1)});
    // Only the last five of the seven entries are shown, each with its level's icon: error gets ❌,
    // warning ⚠️, step 🚀, and both info and debug get 📝.
    QCOMPARE(screens::logLines(progress, 5), (QStringList{"❌ 3", "⚠️ 4", "📝 5", "🚀 6", "📝 7"}));
    // A limit of -1 takes every entry.
    QCOMPARE(screens::logLines(progress, -1).size(), 7);

    progress.logEntries.clear();
    // Without entries, the raw text is split into lines that are trimmed, and lines left empty are
    // dropped: "  one \n\n two\n" gives "one" and "two".
    progress.logs = "  one \n\n two\n";
    QCOMPARE(screens::logLines(progress, 5), (QStringList{"one", "two"}));
    progress.logs.clear();
    // With neither entries nor raw text, the card has no log lines at all.
    QVERIFY(screens::makeCard(claw(ClawStatus::configuring), &progress, {}, {}, {}).logLines.isEmpty());
  }

  // The status table as it stands, written out: colour, pill colour, label and pulse.
  void theBadgeTable_data()
  {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("pulse");
    // Each pill colour repeats its status colour's RGB with an alpha of 0x1A.
    QTest::newRow("running") << "running" << 0xFF4CAF50u << 0x1A4CAF50u << "Running" << true;
    QTest::newRow("configuring") << "configuring" << 0xFFFF9800u << 0x1AFF9800u << "Configuring" << true;
    QTest::newRow("stopped") << "stopped" << 0xFF8E8E93u << 0x1A8E8E93u << "Stopped" << false;
    QTest::newRow("error") << "error" << 0xFFEF5350u << 0x1AEF5350u << "Error" << false;
    QTest::newRow("unknown") << "unknown" << 0xFF8E8E93u << 0x1A8E8E93u << "Unknown" << false;
    // A status name that is not in the table falls back to the unknown row.
    QTest::newRow("outside the table") << "sleeping" << 0xFF8E8E93u << 0x1A8E8E93u << "Unknown" << false;
  }

  void theBadgeTable()
  {
    QFETCH(QString, status);
    QFETCH(QRgb, color);
    QFETCH(QRgb, background);
    QFETCH(QString, label);
    QFETCH(bool, pulse);
    screens::StatusBadgeController badge;
    badge.setStatus(status);
    QCOMPARE(badge.color().rgba(), color);
    QCOMPARE(badge.backgroundColor().rgba(), background);
    QCOMPARE(badge.pulse(), pulse);
    // The label key is "status." followed by the label in lower case, and the English translation
    // of that key must give the label back.
    QCOMPARE(badge.labelKey(), "status." + label.toLower());
    // The English texts of the keys are the table's labels.
    const core::AppLocalizations english(core::AppLocale{QStringLiteral("en"), {}});
    QCOMPARE(english.translate(badge.labelKey()), label);
    QCOMPARE(screens::StatusBadgeController::config(models::ClawStatus::unknown).label, QStringLiteral("Unknown"));
  }

  void thePulseRestartsOnlyWhenTheStatusChanges()
  {
    screens::StatusBadgeController badge;
    QSignalSpy restarted(&badge, &screens::StatusBadgeController::pulseRestarted);
    // The first status to be set counts as a change and restarts the pulse.
    badge.setStatus("configuring");
    QCOMPARE(restarted.count(), 1);
    // Setting the same status again emits nothing.
    badge.setStatus("configuring");
    QCOMPARE(restarted.count(), 1);
    badge.setStatus("running");
    QCOMPARE(restarted.count(), 2);
    badge.setStatus("stopped");
    // Changing to stopped, which does not pulse, emits nothing either. The signal fires only when
    // the status changes to one that pulses.
    QCOMPARE(restarted.count(), 2);
    QVERIFY(!badge.pulse());
  }
};

QTEST_MAIN(ClawsCardTest)
#include "claws_card_test.moc"
