/*
 * Talks to the backend over HTTP. Every call goes through send, which refreshes the bearer token
 * and checks that the caller still wants the request. It then builds the address and awaits the
 * reply under a connect timer and the transport's receive time-out. Transport errors, statuses
 * outside 2xx and undecodable JSON all become ApiError. Wrappers either log that error and return
 * false, an empty optional or an empty list, or let it propagate; the destructor aborts
 * outstanding replies.
 */
#include "services/api_client.h"

#include "core/app_settings.h"
#include "core/ordered_json.h"
#include "core/secret_redaction.h"

#include <trelmane/platform/network_access.h>

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include "services/logging.h"
#include <QNetworkReply>
#include <QScopedPointer>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <cstring>

namespace trelmane::services {
namespace {

void printApi(const QString &line)
{
  qCInfo(lcApi).noquote() << line;
}

QString line(const char *prefix, const ApiError &error)
{
  return QString::fromUtf8(prefix) + error.message();
}

// One path segment: an identifier never adds segments or a query of its own.
QString segment(const QString &identifier)
{
  // No character is excluded, so "/", "?" and "#" are encoded too; for example "a/b?c" becomes
  // "a%2Fb%3Fc".
  return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

QString clawPath(const QString &clawId, const char *rest = "")
{
  // rest is appended unencoded, so only literal path tails are passed here.
  return QStringLiteral("/claws/") + segment(clawId) + QString::fromLatin1(rest);
}

core::OrderedJson stringMap(const QMap<QString, QString> &map)
{
  core::OrderedJson object = core::OrderedJson::object();
  // QMap iterates in key order, so the JSON members come out sorted by key.
  for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
    object.add(entry.key(), entry.value());
  return object;
}

QByteArray deployBody(const ApiClient::DeployRequest &request)
{
  std::vector<core::OrderedJson> appTypes(request.appTypes.cbegin(), request.appTypes.cend());
  core::OrderedJson body = core::OrderedJson::object({{QStringLiteral("name"), request.name},
                                                      {QStringLiteral("provider"), request.provider},
                                                      {QStringLiteral("planId"), request.planId},
                                                      {QStringLiteral("location"), request.location},
                                                      {QStringLiteral("priceMonthly"), request.priceMonthly},
                                                      {QStringLiteral("appTypes"), core::OrderedJson::array(appTypes)},
                                                      {QStringLiteral("deploymentMethod"), request.deploymentMethod}});
  // The provider token is sent only when present and non-empty, while a storage config id is sent
  // whenever present, even if empty.
  if (request.providerToken && !request.providerToken->isEmpty())
    body.add(QStringLiteral("providerToken"), stringMap(*request.providerToken));
  if (request.storageConfigId)
    body.add(QStringLiteral("storageConfigId"), *request.storageConfigId);
  return body.serialize();
}

QByteArray agentConfigBody(const std::optional<QMap<QString, QString>> &envVars, const std::optional<QString> &model)
{
  // agentId is always "main". A model is added whenever given, and env vars only when the map has
  // entries.
  core::OrderedJson body = core::OrderedJson::object({{QStringLiteral("agentId"), "main"}});
  if (model)
    body.add(QStringLiteral("model"), *model);
  if (envVars && !envVars->isEmpty())
    body.add(QStringLiteral("envVars"), stringMap(*envVars));
  return body.serialize();
}

QByteArray cloudStorageBody(const ApiClient::CloudStorageConfig &storage)
{
  // Every field is always sent, including the id.
  return core::OrderedJson::object({{QStringLiteral("name"), storage.name},
                                    {QStringLiteral("type"), storage.type},
                                    {QStringLiteral("config"), stringMap(storage.config)},
                                    {QStringLiteral("isEnabled"), storage.isEnabled},
                                    {QStringLiteral("autoSync"), storage.autoSync},
                                    {QStringLiteral("id"), storage.id}})
      .serialize();
}

QByteArray bodyOf(std::vector<core::OrderedJson::Member> members)
{
  return core::OrderedJson::object(std::move(members)).serialize();
}

// A request body read through once, front to back: the transport cannot rewind it.
class OneShotBody : public QIODevice
{
public:
  explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }
  // The unread part of m_data is added to whatever QIODevice itself still buffers.
  qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }

protected:
  qint64 readData(char *out, qint64 most) override
  {
    // Returning -1 once everything has been handed out tells the reader the body has ended.
    if (m_read >= m_data.size())
      return -1;
    // For example, a 10-byte body read with most = 4 yields 4, 4 and 2 bytes, then -1.
    const qint64 count = std::min<qint64>(most, m_data.size() - m_read);
    std::memcpy(out, m_data.constData() + m_read, size_t(count));
    m_read += count;
    return count;
  }
  // The device is read-only, so every write fails.
  qint64 writeData(const char *, qint64) override { return -1; }

private:
  const QByteArray m_data;
  qint64 m_read = 0;
};

ApiError wrongShape(const QString &why, const QJsonValue &body)
{
  // Status 200 is recorded because a shape check runs only on a reply that send accepted.
  return ApiError(QStringLiteral("unexpected reply: ") + why, 200, body);
}

// An object reply's "data" object, or the object itself; nothing for an empty reply.
std::optional<QJsonObject> unwrap(const QJsonValue &body)
{
  // send turns an empty reply into Null, so a body-less success gives no object rather than an
  // error.
  if (body.isNull())
    return std::nullopt;
  if (!body.isObject())
    throw wrongShape(QStringLiteral("the body is not a JSON object"), body);
  const QJsonValue data = body.toObject().value(QLatin1String("data"));
  // Falls back to the whole object when "data" is missing or not an object: {"data":{"id":1}}
  // gives {"id":1}, while {"data":null} gives the whole object.
  return data.isObject() ? data.toObject() : body.toObject();
}

// A request whose reply body nobody reads; its failure still reaches the caller.
template <class Reply>
QCoro::Task<> withoutReply(QCoro::Task<Reply> request)
{
  // The reply is discarded, but awaiting it still rethrows any ApiError to the caller.
  co_await std::move(request);
}

QList<QJsonObject> objectList(const QJsonArray &array, const QJsonValue &body)
{
  QList<QJsonObject> objects;
  for (const QJsonValue &element : array) {
    // A single non-object element fails the whole list; nothing is skipped.
    if (!element.isObject())
      throw wrongShape(QStringLiteral("a list holds an element that is not an object"), body);
    objects.append(element.toObject());
  }
  return objects;
}

QJsonObject objectBody(const QJsonValue &body)
{
  if (!body.isObject())
    throw wrongShape(QStringLiteral("the body is not a JSON object"), body);
  return body.toObject();
}

// What a debug line may show of a reply: the JSON with its secrets left out, cut at a bounded
// length; of a text reply only its length, since nothing can be left out of it.
QString dump(const QJsonValue &body)
{
  if (body.isString())
    return QStringLiteral("(text, %1 characters)").arg(body.toString().size());
  return core::redactedJson(body, core::kDumpLimit);
}

} // namespace

