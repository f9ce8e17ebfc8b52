#include "screens/deploy/deploy_action.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "core/next_emission.h"
#include "core/secret_redaction.h"
#include "models/deploy_options.h"
#include "models/json_fields.h"
#include "models/local_time.h"
#include "models/provision_progress.h"
#include "navigation/navigator.h"
#include "providers/auth_provider.h"
#include "providers/claw_provider.h"
#include "providers/cloud_storage_provider.h"
#include "providers/config_provider.h"
#include "providers/provision_progress_provider.h"
#include "screens/claws/claws_failure.h"
#include "screens/config/config_form.h"
#include "screens/keyring_texts.h"
#include "screens/logging.h"
#include "screens/screen_controller.h"
#include "services/api_client.h"

#include <QJsonDocument>

// Awaited calls take named arguments: GCC 12 miscompiles temporaries made for them (README).
namespace trelmane::screens {
namespace {

void trace(const QString &line)
{
  qCInfo(lcDeploy).noquote() << line;
}

void trace(const char *prefix, const QString &rest = {})
{
  trace(QString::fromUtf8(prefix) + rest);
}

// Why the deployment could not sign in, in the wizard's words.
QString signInFailure(const std::optional<services::NotSignedIn> &why)
{
  if (why && why->reason == services::NotSignedIn::Reason::keyring)
    return QStringLiteral("Failed to sign in: %1. %2")
        .arg(keyringReason(why->keyringLocked),
             why->keyringLocked ? QStringLiteral("Unlock it and try again.") : QStringLiteral("Please try again."));
  if (why && why->reason == services::NotSignedIn::Reason::accountService)
    return QStringLiteral("Failed to sign in: the account service could not be reached. Please check your internet "
                          "connection and try again.");
  if (why && why->reason == services::NotSignedIn::Reason::refused)
    return QStringLiteral("Failed to sign in: the account service no longer accepts your sign-in. Sign in with "
                          "Google again on the Account tab, then deploy again.");
  return QStringLiteral("Failed to sign in. Please check your internet connection and try again.");
}

QString describeUser(const std::optional<models::AppUser> &user)
{
  if (!user)
    return QStringLiteral("null");
  return QStringLiteral("AppUser(id: %1, isAnonymous: %2)")
      .arg(user->id, user->isAnonymous ? QStringLiteral("true") : QStringLiteral("false"));
}

// A reply as a debug line may show it: every token, password and key left out, cut when long.
QString dump(const QJsonValue &value)
{
  return core::redactedJson(value, core::kDumpLimit);
}

QString creatingLine(const QString &provider)
{
  return QStringLiteral("Creating server on %1...").arg(provider);
}

constexpr char kCredentialsNotSaved[] =
    "Your latest credentials could not be saved, so nothing was deployed. Save them in Settings, then deploy again.";

constexpr char kNoToken[] = "Failed to get auth token. Please try signing out and back in.";
// A guest cannot sign back in: signing out would cost it every claw it owns.
constexpr char kNoGuestToken[] = "Failed to get auth token: the account service did not give your guest account one. "
                                 "Please check your internet connection and try again.";

constexpr char kUserChanged[] = "The deployment was started for the account you were signed in with before. Sign "
                                "in to it again to follow its progress.";

// The chosen remote did not reach the backend: the deployment would name storage it lacks.
QString storageNotSent(const providers::CloudStorageState &storage, const QString &remoteId)
{
  const models::CloudStorageRemote *remote = storage.remote(remoteId);
  const int status = storage.unsentRemotes.value(remoteId, 0);
  const QString why = status > 0 ? QStringLiteral("the server answered HTTP %1").arg(status)
                                 : QStringLiteral("the server could not be reached");
  return QStringLiteral("The storage remote \"%1\" could not be sent to the server (%2), so nothing was deployed. "
                        "Try again, or deploy without storage.")
      .arg(remote ? remote->name : remoteId, why);
}

QString tokenNames(const std::optional<QMap<QString, QString>> &tokens)
{
  return tokens ? QStringLiteral("[%1]").arg(tokens->keys().join(QStringLiteral(", "))) : QStringLiteral("null");
}

services::ApiClient::DeployRequest requestOf(const DeployOrder &order, const QString &name,
                                             std::optional<QMap<QString, QString>> tokens)
{
  services::ApiClient::DeployRequest request;
  request.name = name;
  request.provider = order.provider;
  request.planId = order.planId;
  request.location = order.regionId;
  request.priceMonthly = DeployAction::priceFor(order.provider, order.planId);
  request.appTypes = order.appTypes;
  request.deploymentMethod = order.method;
  request.providerToken = std::move(tokens);
  request.storageConfigId = order.storageConfigId;
  return request;
}

// The reply did not accept the deployment: its message, or the fixed text when it has none.
QString refusal(const std::optional<QJsonObject> &reply)
{
  const QString message = reply ? DeployAction::textForm(reply->value(QLatin1String("message"))) : QString();
  return QStringLiteral("Failed to deploy: ") + (message.isEmpty() ? QStringLiteral("Failed to deploy") : message);
}

bool accepted(const std::optional<QJsonObject> &reply)
{
  // Exactly the boolean true: a text "true" is no acceptance.
  return reply && reply->value(QLatin1String("success")) == QJsonValue(true);
}

struct Failure {
  QString text;
  // What the client said, when the text is not it.
  QString detail;
  // The backend says the provider has no token: the user is sent to the credentials instead.
  bool providerTokenMissing = false;
};

// The claws tab's sentence for why a request failed, in the wizard's language (its texts are
// English).
QString causeSentence(const std::exception_ptr &error)
{
  const core::AppLocalizations english(core::AppLocale{QStringLiteral("en"), QString()});
  return english.translate(QString::fromLatin1(screens::fleetFailureKey(error)));
}

Failure describeFailure(const std::exception &error, const std::exception_ptr &thrown)
{
  Failure failure{QString::fromUtf8(error.what()), QString(), false};
  const auto *http = dynamic_cast<const services::ApiError *>(&error);
  if (!http)
    return failure;
  // The backend's own message is said to the user; without one, the cause in a sentence, with
  // what the client saw below it.
  const QJsonValue message = http->body().toObject().value(QLatin1String("message"));
  if (http->body().isObject() && message.isString() && !message.toString().isEmpty()) {
    failure.text = message.toString();
    if (http->status() == 401)
      failure.text =
          QStringLiteral("Authentication failed (%1). Please restart the app and try again.").arg(failure.text);
  } else {
    failure.text = causeSentence(thrown);
    failure.detail = http->message();
  }
  failure.providerTokenMissing = failure.text.contains(QLatin1String("No API token configured")) ||
                                 failure.text.contains(QLatin1String("provider token"));
  return failure;
}

// The claws listed now, or none when the fleet is not loaded.
QSet<QString> listedIds(const providers::ClawNotifier *claws)
{
  QSet<QString> ids;
  if (const QList<models::Claw> *fleet = claws ? claws->state().valueOrNull() : nullptr) {
    for (const models::Claw &claw : *fleet)
      ids.insert(claw.id);
  }
  return ids;
}

// A 2xx whose body could not be read, or that was no object: the server did what was asked.
bool acceptedUnreadable(const services::ApiError &error)
{
  return error.status() >= 200 && error.status() < 300;
}

constexpr char kNoClawId[] = "Deployment succeeded but no claw ID returned";
constexpr char kUnreadable[] = "The server accepted the deployment, but its answer could not be read.";

QVariantMap tokenDialogProperties(const QString &provider)
{
  return {{QStringLiteral("message"),
           QStringLiteral("No API token configured for %1. You need to configure your provider token to deploy.")
               .arg(provider)}};
}

QString mountedLine(bool shown)
{
  return QStringLiteral("DEBUG: mounted=%1, about to navigate...")
      .arg(shown ? QStringLiteral("true") : QStringLiteral("false"));
}

navigation::SnackBar startedBar()
{
  navigation::SnackBar bar =
      navigation::SnackBar::success(QStringLiteral("Deployment started! Check progress in the list."));
  bar.durationMs = 3000;
  bar.floating = true;
  return bar.withIcon(0xe184); // check-circle
}

// Not waited for: the seed is already shown, and the upload's outcome changes nothing here.
QCoro::Task<> uploadSeed(QPointer<services::ApiClient> client, QString clawId, QList<models::LogEntry> entries)
{
  if (client)
    co_await client->appendProvisionLogs(clawId, entries);
}

} // namespace

DeployAction::DeployAction(state::ProviderContainer &container, QObject *parent)
    : StateNotifier(DeployState{}, parent), m_container(&container)
{
  // A closed page's failure has been said in a snack bar, if at all: nothing is left to show.
  connect(container.read(navigation::navigatorProvider), &navigation::Navigator::routeClosed, this,
          [this](int routeId) {
            if (state().runs.contains(routeId) && !state().of(routeId).isDeploying) {
              DeployState next = state();
              next.runs.remove(routeId);
              setState(std::move(next));
            }
          });
}

double DeployAction::priceFor(const QString &provider, const QString &planId)
{
  for (const models::PlanOption &plan : models::deploy_options::plansFor(provider)) {
    if (plan.id == planId)
      return models::deploy_options::priceValue(plan.price.isEmpty() ? QStringLiteral("$20/mo") : plan.price);
  }
  return models::deploy_options::priceValue(QStringLiteral("$20/mo"));
}

QString DeployAction::textForm(const QJsonValue &value)
{
  switch (value.type()) {
  case QJsonValue::String: return value.toString();
  case QJsonValue::Double:
    // Exact even beyond 2^53 when the text held an integer.
    if (const std::optional<qint64> whole = models::exactInteger(value.toDouble()))
      return QString::number(value.toInteger(*whole));
    return QString::number(value.toDouble(), 'g', 17);
  case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
  case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
  default: return QString();
  }
}

QList<models::LogEntry> DeployAction::seedLog(const QJsonObject &data, const QString &timestamp)
{
  const auto entry = [&timestamp](const char *level, const QString &message) {
    return models::LogEntry{timestamp, QString::fromLatin1(level), message};
  };
  QList<models::LogEntry> entries{entry("success", QStringLiteral("Server Created Successfully!"))};
  const QJsonValue source = data.value(QLatin1String("tokenSource"));
  if (source == QJsonValue(QStringLiteral("user")))
    entries.append(entry("info", QString::fromUtf8("🔑 Using: Local Token")));
  else if (source == QJsonValue(QStringLiteral("cloud")))
    entries.append(entry("info", QString::fromUtf8("☁️ Using: Cloud Token")));
  else
    entries.append(entry("info", QString::fromUtf8("🏢 Using: Official Token")));
  if (const QJsonValue ip = data.value(QLatin1String("ip")); !ip.isNull() && !ip.isUndefined())
    entries.append(entry("info", QStringLiteral("IP: ") + textForm(ip)));
  if (const QJsonValue url = data.value(QLatin1String("url")); !url.isNull() && !url.isUndefined())
    entries.append(entry("info", QStringLiteral("URL: ") + textForm(url)));
  return entries;
}

bool DeployAction::deploy(DeployOrder order, int routeId)
{
  if (m_running.contains(routeId) || state().of(routeId).accepted || !m_container)
    return false;
  if (order.name.trimmed().isEmpty()) {
    DeployRun blank;
    blank.error = QStringLiteral("Please enter a name for your OpenClaw");
    setRun(routeId, blank);
    end(routeId);
    return true;
  }
  DeployRun starting;
  starting.isDeploying = true;
  starting.status = QStringLiteral("Initializing...");
  setRun(routeId, starting);
  m_running.insert(routeId);
  core::fireAndForget(run(std::move(order), routeId), this, [this, routeId] { end(routeId); });
  return true;
}

QCoro::Task<> DeployAction::run(DeployOrder order, int routeId)
{
  QPointer<DeployAction> self(this);
  state::ProviderContainer &container = *m_container;
  const QString name = order.name.trimmed();
  const QPointer<services::ApiClient> client = container.read(providers::apiClientProvider);
  const QPointer<services::AuthService> auth = container.read(providers::authServiceProvider);
  const QPointer<providers::ProviderConfigNotifier> configs = container.read(providers::providerConfigProvider);
  const QPointer<providers::MultiProvisionProgressNotifier> progress =
      container.read(providers::multiProvisionProgressProvider);
  const QPointer<providers::ClawNotifier> claws = container.read(providers::clawNotifierProvider);

  // Until the request leaves, every wait ends in a look at the page: closed, nothing is sent.
  setStatus(routeId, QString::fromLatin1("Signing in..."));
  // What ensureSignedIn does, keeping why it could not: the user deploying is their own sign-in,
  // also after a sign-out, but never in place of a stored user the keyring keeps locked.
  const services::SignInUse use = services::SignInUse::signIn;
  const std::optional<services::NotSignedIn> notSignedIn = co_await auth->signedInFor(use);
  if (!self || !auth || abandoned(routeId))
    co_return;
  const std::optional<models::AppUser> user = auth->currentUser();
  trace("DEBUG: ensureSignedIn result: ", describeUser(user));
  trace("DEBUG: currentUser: ", describeUser(user));
  if (!user) {
    fail(routeId, signInFailure(notSignedIn), true);
    co_return;
  }

  setStatus(routeId, QString::fromLatin1("Getting auth token..."));
  services::IdToken got;
  try {
    got = co_await auth->idToken(use, true);
  } catch (const std::exception &error) {
    trace("DEBUG: getIdToken error: ", QString::fromUtf8(error.what()));
  }
  if (!self || !auth || abandoned(routeId))
    co_return;
  if (!got.token || got.token->isEmpty()) {
    // Asked once more without signing out: signing an anonymous user out abandons its account,
    // and every claw it owns would go on running and billing out of the user's sight.
    trace("DEBUG: token null, re-authenticating...");
    try {
      got = co_await auth->idToken(use, true);
    } catch (const std::exception &error) {
      trace("DEBUG: re-auth getIdToken error: ", QString::fromUtf8(error.what()));
    }
    if (!self || abandoned(routeId))
      co_return;
  }
  // The account service refused the user's sign-in, and nobody could be signed in in its place.
  if (got.notSignedIn) {
    fail(routeId, signInFailure(got.notSignedIn), true);
    co_return;
  }
  const std::optional<QString> token = got.token;
  trace("DEBUG: token length: ", QString::number(token ? token->size() : 0));
  if (!token || token->isEmpty()) {
    fail(routeId, QString::fromLatin1(user->isAnonymous ? kNoGuestToken : kNoToken), true);
    co_return;
  }
  if (client)
    client->authToken = *token;
  setStatus(routeId, creatingLine(order.provider));

  // What the user typed on the credentials page is what they deploy with: its pending autosave
  // is carried out and a save under way waited for before the store is read.
  if (container.exists(config::configFormProvider)) {
    const QPointer<config::ConfigForm> form = container.read(config::configFormProvider);
    std::optional<QString> unsaved;
    if (form)
      unsaved = co_await form->settle();
    if (!self || abandoned(routeId))
      co_return;
    if (unsaved) {
      fail(routeId, QString::fromLatin1(kCredentialsNotSaved), false);
      co_return;
    }
  }

  // The backend mounts the storage it holds: a remote it has not received yet is sent first.
  const QPointer<providers::CloudStorageNotifier> storage =
      order.storageConfigId ? container.read(providers::cloudStorageProvider) : nullptr;
  if (storage && storage->state().remote(*order.storageConfigId)) {
    const QString remoteId = *order.storageConfigId;
    const bool onServer = co_await storage->ensureOnServer(remoteId);
    if (!self || !storage || abandoned(routeId))
      co_return;
    if (!onServer) {
      fail(routeId, storageNotSent(storage->state(), remoteId), false);
      co_return;
    }
  }

  // The claws listed before the request: a claw of the name that is not among them afterwards is
  // this deployment's.
  QSet<QString> known;
  std::optional<Failure> failure;
  std::optional<services::ApiError> http;
  try {
    // Read again: credentials saved since the wizard opened are the ones to use.
    co_await configs->loadLocal();
    if (!self || !configs || !client || abandoned(routeId))
      co_return;
    std::optional<QMap<QString, QString>> tokens = configs->state().getTokensForProvider(order.provider);
    trace("DEBUG: userTokens for ", order.provider + QString::fromLatin1(": ") + tokenNames(tokens));

    known = listedIds(claws);
    services::ApiClient::DeployRequest request = requestOf(order, name, std::move(tokens));
    // The last look at the page, once the client has its token and the request would leave.
    std::function<bool()> stillWanted = [self, routeId] { return self && self->pageShown(routeId); };
    const std::optional<QJsonObject> reply =
        co_await client->deployTestClaw(std::move(request), std::move(stillWanted));
    if (!self)
      co_return;
    trace("DEBUG: deployTestClaw result: ", reply ? dump(*reply) : QString::fromLatin1("null"));
    if (!accepted(reply)) {
      fail(routeId, refusal(reply), false);
      co_return;
    }
    const QJsonValue dataValue = reply->value(QLatin1String("data"));
    trace("DEBUG: data: ", dump(dataValue));
    const QJsonObject data = dataValue.toObject();
    const QString clawId = textForm(data.value(QLatin1String("id")));
    trace("DEBUG: extracted clawId: ", clawId);
    if (clawId.isEmpty()) {
      trace("DEBUG: clawIdStr is null or empty, not navigating");
      // Accepted all the same: a server is being built, and the fleet shows which.
      const QString what = QString::fromLatin1(kNoClawId);
      const QString noDetail;
      co_await settleUnclear(routeId, name, std::move(known), true, what, noDetail);
      co_return;
    }

    // Signed out, or in as someone else, while the backend answered: the claw is the previous
    // user's, whose fleet and tracking went with them (the new user's token is refused for it).
    const std::optional<models::AppUser> now = auth ? auth->currentUser() : std::nullopt;
    if (!now || now->id != user->id) {
      trace("DEBUG: the signed-in user changed, not tracking");
      fail(routeId, QString::fromLatin1(kUserChanged), false);
      co_return;
    }

    // From here on the backend is building a server the user pays for: whatever became of the
    // page, the claw is seeded, tracked, listed and announced.
    const QList<models::LogEntry> seed = seedLog(data, models::localTimeText(QDateTime::currentDateTime()));
    trace("DEBUG: Starting progress tracking...");
    if (progress) {
      progress->setInitialLogs(clawId, seed);
      progress->startTracking(clawId);
    }
    core::fireAndForget(uploadSeed(client, clawId, seed));

    trace("DEBUG: Force refreshing claws list...");
    if (claws)
      co_await claws->loadClaws();
    if (!self)
      co_return;
    const bool shown = pageShown(routeId);
    trace(mountedLine(shown));
    navigation::Navigator *navigator = container.read(navigation::navigatorProvider);
    if (!shown) {
      // The claws tab the user went back to says so: a server is being built for them.
      trace("DEBUG: NOT mounted, skipping navigation");
      navigator->notify(startedBar());
      co_return;
    }
    trace("DEBUG: Showing snackbar and popping...");
    navigator->notify(startedBar());
    trace("DEBUG: closing the deploy page");
    navigator->dismiss(routeId);
    trace("DEBUG: deploy page closed");
    co_return;
  } catch (const services::ApiError &error) {
    http = error;
    failure = describeFailure(error, std::current_exception());
  } catch (const std::exception &error) {
    failure = describeFailure(error, std::current_exception());
  }
  if (!self)
    co_return;
  if (http && (acceptedUnreadable(*http) || (http->status() == 0 && http->requestSent()))) {
    const bool certain = acceptedUnreadable(*http);
    const QString what = certain ? QString::fromLatin1(kUnreadable) : QString();
    const QString detail = http->message();
    co_await settleUnclear(routeId, name, std::move(known), certain, what, detail);
    co_return;
  }
  // Not sent because the page went first: nothing happened, and nobody is left to tell.
  if (http && http->status() == 0 && abandoned(routeId))
    co_return;
  if (failure->providerTokenMissing && pageShown(routeId)) {
    // The dialog takes over: the page behind it is idle, its spinner stopped.
    setRun(routeId, DeployRun{});
    navigation::Navigator *navigator = container.read(navigation::navigatorProvider);
    const QUrl dialog = ScreenController::screenUrl(QStringLiteral("deploy/ApiTokenDialog.qml"));
    QVariantMap properties = tokenDialogProperties(order.provider);
    const navigation::Navigator::Result answer = co_await navigator->show(dialog, std::move(properties));
    if (!self)
      co_return;
    // Over the wizard, which keeps its choices: the next Deploy reads the credentials again.
    if (answer && answer->toBool() && pageShown(routeId))
      container.read(navigation::navigatorProvider)
          ->openPage(ScreenController::screenUrl(QStringLiteral("config/ConfigScreen.qml")),
                     {{QStringLiteral("asPage"), true}});
    co_return;
  }
  fail(routeId, failure->text, false, failure->detail);
}

bool DeployAction::abandoned(int routeId) const
{
  if (pageShown(routeId))
    return false;
  trace("DEBUG: the deploy page was closed before the request left, nothing deployed");
  return true;
}

QCoro::Task<> DeployAction::settleUnclear(int routeId, QString name, QSet<QString> known, bool certain, QString what,
                                          QString detail)
{
  QPointer<DeployAction> self(this);
  const QPointer<providers::ClawNotifier> claws =
      m_container ? m_container->read(providers::clawNotifierProvider) : nullptr;
  trace("DEBUG: the deployment's answer was unclear, reloading the claws list");
  if (claws)
    co_await claws->loadClaws();
  // A newer load (the tracker's, a refresh) may have taken over: its answer is the one to read.
  while (self && claws && claws->state().isLoading())
    co_await core::nextEmission(claws.data(), &state::Notifier::stateChanged);
  if (!self)
    co_return;
  const QList<models::Claw> *fleet = claws ? claws->state().valueOrNull() : nullptr;
  bool found = false;
  if (fleet) {
    for (const models::Claw &claw : *fleet)
      found = found || (claw.name == name && !known.contains(claw.id));
  }
  const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
  if (!what.endsWith(QLatin1Char('.')))
    what += QLatin1Char('.');
  if (certain) {
    const QString where = found ? QStringLiteral(" Your claws list now shows %1.").arg(quoted)
                                : QStringLiteral(" It will show in your claws list once the server reports it.");
    settle(routeId, what + where, detail, true);
  } else if (found) {
    settle(routeId,
           QStringLiteral("The server did not answer, but a claw named %1 is now in your claws list: the "
                          "deployment went through.")
               .arg(quoted),
           detail, true);
  } else if (fleet) {
    settle(routeId,
           QStringLiteral("The server did not answer, and no new claw named %1 is in your claws list. It may still "
                          "appear: look at the list before you deploy again.")
               .arg(quoted),
           detail, false);
  } else {
    settle(routeId,
           QStringLiteral("The server did not answer, and your claws list could not be loaded to see whether %1 was "
                          "deployed. Look at the list before you deploy again.")
               .arg(quoted),
           detail, false);
  }
}

void DeployAction::settle(int routeId, const QString &text, const QString &detail, bool accepted)
{
  trace(accepted ? "DEBUG: the deployment was accepted: " : "DEBUG: the deployment's outcome is not known: ", text);
  DeployRun next = state().of(routeId);
  next.error = text;
  next.errorDetail = detail;
  next.accepted = accepted;
  setRun(routeId, std::move(next));
  if (!pageShown(routeId) && m_container) {
    navigation::SnackBar bar = navigation::SnackBar::warning(text);
    bar.durationMs = 6000; // more to read than a warning's usual line
    m_container->read(navigation::navigatorProvider)->notify(bar);
  }
}

void DeployAction::fail(int routeId, const QString &error, bool clearStatus, const QString &detail)
{
  DeployRun next = state().of(routeId);
  next.error = error;
  next.errorDetail = detail;
  if (clearStatus)
    next.status.clear();
  setRun(routeId, std::move(next));
  if (!pageShown(routeId) && m_container)
    m_container->read(navigation::navigatorProvider)->notify(navigation::SnackBar::failure(error));
}

void DeployAction::setStatus(int routeId, const QString &status)
{
  DeployRun next = state().of(routeId);
  next.status = status;
  setRun(routeId, std::move(next));
}

void DeployAction::setRun(int routeId, DeployRun run)
{
  DeployState next = state();
  next.runs.insert(routeId, std::move(run));
  setState(std::move(next));
}

void DeployAction::end(int routeId)
{
  m_running.remove(routeId);
  DeployState next = state();
  if (pageShown(routeId))
    next.runs[routeId].isDeploying = false;
  else
    next.runs.remove(routeId);
  setState(std::move(next));
  emit finished(routeId);
}

bool DeployAction::pageShown(int routeId) const
{
  return m_container && m_container->read(navigation::navigatorProvider)->isOpen(routeId);
}

const state::NotifierProvider<DeployAction> deployActionProvider{
    QStringLiteral("deployActionProvider"), [](state::Ref ref) { return new DeployAction(ref.container()); }};

} // namespace trelmane::screens
