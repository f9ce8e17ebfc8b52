/*
 * Signs users in against the account service's REST endpoints and keeps the signed-in user, with
 * its ID and refresh tokens, in memory and in a secure store. initialize validates the options and
 * restores any stored user, and it must finish first: the public calls throw no-app until then. A
 * sign-in posts through identityToolkit, then adopt fetches the profile and replaceSession swaps
 * the session, emits currentUserChanged and persists it. getIdToken refreshes the ID token near
 * its expiry and signs the user out when the service rejects the refresh credential. A generation
 * counter, bumped on each session change, tells an awaited refresh whether the session it began
 * with is still current.
 */
#include "trelmane/platform/firebase_auth_client.h"

#include "http_transport.h"
#include "identity_toolkit_errors.h"
#include "logging.h"
#include "trelmane/platform/services.h"
#include "user_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>

namespace trelmane::platform {
namespace {

// A network failure in the service's client terms.
AuthError networkFailure(const QString &detail)
{
  return AuthError(QString::fromLatin1("network-request-failed"), detail);
}

// The client was destroyed while a call of it was under way.
AuthError goneAway()
{
  return AuthError(QStringLiteral("internal-error"), QStringLiteral("the sign-in service went away"));
}

// Throws on the first mismatch, checking key, app id, sender and project in that order; e.g. app
// id 1:1234:web:ab passes with messagingSenderId 1234 and throws invalid-app-id with 999. An empty
// sender id skips that comparison.
void validate(const FirebaseOptions &options)
{
  static const QRegularExpression apiKeyForm(QString::fromLatin1("^[A-Za-z0-9_-]{39}$"));
  static const QRegularExpression appIdForm(QString::fromLatin1("^1:([0-9]+):[a-z]+:[0-9a-f]+$"));
  // 6 to 30 characters: a lower-case letter, 4 to 28 letters, digits or hyphens, then a letter or
  // digit, so there is no trailing hyphen.
  static const QRegularExpression projectForm(QString::fromLatin1("^[a-z][a-z0-9-]{4,28}[a-z0-9]$"));
  if (!apiKeyForm.match(options.apiKey).hasMatch())
    throw AuthError(QString::fromLatin1("invalid-api-key"),
                    QString::fromLatin1("the API key must be 39 letters, digits, '_' or '-'"));
  const QRegularExpressionMatch appId = appIdForm.match(options.appId);
  if (!appId.hasMatch())
    throw AuthError(QString::fromLatin1("invalid-app-id"),
                    QString::fromLatin1("the application identifier is malformed"));
  if (!options.messagingSenderId.isEmpty() && appId.captured(1) != options.messagingSenderId)
    throw AuthError(QString::fromLatin1("invalid-app-id"),
                    QString::fromLatin1("the application identifier names another project number"));
  if (!projectForm.match(options.projectId).hasMatch())
    throw AuthError(QString::fromLatin1("invalid-project-id"),
                    QString::fromLatin1("the project identifier is malformed"));
}

HttpTransport::Headers contentType(const char *type)
{
  return {qMakePair(QByteArray("Content-Type"), QByteArray(type))};
}

// Missing, non-string and empty members all give nullopt, so the user's optional fields never hold
// an empty string.
std::optional<QString> nonEmpty(const QJsonObject &object, const char *member)
{
  const QString value = object.value(QLatin1String(member)).toString();
  if (value.isEmpty())
    return std::nullopt;
  return value;
}

// The members of an accounts:lookup user that make up our user.
SignInUser userFromLookup(const QJsonObject &account)
{
  SignInUser user;
  user.uid = account.value(QLatin1String("localId")).toString();
  user.email = nonEmpty(account, "email");
  user.phoneNumber = nonEmpty(account, "phoneNumber");
  user.displayName = nonEmpty(account, "displayName");
  user.photoUrl = nonEmpty(account, "photoUrl");
  bool ok = false;
  // createdAt arrives as a string of milliseconds; if it does not parse, createdAt stays unset
  // rather than becoming the epoch.
  const qint64 createdMs = account.value(QLatin1String("createdAt")).toString().toLongLong(&ok);
  if (ok)
    user.createdAt = QDateTime::fromMSecsSinceEpoch(createdMs, Qt::UTC);
  for (const QJsonValue &info : account.value(QLatin1String("providerUserInfo")).toArray())
    user.providerIds.append(info.toObject().value(QLatin1String("providerId")).toString());
  // An account with an email but no providerUserInfo counts as not anonymous; only no provider and
  // no email make it anonymous.
  user.isAnonymous = user.providerIds.isEmpty() && !user.email;
  return user;
}

} // namespace

struct FirebaseAuthClient::TokenReply {
  QString uid;
  QString idToken;
  QString refreshToken;
  qint64 expiresInSeconds = 0;
};

FirebaseAuthClient::TokenReply FirebaseAuthClient::tokenReply(const QJsonObject &reply)
{
  TokenReply token;
  token.uid = reply.value(QLatin1String("localId")).toString();
  token.idToken = reply.value(QLatin1String("idToken")).toString();
  token.refreshToken = reply.value(QLatin1String("refreshToken")).toString();
  // expiresIn is a decimal string; a missing or malformed one parses as 0, which puts the token's
  // expiry at the moment it is adopted.
  token.expiresInSeconds = reply.value(QLatin1String("expiresIn")).toString().toLongLong();
  // The session depends on all three, so a reply missing any of them fails the sign-in with
  // internal-error rather than storing half a user.
  if (token.uid.isEmpty() || token.idToken.isEmpty() || token.refreshToken.isEmpty())
    throw AuthError(QStringLiteral("internal-error"), QStringLiteral("the sign-in reply lacks the user or its tokens"));
  return token;
}

FirebaseAuthSettings FirebaseAuthSettings::fromEnvironment()
{
  const QString emulator = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
  return emulator.isEmpty() ? FirebaseAuthSettings{} : forEmulator(emulator);
}

FirebaseAuthSettings FirebaseAuthSettings::forEmulator(const QString &hostAndPort)
{
  FirebaseAuthSettings settings;
  const QString root = QString::fromLatin1("http://%1/").arg(hostAndPort);
  settings.identityToolkitBase = QUrl(root + QString::fromLatin1("identitytoolkit.googleapis.com/v1"));
  settings.secureTokenBase = QUrl(root + QString::fromLatin1("securetoken.googleapis.com/v1"));
  return settings;
}

FirebaseAuthClient::FirebaseAuthClient(FirebaseAuthSettings settings, StoreLookup store, QObject *parent)
    : SignInService(parent), m_settings(std::move(settings)),
      m_store(store ? std::move(store) : StoreLookup([]() -> SecureStore & { return secureStore(); }))
{
}

FirebaseAuthClient::~FirebaseAuthClient() = default;

HttpTransport &FirebaseAuthClient::transport()
{
  // Made on the first request: a start that only restores its user makes no network manager.
  if (!m_transport)
    m_transport = std::make_unique<HttpTransport>(HttpTimeouts{m_settings.connectTimeout, m_settings.requestTimeout});
  return *m_transport;
}

QString FirebaseAuthClient::storeKey(const QString &projectId)
{
  // One key per project, so clients of different projects never read each other's stored user.
  return QString::fromLatin1("firebase_auth.%1.current_user").arg(projectId);
}

QDateTime FirebaseAuthClient::now() const
{
  return m_settings.clock ? m_settings.clock() : QDateTime::currentDateTimeUtc();
}

bool FirebaseAuthClient::isInitialized() const
{
  return m_options.has_value();
}

void FirebaseAuthClient::requireInitialized() const
{
  if (!m_options)
    throw AuthError(QString::fromLatin1("no-app"), QString::fromLatin1("the sign-in service has not been initialised"));
}

QCoro::Task<> FirebaseAuthClient::initialize(FirebaseOptions options)
{
  validate(options);
  // A repeat call with the same key and project does nothing; other options throw duplicate-app.
  // The remaining fields are not compared.
  if (m_options) {
    if (m_options->apiKey != options.apiKey || m_options->projectId != options.projectId)
      throw AuthError(QString::fromLatin1("duplicate-app"),
                      QString::fromLatin1("the sign-in service was initialised with other options"));
    co_return;
  }
  // The client may be destroyed while the read is awaited; the QPointer lets the coroutine return
  // instead of touching freed members.
  QPointer<FirebaseAuthClient> self(this);
  const QString key = storeKey(options.projectId);
  std::optional<QString> stored;
  try {
    stored = co_await m_store().read(key);
  } catch (const SecureStoreError &error) {
    // Locked, the keyring gives the same user back once it is unlocked: a caller may try again.
    throw AuthError(QString::fromLatin1(error.keyringLocked() ? "keychain-locked" : "keychain-error"),
                    QString::fromLatin1("the secure store that keeps the signed-in user cannot be read: %1")
                        .arg(QString::fromUtf8(error.what())));
  }
  if (!self)
    co_return;
  if (stored) {
    // The stored text is Base64 of encodeUserRecord's bytes, as persist writes it; a record
    // decodeUserRecord rejects is logged, removed and not restored.
    std::optional<SessionUser> session = decodeUserRecord(QByteArray::fromBase64(stored->toLatin1()));
    if (session) {
      m_session = std::make_unique<SessionUser>(std::move(*session));
    } else {
      qCWarning(lcSignIn) << "the stored signed-in user could not be read and was dropped";
      try {
        co_await m_store().remove(key);
      } catch (const SecureStoreError &) {
        // It is overwritten at the next sign-in anyway.
      }
      if (!self)
        co_return;
    }
  }
  // The options are set only after the restore, so isInitialized turns true together with the
  // restored user and a single currentUserChanged.
  m_options = std::move(options);
  ++m_generation;
  if (m_session)
    qCInfo(lcSignIn) << "restored the signed-in user";
  // Emitted even when no user was restored, so listeners learn that initialisation is done.
  emit currentUserChanged();
}

std::optional<SignInUser> FirebaseAuthClient::currentUser() const
{
  requireInitialized();
  if (!m_session)
    return std::nullopt;
  // The user is returned by value, so callers never hold anything inside the session.
  return m_session->user;
}

QCoro::Task<QJsonObject> FirebaseAuthClient::identityToolkit(QString method, QJsonObject body)
{
  QUrl url = m_settings.identityToolkitBase;
  // Example: a base ending in /v1 and the method lookup give the path /v1/accounts:lookup, with
  // the API key as the query; m_options must already be set.
  url.setPath(url.path() + QString::fromLatin1("/accounts:") + method);
  url.setQuery(QUrlQuery{{QString::fromLatin1("key"), m_options->apiKey}});
  const HttpResult result = co_await transport().post(url, QJsonDocument(body).toJson(QJsonDocument::Compact),
                                                      contentType("application/json"));
  // Status 0 means no HTTP reply arrived; the transport's reason becomes the detail of
  // network-request-failed.
  if (result.status == 0)
    throw networkFailure(result.transportError);
  // Any non-2xx reply is mapped from its error body; e.g. a 400 whose message is INVALID_ID_TOKEN
  // becomes invalid-user-token.
  if (result.status < 200 || result.status >= 300)
    throw authErrorFromReply(result.status, result.body);
  const QJsonDocument reply = QJsonDocument::fromJson(result.body);
  if (!reply.isObject())
    throw AuthError(QString::fromLatin1("internal-error"),
                    QString::fromLatin1("the account service's reply is not a JSON object"));
  co_return reply.object();
}

QCoro::Task<SignInUser> FirebaseAuthClient::adopt(QJsonObject reply, bool anonymous)
{
  QPointer<FirebaseAuthClient> self(this);
  const TokenReply token = tokenReply(reply);
  SessionUser session;
  session.idToken = token.idToken;
  session.refreshToken = token.refreshToken;
  // The expiry is counted from the local clock at adoption, not from the time the server issued
  // the token.
  session.idTokenExpiresAt = now().addSecs(token.expiresInSeconds);
  session.user.uid = token.uid;
  // A provisional user built from the token reply alone; a lookup that returns a user replaces all
  // of it, isAnonymous included, which userFromLookup derives again.
  session.user.isAnonymous = anonymous;
  try {
    QJsonObject request;
    request.insert(QLatin1String("idToken"), token.idToken);
    const QJsonObject lookup = co_await identityToolkit(QString::fromLatin1("lookup"), request);
    const QJsonArray users = lookup.value(QLatin1String("users")).toArray();
    if (!users.isEmpty())
      session.user = userFromLookup(users.first().toObject());
  } catch (const AuthError &error) {
    // Signed in all the same; the profile is filled in at the next sign-in.
    qCWarning(lcSignIn).noquote() << "the new user's profile could not be fetched:" << error.code();
  }
  // Checked after the lookup, so a destroyed client neither stores a session nor emits signals.
  if (!self)
    throw goneAway();
  // The session reaches memory and listeners before the store write, and a failed write is only
  // logged, so the sign-in still succeeds.
  co_await replaceSession(session);
  co_return session.user;
}

QCoro::Task<> FirebaseAuthClient::replaceSession(std::optional<SessionUser> session)
{
  // Every session change bumps the generation, which lets getIdToken recognise refresh results
  // that belong to an older session.
  ++m_generation;
  m_session = session ? std::make_unique<SessionUser>(*session) : nullptr;
  emit currentUserChanged();
  co_await persist(std::move(session));
}

QCoro::Task<> FirebaseAuthClient::persist(std::optional<SessionUser> session)
{
  QPointer<FirebaseAuthClient> self(this);
  // Written under the same per-project key that initialize reads, as Base64 so the store receives
  // plain Latin-1 text.
  const QString key = storeKey(m_options->projectId);
  try {
    if (session)
      co_await m_store().write(key, QString::fromLatin1(encodeUserRecord(*session).toBase64()));
    else
      co_await m_store().remove(key);
  } catch (const SecureStoreError &error) {
    // Store errors are swallowed: the in-memory session stays valid and only the next start misses
    // it. Nothing is logged once the client is gone.
    if (self)
      qCWarning(lcSignIn).noquote() << "the signed-in user could not be saved, so the next start will not find it:"
                                    << error.what();
  }
}

QCoro::Task<SignInUser> FirebaseAuthClient::signInAnonymously()
{
  requireInitialized();
  QPointer<FirebaseAuthClient> self(this);
  QJsonObject request;
  // signUp with only returnSecureToken; the reply must carry localId, idToken and refreshToken, or
  // tokenReply throws internal-error.
  request.insert(QLatin1String("returnSecureToken"), true);
  const QJsonObject reply = co_await identityToolkit(QString::fromLatin1("signUp"), request);
  if (!self)
    throw goneAway();
  co_return co_await adopt(reply, true);
}

QCoro::Task<SignInUser> FirebaseAuthClient::signInWithIdp(GoogleCredential credential, std::optional<QString> linkTo)
{
  QUrlQuery postBody;
  // Either or both Google tokens go into a form-encoded postBody; empty ones are left out.
  if (!credential.idToken.isEmpty())
    postBody.addQueryItem(QString::fromLatin1("id_token"), credential.idToken);
  if (!credential.accessToken.isEmpty())
    postBody.addQueryItem(QString::fromLatin1("access_token"), credential.accessToken);
  postBody.addQueryItem(QString::fromLatin1("providerId"), QString::fromLatin1("google.com"));
  QJsonObject body;
  body.insert(QLatin1String("postBody"), postBody.toString(QUrl::FullyEncoded));
  body.insert(QLatin1String("requestUri"), QLatin1String("http://localhost"));
  body.insert(QLatin1String("returnSecureToken"), true);
  body.insert(QLatin1String("returnIdpCredential"), true);
  // Only linkWithGoogle passes linkTo, so a plain Google sign-in sends no idToken.
  if (linkTo)
    body.insert(QString::fromLatin1("idToken"), *linkTo);

  QPointer<FirebaseAuthClient> self(this);
  const QJsonObject reply = co_await identityToolkit(QString::fromLatin1("signInWithIdp"), body);
  // With returnIdpCredential the service reports a conflict in a successful reply.
  if (const QString conflict = reply.value(QLatin1String("errorMessage")).toString(); !conflict.isEmpty())
    throw AuthError(clientErrorCode(conflict), conflict);
  if (!self)
    throw goneAway();
  co_return co_await adopt(reply, false);
}

QCoro::Task<SignInUser> FirebaseAuthClient::signInWithGoogle(GoogleCredential credential)
{
  requireInitialized();
  co_return co_await signInWithIdp(std::move(credential), std::nullopt);
}

QCoro::Task<SignInUser> FirebaseAuthClient::linkWithGoogle(GoogleCredential credential)
{
  requireInitialized();
  if (!m_session)
    throw AuthError(QString::fromLatin1("no-current-user"),
                    QString::fromLatin1("there is no signed-in user to link to"));
  QPointer<FirebaseAuthClient> self(this);
  // Fetched through getIdToken so that a token near its expiry is refreshed before it is sent.
  const QString idToken = co_await getIdToken(false);
  if (!self)
    throw goneAway();
  co_return co_await signInWithIdp(std::move(credential), idToken);
}

QCoro::Task<QString> FirebaseAuthClient::getIdToken(bool forceRefresh)
{
  requireInitialized();
  if (!m_session)
    throw AuthError(QString::fromLatin1("no-current-user"), QString::fromLatin1("no user is signed in"));
  // Example: with a 300 s margin and an expiry at 12:10, a call at 12:04 returns the cached token
  // (12:09 < 12:10) and one at 12:06 refreshes (12:11 is not).
  if (!forceRefresh && now().addSecs(m_settings.refreshMargin.count()) < m_session->idTokenExpiresAt) {
    // A copy: QCoro moves from what co_return is given, and the session keeps its token.
    const QString current = m_session->idToken;
    co_return current;
  }

  QPointer<FirebaseAuthClient> self(this);
  // Remembered so that a sign-out or a new sign-in during the request can be detected once it
  // returns.
  const quint64 generation = m_generation;
  QUrl url = m_settings.secureTokenBase;
  url.setPath(url.path() + QString::fromLatin1("/token"));
  url.setQuery(QUrlQuery{{QString::fromLatin1("key"), m_options->apiKey}});
  QUrlQuery form;
  form.addQueryItem(QString::fromLatin1("grant_type"), QString::fromLatin1("refresh_token"));
  form.addQueryItem(QString::fromLatin1("refresh_token"), m_session->refreshToken);
  // Sent as form data to the token endpoint, unlike the JSON bodies that identityToolkit posts.
  const HttpResult result = co_await transport().post(url, form.toString(QUrl::FullyEncoded).toUtf8(),
                                                      contentType("application/x-www-form-urlencoded"));
  if (!self)
    throw goneAway();
  if (result.status == 0)
    throw networkFailure(result.transportError);
  if (result.status < 200 || result.status >= 300) {
    AuthError error = authErrorFromReply(result.status, result.body);
    // The user cannot get a token ever again: it is signed out, as the SDKs do.
    if (error.isCredentialRejected() && generation == m_generation) {
      qCWarning(lcSignIn).noquote() << "the account service refused the refresh credential (" + error.code() +
                                           "); the user is signed out";
      // A copy, so the signal's argument stays valid whatever listeners do to the session.
      const SignInUser refused = m_session->user;
      emit credentialRefused(refused);
      co_await replaceSession(std::nullopt);
    }
    throw error;
  }
  // A body that is not a JSON object gives an empty object and so ends in the no-ID-token error
  // below.
  const QJsonObject reply = QJsonDocument::fromJson(result.body).object();
  const QString idToken = reply.value(QLatin1String("id_token")).toString();
  if (idToken.isEmpty())
    throw AuthError(QString::fromLatin1("internal-error"), QString::fromLatin1("the token reply holds no ID token"));
  // Signed out or replaced meanwhile: the token is handed out, but not kept for another user.
  if (generation == m_generation && m_session) {
    SessionUser refreshed = *m_session;
    refreshed.idToken = idToken;
    // A reply without a new refresh token keeps the old one.
    if (const QString refreshToken = reply.value(QLatin1String("refresh_token")).toString(); !refreshToken.isEmpty())
      refreshed.refreshToken = refreshToken;
    refreshed.idTokenExpiresAt = now().addSecs(reply.value(QLatin1String("expires_in")).toString().toLongLong());
    // Only a changed refresh token is written to the store; a new ID token alone stays in memory,
    // since the stored refresh token can obtain another.
    const bool credentialRotated = refreshed.refreshToken != m_session->refreshToken;
    // The same user with a new token: nothing to announce.
    *m_session = refreshed;
    if (credentialRotated)
      co_await persist(refreshed);
  }
  co_return idToken;
}

QCoro::Task<> FirebaseAuthClient::signOut()
{
  requireInitialized();
  // Clears memory, emits currentUserChanged and removes the stored user; a store failure is only
  // logged.
  co_await replaceSession(std::nullopt);
}

} // namespace trelmane::platform