ApiError::ApiError(QString message, int status, QJsonValue body)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_status(status),
      m_body(std::move(body))
{
}

// Records whether the request had left before the time-out, so callers can tell a silent server
// from a failed connection.
ApiError ApiError::timedOut(QString message, bool requestSent)
{
  ApiError error(std::move(message));
  error.m_timedOut = true;
  error.m_sent = requestSent;
  return error;
}

ApiError ApiError::unanswered(QString message)
{
  ApiError error(std::move(message));
  // Marks a request that was sent but got no HTTP status back.
  error.m_sent = true;
  return error;
}

ApiError ApiError::notSignedIn(NotSignedIn why, QString message)
{
  ApiError error(std::move(message));
  error.m_notSignedIn = std::move(why);
  return error;
}

ApiClient::ApiClient(QObject *parent)
    : QObject(parent),
      // Never follows a redirect to a less safe address (https to http) with the bearer token on
      // it. Qt's transfer time-out counts from the last data received: the receive time-out.
      _transport(platform::newNetworkAccess(
          {platform::NetworkAccess::Redirects::FollowSafe, core::appSettings().backendReceiveTimeout}, this)),
      m_baseUrl(core::appSettings().backendBaseUrl), m_connectTimeout(core::appSettings().backendConnectTimeout),
      m_receiveTimeout(core::appSettings().backendReceiveTimeout)
{
}

ApiClient::~ApiClient()
{
  // Aborted while this object is whole: the transport would otherwise delete them unfinished,
  // and the coroutines awaiting them would never resume.
  m_closing = true;
  // Replies are children of the transport, so this finds every one still open; aborting finishes
  // them, and m_closing makes their coroutines throw.
  for (QNetworkReply *reply : _transport->findChildren<QNetworkReply *>())
    reply->abort();
}

