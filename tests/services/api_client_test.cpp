// The backend client over real loopback HTTP: against the backend stand-in (with ID tokens of
// the account-service emulator) for every route, and against a responder of the test's own
// for the exact bytes sent and the reply shapes the stand-in would never send.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "memory_secure_store.h"

#include "core/app_settings.h"
#include "services/api_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>
#include <QTest>

using namespace trelmane;
using services::ApiClient;
using services::ApiError;
using tools::HttpRequest;
using tools::HttpResponse;

namespace {

// Serializes compactly: an array as itself, anything else through toObject(), so a scalar or null
// value prints as "{}". QJsonObject keeps its keys sorted, which is why a body received as
// {"data":null,"currentStep":"x"} comes back as {"currentStep":"x","data":null}.
QString text(const QJsonValue &value)
{
  return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QString text(const QJsonObject &object)
{
  // Routes objects through the QJsonValue overload so every JSON result is serialized one way.
  return text(QJsonValue(object));
}

QString text(bool value)
{
  // Spelled like the JSON literals, so a route's success matches is("true") and matches the
  // fallback "false" of done().
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString text(const QList<QJsonObject> &objects)
{
  // Rebuilds a QJsonArray from the objects; an empty list prints "[]", the fallback of list().
  QJsonArray array;
  for (const QJsonObject &object : objects)
    array.append(object);
  return text(array);
}

QString text(const std::optional<QJsonObject> &object)
{
  // An absent record prints "absent", the fallback of record(); a present but empty object would
  // print "{}", so the two stay apart.
  return object ? text(*object) : QStringLiteral("absent");
}

QString text(const std::optional<QList<QJsonObject>> &objects)
{
  // For results that may be missing as a whole, such as the provider configs: nullopt prints
  // "absent", while an empty list prints "[]".
  return objects ? text(*objects) : QStringLiteral("absent");
}

// The call sites below are plain lambdas that hand their task to these, so their braced lists
// stand outside any co_await (GCC 12: see the README).
template <class T>
QCoro::Task<> discard(QCoro::Task<T> task)
{
  // Awaits the task and drops its value, giving every BodyCase call the same Task<> type whatever
  // the method returns; an exception the task ends with still reaches the awaiter.
  co_await std::move(task);
}

template <class T>
QCoro::Task<QString> asText(QCoro::Task<T> task)
{
  // Overload resolution on T picks the matching text() above, so bool, record, list and
  // optional-list results all become comparable strings.
  co_return text(co_await std::move(task));
}

// One call of the client, its result written as text for comparison.
using Call = std::function<QCoro::Task<QString>(ApiClient &)>;

template <class T>
Call call(QCoro::Task<T> (ApiClient::*method)())
{
  // Wraps a pointer to a no-argument method; routes that take an identifier use the named
  // factories or lambdas instead.
  return [method](ApiClient &client) { return asText((client.*method)()); };
}

// A deployment with no credentials and no storage, as the client's callers send one.
ApiClient::DeployRequest linodeDeploy()
{
  // Positional in member order, as the first body case's JSON shows: app types, deployment method,
  // location, name, plan id, monthly price, provider, then provider credentials and storage config
  // id, both left unset here.
  return {{QStringLiteral("openclaw")},
          QStringLiteral("docker"),
          QStringLiteral("fra"),
          QStringLiteral("Ada"),
          QStringLiteral("g6-nanode-1"),
          5,
          QStringLiteral("linode"),
          std::nullopt,
          std::nullopt};
}

// One expected request, compared byte for byte with what the responder received: the query has no
// leading '?', and an empty body means none was sent.
struct BodyCase {
  const char *name;
  // Runs one client method and drops its result; only the request it sent is checked.
  std::function<QCoro::Task<>(ApiClient &)> call;
  QByteArray verb;
  QByteArray path;
  QByteArray query;
  QByteArray body;
};

const QList<BodyCase> &bodyCases()
{
  // Static and built on first use, so the index stored per row in requestBodies_data picks the
  // same case inside requestBodies. The last three cases show that an identifier is
  // percent-encoded as a single path segment: "../a/b?c#d" becomes "..%2Fa%2Fb%3Fc%23d", so
  // slashes, '?' and '#' cannot move the request to another route, query or fragment. A query
  // value is encoded the same way, "b 1&x" becoming "b%201%26x".
  static const QList<BodyCase> cases = {
      {"deploy, everything given",
       [](ApiClient &c) {
         ApiClient::DeployRequest request = linodeDeploy();
         // A fractional price goes out as 5.5, while a whole one, such as 4 in the next case, goes
         // out as 4 with no decimal point.
         request.priceMonthly = 5.5;
         // With both optional members set, providerToken and then storageConfigId follow
         // deploymentMethod in the body.
         request.providerToken = QMap<QString, QString>{{QStringLiteral("LINODE_TOKEN"), QStringLiteral("t")}};
         request.storageConfigId = QStringLiteral("remote-1");
         return discard(c.deployTestClaw(request));
       },
       "POST", "/claws", "",
       R"({"name":"Ada","provider":"linode","planId":"g6-nanode-1","location":"fra","priceMonthly":5.5,)"
       R"("appTypes":["openclaw"],"deploymentMethod":"docker","providerToken":{"LINODE_TOKEN":"t"},"storageConfigId":"remote-1"})"},
      {"deploy, no credentials, no storage",
       [](ApiClient &c) {
         // An empty credentials map is left out of the body entirely rather than sent as {}, while
         // the empty app type list is still sent as "appTypes":[].
         ApiClient::DeployRequest request{
             {}, QStringLiteral("docker"),  QStringLiteral("fra"),    QStringLiteral("Ada"), QStringLiteral("p"),
             4,  QStringLiteral("hetzner"), QMap<QString, QString>{}, std::nullopt};
         return discard(c.deployTestClaw(request));
       },
       "POST", "/claws", "",
       R"({"name":"Ada","provider":"hetzner","planId":"p","location":"fra","priceMonthly":4,"appTypes":[],"deploymentMethod":"docker"})"},
      {"agent config, model only",
       [](ApiClient &c) {
         // An empty key map drops envVars from the body. Both agent config cases send agentId
         // "main", though neither passes it.
         return discard(
             c.updateClawAgentConfig(QStringLiteral("c1"), QMap<QString, QString>{}, QStringLiteral("gpt-5")));
       },
       "PUT", "/claws/c1/agent-config", "", R"({"agentId":"main","model":"gpt-5"})"},
      {"agent config, keys only",
       [](ApiClient &c) {
         // With no model given, the model member is omitted, leaving only agentId and envVars.
         return discard(c.updateClawAgentConfig(
             QStringLiteral("c1"), QMap<QString, QString>{{QStringLiteral("OPENAI_API_KEY"), QStringLiteral("k")}},
             std::nullopt));
       },
       "PUT", "/claws/c1/agent-config", "", R"({"agentId":"main","envVars":{"OPENAI_API_KEY":"k"}})"},
      {"cloud storage always sends its id",
       [](ApiClient &c) {
         // Positional: autoSync, config, id, isEnabled, name, type, as the expected body shows.
         // The id is sent even though the route is an upsert.
         return discard(c.upsertCloudStorageConfig({true,
                                                    {{QStringLiteral("bucket"), QStringLiteral("b")}},
                                                    QStringLiteral("r1"),
                                                    false,
                                                    QStringLiteral("Backups"),
                                                    QStringLiteral("s3")}));
       },
       "PUT", "/cloud-storage", "",
       R"({"name":"Backups","type":"s3","config":{"bucket":"b"},"isEnabled":false,"autoSync":true,"id":"r1"})"},
      {"backup start",
       [](ApiClient &c) { return discard(c.triggerCloudSync(QStringLiteral("c1"), QStringLiteral("r1"))); }, "POST",
       "/cloud-storage/sync", "", R"({"clawId":"c1","storageConfigId":"r1","mode":"incremental"})"},
      {"backup status without an id sends no query", [](ApiClient &c) { return discard(c.getCloudSyncStatus()); },
       "GET", "/cloud-storage/sync/status", "", ""},
      {"backup status of one backup",
       [](ApiClient &c) { return discard(c.getCloudSyncStatus(QStringLiteral("b 1&x"))); }, "GET",
       "/cloud-storage/sync/status", "backupId=b%201%26x", ""},
      {"provision logs",
       [](ApiClient &c) {
         // Each entry is timestamp, level and message; an empty message is still sent as "" rather
         // than dropped or sent as null.
         return discard(c.appendProvisionLogs(QStringLiteral("c1"),
                                              {{QStringLiteral("t"), QStringLiteral("step"), QStringLiteral("m")},
                                               {QStringLiteral("u"), QStringLiteral("info"), QString()}}));
       },
       "POST", "/claws/c1/provision-logs", "",
       R"({"logEntries":[{"timestamp":"t","level":"step","message":"m"},{"timestamp":"u","level":"info","message":""}]})"},
      {"mount", [](ApiClient &c) { return discard(c.mountClawStorage(QStringLiteral("c1"), QStringLiteral("r1"))); },
       "POST", "/claws/c1/mount", "", R"({"storageConfigId":"r1"})"},
      {"provider credentials",
       [](ApiClient &c) {
         // The credentials map is sent under "tokens", next to the provider name.
         return discard(
             c.upsertProviderConfig(QStringLiteral("vultr"), {{QStringLiteral("VULTR_API_KEY"), QStringLiteral("v")}}));
       },
       "PUT", "/provider-configs", "", R"({"provider":"vultr","tokens":{"VULTR_API_KEY":"v"}})"},
      {"a claw identifier stays one segment",
       [](ApiClient &c) { return discard(c.startClaw(QStringLiteral("../a/b?c#d"))); }, "POST",
       "/claws/..%2Fa%2Fb%3Fc%23d/start", "", ""},
      {"a provider identifier stays one segment",
       [](ApiClient &c) { return discard(c.deleteProviderConfig(QStringLiteral("x/../y"))); }, "DELETE",
       "/provider-configs/x%2F..%2Fy", "", ""},
      {"a storage identifier stays one segment",
       [](ApiClient &c) { return discard(c.deleteCloudStorageConfig(QStringLiteral("r 1/2"))); }, "DELETE",
       "/cloud-storage/r%201%2F2", "", ""},
  };
  return cases;
}

// A canned 200 reply with its content type and body, and the text the call's result must come to.
struct ShapeCase {
  const char *name;
  Call call;
  QByteArray contentType;
  QByteArray body;
  QString expected;
};

// Factories for calls that need the claw id, which call() cannot bind.
Call provisionProgress()
{
  return [](ApiClient &c) { return asText(c.getProvisionProgress(QStringLiteral("c1"))); };
}
Call mountStatus()
{
  return [](ApiClient &c) { return asText(c.getClawMountStatus(QStringLiteral("c1"))); };
}
Call syncStatus()
{
  // No backup id is passed, so the status request carries no query.
  return [](ApiClient &c) { return asText(c.getCloudSyncStatus()); };
}

// The fleet as the holder asks for it: "fails" when the call passes a failure on.
QCoro::Task<QString> fleetOrFailure(QCoro::Task<QList<QJsonObject>> task)
{
  // Only ApiError becomes "fails"; any other exception escapes and fails the row, so the table
  // keeps a passed-on API failure apart from a crash.
  try {
    co_return text(co_await std::move(task));
  } catch (const ApiError &) {
  }
  co_return QStringLiteral("fails");
}
Call fleet()
{
  return [](ApiClient &c) { return fleetOrFailure(c.fetchClaws()); };
}

// The same unusable replies meet getClaws and fetchClaws. getClaws turns any shape it cannot use
// into "[]". fetchClaws, which passes failures on, gives "fails" whenever no list is found, while
// an empty list under data is still a valid empty fleet.
const QList<ShapeCase> &shapeCases()
{
  // The content type of every well-formed case. The cases that differ check that a body looking
  // like JSON is not parsed when it is sent as text.
  static const QByteArray json = "application/json";
  // A single non-object element empties the whole claws list rather than being skipped. Progress
  // is unwrapped only when "data" is an object: a null or missing data member yields the whole
  // body, while a list or an empty body yields absent. Sync status wraps a lone object into a
  // one-element list. Provider configs are absent unless data is a list of objects.
  static const QList<ShapeCase> cases = {
      {"claws under data", call(&ApiClient::getClaws), json, R"({"data":[{"id":"a"}]})", R"([{"id":"a"}])"},
      {"claws under claws", call(&ApiClient::getClaws), json, R"({"claws":[{"id":"b"}]})", R"([{"id":"b"}])"},
      {"claws under neither", call(&ApiClient::getClaws), json, R"({"items":[{"id":"b"}]})", "[]"},
      {"claws with a non-object element", call(&ApiClient::getClaws), json, R"({"data":[{"id":"a"},7]})", "[]"},
      {"claws as a bare list", call(&ApiClient::getClaws), json, R"([{"id":"a"}])", "[]"},
      {"claws as text", call(&ApiClient::getClaws), "text/plain", R"({"data":[{"id":"a"}]})", "[]"},
      {"claws not valid JSON", call(&ApiClient::getClaws), json, R"({"data":[)", "[]"},
      {"a fleet under data", fleet(), json, R"({"data":[{"id":"a"}]})", R"([{"id":"a"}])"},
      {"an empty fleet", fleet(), json, R"({"success":true,"data":[]})", "[]"},
      {"a fleet under claws", fleet(), json, R"({"data":null,"claws":[{"id":"b"}]})", R"([{"id":"b"}])"},
      {"no fleet: data null", fleet(), json, R"({"success":true,"data":null})", "fails"},
      {"no fleet: data an object", fleet(), json, R"({"data":{"id":"a"}})", "fails"},
      {"no fleet: neither member", fleet(), json, R"({"items":[{"id":"b"}]})", "fails"},
      {"progress under data", provisionProgress(), json, R"({"data":{"currentStep":"boot"}})",
       R"({"currentStep":"boot"})"},
      {"progress with data null is the body", provisionProgress(), json, R"({"data":null,"currentStep":"x"})",
       R"({"currentStep":"x","data":null})"},
      {"progress without data is the body", provisionProgress(), json, R"({"status":"failed"})",
       R"({"status":"failed"})"},
      {"progress data that is a list", provisionProgress(), json, R"({"data":[1]})", "absent"},
      {"progress empty", provisionProgress(), json, "", "absent"},
      {"mount status unwrapped", mountStatus(), json, R"({"data":{"mounted":true}})", R"({"mounted":true})"},
      {"mount status as the body", mountStatus(), json, R"({"mounted":false})", R"({"mounted":false})"},
      {"mount status as text", mountStatus(), "text/html", "<html/>", "absent"},
      {"sync status list", syncStatus(), json, R"({"data":[{"status":"running"}]})", R"([{"status":"running"}])"},
      {"sync status single object", syncStatus(), json, R"({"data":{"status":"completed"}})",
       R"([{"status":"completed"}])"},
      {"sync status without data", syncStatus(), json, R"({"success":true})", "[]"},
      {"provider configs", call(&ApiClient::getProviderConfigs), json, R"({"data":[{"provider":"aws"}]})",
       R"([{"provider":"aws"}])"},
      {"provider configs not a list", call(&ApiClient::getProviderConfigs), json, R"({"data":{"provider":"aws"}})",
       "absent"},
      {"provider configs with a non-object", call(&ApiClient::getProviderConfigs), json, R"({"data":["aws"]})",
       "absent"},
  };
  return cases;
}

// The ways the backend can fail a request, each switched on for every route of the stand-in.
enum class Fault { ServerError, Unauthorized, PastTimeOut, Text, NotJson, MalformedRecord, NullData, Refused };

const QList<QPair<Fault, const char *>> &faults()
{
  // Each fault paired with the label used in the row names of everyMethodUnderEveryFault.
  static const QList<QPair<Fault, const char *>> all = {{Fault::ServerError, "5xx"},
                                                        {Fault::Unauthorized, "401"},
                                                        {Fault::PastTimeOut, "past the time-out"},
                                                        {Fault::Text, "text body"},
                                                        {Fault::NotJson, "not JSON"},
                                                        {Fault::MalformedRecord, "malformed record"},
                                                        {Fault::NullData, "data null"},
                                                        {Fault::Refused, "connection refused"}};
  return all;
}

// The lowered receive timeout for the PastTimeOut fault; 250 ms shows in the client's message as
// "no reply within 0.25 s".
constexpr std::chrono::milliseconds kShortReceiveTimeout{250};
// The backend's delay under PastTimeOut, well past the 250 ms timeout, so the client gives up
// before any reply arrives.
constexpr int kPastTheTimeOutMs = 800;

// What a 2xx reply the transport accepts (text, "data": null, a malformed record) comes to.
struct Outcome {
  // Fails: the 2xx reply counts as a failure. Is: the result text equals text. Holds: the result
  // text contains text.
  enum { Fails, Is, Holds } kind;
  // The result's text (Is), a piece of it (Holds), or why the reply is unusable (Fails).
  QString text;
};
Outcome fails(const char *why = "the body is not a JSON object")
{
  // The default reason is what a 2xx reply with a text content type gives for the record and list
  // routes.
  return {Outcome::Fails, QString::fromUtf8(why)};
}
Outcome is(const char *text)
{
  return {Outcome::Is, QString::fromUtf8(text)};
}
Outcome holds(const char *text)
{
  // For results whose full text depends on the seeded records, so only a telling fragment is
  // checked.
  return {Outcome::Holds, QString::fromUtf8(text)};
}

// One request a method sends, and the line it prints when that request fails (none: it passes
// the failure on unprinted).
struct Sent {
  // The verb and path as they appear in failure messages, for example "GET /claws".
  const char *request;
  // The prefix of the method's own error line. The full line is this prefix followed by the
  // failure text, such as "Error fetching claws: GET /claws: HTTP 503".
  const char *line;
  // Why it fails when the stand-in carried out the requests before it and only their answers
  // broke (a body that is not JSON), if that differs.
  const char *afterTheOthersWentThrough = nullptr;
};

// Everything everyMethodUnderEveryFault needs to predict one method under each fault: whether it
// throws or falls back, which lines it logs, and what each accepted 2xx reply turns into.
struct MethodCase {
  const char *name;
  Call call;
  // Whether a failure reaches the caller as ApiError instead of a fallback.
  bool passesOn;
  // The result text when the method swallows a failure; it is not compared when passesOn is set.
  QString fallback;
  // Every request it sends while each fails.
  QList<Sent> sent;
  // What a 2xx reply with a non-JSON content type gives.
  Outcome onText;
  // What a 2xx reply whose "data" is null gives.
  Outcome onNullData;
  // What a 2xx reply carrying a record with wrongly typed fields gives. A Holds text is the odd
  // field as it appears in the result.
  Outcome onMalformedRecord;
};

QMap<QString, QString> vultrKey()
{
  // The credentials both seeded and re-sent by the upsert case, so that case sends the same
  // provider and key the seeding stored.
  return {{QStringLiteral("VULTR_API_KEY"), QStringLiteral("v")}};
}

ApiClient::CloudStorageConfig bucket()
{
  // Positional, as in the body case: autoSync false, config, id "r1", isEnabled true, name, type.
  // The seeding stores it, and the upsert case sends it again under the same id.
  return {false,
          {{QStringLiteral("bucket"), QStringLiteral("b")}},
          QStringLiteral("r1"),
          true,
          QStringLiteral("Drive"),
          QStringLiteral("s3")};
}

// A route that says whether it was carried out: any 2xx is, whatever came with it.
MethodCase done(const char *name, Call call, QList<Sent> sent)
{
  // Success here is only a flag. Any accepted 2xx reply, whether text, null data or a malformed
  // record, yields "true", and every failure yields the fallback "false".
  return {name, std::move(call), false, "false", std::move(sent), is("true"), is("true"), is("true")};
}

// A route that answers with a record, absent when it fails.
MethodCase record(const char *name, Call call, Sent sent, const char *malformed)
{
  // A text reply fails with the default reason. With null data the whole body comes back, still
  // holding "data":null, and a malformed record is passed through with the given field.
  return {name, std::move(call), false, "absent", {sent}, fails(), holds(R"("data":null)"), holds(malformed)};
}

// A route that answers with a list, empty when it fails.
MethodCase list(const char *name, Call call, Sent sent, const char *malformed, Outcome onNullData = is("[]"))
{
  // Null data defaults to an empty list; getClaws overrides this because null data there means no
  // fleet.
  return {name, std::move(call), false, "[]", {sent}, fails(), onNullData, holds(malformed)};
}

// A route that passes its failure on to the caller.
MethodCase passedOn(const char *name, Call call, Sent sent, Outcome onNullData, const char *malformed)
{
  // The fallback stays empty because a passed-on failure arrives as ApiError and is never compared
  // with it.
  return {name, std::move(call), true, {}, {sent}, fails(), onNullData, holds(malformed)};
}

const QList<MethodCase> &methodCases()
{
  // Static, so the lambdas built by `with` can name them without capturing; a static local needs
  // no capture.
  static const QString claw = QStringLiteral("c1");
  static const QString remote = QStringLiteral("r1");
  // Turns a method taking the claw id into a Call. It is rebuilt on every methodCases call but
  // only used while the static table is first filled.
  const auto with = [](auto method) { return [method](ApiClient &c) { return asText((c.*method)(claw)); }; };
  // deleteClaw lists two requests. Under every transport fault, the plain delete and the force
  // delete that follows both fail, and each prints its lines. Under the not-JSON fault, the plain
  // delete was carried out and only its answer broke, so the force delete finds nothing and fails
  // with HTTP 404. getProviderConfigs is spelled out because null data yields exactly "absent".
  static const QList<MethodCase> cases = {
      // "data": null holds no fleet: not an empty one.
      list("getClaws", call(&ApiClient::getClaws), {"GET /claws", "Error fetching claws: "}, R"("cpu":2.5)",
           fails("the reply holds no list of claws")),
      passedOn("fetchClaws", call(&ApiClient::fetchClaws), {"GET /claws", nullptr},
               fails("the reply holds no list of claws"), R"("cpu":2.5)"),
      done("startClaw", with(&ApiClient::startClaw), {{"POST /claws/c1/start", "Error starting claw: "}}),
      done("stopClaw", with(&ApiClient::stopClaw), {{"POST /claws/c1/stop", "Error stopping claw: "}}),
      done("deleteClaw", with(&ApiClient::deleteClaw),
           {{"DELETE /claws/c1", "Error deleting claw: "},
            {"DELETE /claws/c1/force", "Error force deleting claw: ", "HTTP 404"}}),
      done("forceDeleteClaw", with(&ApiClient::forceDeleteClaw),
           {{"DELETE /claws/c1/force", "Error force deleting claw: "}}),
      passedOn(
          "deployTestClaw", [](ApiClient &c) { return asText(c.deployTestClaw(linodeDeploy())); },
          {"POST /claws", "Error deploying test claw: "}, holds(R"("data":null)"), R"("tokenSource":1)"),
      record("getProvisionProgress", with(&ApiClient::getProvisionProgress),
             {"POST /claws/c1/provision-progress", "Error fetching provision progress: "}, R"("percentComplete":12.5)"),
      passedOn("fetchProvisionProgress", with(&ApiClient::fetchProvisionProgress),
               {"POST /claws/c1/provision-progress", nullptr}, holds(R"("data":null)"), R"("percentComplete":12.5)"),
      done("appendProvisionLogs",
           [](ApiClient &c) {
             return asText(
                 c.appendProvisionLogs(claw, {{QStringLiteral("t"), QStringLiteral("info"), QStringLiteral("hello")}}));
           },
           {{"POST /claws/c1/provision-logs", "Error appending provision logs: "}}),
      done("updateClawAgentConfig",
           [](ApiClient &c) {
             // No key map, only a model, so only the model is changed.
             return asText(c.updateClawAgentConfig(claw, std::nullopt, QStringLiteral("claude-sonnet")));
           },
           {{"PUT /claws/c1/agent-config", "Error updating claw agent config: "}}),
      record("getClawMountStatus", with(&ApiClient::getClawMountStatus),
             {"GET /claws/c1/mount", "Error getting claw mount status: "}, R"("mounted":"yes")"),
      record(
          "mountClawStorage", [](ApiClient &c) { return asText(c.mountClawStorage(claw, remote)); },
          {"POST /claws/c1/mount", "Error mounting claw storage: "}, R"("mounted":"yes")"),
      done("unmountClawStorage", with(&ApiClient::unmountClawStorage),
           {{"DELETE /claws/c1/mount", "Error unmounting claw storage: "}}),
      {"getProviderConfigs",
       call(&ApiClient::getProviderConfigs),
       false,
       "absent",
       {{"GET /provider-configs", "Error fetching provider configs: "}},
       fails(),
       is("absent"),
       holds(R"("tokens":["t"])")},
      done("upsertProviderConfig",
           [](ApiClient &c) { return asText(c.upsertProviderConfig(QStringLiteral("vultr"), vultrKey())); },
           {{"PUT /provider-configs", "Error saving provider config: "}}),
      done("deleteProviderConfig", [](ApiClient &c) { return asText(c.deleteProviderConfig(QStringLiteral("vultr"))); },
           {{"DELETE /provider-configs/vultr", "Error deleting provider config: "}}),
      record(
          "upsertCloudStorageConfig", [](ApiClient &c) { return asText(c.upsertCloudStorageConfig(bucket())); },
          {"PUT /cloud-storage", "Error saving cloud storage config: "}, R"("config":"bucket=b")"),
      done("deleteCloudStorageConfig", [](ApiClient &c) { return asText(c.deleteCloudStorageConfig(remote)); },
           {{"DELETE /cloud-storage/r1", "Error deleting cloud storage config: "}}),
      record(
          "triggerCloudSync", [](ApiClient &c) { return asText(c.triggerCloudSync(claw, remote)); },
          {"POST /cloud-storage/sync", "Error triggering cloud sync: "}, R"("backupId":12)"),
      list("getCloudSyncStatus", syncStatus(), {"GET /cloud-storage/sync/status", "Error fetching cloud sync status: "},
           R"("status":3)"),
  };
  return cases;
}

// Why a request failed, as the client says it, for the faults no reply gets past.
QString transportFailure(Fault fault)
{
  switch (fault) {
  case Fault::ServerError: return QStringLiteral("HTTP 503");
  case Fault::Unauthorized: return QStringLiteral("HTTP 401");
  // kShortReceiveTimeout.count() / 1000.0 turns 250 ms into 0.25, giving "no reply within 0.25 s".
  case Fault::PastTimeOut: return QStringLiteral("no reply within %1 s").arg(kShortReceiveTimeout.count() / 1000.0);
  case Fault::NotJson: return QStringLiteral("the reply is not valid JSON");
  case Fault::Refused: return QStringLiteral("Connection refused");
  default: return {};
  }
}

// Whether an ApiError's status is the one the fault makes: the route's own 2xx when a reply
// came but could not be used.
bool isFailureStatus(Fault fault, int status)
{
  // Timeouts and refused connections carry status 0 because no HTTP reply arrived. Not-JSON and
  // the accepted 2xx faults keep the route's own success code, whatever it is between 200 and 299.
  switch (fault) {
  case Fault::ServerError: return status == 503;
  case Fault::Unauthorized: return status == 401;
  case Fault::PastTimeOut:
  case Fault::Refused: return status == 0;
  default: return status >= 200 && status < 300;
  }
}

tools::BackendFault switchFor(Fault fault)
{
  // Translates a fault into the server's switch. Refused stays default because it is applied
  // through setRefusingConnections instead.
  tools::BackendFault switched;
  switch (fault) {
  case Fault::ServerError: switched.status = 503; break;
  case Fault::Unauthorized: switched.status = 401; break;
  case Fault::PastTimeOut: switched.delayMs = kPastTheTimeOutMs; break;
  case Fault::Text: switched.textContentType = true; break;
  case Fault::NotJson: switched.malformedBody = true; break;
  case Fault::MalformedRecord: switched.malformedRecord = true; break;
  case Fault::NullData: switched.nullData = true; break;
  case Fault::Refused: break;
  }
  return switched;
}

// The client's own lines, without the reply dumps of its debug lines.
QStringList clientLines(const test::LogCapture &log)
{
  // Keeps only messages of the API category, with the "trelmane.api: " prefix stripped, and drops
  // the getClaws response dump and the rocket-marked trace lines. What remains is the error lines,
  // compared in order against the expected list.
  QStringList lines;
  const QString prefix = QStringLiteral("trelmane.api: ");
  for (const QString &message : log.messages()) {
    if (!message.startsWith(prefix))
      continue;
    const QString line = message.mid(prefix.size());
    if (!line.startsWith(QLatin1String("DEBUG getClaws response: ")) && !line.startsWith(QStringLiteral("🚀 ")))
      lines.append(line);
  }
  return lines;
}

using test::Backend;

// A row by its place in a table of named cases.
template <class Case>
void addRows(const QList<Case> &cases)
{
  // Rows carry only an index into the static case table, and each row is named after its case.
  QTest::addColumn<int>("index");
  for (int i = 0; i < cases.size(); ++i)
    QTest::newRow(cases[i].name) << i;
}

// An unsigned token with every claim right, for a user the account service never issued.
QString forgedToken()
{
  // The header names no algorithm, and the token ends with an empty signature after the final dot.
  // Audience, issuer and a one-hour expiry are built from the emulator's project, and the subject
  // is a fresh random id, so the claims alone give no reason to reject it.
  const QByteArray header = QByteArray(R"({"alg":"none","typ":"JWT"})")
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  const QString project = test::emulatorOptions().projectId;
  const QJsonObject claims{{"aud", project},
                           {"iss", "https://securetoken.google.com/" + project},
                           {"sub", "nobody-" + QUuid::createUuid().toString(QUuid::Id128)},
                           {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)}};
  const QByteArray payload = QJsonDocument(claims)
                                 .toJson(QJsonDocument::Compact)
                                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  return QString::fromLatin1(header + '.' + payload + '.');
}

} // namespace

// Each slot runs between init and cleanup, so every test gets its own Responder and the default
// timeouts.
class ApiClientTest : public QObject
{
  Q_OBJECT

private:
  // Created in init and deleted in cleanup, so its received list and answer function start fresh
  // for each test.
  test::Responder *responder = nullptr;

