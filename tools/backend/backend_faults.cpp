/*
 * Turns a BackendFault into the response a request gets, and reads faults from their command-line
 * text. parseFault splits "ROUTE=KIND,..." and lets applyKind set one field of a single
 * BackendFault per kind, so kinds combine. faultyResponse then takes the route's normal status and
 * body and rewrites them: a record member swapped for one of the wrong type, "data" nulled, the
 * body sent as JSON or text, and the delivery cut or dropped.
 */
#include "backend_faults.h"

#include "backend_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace trelmane::tools {
namespace {

// Each route's record and the member the fault breaks, with a value of the wrong type that the
// application's strict record readers reject.
const QMap<QString, std::pair<QString, QJsonValue>> &brokenMembers()
{
  // Keys are route patterns as match() returns them, so a route missing here, or the empty pattern
  // of an unknown path, leaves the body as it was.
  static const QMap<QString, std::pair<QString, QJsonValue>> members = {
      {QStringLiteral("GET /claws"), {QStringLiteral("cpu"), 2.5}},
      {QStringLiteral("POST /claws"), {QStringLiteral("tokenSource"), 1}},
      {QStringLiteral("POST /claws/{id}/provision-progress"), {QStringLiteral("percentComplete"), 12.5}},
      {QStringLiteral("GET /claws/{id}/mount"), {QStringLiteral("mounted"), QStringLiteral("yes")}},
      {QStringLiteral("POST /claws/{id}/mount"), {QStringLiteral("mounted"), QStringLiteral("yes")}},
      {QStringLiteral("GET /provider-configs"), {QStringLiteral("tokens"), QJsonArray{QStringLiteral("t")}}},
      {QStringLiteral("PUT /cloud-storage"), {QStringLiteral("config"), QStringLiteral("bucket=b")}},
      {QStringLiteral("POST /cloud-storage/sync"), {QStringLiteral("backupId"), 12}},
      {QStringLiteral("GET /cloud-storage/sync/status"), {QStringLiteral("status"), 3}},
  };
  return members;
}

// The record under "data" (an object, or a list's element) with its member broken.
QJsonValue withMalformedRecord(const QString &route, const QJsonValue &body, int element)
{
  const auto broken = brokenMembers().constFind(route);
  if (broken == brokenMembers().cend() || !body.isObject())
    return body;
  const auto &[member, wrong] = *broken;
  QJsonObject object = body.toObject();
  QJsonValue data = object.value(QLatin1String("data"));
  if (data.isObject()) {
    QJsonObject record = data.toObject();
    record.insert(member, wrong);
    data = record;
  } else if (data.isArray() && element < data.toArray().size()) {
    QJsonArray list = data.toArray();
    QJsonObject record = list.at(element).toObject();
    record.insert(member, wrong);
    list.replace(element, record);
    data = list;
  }
  // When the body had no "data", value() gave Undefined, and inserting Undefined leaves the key
  // absent, so no member is added.
  object.insert(QStringLiteral("data"), data);
  return object;
}

bool applyKind(const QString &kind, BackendFault &fault)
{
  bool number = false;
  if (kind.startsWith(QLatin1String("delay:"))) {
    // 6 is the length of "delay:", so "delay:250" waits 250 ms; a negative or non-numeric rest
    // fails the kind.
    fault.delayMs = kind.mid(6).toInt(&number);
    return number && fault.delayMs >= 0;
  }
  // Any whole number is taken as a status and stored before the range check, but outside 100..599
  // the kind fails and parseFault returns nothing. With several statuses the last wins: "500,404"
  // answers 404.
  if (const int status = kind.toInt(&number); number) {
    fault.status = status;
    return status >= 100 && status <= 599;
  }
  if (kind == QLatin1String("text"))
    fault.textContentType = true;
  else if (kind == QLatin1String("not-json"))
    fault.malformedBody = true;
  else if (kind == QLatin1String("null-data"))
    fault.nullData = true;
  else if (kind == QLatin1String("cut-body"))
    fault.cutBody = true;
  else if (kind == QLatin1String("drop"))
    fault.dropConnection = true;
  else if (kind == QLatin1String("malformed-record"))
    fault.malformedRecord = true;
  else if (kind.startsWith(QLatin1String("malformed-record:"))) {
    // 17 is the length of "malformed-record:"; the bare "malformed-record" above keeps element 0.
    fault.malformedRecord = true;
    fault.malformedElement = kind.mid(17).toInt(&number);
    return number && fault.malformedElement >= 0;
  } else
    return false;
  return true;
}

} // namespace

HttpResponse faultyResponse(const QString &route, int status, const QJsonValue &body, const BackendFault &fault)
{
  // Returns at once with a truncated JSON text, so text, null-data, malformed-record, cut-body and
  // drop have no effect alongside not-json.
  if (fault.malformedBody)
    return HttpResponse::json(status, "{\"success\": true, \"data\": [");
  QJsonValue sent = body;
  if (fault.malformedRecord)
    sent = withMalformedRecord(route, sent, fault.malformedElement);
  // Runs after the record is broken, so with both kinds "data" ends up null.
  if (fault.nullData && sent.isObject()) {
    QJsonObject object = sent.toObject();
    object.insert(QStringLiteral("data"), QJsonValue::Null);
    sent = object;
  }
  // A body that is neither array nor object (null, say) goes out as "{}", since toObject() of a
  // non-object is empty.
  const QByteArray text = sent.isArray() ? QJsonDocument(sent.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(sent.toObject()).toJson(QJsonDocument::Compact);
  HttpResponse response = fault.textContentType ? HttpResponse::text(status, text) : HttpResponse::json(status, text);
  // drop wins over cut-body when both are set.
  if (fault.dropConnection)
    response.delivery = HttpResponse::Delivery::none;
  else if (fault.cutBody)
    response.delivery = HttpResponse::Delivery::cutBody;
  return response;
}

std::optional<std::pair<QString, BackendFault>> parseFault(const QString &text, QString *why)
{
  // The last '=' splits the route from the kinds; with none, the route check below fails.
  const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
  const QString route = text.left(equals).trimmed();
  if (equals < 0 || (route != kEveryRoute && !clawRoutes().contains(route) && !configurationRoutes().contains(route))) {
    *why = QStringLiteral("no such route in \"%1\" (routes look like \"GET /claws\" or \"*\")").arg(text);
    return std::nullopt;
  }
  BackendFault fault;
  // Empty parts are skipped and each kind is trimmed: "GET /claws = 500, delay:200" sets status
  // 500 and delayMs 200.
  const QStringList kinds = text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (kinds.isEmpty()) {
    *why = QStringLiteral("no fault named in \"%1\"").arg(text);
    return std::nullopt;
  }
  for (const QString &kind : kinds) {
    if (!applyKind(kind.trimmed(), fault)) {
      *why =
          QStringLiteral(
              "unknown fault \"%1\" (a status, delay:MS, text, not-json, null-data, malformed-record[:N], cut-body or drop)")
              .arg(kind.trimmed());
      return std::nullopt;
    }
  }
  return std::pair(route, fault);
}

} // namespace trelmane::tools