QCoro::Task<ApiClient::Reply> ApiClient::send(QByteArray verb, QString path, std::optional<QByteArray> body,
                                              Sending sending)
{
  const QString &query = sending.query;
  QPointer<ApiClient> self(this);
  // Without a token source, the stored authToken is used as it stands.
  if (m_tokenSource) {
    std::optional<QString> token;
    try {
      token = co_await m_tokenSource();
    } catch (const ApiError &error) {
      const QString message =
          QString::fromLatin1(verb) + QLatin1Char(' ') + path + QString::fromLatin1(": not sent: ") + error.message();
      printApi(QString::fromLatin1("API Error: ") + message);
      // The not-signed-in reason is carried over, so callers can tell a sign-in problem from other
      // failures.
      if (!error.notSignedIn())
        throw ApiError(message);
      throw ApiError::notSignedIn(*error.notSignedIn(), message);
    }
    // The client may have been destroyed while the token was awaited.
    if (!self)
      throw ApiError(QString::fromLatin1("the client went away"));
    // An empty token clears the stored one; no token keeps the previous one.
    if (token && token->isEmpty())
      authToken.reset();
    else if (token)
      authToken = std::move(token);
  }
  // stillWanted is asked after the token wait, the last moment before the request leaves.
  if (sending.stillWanted && !sending.stillWanted())
    throw ApiError(QString::fromLatin1(verb) + QLatin1Char(' ') + path + QString::fromLatin1(": not sent"));

  // Stripping the trailing slash keeps a base address ending in "/" from doubling the slash before
  // the path.
  QByteArray address = m_baseUrl.toEncoded(QUrl::StripTrailingSlash) + path.toLatin1();
  if (!query.isEmpty())
    address += '?' + query.toLatin1();
  // In strict mode an invalid encoding yields an invalid URL rather than a silently repaired one.
  QNetworkRequest request(QUrl::fromEncoded(address, QUrl::StrictMode));
  request.setRawHeader("Content-Type", "application/json");
  request.setRawHeader("Accept", "application/json");
  // The token present when the request leaves; one written later affects later requests only.
  if (authToken)
    request.setRawHeader("Authorization", "Bearer " + authToken->toUtf8());

  // A body the transport cannot rewind is one it cannot send again: it fails the request
  // instead. It goes with the reply.
  OneShotBody *oneShot = nullptr;
  // Only a one-shot request with a body takes this path. Other bodies go as a byte array the
  // transport may send again.
  if (sending.once && body) {
    oneShot = new OneShotBody(*body);
    // A sequential device has no size the transport can ask for, so the length is set up front and
    // upload buffering is switched off.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  }
  // Deleted later: the coroutine resumes inside the reply's own finished signal.
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
      oneShot ? _transport->sendCustomRequest(request, verb, oneShot)
      : body  ? _transport->sendCustomRequest(request, verb, *body)
              : _transport->sendCustomRequest(request, verb));
  // The reply owns the body device, so both are deleted together.
  if (oneShot)
    oneShot->setParent(reply.get());
  // The timer and the flags live in the coroutine frame, which stays alive until the reply
  // finishes, so the lambdas' references stay valid.
  QTimer connectTimer;
  connectTimer.setSingleShot(true);
  bool connectTimedOut = false;
  bool sent = false;
  QNetworkReply *pending = reply.get();
  // The timer runs from sending until requestSent; if it fires first, the flag is set and the
  // reply aborted.
  connect(&connectTimer, &QTimer::timeout, pending, [pending, &connectTimedOut] {
    connectTimedOut = true;
    pending->abort();
  });
  connect(pending, &QNetworkReply::requestSent, &connectTimer, [&connectTimer, &sent] {
    connectTimer.stop();
    sent = true;
  });
  connectTimer.start(m_connectTimeout);
  co_await pending;
  // Replies aborted by the destructor resume here and are turned into an error instead of being
  // read.
  if (!self || m_closing)
    throw ApiError(QString::fromLatin1("the client went away"));

  const QString request_ = QString::fromLatin1(verb) + QLatin1Char(' ') + path;
  const QVariant statusAttribute = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // No HTTP status means no response arrived at all.
  if (!statusAttribute.isValid()) {
    QString message;
    // The transfer time-out aborts the reply: cancelled is what a time-out looks like here.
    const bool timedOut = connectTimedOut || pending->error() == QNetworkReply::OperationCanceledError;
    if (connectTimedOut)
      message =
          QString::fromLatin1("%1: no connection within %2 s").arg(request_).arg(m_connectTimeout.count() / 1000.0);
    else if (timedOut)
      message = QString::fromLatin1("%1: no reply within %2 s").arg(request_).arg(m_receiveTimeout.count() / 1000.0);
    else if (sent && (pending->error() == QNetworkReply::RemoteHostClosedError ||
                      pending->error() == QNetworkReply::ContentReSendError))
      // A one-shot body the transport would have sent again on a new connection fails so.
      message = request_ + QString::fromLatin1(": the connection closed before an answer came");
    else
      message = request_ + QString::fromLatin1(": ") + pending->errorString();
    printApi(QString::fromLatin1("API Error: ") + message);
    // A time-out, a sent but unanswered request, and any other transport error each get a distinct
    // error kind.
    if (timedOut)
      throw ApiError::timedOut(message, sent);
    throw sent ? ApiError::unanswered(message) : ApiError(message);
  }

  Reply result;
  result.status = statusAttribute.toInt();
  const QByteArray raw = pending->readAll();
  // Any Content-Type containing "json" counts, for example "application/json; charset=utf-8".
  const bool isJson = pending->header(QNetworkRequest::ContentTypeHeader).toString().contains(QLatin1String("json"));
  bool undecodable = false;
  if (raw.isEmpty()) {
    // An empty body is Null whatever the status.
    result.body = QJsonValue(QJsonValue::Null);
  } else if (isJson) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(raw, &parseError);
    if (parseError.error != QJsonParseError::NoError)
      undecodable = true;
    else
      result.body = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
  } else {
    // A non-JSON body is kept as text.
    result.body = QString::fromUtf8(raw);
  }

  QString failure;
  // A status outside 2xx is reported before undecodable JSON. When the JSON cannot be decoded, the
  // error carries the raw text instead of a body.
  if (result.status < 200 || result.status >= 300)
    failure = QString::fromLatin1("%1: HTTP %2").arg(request_).arg(result.status);
  else if (undecodable)
    failure = request_ + QString::fromLatin1(": the reply is not valid JSON");
  if (!failure.isEmpty()) {
    printApi(QString::fromLatin1("API Error: ") + failure);
    throw ApiError(failure, result.status, undecodable ? QJsonValue(QString::fromUtf8(raw)) : result.body);
  }
  co_return result;
}