  // The base URL goes through the global settings and is set just before construction, so each
  // client gets the address its test asked for.
  std::unique_ptr<ApiClient> clientFor(const QUrl &base)
  {
    core::appSettings().backendBaseUrl = base;
    return std::make_unique<ApiClient>();
  }

private slots:
  void init()
  {
    // Keeps standard locations in test-only directories for anything the client or settings write.
    QStandardPaths::setTestModeEnabled(true);
    // Reset for every test, because some tests shorten the receive timeout and the settings
    // outlive each test.
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    responder = new test::Responder;
  }
  void cleanup() { delete responder; }

  void requestBodies_data() { addRows(bodyCases()); }

  void requestBodies()
  {
    QFETCH(int, index);
    const BodyCase &expected = bodyCases()[index];
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(done, expected.call(*client));
    // Exactly one request per call: nothing is retried or sent twice.
    QCOMPARE(responder->received.size(), 1);
    const HttpRequest &sent = responder->received.first();
    QCOMPARE(sent.method, expected.verb);
    QCOMPARE(sent.path, expected.path);
    QCOMPARE(sent.query, expected.query);
    QCOMPARE(sent.body, expected.body);
    // The JSON content and accept headers are sent even on GET and DELETE with an empty body.
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    QCOMPARE(sent.header("accept"), QByteArray("application/json"));
    QVERIFY2(!sent.headers.contains("authorization"), "no token set, so no Authorization header");
  }

