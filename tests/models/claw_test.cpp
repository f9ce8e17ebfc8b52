// The claw record read from the backend's JSON: defaults, strict types, the status mapping,
// the derived addresses, the written form, and that its debug form never shows the token.
#include "log_capture.h"

#include "core/app_settings.h"
#include "models/claw.h"
#include "models/json_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::Claw;
using models::ClawStatus;

namespace {

// Text that is not valid JSON gives a null document, whose object() is empty.
QJsonObject json(const char *text)
{
  return QJsonDocument::fromJson(text).object();
}

} // namespace

class ClawTest : public QObject
{
  Q_OBJECT

private slots:
  // The settings are global and shared by every test here; the hosted gateway domain and the
  // platform domain list set now decide the expected addresses below. Test mode keeps
  // QStandardPaths away from the user's real folders.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::appSettings().hostedGatewayDomain = QStringLiteral("claws.example.test");
    core::appSettings().platformDomains = {QStringLiteral("up.railway.app"), QStringLiteral("fly.dev"),
                                           QStringLiteral("exe.xyz"),        QStringLiteral("onrender.com"),
                                           QStringLiteral("code.run"),       QStringLiteral("vercel.run"),
                                           QStringLiteral("workers.dev")};
  }

  // With only id present, every other member takes its default: a fixed name and provider, unknown
  // status, zero sizes, false flags and absent optionals, so no address can be derived.
  void onlyAnIdentifierGivesTheDefaults()
  {
    const Claw claw = Claw::fromJson(json(R"({"id": "c1"})"));
    QCOMPARE(claw.id, QStringLiteral("c1"));
    QCOMPARE(claw.name, QStringLiteral("OpenClaw Instance"));
    QCOMPARE(claw.provider, QStringLiteral("hetzner"));
    QCOMPARE(claw.status, ClawStatus::unknown);
    QCOMPARE(claw.planId, QString());
    QCOMPARE(claw.cpu + claw.memory + claw.storage, 0);
    QVERIFY(!claw.gatewayReady && !claw.sslReady && !claw.storageMountEnabled);
    QVERIFY(!claw.ipAddress && !claw.region && !claw.subdomain && !claw.gatewayToken && !claw.metadata);
    QVERIFY(!claw.createdAt && !claw.expiresAt && !claw.provisionLogs);
    QVERIFY(!claw.gatewayUrl() && !claw.providerUrl() && !claw.hasDualUrls());
  }

  void everyMemberIsRead()
  {
    // Every member is given once, so each assertion shows which JSON name feeds which field, with
    // ip feeding ipAddress.
    const Claw claw = Claw::fromJson(json(R"({"id": "c1", "name": "Ada", "provider": "vultr", "status": "running",
        "planId": "vc2-2c-4gb", "ip": "203.0.113.7", "createdAt": "2026-01-02T03:04:05Z",
        "expiresAt": "2026-02-02T03:04:05.250Z", "cpu": 3, "memory": 6.0, "storage": 70, "region": "ewr",
        "subdomain": "ada", "gatewayToken": "gw-secret", "metadata": {"k": [1]},
        "provisionLogs": [{"message": "x"}], "gatewayReady": true, "sslReady": true, "storageMountEnabled": true})"));
    QCOMPARE(claw.name, QStringLiteral("Ada"));
    QCOMPARE(claw.status, ClawStatus::running);
    QCOMPARE(claw.ipAddress, std::optional(QStringLiteral("203.0.113.7")));
    // The Z suffix marks UTC; comparing in UTC keeps the check independent of the local time zone.
    QCOMPARE(claw.createdAt->toUTC(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // Fractional seconds survive to the millisecond.
    QCOMPARE(claw.expiresAt->time().msec(), 250);
    QCOMPARE(claw.cpu, 3);
    QCOMPARE(claw.memory, 6); // an integral number counts as an integer
    QCOMPARE(claw.storage, 70);
    QCOMPARE(claw.region, std::optional(QStringLiteral("ewr")));
    // metadata is kept as a JSON object, with nested arrays left intact.
    QCOMPARE(claw.metadata->value(QLatin1String("k")).toArray().size(), 1);
    QCOMPARE(claw.provisionLogs->size(), 1);
    QVERIFY(claw.gatewayReady && claw.sslReady && claw.storageMountEnabled);
    // displayPlan upper-cases the plan id.
    QCOMPARE(claw.displayPlan(), QStringLiteral("VC2-2C-4GB"));
  }

  // ip is read from "ip" and falls back to "ipAddress" when "ip" is null; region is read from
  // "region" and falls back to "location". When both are given, the first name wins. Empty
  // expected text means absent.
  void alternativeMembers_data()
  {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("region");
    QTest::newRow("ip null, ipAddress") << R"({"id":"c","ip":null,"ipAddress":"203.0.113.7"})"
                                        << "203.0.113.7"
                                        << "";
    QTest::newRow("both: ip wins") << R"({"id":"c","ip":"10.0.0.1","ipAddress":"10.0.0.2"})"
                                   << "10.0.0.1"
                                   << "";
    QTest::newRow("region null, location") << R"({"id":"c","region":null,"location":"fra1"})"
                                           << ""
                                           << "fra1";
    QTest::newRow("both: region wins") << R"({"id":"c","region":"nbg1","location":"fra1"})"
                                       << ""
                                       << "nbg1";
  }

  void alternativeMembers()
  {
    QFETCH(QString, record);
    QFETCH(QString, ip);
    QFETCH(QString, region);
    const Claw claw = Claw::fromJson(QJsonDocument::fromJson(record.toUtf8()).object());
    QCOMPARE(claw.ipAddress.value_or(QString()), ip);
    QCOMPARE(claw.region.value_or(QString()), region);
  }

  // Plan cx23 gives cpu 2 and storage 40. A cpu of 0, a negative one or null is replaced by the
  // plan's value, while a positive one is kept; "individual" has no sizes, so both stay 0.
  void sizesFallBackToThePlan_data()
  {
    QTest::addColumn<QString>("record");
    QTest::addColumn<qint64>("cpu");
    QTest::addColumn<qint64>("storage");
    QTest::newRow("0 takes the plan's") << R"({"id":"c","planId":"cx23","cpu":0})" << qint64(2) << qint64(40);
    QTest::newRow("given wins") << R"({"id":"c","planId":"cx23","cpu":3,"storage":5})" << qint64(3) << qint64(5);
    QTest::newRow("negative takes the plan's") << R"({"id":"c","planId":"cx23","cpu":-1})" << qint64(2) << qint64(40);
    QTest::newRow("null takes the plan's") << R"({"id":"c","planId":"cx23","cpu":null})" << qint64(2) << qint64(40);
    QTest::newRow("unknown plan: 0") << R"({"id":"c","planId":"individual"})" << qint64(0) << qint64(0);
  }

  void sizesFallBackToThePlan()
  {
    QFETCH(QString, record);
    QFETCH(qint64, cpu);
    QFETCH(qint64, storage);
    const Claw claw = Claw::fromJson(QJsonDocument::fromJson(record.toUtf8()).object());
    QCOMPARE(claw.cpu, cpu);
    QCOMPARE(claw.storage, storage);
  }

  // Each row must make fromJson throw RecordError: a missing or non-text id, or any member of the
  // wrong JSON type. That includes 2.5 where an integer is expected and a numeric ipAddress even
  // when ip is valid text.
  void wrongTypesFailTheRecord_data()
  {
    QTest::addColumn<QString>("record");
    QTest::newRow("no id") << R"({"name":"Ada"})";
    QTest::newRow("numeric id") << R"({"id":7})";
    QTest::newRow("null id") << R"({"id":null})";
    QTest::newRow("numeric name") << R"({"id":"c","name":5})";
    QTest::newRow("fractional cpu") << R"({"id":"c","cpu":2.5})";
    QTest::newRow("text memory") << R"({"id":"c","memory":"4"})";
    QTest::newRow("non-text createdAt") << R"({"id":"c","createdAt":1700000000})";
    QTest::newRow("text flag") << R"({"id":"c","gatewayReady":"true"})";
    QTest::newRow("list metadata") << R"({"id":"c","metadata":[]})";
    QTest::newRow("log that is not an object") << R"({"id":"c","provisionLogs":["x"]})";
    QTest::newRow("numeric ip") << R"({"id":"c","ip":1})";
    QTest::newRow("numeric ipAddress beside ip") << R"({"id":"c","ip":"10.0.0.1","ipAddress":1})";
    QTest::newRow("numeric status") << R"({"id":"c","status":1})";
    QTest::newRow("numeric storageConfigId") << R"({"id":"c","storageConfigId":5})";
    QTest::newRow("object storageConfigId") << R"({"id":"c","storageConfigId":{}})";
  }

  // Passes only when RecordError itself escapes fromJson; no exception at all fails the row.
  void wrongTypesFailTheRecord()
  {
    QFETCH(QString, record);
    QVERIFY_THROWS_EXCEPTION(models::RecordError, Claw::fromJson(QJsonDocument::fromJson(record.toUtf8()).object()));
  }

  // Values of the right type with content that is not recognised do not throw. An unparsable date
  // becomes absent, an unknown status maps to unknown, an empty log list stays present but empty,
  // and storageConfigId may be text or null.
  void looseValuesAreNotFailures()
  {
    const Claw claw = Claw::fromJson(json(R"({"id":"c","createdAt":"yesterday","status":"deleted","provisionLogs":[],
        "storageConfigId":"remote-1"})"));
    QVERIFY(!claw.createdAt);
    QCOMPARE(claw.status, ClawStatus::unknown);
    QVERIFY(claw.provisionLogs && claw.provisionLogs->isEmpty());
    QVERIFY(Claw::fromJson(json(R"({"id":"c","storageConfigId":null})")).id == QStringLiteral("c"));
  }

  // A provisionLogs of any type other than a list, null included, gives absent logs rather than an
  // error, unlike a list that holds a non-object.
  void logsThatAreNotAListAreAbsent_data()
  {
    QTest::addColumn<QString>("record");
    QTest::newRow("object") << R"({"id":"c","provisionLogs":{}})";
    QTest::newRow("text") << R"({"id":"c","provisionLogs":"booting"})";
    QTest::newRow("number") << R"({"id":"c","provisionLogs":3})";
    QTest::newRow("null") << R"({"id":"c","provisionLogs":null})";
  }

  void logsThatAreNotAListAreAbsent()
  {
    QFETCH(QString, record);
    QVERIFY(!Claw::fromJson(QJsonDocument::fromJson(record.toUtf8()).object()).provisionLogs);
  }

  // Matching ignores case, as "STARTING" and "Off" show; several words map to configuring or
  // stopped, and any word not listed gives unknown.
  void statusMapping_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ClawStatus>("status");
    QTest::newRow("running") << "running" << ClawStatus::running;
    QTest::newRow("configuring") << "configuring" << ClawStatus::configuring;
    QTest::newRow("STARTING") << "STARTING" << ClawStatus::configuring;
    QTest::newRow("initializing") << "initializing" << ClawStatus::configuring;
    QTest::newRow("stopped") << "stopped" << ClawStatus::stopped;
    QTest::newRow("Off") << "Off" << ClawStatus::stopped;
    QTest::newRow("error") << "error" << ClawStatus::error;
    QTest::newRow("deleted") << "deleted" << ClawStatus::unknown;
  }

  void statusMapping()
  {
    QFETCH(QString, text);
    QFETCH(ClawStatus, status);
    QCOMPARE(models::clawStatusFromText(text), status);
  }

  // A bare dotted quad gives https on port 18789 with no range check; a host that ends in a listed
  // platform domain gives https to that host; any other address gives neither URL. A one-label
  // subdomain sends the gateway to the hosted domain instead of the quad, but a platform host
  // keeps the gateway except on the two dual domains, where the gateway moves to the hosted domain
  // and the provider URL stays.
  void addresses_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("subdomain");
    QTest::addColumn<QString>("providerUrl");
    QTest::addColumn<QString>("gatewayUrl");
    QTest::addColumn<bool>("dual");
    // A null QString stands for an absent value.
    QTest::newRow("dotted quad") << "203.0.113.7" << QString() << "https://203.0.113.7:18789"
                                 << "https://203.0.113.7:18789" << false;
    QTest::newRow("no range check") << "999.1.1.1" << QString() << "https://999.1.1.1:18789"
                                    << "https://999.1.1.1:18789" << false;
    // A port, an IPv6 address or a host outside the list leaves both URLs absent.
    QTest::newRow("with a port: none") << "203.0.113.7:8080" << QString() << QString() << QString() << false;
    QTest::newRow("IPv6: none") << "2001:db8::1" << QString() << QString() << QString() << false;
    QTest::newRow("other host: none") << "claw.example.com" << QString() << QString() << QString() << false;
    QTest::newRow("Fly.io host") << "ada.fly.dev" << QString() << "https://ada.fly.dev"
                                 << "https://ada.fly.dev" << false;
    QTest::newRow("hosted beats quad") << "203.0.113.7"
                                       << "ada"
                                       << "https://203.0.113.7:18789"
                                       << "https://ada.claws.example.test" << false;
    // An empty subdomain is treated as absent.
    QTest::newRow("empty subdomain") << "203.0.113.7"
                                     << ""
                                     << "https://203.0.113.7:18789"
                                     << "https://203.0.113.7:18789" << false;
    // A platform host keeps both URLs even when a subdomain is present.
    QTest::newRow("Render beats hosted") << "ada.onrender.com"
                                         << "ada"
                                         << "https://ada.onrender.com"
                                         << "https://ada.onrender.com" << false;
    QTest::newRow("Northflank") << "p--ada.code.run"
                                << "ada"
                                << "https://p--ada.code.run"
                                << "https://p--ada.code.run" << false;
    QTest::newRow("Vercel Sandbox") << "sb.vercel.run" << QString() << "https://sb.vercel.run"
                                    << "https://sb.vercel.run" << false;
    QTest::newRow("Cloudflare Workers") << "ada.workers.dev"
                                        << "ada"
                                        << "https://ada.workers.dev"
                                        << "https://ada.workers.dev" << false;
    // Here the two URLs differ, which is what hasDualUrls reports.
    QTest::newRow("Railway with subdomain: dual") << "ada.up.railway.app"
                                                  << "ada"
                                                  << "https://ada.up.railway.app"
                                                  << "https://ada.claws.example.test" << true;
    QTest::newRow("exe.dev with subdomain: dual") << "ada.exe.xyz"
                                                  << "ada"
                                                  << "https://ada.exe.xyz"
                                                  << "https://ada.claws.example.test" << true;
    QTest::newRow("Railway without subdomain") << "ada.up.railway.app" << QString() << "https://ada.up.railway.app"
                                               << "https://ada.up.railway.app" << false;
    // A subdomain alone gives a gateway URL but no provider URL.
    QTest::newRow("subdomain, no address")
        << QString() << "ada" << QString() << "https://ada.claws.example.test" << false;
    // Upper-case host names do not match the lower-case domain list.
    QTest::newRow("domain match is case-sensitive") << "ADA.FLY.DEV" << QString() << QString() << QString() << false;
    // The token goes where these point: a platform's domain elsewhere in the text makes no
    // platform host, and a subdomain that is not one label is not used.
    QTest::newRow("a platform's domain inside another name")
        << "ada.fly.dev.example.net" << QString() << QString() << QString() << false;
    // The platform domain has to be the final labels after a dot; a path, a user part or a prefix
    // glued on without a dot does not match.
    QTest::newRow("a platform's domain in a path")
        << "example.net/ada.fly.dev" << QString() << QString() << QString() << false;
    QTest::newRow("a platform's domain after a user part")
        << "ada.fly.dev@example.net" << QString() << QString() << QString() << false;
    QTest::newRow("a platform's domain glued on") << "evilfly.dev" << QString() << QString() << QString() << false;
    // A subdomain that is not a single label is ignored, so the quad serves both URLs.
    QTest::newRow("a subdomain with a path is not used") << "203.0.113.7"
                                                         << "example.net/x"
                                                         << "https://203.0.113.7:18789"
                                                         << "https://203.0.113.7:18789" << false;
    // On a dual domain, an unusable subdomain keeps the gateway on the platform host and so clears
    // the dual flag.
    QTest::newRow("a dual platform with a subdomain that is no label") << "ada.up.railway.app"
                                                                       << "a.b"
                                                                       << "https://ada.up.railway.app"
                                                                       << "https://ada.up.railway.app" << false;
  }

  // A null QString in a row leaves the member unset, while an empty one sets it to empty text;
  // absent URLs become null strings for the comparison.
  void addresses()
  {
    QFETCH(QString, ip);
    QFETCH(QString, subdomain);
    QFETCH(QString, providerUrl);
    QFETCH(QString, gatewayUrl);
    QFETCH(bool, dual);
    Claw claw;
    claw.id = QStringLiteral("c1");
    if (!ip.isNull())
      claw.ipAddress = ip;
    if (!subdomain.isNull())
      claw.subdomain = subdomain;
    QCOMPARE(claw.providerUrl().value_or(QString()), providerUrl);
    QCOMPARE(claw.gatewayUrl().value_or(QString()), gatewayUrl);
    QCOMPARE(claw.hasDualUrls(), dual);
  }

  // A local gateway stands in for every claw that has an address of its own, and for none else.
  void localGatewayStandsInForTheClawsOwn()
  {
    // The scope guard clears the global setting when the test ends, so later tests see no local
    // gateway even after a failed check.
    core::appSettings().localGatewayUrl = QStringLiteral("http://127.0.0.1:4100/");
    const auto restore = qScopeGuard([] { core::appSettings().localGatewayUrl.clear(); });
    Claw hosted;
    hosted.subdomain = QStringLiteral("ada");
    Claw quad;
    quad.ipAddress = QStringLiteral("203.0.113.7");
    const Claw none;
    QCOMPARE(hosted.gatewayUrl(), std::optional(QStringLiteral("http://127.0.0.1:4100/")));
    QCOMPARE(quad.gatewayUrl(), std::optional(QStringLiteral("http://127.0.0.1:4100/")));
    QCOMPARE(quad.providerUrl(), std::optional(QStringLiteral("https://203.0.113.7:18789")));
    QVERIFY(!none.gatewayUrl());
  }

  // fromEnvironment reads TRELMANE_GATEWAY_URL and keeps it only for an http URL on a loopback
  // host, localhost and [::1] included; any other value logs a warning and leaves the setting
  // empty.
  void localGatewayMustBeOnLoopback_data()
  {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("taken");
    QTest::newRow("loopback http") << "http://127.0.0.1:4100/" << true;
    QTest::newRow("localhost") << "http://localhost:4100" << true;
    QTest::newRow("IPv6 loopback") << "http://[::1]:4100/" << true;
    QTest::newRow("remote http") << "http://203.0.113.7:18789" << false;
    QTest::newRow("remote https") << "https://gateway.example.test" << false;
    QTest::newRow("not http") << "ftp://127.0.0.1/" << false;
  }

  void localGatewayMustBeOnLoopback()
  {
    QFETCH(QString, given);
    QFETCH(bool, taken);
    qputenv("TRELMANE_GATEWAY_URL", given.toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("TRELMANE_GATEWAY_URL"); });
    // ignoreMessage must be called before the warning is logged; QTest also fails the row if the
    // warning never comes.
    if (!taken)
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a loopback address"));
    QCOMPARE(core::AppSettings::fromEnvironment().localGatewayUrl, taken ? given : QString());
  }

  // toJson writes a fixed key order and leaves out the logs and the ready flags. It writes what
  // came from ip and location under ipAddress and region, puts the plan's cpu in, and writes
  // absent values as JSON null. Reading the result back gives the same createdAt.
  void writtenForm()
  {
    const Claw claw = Claw::fromJson(json(R"({"id":"c1","ip":"10.0.0.1","location":"nbg1","planId":"cx23",
        "provisionLogs":[{"message":"x"}],"gatewayReady":true,"createdAt":"2026-01-02T03:04:05Z"})"));
    const core::OrderedJson written = claw.toJson();
    QCOMPARE(written.keys(),
             QStringList({"id", "name", "provider", "status", "planId", "ipAddress", "createdAt", "expiresAt", "cpu",
                          "memory", "storage", "region", "subdomain", "gatewayToken", "metadata"}));
    const QJsonObject object = QJsonDocument::fromJson(written.serialize()).object();
    QCOMPARE(object.value(QLatin1String("ipAddress")).toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(object.value(QLatin1String("region")).toString(), QStringLiteral("nbg1"));
    QCOMPARE(object.value(QLatin1String("status")).toString(), QStringLiteral("unknown"));
    QCOMPARE(object.value(QLatin1String("cpu")).toInteger(), 2);
    QVERIFY(object.value(QLatin1String("expiresAt")).isNull());
    QVERIFY(object.value(QLatin1String("gatewayToken")).isNull());
    QCOMPARE(Claw::fromJson(object).createdAt, claw.createdAt);
  }

  // toChatClaw copies id, name and token, and takes gatewayUrl from the derived address, here the
  // hosted one built from the subdomain.
  void theChatReadsItsClaw()
  {
    const Claw claw = Claw::fromJson(json(R"({"id":"c1","name":"Ada","subdomain":"ada","gatewayToken":"gw"})"));
    const models::ChatClaw chat = claw.toChatClaw();
    QCOMPARE(chat.id, QStringLiteral("c1"));
    QCOMPARE(chat.name, QStringLiteral("Ada"));
    QCOMPARE(chat.gatewayUrl, std::optional(QStringLiteral("https://ada.claws.example.test")));
    QCOMPARE(chat.gatewayToken, std::optional(QStringLiteral("gw")));
  }

  // The capture holds whatever is logged while it lives; the streamed claw must show its id and
  // print a placeholder in place of the token.
  void theDebugFormLeavesOutTheToken()
  {
    const Claw claw = Claw::fromJson(json(R"({"id":"c1","gatewayToken":"gw-secret-123"})"));
    test::LogCapture log;
    qInfo() << claw;
    QVERIFY(log.contains(u"c1"));
    QVERIFY(!log.contains(u"gw-secret-123"));
    QVERIFY(log.contains(u"[redacted]"));
  }
};

QTEST_GUILESS_MAIN(ClawTest)
#include "claw_test.moc"
