/*
 * Reads the backend's claw records into Claw values and derives the addresses used to reach each
 * claw's gateway. fromJson reads every member through JsonFields, which type-checks each one, then
 * fills sizes from the record or falls back to what the plan identifier gives. providerUrl,
 * gatewayUrl and hasDualUrls combine ipAddress and subdomain with the platform domains and gateway
 * settings from appSettings. They accept a host only through isUnderDomain and a subdomain only
 * through isDnsLabel. toJson writes the record back out, and the debug operator passes that JSON
 * through redactedJson.
 */
#include "models/claw.h"

#include "core/app_settings.h"
#include "core/ordered_json.h"
#include "core/secret_redaction.h"
#include "models/json_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace trelmane::models {
namespace {

// Only ISO 8601, with or without milliseconds, is accepted; a missing member and unparsable text
// both give none, so a bad date leaves the field empty without failing the record.
std::optional<QDateTime> dateTime(const std::optional<QString> &text)
{
  if (!text)
    return std::nullopt;
  const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
  return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

// A size of 1 or more as given; otherwise what the plan says.
qint64 sizeOr(const std::optional<qint64> &given, qint64 fromPlan)
{
  // A given 4 stays 4; a given 0, a negative value or none takes the plan's figure.
  return given && *given >= 1 ? *given : fromPlan;
}

// An empty list gives false; the first matching domain ends the search.
bool underAny(const QString &host, std::initializer_list<const QString *> domains)
{
  for (const QString *domain : domains) {
    if (isUnderDomain(host, *domain))
      return true;
  }
  return false;
}

// Writing null instead of omitting the member keeps toJson's members fixed in number and order.
core::OrderedJson orNull(const std::optional<QString> &text)
{
  return text ? core::OrderedJson(*text) : core::OrderedJson(nullptr);
}

core::OrderedJson orNull(const std::optional<QDateTime> &time)
{
  // Written with milliseconds, a form dateTime above accepts.
  return time ? core::OrderedJson(time->toString(Qt::ISODateWithMs)) : core::OrderedJson(nullptr);
}

} // namespace

ClawStatus clawStatusFromText(const std::optional<QString> &text)
{
  // Lower-casing first makes "RUNNING" and "Running" match; a missing status and any unlisted word
  // such as "paused" both give unknown.
  const QString status = text.value_or(QString()).toLower();
  if (status == "running"_L1)
    return ClawStatus::running;
  if (status == "configuring"_L1 || status == "starting"_L1 || status == "initializing"_L1)
    return ClawStatus::configuring;
  if (status == "stopped"_L1 || status == "off"_L1)
    return ClawStatus::stopped;
  if (status == "error"_L1)
    return ClawStatus::error;
  return ClawStatus::unknown;
}

QString clawStatusName(ClawStatus status)
{
  switch (status) {
  case ClawStatus::running: return QStringLiteral("running");
  case ClawStatus::configuring: return QStringLiteral("configuring");
  case ClawStatus::stopped: return QStringLiteral("stopped");
  case ClawStatus::error: return QStringLiteral("error");
  // unknown breaks to the shared return after the switch; with no default label, compilers that
  // check switches can warn when a new enumerator is left out.
  case ClawStatus::unknown: break;
  }
  return QStringLiteral("unknown");
}

Claw Claw::fromJson(const QJsonObject &json)
{
  const JsonFields fields(json, "claw");
  Claw claw;
  const std::optional<QString> id = fields.text("id"_L1);
  if (!id)
    fields.fail("id"_L1, "text");
  claw.id = *id;
  // Falling back to the current value keeps the struct defaults for name and provider when the
  // member is absent.
  claw.name = fields.text("name"_L1).value_or(claw.name);
  claw.provider = fields.text("provider"_L1).value_or(claw.provider);
  claw.status = clawStatusFromText(fields.text("status"_L1));
  // An absent planId becomes empty text, and parsePlanSpecs and planSize below receive that empty
  // text.
  claw.planId = fields.text("planId"_L1).value_or(QString());
  // Both spellings are read (and type-checked); "ip" wins when both are given.
  const std::optional<QString> ip = fields.text("ip"_L1);
  const std::optional<QString> ipAddress = fields.text("ipAddress"_L1);
  claw.ipAddress = ip ? ip : ipAddress;
  claw.createdAt = dateTime(fields.text("createdAt"_L1));
  claw.expiresAt = dateTime(fields.text("expiresAt"_L1));
  const std::optional<qint64> cpu = fields.integer("cpu"_L1);
  const std::optional<qint64> memory = fields.integer("memory"_L1);
  const std::optional<qint64> storage = fields.integer("storage"_L1);
  // Each count comes from the record when it is 1 or more, else from the plan identifier: a record
  // cpu of 0 with a plan giving 2 stores 2.
  const PlanSpecs plan = parsePlanSpecs(claw.planId);
  claw.cpu = sizeOr(cpu, plan.cpu);
  claw.memory = sizeOr(memory, plan.memory);
  claw.storage = sizeOr(storage, plan.storage);
  // size starts from the provider's plan, and each part is then replaced only by a value the
  // record itself gives, never by the plan-derived fallback above.
  claw.size = planSize(claw.provider, claw.planId);
  if (cpu && *cpu >= 1)
    claw.size.cpu = double(*cpu);
  // memory counts gigabytes and memoryMb megabytes, so 8 becomes 8192; the upper bound keeps the
  // multiplication from overflowing qint64, and a larger value leaves the plan's figure.
  if (memory && *memory >= 1 && *memory <= std::numeric_limits<qint64>::max() / 1024)
    claw.size.memoryMb = *memory * 1024;
  if (storage && *storage >= 1)
    claw.size.storageGb = *storage;
  const std::optional<QString> region = fields.text("region"_L1);
  const std::optional<QString> location = fields.text("location"_L1);
  // Same precedence as for the address: region wins over location.
  claw.region = region ? region : location;
  claw.subdomain = fields.text("subdomain"_L1);
  claw.gatewayToken = fields.text("gatewayToken"_L1);
  claw.metadata = fields.object("metadata"_L1);
  // Only a list counts; any other value leaves the record without logs rather than failing it.
  if (const QJsonValue logs = json.value("provisionLogs"_L1); logs.isArray()) {
    const QJsonArray list = logs.toArray();
    QList<QJsonObject> entries;
    entries.reserve(list.size());
    for (const QJsonValue &entry : list) {
      // A list holding any non-object fails the whole record, unlike a non-list value.
      if (!entry.isObject())
        fields.fail("provisionLogs"_L1, "a list of objects");
      entries.append(entry.toObject());
    }
    claw.provisionLogs = std::move(entries);
  }
  fields.text("storageConfigId"_L1); // checked, not kept
  // A missing flag is false; a present one must still be a boolean.
  claw.gatewayReady = fields.boolean("gatewayReady"_L1).value_or(false);
  claw.sslReady = fields.boolean("sslReady"_L1).value_or(false);
  claw.storageMountEnabled = fields.boolean("storageMountEnabled"_L1).value_or(false);
  return claw;
}

core::OrderedJson Claw::toJson() const
{
  // cpu, memory and storage are written as resolved, so plan fallbacks are saved as if the backend
  // had sent them; size, provisionLogs and the readiness flags are not written.
  core::OrderedJson json = core::OrderedJson::object({{QStringLiteral("id"), id},
                                                      {QStringLiteral("name"), name},
                                                      {QStringLiteral("provider"), provider},
                                                      {QStringLiteral("status"), clawStatusName(status)},
                                                      {QStringLiteral("planId"), planId},
                                                      {QStringLiteral("ipAddress"), orNull(ipAddress)},
                                                      {QStringLiteral("createdAt"), orNull(createdAt)},
                                                      {QStringLiteral("expiresAt"), orNull(expiresAt)},
                                                      {QStringLiteral("cpu"), cpu},
                                                      {QStringLiteral("memory"), memory},
                                                      {QStringLiteral("storage"), storage},
                                                      {QStringLiteral("region"), orNull(region)},
                                                      {QStringLiteral("subdomain"), orNull(subdomain)},
                                                      {QStringLiteral("gatewayToken"), orNull(gatewayToken)}});
  // Added after the fourteen fixed members, so metadata is last; the object becomes a member
  // through QJsonValue.
  json.add(QStringLiteral("metadata"),
           metadata ? core::OrderedJson(QJsonValue(*metadata)) : core::OrderedJson(nullptr));
  return json;
}

std::optional<QString> Claw::providerUrl() const
{
  if (!ipAddress)
    return std::nullopt;
  if (isOnDirectPlatform(*ipAddress) || isOnDualPlatform(*ipAddress))
    return QStringLiteral("https://") + *ipAddress;
  static const QRegularExpression dottedQuad(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)"));
  if (dottedQuad.match(*ipAddress).hasMatch())
    return QStringLiteral("https://") + *ipAddress + QStringLiteral(":18789");
  return std::nullopt;
}

std::optional<QString> Claw::gatewayUrl() const
{
  std::optional<QString> own;
  if (ipAddress && isOnDirectPlatform(*ipAddress))
    own = providerUrl();
  else if (subdomain && isDnsLabel(*subdomain))
    own = QStringLiteral("https://") + *subdomain + u'.' + core::appSettings().hostedGatewayDomain;
  else
    own = providerUrl();
  // A non-empty localGatewayUrl replaces any address found, but a claw with no address stays
  // without one.
  const QString &local = core::appSettings().localGatewayUrl;
  return own && !local.isEmpty() ? std::optional(local) : own;
}

bool Claw::hasDualUrls() const
{
  // Both parts must hold: a valid hosted subdomain, and an address on a platform that publishes
  // its own address too.
  return subdomain && isDnsLabel(*subdomain) && ipAddress && isOnDualPlatform(*ipAddress);
}

bool isUnderDomain(const QString &host, const QString &domain)
{
  if (domain.isEmpty() || host.isEmpty())
    return false;
  static const QRegularExpression hostName(QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$)"));
  // The character pattern rejects schemes, ports, paths and "@"; the dot boundary means that with
  // domain "example.com", both "example.com" and "a.example.com" match but "badexample.com" does
  // not.
  return hostName.match(host).hasMatch() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

bool isDnsLabel(const QString &label)
{
  // One label only: "my-claw" passes, while "-x", "a.b" and a 64-character label fail.
  static const QRegularExpression dnsLabel(QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$)"));
  return dnsLabel.match(label).hasMatch();
}

bool isOnDirectPlatform(const QString &host)
{
  // An empty domain in settings never matches, because isUnderDomain rejects an empty domain.
  const core::AppSettings::PlatformDomains &d = core::appSettings().platformDomains;
  return underAny(host, {&d.render, &d.northflank, &d.vercelSandbox, &d.cloudflareWorkers});
}

bool isOnDualPlatform(const QString &host)
{
  const core::AppSettings::PlatformDomains &d = core::appSettings().platformDomains;
  return underAny(host, {&d.railway, &d.flyio, &d.exedev});
}

// Claw::fromJson throws on a bad record, so one failure abandons the whole list.
QList<Claw> clawsFromJson(const QList<QJsonObject> &objects)
{
  QList<Claw> claws;
  claws.reserve(objects.size());
  for (const QJsonObject &object : objects)
    claws.append(Claw::fromJson(object));
  return claws;
}

QDebug operator<<(QDebug debug, const Claw &claw)
{
  const QDebugStateSaver saver(debug);
  // toJson is round-tripped through QJsonDocument to give redactedJson a QJsonObject; the saver
  // restores the stream's quoting and spacing after noquote and nospace.
  debug.noquote().nospace() << "Claw("
                            << core::redactedJson(QJsonDocument::fromJson(claw.toJson().serialize()).object()) << ')';
  return debug;
}

} // namespace trelmane::models