  void theTokenGoesWithEveryRequest()
  {
    auto client = clientFor(responder->server.url());
    // The token is read per request: changing authToken between calls changes the very next
    // header.
    client->authToken = QStringLiteral("token-1");
    TRELMANE_AWAIT_OK(first, client->startClaw(QStringLiteral("c1")));
    client->authToken = QStringLiteral("token-2");
    TRELMANE_AWAIT_OK(second, client->stopClaw(QStringLiteral("c1")));
    QCOMPARE(responder->received[0].header("authorization"), QByteArray("Bearer token-1"));
    QCOMPARE(responder->received[1].header("authorization"), QByteArray("Bearer token-2"));
  }

  void theTokenSourceDecidesTheToken_data()
  {
    QTest::addColumn<std::optional<QString>>("yielded");
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("a token replaces the one held")
        << std::optional<QString>(QStringLiteral("fresh")) << QByteArray("Bearer fresh");
    QTest::newRow("absent keeps the one held") << std::optional<QString>() << QByteArray("Bearer held");
    QTest::newRow("empty: signed out, none sent") << std::optional<QString>(QString()) << QByteArray();
  }

  // The source is asked before the request. A value replaces the held token, nullopt keeps "held",
  // and an empty string sends no Authorization header, which header() reports as an empty array.
  void theTokenSourceDecidesTheToken()
  {
    QFETCH(std::optional<QString>, yielded);
    QFETCH(QByteArray, authorization);
    auto client = clientFor(responder->server.url());
    client->authToken = QStringLiteral("held");
    client->setTokenSource([yielded]() -> QCoro::Task<std::optional<QString>> { co_return yielded; });
    TRELMANE_AWAIT_OK(started, client->startClaw(QStringLiteral("c1")));
    QCOMPARE(responder->received.first().header("authorization"), authorization);
  }

