/*
 * Keeps each cloud provider's credentials in a state holder built from one table, which maps every
 * secure-store key to the environment variable it travels as. loadLocal rebuilds the credentials
 * from the secure store and moves values still kept in the preferences into it. syncToCloud
 * uploads each provider that has a value through the API client. loadFromCloud merges the
 * backend's copies into the state and writes them into the secure store. All three are coroutines
 * that, after each await, check whether the holder still exists, and they set isLoading or
 * isSyncing around their work.
 */
#include "providers/config_provider.h"

#include "core/fire_and_forget.h"
#include "core/ordered_json.h"
#include "models/json_fields.h"
#include "services/logging.h"

#include <trelmane/platform/services.h>

#include <QJsonObject>

namespace trelmane::providers {
namespace {

// One provider's credentials as pairs of secure-store key and environment-variable name, in the
// order that loads and writes walk them.
struct Row {
  const char *provider;
  std::vector<std::pair<const char *, const char *>> keys; // stored key, variable
};

const std::vector<Row> &table()
{
  // Built once, on the first call. providerKeys and keyEnvNames both derive from it, so a key
  // added here appears in both, and the order here is the order every walk over providerKeys
  // follows.
  static const std::vector<Row> rows = {
      {"hetzner", {{"config_hetzner_token", "HETZNER_API_TOKEN"}}},
      {"digitalocean", {{"config_digitalocean_token", "DIGITALOCEAN_API_TOKEN"}}},
      {"vultr", {{"config_vultr_token", "VULTR_API_TOKEN"}}},
      {"linode", {{"config_linode_token", "LINODE_API_TOKEN"}}},
      {"flyio", {{"config_flyio_token", "FLY_API_TOKEN"}, {"config_flyio_org_slug", "FLY_ORG_SLUG"}}},
      {"contabo",
       {{"config_contabo_client_id", "CONTABO_CLIENT_ID"},
        {"config_contabo_client_secret", "CONTABO_CLIENT_SECRET"},
        {"config_contabo_api_user", "CONTABO_API_USER"},
        {"config_contabo_api_password", "CONTABO_API_PASSWORD"}}},
      {"ovhcloud",
       {{"config_ovh_app_key", "OVH_APPLICATION_KEY"},
        {"config_ovh_app_secret", "OVH_APPLICATION_SECRET"},
        {"config_ovh_consumer_key", "OVH_CONSUMER_KEY"},
        {"config_ovh_project_id", "OVH_PROJECT_ID"},
        {"config_ovh_endpoint", "OVH_ENDPOINT"}}},
      {"railway", {{"config_railway_token", "RAILWAY_API_TOKEN"}}},
      {"exedev", {{"config_exedev_token", "EXEDEV_API_TOKEN"}}},
      {"render", {{"config_render_token", "RENDER_API_TOKEN"}}},
      {"northflank", {{"config_northflank_token", "NORTHFLANK_API_TOKEN"}}},
      {"vercel-sandbox", {{"config_vercel_token", "VERCEL_TOKEN"}}},
      {"gcp", {{"config_gcp_project_id", "GCP_PROJECT_ID"}}},
      {"aws",
       {{"config_aws_access_key", "AWS_ACCESS_KEY_ID"},
        {"config_aws_secret_key", "AWS_SECRET_ACCESS_KEY"},
        {"config_aws_region", "AWS_REGION"}}},
      {"azure",
       {{"config_azure_subscription_id", "AZURE_SUBSCRIPTION_ID"}, {"config_azure_tenant_id", "AZURE_TENANT_ID"}}},
  };
  return rows;
}

// A value from the backend as the text it is stored as.
QString asText(const QJsonValue &value)
{
  if (value.isString())
    return value.toString();
  if (value.isBool())
    return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  // An integral number prints without a decimal point, so 3.0 gives "3". Any other number keeps 17
  // significant digits so it reads back as the same double, so 0.1 gives "0.10000000000000001".
  if (value.isDouble()) {
    const double number = value.toDouble();
    if (const std::optional<qint64> whole = models::exactInteger(number))
      return QString::number(value.toInteger(*whole));
    return QString::number(number, 'g', 17);
  }
  if (value.isNull() || value.isUndefined())
    return QStringLiteral("null");
  // Arrays and objects are kept as their JSON text.
  return QString::fromUtf8(core::jsonText(value));
}

QMap<QString, QString> textMap(const QJsonObject &object)
{
  QMap<QString, QString> map;
  for (auto entry = object.begin(); entry != object.end(); ++entry)
    map.insert(entry.key(), asText(entry.value()));
  return map;
}

// The working map's entry for the provider is replaced, or appended when it has none.
void put(QList<ProviderConfig> &configs, ProviderConfig config)
{
  // Providers are matched by name, and the whole entry is swapped, so a key the old entry had and
  // the new one lacks disappears from the state.
  for (ProviderConfig &existing : configs) {
    if (existing.provider == config.provider) {
      existing = std::move(config);
      return;
    }
  }
  configs.append(std::move(config));
}

// Names a none value for copyWith (an absent argument keeps the old value).
std::optional<std::optional<QString>> cleared()
{
  // std::in_place engages the outer optional with an empty inner one, which copyWith then writes
  // over storeError.
  return std::optional<std::optional<QString>>(std::in_place);
}

const ProviderKeys *keysOf(const QString &provider)
{
  // The returned pointer points into the static list of providerKeys, so it stays valid for the
  // program's run. A provider outside the table gives null.
  for (const ProviderKeys &row : providerKeys()) {
    if (row.provider == provider)
      return &row;
  }
  return nullptr;
}

// The backend's list as credentials, each element read before anything is written: absent for
// a reply of which an element cannot be read (its "provider" not text, its "tokens" no object).
// Elements lacking either are skipped.
std::optional<QList<ProviderConfig>> cloudConfigs(const QList<QJsonObject> &elements)
{
  QList<ProviderConfig> configs;
  for (const QJsonObject &element : elements) {
    const QJsonValue provider = element.value(QLatin1String("provider"));
    const QJsonValue tokens = element.value(QLatin1String("tokens"));
    // A missing or null field skips the element. A field that is present but of the wrong type
    // makes the whole reply unreadable.
    if (provider.isUndefined() || provider.isNull() || tokens.isUndefined() || tokens.isNull())
      continue;
    if (!provider.isString() || !tokens.isObject())
      return std::nullopt;
    configs.append(ProviderConfig{provider.toString(), textMap(tokens.toObject())});
  }
  return configs;
}

} // namespace

const QList<ProviderKeys> &providerKeys()
{
  // Built once from the table on the first call, so the returned reference stays valid for the
  // program's run.
  static const QList<ProviderKeys> rows = [] {
    QList<ProviderKeys> result;
    for (const Row &row : table()) {
      ProviderKeys keys{QString::fromLatin1(row.provider), {}};
      for (const auto &[key, variable] : row.keys)
        keys.keys.append(QString::fromLatin1(key));
      result.append(keys);
    }
    return result;
  }();
  return rows;
}

const QHash<QString, QString> &keyEnvNames()
{
  // Covers every key of every provider. loadLocal uses it to name values by variable, and
  // loadFromCloud uses it to find which backend value belongs to which key.
  static const QHash<QString, QString> names = [] {
    QHash<QString, QString> result;
    for (const Row &row : table()) {
      for (const auto &[key, variable] : row.keys)
        result.insert(QString::fromLatin1(key), QString::fromLatin1(variable));
    }
    return result;
  }();
  return names;
}

bool ProviderConfig::hasTokens() const
{
  // Only a non-empty value counts. A provider whose values are all empty is treated as having none
  // by getTokensForProvider and by syncToCloud.
  for (const QString &value : tokens) {
    if (!value.isEmpty())
      return true;
  }
  return false;
}

const ProviderConfig *ProviderConfigState::config(const QString &provider) const
{
  for (const ProviderConfig &entry : configs) {
    if (entry.provider == provider)
      return &entry;
  }
  return nullptr;
}

std::optional<QMap<QString, QString>> ProviderConfigState::getTokensForProvider(const QString &provider) const
{
  const ProviderConfig *entry = config(provider);
  if (!entry || !entry->hasTokens())
    return std::nullopt;
  return entry->tokens;
}

ProviderConfigState ProviderConfigState::copyWith(std::optional<QList<ProviderConfig>> configs,
                                                  std::optional<bool> isLoading, std::optional<bool> isSyncing,
                                                  std::optional<std::optional<QString>> storeError) const
{
  // Each argument left absent keeps the current field. storeError takes a nested optional so that
  // clearing it can be told apart from leaving it alone.
  ProviderConfigState copy = *this;
  if (configs)
    copy.configs = std::move(*configs);
  if (isLoading)
    copy.isLoading = *isLoading;
  if (isSyncing)
    copy.isSyncing = *isSyncing;
  if (storeError)
    copy.storeError = std::move(*storeError);
  return copy;
}

ProviderSyncError::ProviderSyncError(const QString &provider, int status)
    : std::runtime_error((QStringLiteral("Failed to sync ") + provider + QStringLiteral(" to cloud")).toStdString()),
      m_provider(provider), m_status(status)
{
}

ProviderConfigNotifier::ProviderConfigNotifier(QObject *parent) : StateNotifier(ProviderConfigState(), parent)
{
  // The load is not awaited, so the constructor returns before the secure store answers and the
  // state starts as the empty default.
  core::fireAndForget(loadAtStart());
}

QCoro::Task<> ProviderConfigNotifier::loadAtStart()
{
  try {
    co_await loadLocal();
  } catch (const std::exception &) {
    // Already in the state's storeError, where the screen shows it.
  }
}

void ProviderConfigNotifier::setFlags(std::optional<bool> isLoading, std::optional<bool> isSyncing)
{
  // An absent flag is left as it is, and the credentials and storeError are untouched.
  setState(state().copyWith(std::nullopt, isLoading, isSyncing));
}

// The credentials stay as they are, including what another load put in meanwhile.
void ProviderConfigNotifier::failLoad(const std::exception &error)
{
  const QString why = QString::fromUtf8(error.what());
  qCWarning(lcConfig).noquote() << "Provider credentials: the secure store failed:" << why;
  // Only isLoading is cleared, so an upload that is running keeps its isSyncing flag.
  setState(state().copyWith(std::nullopt, false, std::nullopt, std::optional(why)));
}

QCoro::Task<> ProviderConfigNotifier::loadLocal()
{
  // Checked after every await: if the holder was destroyed meanwhile, the coroutine ends without
  // touching it.
  QPointer<ProviderConfigNotifier> self(this);
  setFlags(true, std::nullopt);
  QList<ProviderConfig> configs;
  try {
    for (const ProviderKeys &row : providerKeys()) {
      ProviderConfig config{row.provider, {}};
      for (const QString &key : row.keys) {
        std::optional<QString> value = co_await platform::secureStore().read(key);
        if (!self)
          co_return;
        // A missing or empty value falls back to the preferences. A value found there is written
        // to the secure store first and removed from the preferences only after that write
        // succeeds, so a failing write leaves it in the preferences for the next load.
        if (!value || value->isEmpty()) {
          // Written by an earlier version, which kept credentials in the preferences.
          const std::optional<QString> old = platform::preferences().getString(key);
          if (old && !old->isEmpty()) {
            co_await platform::secureStore().write(key, *old);
            if (!self)
              co_return;
            platform::preferences().remove(key);
            value = old;
          }
        }
        // Keyed by variable name, so the value of config_hetzner_token goes under
        // HETZNER_API_TOKEN.
        if (value && !value->isEmpty())
          config.tokens.insert(keyEnvNames().value(key), *value);
      }
      // A provider without any value is left out of the state entirely.
      if (!config.tokens.isEmpty())
        configs.append(config);
    }
  } catch (const platform::SecureStoreError &error) {
    if (self)
      failLoad(error);
    // Rethrown after being recorded, so a caller that awaits the load sees the failure too.
    throw;
  }
  // The result replaces the whole list, including entries that loadFromCloud merged in, and a
  // successful load clears storeError.
  setState(state().copyWith(configs, false, std::nullopt, cleared()));
}

QCoro::Task<int> ProviderConfigNotifier::syncToCloud(QPointer<services::ApiClient> client)
{
  QPointer<ProviderConfigNotifier> self(this);
  setFlags(std::nullopt, true);
  // A copy, so a load that replaces the state while an upload awaits does not change what this run
  // uploads.
  const QList<ProviderConfig> configs = state().configs;
  int uploaded = 0;
  for (const ProviderConfig &config : configs) {
    if (!config.hasTokens())
      continue;
    // The status of the refusal; 0 for no answer.
    std::optional<int> refused;
    // With no client, the provider counts as refused with status 0.
    if (!client) {
      refused = 0;
    } else {
      try {
        co_await client->putProviderConfig(config.provider, config.tokens);
      } catch (const services::ApiError &error) {
        refused = error.status();
      }
    }
    // Once the holder is gone, the sync ends here with ProviderSyncError and leaves the flags
    // alone.
    if (!self)
      throw ProviderSyncError(config.provider, refused.value_or(0));
    if (refused) {
      // Providers uploaded before this one stay on the backend; only isSyncing is reset before the
      // throw.
      setFlags(std::nullopt, false);
      throw ProviderSyncError(config.provider, *refused);
    }
    ++uploaded;
  }
  setFlags(std::nullopt, false);
  co_return uploaded;
}

QCoro::Task<> ProviderConfigNotifier::loadFromCloud(QPointer<services::ApiClient> client)
{
  QPointer<ProviderConfigNotifier> self(this);
  setFlags(true, std::nullopt);
  std::optional<QList<QJsonObject>> elements;
  try {
    // Without a client nothing is fetched and elements stays absent, so below only isLoading is
    // cleared.
    if (client)
      elements = co_await client->fetchProviderConfigs();
  } catch (const services::ApiError &) {
    // Unreachable or refusing: nothing changes, and the caller hears why.
    if (self)
      setFlags(false, std::nullopt);
    throw;
  }
  if (!self)
    co_return;
  if (!elements) {
    setFlags(false, std::nullopt);
    co_return;
  }

  // Every element is read before anything is written. A reply with one readable and one malformed
  // element therefore writes neither.
  const std::optional<QList<ProviderConfig>> configs = cloudConfigs(*elements);
  if (!configs) {
    // Nothing of a reply it cannot wholly read is written: the stored credentials stay as they
    // were, and the caller hears that the reply could not be read.
    setFlags(false, std::nullopt);
    throw services::ApiError(QStringLiteral("a provider configuration from the backend is malformed"), 200);
  }

  // The credentials as they are now: a local load may have ended while the reply was on its way.
  QList<ProviderConfig> working = state().configs;
  try {
    for (const ProviderConfig &config : *configs) {
      // The state entry is replaced even for a provider outside the table, although nothing of it
      // is written to the secure store.
      put(working, config);
      const ProviderKeys *row = keysOf(config.provider);
      if (!row)
        continue;
      for (const QString &key : row->keys) {
        const QString variable = keyEnvNames().value(key);
        // Only variables the reply names are written. A key the reply lacks keeps its stored
        // value, while an empty value in the reply is written as empty.
        if (!config.tokens.contains(variable))
          continue;
        const QString value = config.tokens.value(variable);
        co_await platform::secureStore().write(key, value);
        if (!self)
          co_return;
      }
    }
  } catch (const platform::SecureStoreError &error) {
    // Values written before the failure stay in the secure store, while the state keeps its old
    // credentials.
    if (self)
      failLoad(error);
    throw;
  }
  // storeError is not passed, so an error from an earlier load stays in the state after this load
  // succeeds.
  setState(state().copyWith(working, false));
}

const state::NotifierProvider<ProviderConfigNotifier> providerConfigProvider{
    QStringLiteral("providerConfigProvider"), [](state::Ref) { return new ProviderConfigNotifier; }};

} // namespace trelmane::providers
