// The fleet's routes: list, create, start, stop, delete and provisioning.
#include "backend_state.h"
#include "provisioning.h"

namespace trelmane::tools {

// Each pattern here has a matching branch in answerClawRoute. `{id}` marks the single path
// parameter, which arrives as element 0 of `call.parameters`.
const QStringList &clawRoutes()
{
  // The list is built once, on the first call, so the returned reference stays valid for the rest
  // of the program.
  static const QStringList routes = {
      QStringLiteral("GET /claws"),
      QStringLiteral("POST /claws"),
      QStringLiteral("POST /claws/{id}/start"),
      QStringLiteral("POST /claws/{id}/stop"),
      QStringLiteral("DELETE /claws/{id}"),
      QStringLiteral("DELETE /claws/{id}/force"),
      QStringLiteral("POST /claws/{id}/provision-progress"),
      QStringLiteral("POST /claws/{id}/provision-logs"),
  };
  return routes;
}

// Compares `call.route` with each pattern in turn. It returns std::nullopt for any route it does
// not own, so the caller can offer the call to another route table.
std::optional<Answer> answerClawRoute(UserState &state, const RouteCall &call)
{
  const QString &route = call.route;
  const QJsonObject &body = call.body;
  // value(0) gives an empty string when there are no parameters, as for GET /claws and POST
  // /claws.
  const QString id = call.parameters.value(0);
  // This lookup runs for every route, but only the branches with `{id}` use its result.
  const qsizetype claw = state.clawIndex(id);

  if (route == QLatin1String("GET /claws")) {
    QJsonArray list;
    // In the demo, time moves provisioning on whether or not anyone asks for its progress.
    for (qsizetype i = 0; i < state.claws.size(); ++i) {
      const QString eachId = state.claws[i].value(QLatin1String("id")).toString();
      // Passing false means a run in step-per-poll mode stays where it is. A timed run still
      // catches up with the clock, and it may finish here and rewrite the claw's record.
      advanceProvisioning(state, eachId, false);
      // The record is copied after advancing, so the listing shows any status that finish() has
      // just written.
      QJsonObject listed = state.claws[i];
      // The log merges uploaded lines with the run's own lines; the field is left out when both
      // are empty.
      if (const QJsonArray log = provisionLog(state, eachId); !log.isEmpty())
        listed.insert(QStringLiteral("provisionLogs"), log);
      list.append(listed);
    }
    return Answer{200, envelope(list)};
  }
  if (route == QLatin1String("POST /claws")) {
    const QString name = body.value(QLatin1String("name")).toString();
    const QString provider = body.value(QLatin1String("provider")).toString();
    if (name.isEmpty() || provider.isEmpty())
      return Answer{400, failure(QStringLiteral("name and provider are required"))};
    const QJsonObject token = body.value(QLatin1String("providerToken")).toObject();
    // The token is demanded only when the server requires one. A configuration stored earlier
    // through PUT /provider-configs for the same provider also satisfies the check.
    if (call.providerTokenRequired && token.isEmpty() && !state.providerConfigs.contains(provider))
      return Answer{400, failure(QStringLiteral("No API token configured for %1").arg(provider))};
    // Every new claw starts in "configuring"; the remaining fields are copied from the body as
    // sent.
    QJsonObject created{{QStringLiteral("id"), newId()},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("provider"), provider},
                        {QStringLiteral("status"), QStringLiteral("configuring")},
                        {QStringLiteral("planId"), body.value(QLatin1String("planId"))},
                        {QStringLiteral("location"), body.value(QLatin1String("location"))},
                        {QStringLiteral("priceMonthly"), body.value(QLatin1String("priceMonthly"))},
                        {QStringLiteral("appTypes"), body.value(QLatin1String("appTypes"))},
                        {QStringLiteral("deploymentMethod"), body.value(QLatin1String("deploymentMethod"))},
                        {QStringLiteral("createdAt"), nowText()}};
    if (body.contains(QLatin1String("storageConfigId")))
      created.insert(QStringLiteral("storageConfigId"), body.value(QLatin1String("storageConfigId")));
    state.claws.append(created);
    // Provisioning starts as soon as the claw is created and runs with the settings in force at
    // that moment.
    startProvisioning(state, created.value(QLatin1String("id")).toString());
    // The answer says "user" only when a token object was sent. Otherwise it says "cloud", even
    // when no token is stored for the provider.
    return Answer{201, envelope(QJsonObject{{QStringLiteral("id"), created.value(QLatin1String("id"))},
                                            {QStringLiteral("tokenSource"),
                                             token.isEmpty() ? QStringLiteral("cloud") : QStringLiteral("user")}})};
  }
  if (route == QLatin1String("POST /claws/{id}/start") || route == QLatin1String("POST /claws/{id}/stop")) {
    // The route's suffix picks the status, which is written directly whatever the claw's current
    // status is.
    const bool start = route.endsWith(QLatin1String("start"));
    state.claws[claw].insert(QStringLiteral("status"), start ? QStringLiteral("running") : QStringLiteral("stopped"));
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("DELETE /claws/{id}") || route == QLatin1String("DELETE /claws/{id}/force")) {
    // Both delete variants behave the same here: the claw goes, and so does every per-claw entry
    // keyed by its id.
    state.claws.removeAt(claw);
    state.mounts.remove(id);
    state.provisionLogs.remove(id);
    state.agentConfigs.remove(id);
    state.provisioning.remove(id);
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("POST /claws/{id}/provision-progress")) {
    const bool configuring =
        state.claws[claw].value(QLatin1String("status")).toString() == QLatin1String("configuring");
    // A claw that is still configuring but has no run gets one started on its first progress poll,
    // so polling alone can carry it to the end.
    if (configuring && !state.provisioning.contains(id))
      startProvisioning(state, id);
    // In step-per-poll mode, each progress call moves the run on by one step.
    advanceProvisioning(state, id, true);
    return Answer{200, envelope(provisionReport(state, id))};
  }
  if (route == QLatin1String("POST /claws/{id}/provision-logs")) {
    const QJsonValue entries = body.value(QLatin1String("logEntries"));
    if (!entries.isArray())
      return Answer{400, failure(QStringLiteral("logEntries must be a list"))};
    // The index operator creates an empty log for an id that has none yet. Entries are appended as
    // they arrive, without checking their shape.
    QJsonArray &log = state.provisionLogs[id];
    for (const QJsonValue &entry : entries.toArray())
      log.append(entry);
    return Answer{200, envelope()};
  }
  return std::nullopt;
}

} // namespace trelmane::tools