  void replyShapes_data() { addRows(shapeCases()); }

  void replyShapes()
  {
    QFETCH(int, index);
    const ShapeCase &shape = shapeCases()[index];
    // Captures the case by reference; the reference stays valid because shapeCases() returns a
    // static list.
    responder->answer = [&shape](const HttpRequest &) { return HttpResponse{200, shape.contentType, shape.body, {}}; };
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(result, shape.call(*client));
    QCOMPARE(*result.value, shape.expected);
  }

  void anyTwoHundredIsSuccess_data()
  {
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("201") << 201;
    QTest::newRow("204") << 204;
    QTest::newRow("299") << 299;
  }

  void anyTwoHundredIsSuccess()
  {
    QFETCH(int, status);
    // A 204 gets an empty body, so success does not depend on having a body to parse.
    responder->answer = [status](const HttpRequest &) { return HttpResponse::json(status, status == 204 ? "" : "{}"); };
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(started, client->startClaw(QStringLiteral("c1")));
    // Every status from 200 to 299, 299 included, counts as done.
    QVERIFY(*started.value);
  }

  void aSilentBackendTimesOutWithoutFreezing()
  {
    // A 300 ms receive timeout against a 1500 ms delay, so the client gives up long before the
    // answer.
    core::appSettings().backendReceiveTimeout = std::chrono::milliseconds(300);
    responder->delayMs = [](int) { return 1500; };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    // Ticks counted while waiting show the event loop kept turning during the wait.
    test::EventLoopTicks ticks;
    TRELMANE_AWAIT_OK(stopped, client->stopClaw(QStringLiteral("c1")));
    // stopClaw reports the timeout as false rather than throwing.
    QVERIFY(!*stopped.value);
    QVERIFY2(log.contains(u"no reply within"), qPrintable(log.messages().join(u'\n')));
    QVERIFY(ticks.ticks() > 0);
    // The responder finishes its late answer before it goes.
    QTRY_COMPARE(responder->answered, 1);
  }