QCoro::Task<bool> ApiClient::succeeds(QByteArray verb, QString path, const char *failureLine,
                                      std::optional<QByteArray> body)
{
  try {
    // Any ApiError, including one thrown after the reply, is logged and becomes false.
    co_await send(verb, path, body);
    co_return true;
  } catch (const ApiError &error) {
    printApi(line(failureLine, error));
  }
  co_return false;
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::unwrapped(QByteArray verb, QString path, const char *failureLine,
                                                             std::optional<QByteArray> body)
{
  try {
    const Reply reply = co_await send(verb, path, body);
    // unwrap's shape errors are ApiErrors too, so they are logged here and give an empty optional.
    co_return unwrap(reply.body);
  } catch (const ApiError &error) {
    printApi(line(failureLine, error));
  }
  co_return std::nullopt;
}

QCoro::Task<QList<QJsonObject>> ApiClient::getClaws()
{
  try {
    // Any failure yields an empty list here; fetchClaws is the variant that lets the error
    // through.
    QList<QJsonObject> claws = co_await fetchClaws();
    co_return claws;
  } catch (const ApiError &error) {
    printApi(line("Error fetching claws: ", error));
  }
  co_return QList<QJsonObject>();
}

QCoro::Task<QList<QJsonObject>> ApiClient::fetchClaws()
{
  const Reply reply = co_await send("GET", QString::fromLatin1("/claws"));
  if (lcApi().isInfoEnabled())
    printApi(QString::fromLatin1("DEBUG getClaws response: ") + dump(reply.body));
  const QJsonObject body = objectBody(reply.body);
  const QJsonValue data = body.value(QLatin1String("data"));
  // A "data" array takes precedence over a "claws" array.
  if (data.isArray())
    co_return objectList(data.toArray(), reply.body);
  const QJsonValue claws = body.value(QLatin1String("claws"));
  if (claws.isArray())
    co_return objectList(claws.toArray(), reply.body);
  // A reply without a list (a "data" of null, say) says nothing about the fleet: taken for an
  // empty one, it would tell the user their claws are gone.
  throw wrongShape(QString::fromLatin1("the reply holds no list of claws"), reply.body);
}

QCoro::Task<bool> ApiClient::startClaw(QString clawId)
{
  // The task comes straight from succeeds; the path is built before it is returned.
  return succeeds("POST", clawPath(clawId, "/start"), "Error starting claw: ");
}

QCoro::Task<bool> ApiClient::stopClaw(QString clawId)
{
  return succeeds("POST", clawPath(clawId, "/stop"), "Error stopping claw: ");
}

QCoro::Task<bool> ApiClient::deleteClaw(QString clawId)
{
  try {
    co_await send("DELETE", clawPath(clawId));
    co_return true;
  } catch (const ApiError &error) {
    printApi(line("Error deleting claw: ", error));
  }
  // A claw the backend could not delete the ordinary way is deleted by force.
  co_return co_await forceDeleteClaw(clawId);
}

QCoro::Task<bool> ApiClient::forceDeleteClaw(QString clawId)
{
  return succeeds("DELETE", clawPath(clawId, "/force"), "Error force deleting claw: ");
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::deployTestClaw(DeployRequest request,
                                                                  std::function<bool()> stillWanted)
{
  const QByteArray body = deployBody(request);
  printApi(QString::fromUtf8("🚀 deployTestClaw: POST ") + m_baseUrl.toString(QUrl::StripTrailingSlash) +
           QString::fromLatin1("/claws"));
  // The body is parsed back only so the log line can go through dump.
  printApi(QString::fromUtf8("🚀 Request data: ") + dump(QJsonDocument::fromJson(body).object()));
  try {
    // A deployment orders a server: it is sent once, and a connection that drops before the
    // answer is no reason to order a second.
    const QString path = QString::fromLatin1("/claws");
    Sending sending;
    sending.stillWanted = std::move(stillWanted);
    sending.once = true;
    const Reply reply = co_await send("POST", path, body, std::move(sending));
    printApi(QString::fromUtf8("🚀 Response: ") + dump(reply.body));
    // An empty reply is not an error here; it gives no object.
    if (reply.body.isNull())
      co_return std::nullopt;
    if (!reply.body.isObject())
      throw wrongShape(QString::fromLatin1("the body is not a JSON object"), reply.body);
    co_return reply.body.toObject();
  } catch (const ApiError &error) {
    printApi(line("Error deploying test claw: ", error));
    // The error is rethrown after logging, so callers see every failed deployment.
    throw;
  }
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::getProvisionProgress(QString clawId)
{
  try {
    std::optional<QJsonObject> progress = co_await fetchProvisionProgress(clawId);
    co_return progress;
  } catch (const ApiError &error) {
    printApi(line("Error fetching provision progress: ", error));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::fetchProvisionProgress(QString clawId)
{
  const Reply reply = co_await send("POST", clawPath(clawId, "/provision-progress"));
  if (reply.body.isNull())
    co_return std::nullopt;
  const QJsonObject body = objectBody(reply.body);
  const QJsonValue data = body.value(QLatin1String("data"));
  // A missing or null "data" gives the outer object; any other non-object "data" throws a shape
  // error.
  if (data.isUndefined() || data.isNull())
    co_return body;
  co_return objectBody(data);
}

QCoro::Task<bool> ApiClient::appendProvisionLogs(QString clawId, QList<models::LogEntry> logEntries)
{
  std::vector<core::OrderedJson> entries;
  entries.reserve(size_t(logEntries.size()));
  for (const models::LogEntry &entry : std::as_const(logEntries))
    entries.push_back(entry.toJson());
  // Entries are sent in the order given.
  return succeeds("POST", clawPath(clawId, "/provision-logs"), "Error appending provision logs: ",
                  bodyOf({{QStringLiteral("logEntries"), core::OrderedJson::array(std::move(entries))}}));
}

QCoro::Task<bool> ApiClient::updateClawAgentConfig(QString clawId, std::optional<QMap<QString, QString>> envVars,
                                                   std::optional<QString> model)
{
  return succeeds("PUT", clawPath(clawId, "/agent-config"),
                  "Error updating claw agent config: ", agentConfigBody(envVars, model));
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::getClawMountStatus(QString clawId)
{
  return unwrapped("GET", clawPath(clawId, "/mount"), "Error getting claw mount status: ");
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::mountClawStorage(QString clawId, QString storageConfigId)
{
  return unwrapped("POST", clawPath(clawId, "/mount"),
                   "Error mounting claw storage: ", bodyOf({{"storageConfigId", storageConfigId}}));
}

QCoro::Task<bool> ApiClient::unmountClawStorage(QString clawId)
{
  return succeeds("DELETE", clawPath(clawId, "/mount"), "Error unmounting claw storage: ");
}

QCoro::Task<std::optional<QList<QJsonObject>>> ApiClient::getProviderConfigs()
{
  try {
    std::optional<QList<QJsonObject>> configs = co_await fetchProviderConfigs();
    co_return configs;
  } catch (const ApiError &error) {
    printApi(line("Error fetching provider configs: ", error));
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QList<QJsonObject>>> ApiClient::fetchProviderConfigs()
{
  const Reply reply = co_await send("GET", QString::fromLatin1("/provider-configs"));
  const QJsonValue data = objectBody(reply.body).value(QLatin1String("data"));
  // A reply without a "data" array gives no list, but a body that is not an object throws.
  if (!data.isArray())
    co_return std::nullopt;
  co_return objectList(data.toArray(), reply.body);
}

QCoro::Task<bool> ApiClient::upsertProviderConfig(QString provider, QMap<QString, QString> tokens)
{
  return succeeds("PUT", QStringLiteral("/provider-configs"),
                  "Error saving provider config: ", bodyOf({{"provider", provider}, {"tokens", stringMap(tokens)}}));
}

QCoro::Task<> ApiClient::putProviderConfig(QString provider, QMap<QString, QString> tokens)
{
  // Same request as upsertProviderConfig, but a failure propagates instead of becoming false.
  return withoutReply(send("PUT", QStringLiteral("/provider-configs"),
                           bodyOf({{"provider", provider}, {"tokens", stringMap(tokens)}})));
}

QCoro::Task<bool> ApiClient::deleteProviderConfig(QString provider)
{
  return succeeds("DELETE", QStringLiteral("/provider-configs/") + segment(provider),
                  "Error deleting provider config: ");
}

QCoro::Task<> ApiClient::removeProviderConfig(QString provider)
{
  // Same request as deleteProviderConfig, but a failure propagates.
  return withoutReply(send("DELETE", QStringLiteral("/provider-configs/") + segment(provider)));
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::upsertCloudStorageConfig(CloudStorageConfig storage)
{
  return unwrapped("PUT", QStringLiteral("/cloud-storage"),
                   "Error saving cloud storage config: ", cloudStorageBody(storage));
}

QCoro::Task<> ApiClient::putCloudStorageConfig(CloudStorageConfig storage)
{
  try {
    const std::optional<QByteArray> body = cloudStorageBody(storage);
    // Unlike upsertCloudStorageConfig, the error is logged and then rethrown, and the reply is
    // discarded.
    co_await send("PUT", QString::fromLatin1("/cloud-storage"), body);
  } catch (const ApiError &error) {
    printApi(line("Error saving cloud storage config: ", error));
    throw;
  }
}

QCoro::Task<bool> ApiClient::deleteCloudStorageConfig(QString storageConfigId)
{
  return succeeds("DELETE", QStringLiteral("/cloud-storage/") + segment(storageConfigId),
                  "Error deleting cloud storage config: ");
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::triggerCloudSync(QString clawId, QString storageConfigId)
{
  return unwrapped(
      "POST", QStringLiteral("/cloud-storage/sync"), "Error triggering cloud sync: ",
      bodyOf({{"clawId", clawId}, {"storageConfigId", storageConfigId}, {"mode", QStringLiteral("incremental")}}));
}

QCoro::Task<QList<QJsonObject>> ApiClient::getCloudSyncStatus(std::optional<QString> backupId)
{
  try {
    QString query;
    if (backupId)
      query = QString::fromLatin1("backupId=") + QString::fromLatin1(QUrl::toPercentEncoding(*backupId));
    Sending sending;
    sending.query = query;
    const Reply reply =
        co_await send("GET", QString::fromLatin1("/cloud-storage/sync/status"), std::nullopt, std::move(sending));
    const QJsonValue data = objectBody(reply.body).value(QLatin1String("data"));
    // An array gives the list and a single object a one-element list; anything else, like any
    // failure, gives an empty list.
    if (data.isArray())
      co_return objectList(data.toArray(), reply.body);
    if (data.isObject()) {
      QList<QJsonObject> one;
      one.append(data.toObject());
      co_return one;
    }
  } catch (const ApiError &error) {
    printApi(line("Error fetching cloud sync status: ", error));
  }
  co_return QList<QJsonObject>();
}

} // namespace trelmane::services