  void deleteFallsBackToTheForcedDelete()
  {
    // The plain delete gets 500 and the forced one 200, so a true result can only come from the
    // fallback.
    responder->answer = [](const HttpRequest &request) {
      return request.path.endsWith("/force") ? HttpResponse::json(200, "{}") : HttpResponse::json(500, "{}");
    };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(deleted, client->deleteClaw(QStringLiteral("c 1")));
    QVERIFY(*deleted.value);
    QCOMPARE(responder->received.size(), 2);
    // The id "c 1" is encoded as "c%201" in both paths.
    QCOMPARE(responder->received[0].method + ' ' + responder->received[0].path, QByteArray("DELETE /claws/c%201"));
    QCOMPARE(responder->received[1].method + ' ' + responder->received[1].path,
             QByteArray("DELETE /claws/c%201/force"));
    QVERIFY(log.contains(u"Error deleting claw: "));

    // Now both requests fail: the result is false, and the force delete's own error line is
    // logged.
    responder->answer = [](const HttpRequest &) { return HttpResponse::json(500, "{}"); };
    TRELMANE_AWAIT_OK(notDeleted, client->deleteClaw(QStringLiteral("c 1")));
    QVERIFY(!*notDeleted.value);
    QVERIFY(log.contains(u"Error force deleting claw: "));
  }

  void deploymentPassesItsFailureOn_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("refused") << 401 << QByteArray("application/json") << QByteArray(R"({"message":"sign in first"})");
    QTest::newRow("server error") << 500 << QByteArray("application/json") << QByteArray(R"({"message":"quota"})");
    QTest::newRow("2xx text") << 200 << QByteArray("text/plain") << QByteArray("deployed!");
    QTest::newRow("2xx list") << 200 << QByteArray("application/json") << QByteArray("[1]");
  }

  void deploymentPassesItsFailureOn()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    // Captures the fetched values by reference; they live until the end of this slot, after the
    // call has finished.
    responder->answer = [&](const HttpRequest &) { return HttpResponse{status, contentType, body, {}}; };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    // Only a name is set, so the reply alone decides the outcome.
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    TRELMANE_AWAIT_THROWS(deployed, ApiError, client->deployTestClaw(request));
    try {
      std::rethrow_exception(deployed.error);
    } catch (const ApiError &error) {
      // For the 2xx rows, the error's status is the 200 the reply came with. For 401 and 500, the
      // error also keeps the parsed body, whose message must match the server's.
      QCOMPARE(error.status(), status);
      if (status >= 400)
        QCOMPARE(error.body().toObject().value(QLatin1String("message")).toString(),
                 QJsonDocument::fromJson(body).object().value(QLatin1String("message")).toString());
    }
    QVERIFY(log.contains(u"Error deploying test claw: "));
  }

  void aClientThatGoesFailsItsRequestsUnderWay()
  {
    // The answer waits 500 ms, so the request is still in flight when the client goes.
    responder->delayMs = [](int) { return 500; };
    auto client = clientFor(responder->server.url());
    QCoro::Task<QList<QJsonObject>> under = client->getClaws();
    // Waits until the request has reached the responder, so it is truly under way at the reset.
    QTRY_COMPARE(responder->received.size(), 1);
    // Destroying the client must end its pending request. The task completes within 200 ms with
    // getClaws' empty-list fallback instead of waiting for the late answer.
    client.reset();
    TRELMANE_AWAIT_OK(claws, std::move(under), std::chrono::milliseconds(200));
    QVERIFY(claws.value->isEmpty());
    // The responder's own wait ends too before the test does.
    QTRY_COMPARE(responder->answered, 1);
  }

  // Runs each route once against the fixture backend with a real account token. The order makes
  // each step depend on records from earlier ones: deploy before start, the storage remote before
  // mount and backup, and the deletes last.
  void everyRouteAgainstTheBackend()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    Backend backend;
    auto client = clientFor(backend.server->url());
    client->authToken = backend.signIn();
    // Sign-in must yield a token before any route is tried.
    QVERIFY(!client->authToken->isEmpty());

    TRELMANE_AWAIT_OK(none, client->getClaws());
    QVERIFY(none.value->isEmpty());
    TRELMANE_AWAIT_OK(deployed, client->deployTestClaw(linodeDeploy()));
    QVERIFY((*deployed.value)->value(QLatin1String("success")).toBool());
    // The new claw's id is read from data.id of the deploy reply and is used by every claw route
    // that follows.
    const QString id = (*deployed.value)->value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString();
    TRELMANE_AWAIT_OK(one, client->getClaws());
    QCOMPARE(one.value->size(), 1);
    QCOMPARE(one.value->first().value(QLatin1String("name")).toString(), QStringLiteral("Ada"));

    // True only when the task ended without an exception and returned true.
    const auto ok = [](const auto &outcome) { return outcome.succeeded() && *outcome.value; };
    QVERIFY(ok(test::runTask(client->startClaw(id))));
    // Start is checked in the server's own store, not only through the reply.
    QCOMPARE(backend.server->claws(backend.uid).first().value(QLatin1String("status")).toString(),
             QStringLiteral("running"));
    QVERIFY(ok(test::runTask(client->stopClaw(id))));
    TRELMANE_AWAIT_OK(progress, client->getProvisionProgress(id));
    QCOMPARE((*progress.value)->value(QLatin1String("clawId")).toString(), id);
    QVERIFY(ok(test::runTask(
        client->appendProvisionLogs(id, {{QStringLiteral("t"), QStringLiteral("info"), QStringLiteral("hello")}}))));
    QVERIFY(ok(test::runTask(client->updateClawAgentConfig(id, std::nullopt, QStringLiteral("claude-sonnet")))));

    TRELMANE_AWAIT_OK(remote,
                      client->upsertCloudStorageConfig(
                          {false, {}, QStringLiteral("r1"), true, QStringLiteral("Drive"), QStringLiteral("drive")}));
    QCOMPARE((*remote.value)->value(QLatin1String("id")).toString(), QStringLiteral("r1"));
    TRELMANE_AWAIT_OK(mounted, client->mountClawStorage(id, QStringLiteral("r1")));
    QVERIFY((*mounted.value)->value(QLatin1String("mounted")).toBool());
    TRELMANE_AWAIT_OK(mountStatus, client->getClawMountStatus(id));
    QCOMPARE((*mountStatus.value)->value(QLatin1String("storageConfigId")).toString(), QStringLiteral("r1"));
    TRELMANE_AWAIT_OK(backup, client->triggerCloudSync(id, QStringLiteral("r1")));
    const QString backupId = (*backup.value)->value(QLatin1String("backupId")).toString();
    // Status by backup id and status without an id must both see exactly one backup, the one just
    // triggered.
    TRELMANE_AWAIT_OK(oneBackup, client->getCloudSyncStatus(backupId));
    QCOMPARE(oneBackup.value->size(), 1);
    TRELMANE_AWAIT_OK(allBackups, client->getCloudSyncStatus());
    QCOMPARE(allBackups.value->size(), 1);
    QVERIFY(ok(test::runTask(client->unmountClawStorage(id))));

    QVERIFY(ok(test::runTask(client->upsertProviderConfig(QStringLiteral("vultr"),
                                                          {{QStringLiteral("VULTR_API_KEY"), QStringLiteral("v")}}))));
    TRELMANE_AWAIT_OK(configs, client->getProviderConfigs());
    QCOMPARE((*configs.value)->size(), 1);
    QVERIFY(ok(test::runTask(client->deleteProviderConfig(QStringLiteral("vultr")))));
    QVERIFY(ok(test::runTask(client->deleteCloudStorageConfig(QStringLiteral("r1")))));
    QVERIFY(ok(test::runTask(client->deleteClaw(id))));
    TRELMANE_AWAIT_OK(gone, client->getClaws());
    QVERIFY(gone.value->isEmpty());

    // Every request the backend recorded must carry the same bearer token.
    for (const tools::RecordedRequest &sent : backend.server->requests())
      QCOMPARE(sent.authorization, QByteArray("Bearer ") + client->authToken->toUtf8());
  }

  void theBackendAcceptsOnlyTokensTheAccountServiceIssued_data()
  {
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("garbage") << QStringLiteral("not-a-token") << false;
    QTest::newRow("forged") << forgedToken() << false;
    QTest::newRow("issued") << QStringLiteral("issued") << true;
  }

  void theBackendAcceptsOnlyTokensTheAccountServiceIssued()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    Backend backend;
    auto client = clientFor(backend.server->url());
    // "issued" marks the row that is replaced by a real sign-in; an empty token leaves authToken
    // unset, so no header is sent.
    if (token == QLatin1String("issued"))
      client->authToken = backend.signIn();
    else if (!token.isEmpty())
      client->authToken = token;
    TRELMANE_AWAIT_OK(configs, client->getProviderConfigs());
    // getProviderConfigs yields absent on any failure, so only an accepted token gives a value.
    QCOMPARE(configs.value->has_value(), accepted);
  }

  void everyMethodUnderEveryFault_data()
  {
    // One row per method and fault, named "method, fault" and holding both indices.
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("fault");
    for (int m = 0; m < methodCases().size(); ++m) {
      for (const auto &[fault, name] : faults())
        QTest::addRow("%s, %s", methodCases()[m].name, name) << m << int(fault);
    }
  }

  void everyMethodUnderEveryFault()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(int, method);
    QFETCH(int, fault);
    const MethodCase &tried = methodCases()[method];
    const Fault kind = Fault(fault);
    Backend backend;
    // Signed in once; the seeding client and the tested client both use this token.
    const QString token = backend.signIn();
    QVERIFY(!token.isEmpty());
    // A claw, a storage remote with a backup of it, and a provider's credentials: a record for
    // every route to answer with.
    backend.server->setClaws(backend.uid,
                             {QJsonObject{{"id", "c1"}, {"name", "Ada"}, {"status", "running"}, {"cpu", 1}}});
    {
      // A separate client seeds the storage remote, the provider credentials and one backup before
      // any fault is switched on, so every route has records to answer with.
      auto seeding = clientFor(backend.server->url());
      seeding->authToken = token;
      // value is empty when the task threw; value_or(std::nullopt) folds that into an absent
      // record, so the check passes only when a record came back.
      QVERIFY(test::runTask(seeding->upsertCloudStorageConfig(bucket())).value.value_or(std::nullopt));
      QVERIFY(test::runTask(seeding->upsertProviderConfig(QStringLiteral("vultr"), vultrKey())).value.value_or(false));
      const auto backup = test::runTask(seeding->triggerCloudSync(QStringLiteral("c1"), QStringLiteral("r1")));
      QVERIFY(backup.value.value_or(std::nullopt));
    }
    // Only this fault lowers the receive timeout, and it is set before the tested client is built.
    if (kind == Fault::PastTimeOut)
      core::appSettings().backendReceiveTimeout = kShortReceiveTimeout;
    auto client = clientFor(backend.server->url());
    client->authToken = token;
    // Refused closes the server to new connections; every other fault is switched on for all
    // routes at once.
    if (kind == Fault::Refused)
      backend.server->setRefusingConnections(true);
    else
      backend.server->setFault(QString(tools::kEveryRoute), switchFor(kind));

    test::LogCapture log;
    const auto outcome = test::runTask(tried.call(*client));
    QVERIFY2(outcome.finished, "the call ends");

    // Empty for the faults whose 2xx reply the transport accepts.
    const QString transport = transportFailure(kind);
    // Picks the prediction for the accepted 2xx fault; it is not read when transport is non-empty.
    const Outcome accepted = kind == Fault::Text       ? tried.onText
                             : kind == Fault::NullData ? tried.onNullData
                                                       : tried.onMalformedRecord;
    QStringList lines;
    QString failure;
    // For transport faults, each request sent gives an "API Error: " line and then the method's
    // own line, both with the same failure text. For example, getClaws under 503 logs "API Error:
    // GET /claws: HTTP 503" and then "Error fetching claws: GET /claws: HTTP 503". failure ends up
    // as the last request's text.
    if (!transport.isEmpty()) {
      for (const Sent &sent : tried.sent) {
        // Only the not-JSON fault lets a request take effect at the backend, and only requests
        // with an alternative reason use it. For deleteClaw, the force delete then reads "DELETE
        // /claws/c1/force: HTTP 404".
        const bool wentThrough = kind == Fault::NotJson && sent.afterTheOthersWentThrough;
        failure = QString::fromLatin1(sent.request) + QStringLiteral(": ") +
                  (wentThrough ? QString::fromLatin1(sent.afterTheOthersWentThrough) : transport);
        lines << QStringLiteral("API Error: ") + failure;
        if (sent.line)
          lines << QString::fromLatin1(sent.line) + failure;
      }
    } else if (accepted.kind == Outcome::Fails) {
      // An accepted but unusable 2xx reply logs no "API Error" line, only the method's own line.
      // Under null data, for instance, getClaws logs "Error fetching claws: unexpected reply: the
      // reply holds no list of claws", while fetchClaws logs nothing.
      failure = QStringLiteral("unexpected reply: ") + accepted.text;
      if (tried.sent.first().line)
        lines << QString::fromLatin1(tried.sent.first().line) + failure;
    }
    // Both the count and the order of the lines must match.
    QCOMPARE(clientLines(log), lines);

    // With no failure, the result is compared exactly for Is and searched as a substring for
    // Holds.
    if (failure.isEmpty()) {
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      if (accepted.kind == Outcome::Is)
        QCOMPARE(*outcome.value, accepted.text);
      else
        QVERIFY2(outcome.value->contains(accepted.text), qPrintable(*outcome.value));
    } else if (tried.passesOn) {
      // A method that passes failures on must throw an ApiError whose message is exactly the
      // predicted failure; any other exception fails the row.
      try {
        std::rethrow_exception(outcome.error);
      } catch (const ApiError &error) {
        QCOMPARE(error.message(), failure);
        // For example, 503 under the server error, 0 when no reply came, and a 2xx code when the
        // reply came but could not be used.
        QVERIFY2(isFailureStatus(kind, error.status()), qPrintable(QString::number(error.status())));
      } catch (...) {
        QFAIL(qPrintable(outcome.describe()));
      }
    } else {
      // A method that swallows failures ends normally and returns its fallback.
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      QCOMPARE(*outcome.value, tried.fallback);
    }

    // Nothing the client holds is lost: once the backend is well again, its next request goes
    // out with the same token to the same address and succeeds.
    backend.server->setRefusingConnections(false);
    backend.server->clearFaults();
    // The token is unchanged after the failure, the 401 case included.
    QCOMPARE(client->authToken, std::optional(token));
    QCOMPARE(client->baseUrl(), backend.server->url());
    TRELMANE_AWAIT_OK(after, client->fetchClaws());
    // The last recorded request is the recovery fetch, and it carries the original token.
    QCOMPARE(backend.server->requests().last().authorization, QByteArray("Bearer ") + token.toUtf8());
    // A late answer the client no longer waits for ends before the stand-in goes.
    QTRY_COMPARE(backend.server->requestsUnderWay(), 0);
  }

  void secretsNeverReachTheLog()
  {
    // GET answers with a claw list holding a gateway token; every other request, here the deploy,
    // gets a record with a root password and a second gateway token.
    responder->answer = [](const HttpRequest &request) {
      if (request.method == "GET")
        return HttpResponse::json(200, R"({"data":[{"id":"c1","gatewayToken":"gw-secret-1","name":"Ada"}]})");
      return HttpResponse::json(200, R"({"success":true,"data":{"id":"c2","rootPassword":"pw-secret-2",)"
                                     R"("gatewayToken":"gw-secret-3","ip":"203.0.113.9"}})");
    };
    auto client = clientFor(responder->server.url());
    // The bearer token itself is one of the values checked below.
    client->authToken = QStringLiteral("bearer-secret-4");
    test::LogCapture log;
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    request.provider = QStringLiteral("hetzner");
    // The credential's value must stay out of the log, while its variable name may appear.
    request.providerToken = QMap<QString, QString>{{QStringLiteral("HCLOUD_TOKEN"), QStringLiteral("hc-secret-5")}};
    TRELMANE_AWAIT_OK(deployed, client->deployTestClaw(request));
    // The caller still receives the secret values intact; only the log must not show them.
    QCOMPARE(deployed.value->value()["data"].toObject()["rootPassword"].toString(), QStringLiteral("pw-secret-2"));
    TRELMANE_AWAIT_OK(claws, client->getClaws());
    QCOMPARE(claws.value->first()["gatewayToken"].toString(), QStringLiteral("gw-secret-1"));

    const QString all = log.messages().join(u'\n');
    // The trace line names the method, the verb and the full URL, so it can be matched exactly.
    QVERIFY2(log.contains(QStringLiteral("🚀 deployTestClaw: POST ") + responder->server.url().toString() +
                          QStringLiteral("/claws")),
             qPrintable(all));
    QVERIFY2(log.contains(u"HCLOUD_TOKEN"), "the variable names stay");
    QVERIFY(log.contains(u"🚀 Response: "));
    QVERIFY(log.contains(u"DEBUG getClaws response: "));
    // A field of the reply that is not secret still appears, so the reply is logged with only the
    // secret values left out.
    QVERIFY(log.contains(u"203.0.113.9"));
    // Each of the five planted values must be absent from every captured message.
    for (const char *secret : {"gw-secret-1", "pw-secret-2", "gw-secret-3", "bearer-secret-4", "hc-secret-5"})
      QVERIFY2(!all.contains(QLatin1String(secret)), secret);
  }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "api_client_test.moc"
