/*
 * Holds the AI configuration and keeps it in sync with storage. Each vendor's API key list lives
 * in the secure store, and its other settings, the active vendor and the per-claw assignments live
 * in the preferences. `_loadConfig` reads all of these into one `AIConfigState`, migrating key
 * lists from older preference keys, and publishes it. Every key-related change builds a new
 * `AIProviderConfig` and goes through `updateProviderConfig`: the change is published first, then
 * `_saveProviderConfig` writes the key list and afterwards the preferences. `m_unknownKeys` and
 * `m_unreadableKeys` carry what each load learned into later saves, so keys that could not be read
 * are never silently overwritten. `buildEnvVarsForClaw` derives a claw's variables, and
 * `syncConfigToClaw` sends them through the backend client, guarded by `m_user` against a change
 * of signed-in user.
 */
#include "providers/ai_model_provider.h"

#include "core/fire_and_forget.h"
#include "core/ordered_json.h"
#include "providers/auth_provider.h"
#include "providers/claw_provider.h"
#include "services/logging.h"
#include "services/sign_in_session.h"

#include <trelmane/platform/services.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QUuid>

#include <stdexcept>

namespace trelmane::providers {
namespace {

using models::AIProvider;
using models::AIProviderConfig;
using models::ApiKeyEntry;
using models::ClawModelAssignment;

// Preference holding the active vendor's id. When it is absent, the load falls back to "claude".
const QString activeProviderKey = QStringLiteral("ai_config_active_provider");
// Per-claw preferences are these prefixes followed by the claw id. `_loadClawModels` finds claws
// only by scanning for keys that start with `clawProviderPrefix`.
const QString clawProviderPrefix = QStringLiteral("claw_model_provider_");
const QString clawModelPrefix = QStringLiteral("claw_model_model_");
const QString clawKeyPrefix = QStringLiteral("claw_model_apikey_");

// Every per-vendor preference and secure-store key is "ai_config_" + vendor id + "_" + a name, so
// all of one vendor's keys share this prefix.
QString prefixOf(AIProvider provider)
{
  return QStringLiteral("ai_config_") + models::describe(provider).id + QLatin1Char('_');
}

QString keyOf(AIProvider provider, const char *name)
{
  return prefixOf(provider) + QString::fromLatin1(name);
}

// The variable that carries the vendor's key, and the prefix of its model names.
QString keyVariable(AIProvider provider)
{
  switch (provider) {
  case AIProvider::claude: return QStringLiteral("ANTHROPIC_API_KEY");
  case AIProvider::openai: return QStringLiteral("OPENAI_API_KEY");
  case AIProvider::gemini: return QStringLiteral("GEMINI_API_KEY");
  case AIProvider::other: break;
  }
  // `other`, and any value not named in the switch, falls through to the xAI variable.
  return QStringLiteral("XAI_API_KEY");
}

QString modelPrefix(AIProvider provider)
{
  switch (provider) {
  case AIProvider::claude: return QStringLiteral("anthropic");
  case AIProvider::openai: return QStringLiteral("openai");
  case AIProvider::gemini: return QStringLiteral("google");
  case AIProvider::other: break;
  }
  return QStringLiteral("xai");
}

QString modelVariableValue(AIProvider provider, const QString &modelId)
{
  // For example, claude with a model id gives "anthropic/" followed by whatever
  // `resolveApiModelId` maps that id to.
  return modelPrefix(provider) + QLatin1Char('/') + models::resolveApiModelId(provider, modelId);
}

// Picks the first option marked `isDefault`, else the vendor's first option. Returns an empty
// string when the vendor has no row in the table or an empty one.
QString defaultModel(AIProvider provider)
{
  const auto &table = models::modelOptionsByProvider();
  const auto rows = table.find(provider);
  if (rows == table.end() || rows->second.isEmpty())
    return QString();
  for (const models::AIModelOption &option : rows->second) {
    if (option.isDefault)
      return option.id;
  }
  return rows->second.first().id;
}

ApiKeyEntry newKey(QString name, QString key)
{
  // The new entry gets a fresh UUID without braces as its id and the current time as its creation
  // time.
  return {QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(name), std::move(key),
          QDateTime::currentDateTime()};
}

// Replaces the first config of the same vendor in place, keeping list order, or appends when none
// matches. Routing every change through here keeps one config per vendor.
QList<AIProviderConfig> withConfig(QList<AIProviderConfig> configs, const AIProviderConfig &config)
{
  for (AIProviderConfig &existing : configs) {
    if (existing.provider == config.provider) {
      existing = config;
      return configs;
    }
  }
  configs.append(config);
  return configs;
}

// Turns a false result of a preferences write into an exception, so the calling task fails instead
// of silently losing the change.
void check(bool written)
{
  if (!written)
    throw std::runtime_error("the AI configuration could not be saved in the preferences");
}

// A change of keys that were never read is refused, locked as the keyring was when they were not.
platform::SecureStoreError unreadKeys(AIProvider provider, const std::optional<StoreFailure> &why)
{
  // The locked flag comes from the last load's `StoreFailure`. It is false when no failure was
  // recorded.
  const QString message = QStringLiteral("the stored API keys of %1 could not be read, so they are not written over")
                              .arg(models::describe(provider).displayName);
  return platform::SecureStoreError(message.toStdString(), why && why->keyringLocked);
}

QString userChangedText()
{
  return QStringLiteral("Not synced: the signed-in account changed meanwhile");
}

QString syncError(const std::exception &error)
{
  return QStringLiteral("Sync error: ") + QString::fromUtf8(error.what());
}

} // namespace

// The returned pointer points into `configs`. It is only usable until the state is next replaced.
const AIProviderConfig *AIConfigState::config(AIProvider provider) const
{
  for (const AIProviderConfig &entry : configs) {
    if (entry.provider == provider)
      return &entry;
  }
  return nullptr;
}

AIProvider AIConfigState::getEffectiveProvider(const QString &clawId) const
{
  const auto assignment = clawModels.constFind(clawId);
  // A per-claw assignment wins over the global active vendor.
  return assignment != clawModels.constEnd() ? assignment->provider : activeProvider;
}

std::optional<ClawModelAssignment> AIConfigState::getClawModel(const QString &clawId) const
{
  const auto assignment = clawModels.constFind(clawId);
  if (assignment == clawModels.constEnd())
    return std::nullopt;
  return *assignment;
}

QString AIConfigState::getEffectiveModelName(const QString &clawId) const
{
  if (const auto assignment = getClawModel(clawId))
    return assignment->displayName();
  const AIProviderConfig *active = activeConfig();
  if (!active)
    return QString();
  // A temporary assignment with no key id, built only to reuse its `displayName` formatting for
  // the global choice.
  return ClawModelAssignment{activeProvider, active->selectedModel, std::nullopt}.displayName();
}

// Each field of `Changes` is applied only when present. `storeError` is doubly optional, so an
// outer value holding an inner none clears the error.
AIConfigState AIConfigState::copyWith(Changes changes) const
{
  AIConfigState copy = *this;
  if (changes.activeProvider)
    copy.activeProvider = *changes.activeProvider;
  if (changes.clawModels)
    copy.clawModels = std::move(*changes.clawModels);
  if (changes.configs)
    copy.configs = std::move(*changes.configs);
  if (changes.isLoading)
    copy.isLoading = *changes.isLoading;
  if (changes.syncingClaws)
    copy.syncingClaws = std::move(*changes.syncingClaws);
  if (changes.storeError)
    copy.storeError = std::move(*changes.storeError);
  return copy;
}

AIConfigNotifier::AIConfigNotifier(state::Ref ref, QObject *parent)
    : StateNotifier(AIConfigState(), parent), m_ref(ref),
      m_unknownKeys(models::aiProviders().cbegin(), models::aiProviders().cend())
{
  // Loading starts without being awaited. Until it ends, the state holds defaults, and
  // `m_unknownKeys` (filled with every vendor above) refuses every key save.
  core::fireAndForget(_loadConfig());
}

// Runs the full load again: `isLoading` is republished, and `m_unknownKeys` and `storeError` are
// recomputed from scratch.
QCoro::Task<> AIConfigNotifier::reload()
{
  return _loadConfig();
}

QList<ApiKeyEntry> AIConfigNotifier::readKeys(AIProvider provider, const std::optional<QString> &text)
{
  // The vendor's set-aside entries are reset on every read, so they reflect only the latest stored
  // text.
  QJsonArray &unreadable = m_unreadableKeys[provider];
  unreadable = QJsonArray();
  QList<ApiKeyEntry> keys;
  // Absent or empty text means zero keys and nothing set aside.
  if (!text || text->isEmpty())
    return keys;
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  // Text that is not a JSON array is set aside whole as one string element. The next save then
  // writes an array holding that old text after the new keys.
  if (!document.isArray()) {
    // Kept whole, as one entry of the list, rather than written over.
    unreadable.append(*text);
  } else {
    // Each element that is not an object, or that `ApiKeyEntry::fromJson` rejects, is set aside
    // raw while the readable ones are still used.
    for (const QJsonValue &element : document.array()) {
      std::optional<ApiKeyEntry> entry;
      if (element.isObject())
        entry = ApiKeyEntry::fromJson(element.toObject());
      if (entry)
        keys.append(*entry);
      else
        unreadable.append(element);
    }
  }
  if (!unreadable.isEmpty())
    qCWarning(lcConfig).noquote()
        << QStringLiteral("AI configuration: %1 stored key(s) of %2 cannot be read; they are kept as they are")
               .arg(unreadable.size())
               .arg(models::describe(provider).displayName);
  return keys;
}

QString AIConfigNotifier::keysText(const AIProviderConfig &config) const
{
  // Readable keys are serialised first, then the set-aside elements follow unchanged, so a save
  // never drops what could not be parsed.
  std::vector<core::OrderedJson> elements;
  for (const ApiKeyEntry &entry : config.apiKeys)
    elements.push_back(entry.toJson());
  const auto kept = m_unreadableKeys.find(config.provider);
  if (kept != m_unreadableKeys.end()) {
    for (const QJsonValue &element : kept->second)
      elements.emplace_back(element);
  }
  return QString::fromUtf8(core::OrderedJson::array(std::move(elements)).serialize());
}

QCoro::Task<> AIConfigNotifier::_loadConfig()
{
  // `self` is checked after every suspension. If the notifier was destroyed meanwhile, the
  // coroutine returns without touching members.
  QPointer<AIConfigNotifier> self(this);
  setState(state().copyWith({.isLoading = true}));
  platform::Preferences &preferences = platform::preferences();
  const AIProvider active =
      models::aiProviderFromId(preferences.getString(activeProviderKey).value_or(QString::fromLatin1("claude")));

  QList<AIProviderConfig> configs;
  std::optional<StoreFailure> storeError;
  for (AIProvider provider : models::aiProviders()) {
    AIProviderConfig config = AIProviderConfig::empty(provider);
    const QString listKey = keyOf(provider, "api_keys");
    try {
      // A `SecureStoreError` from the read or any write below jumps to the catch, skipping the
      // rest of this vendor's key handling.
      std::optional<QString> text = co_await platform::secureStore().read(listKey);
      if (!self)
        co_return;
      if (!text || text->isEmpty()) {
        // Written by an earlier version, which kept the list in the preferences.
        const std::optional<QString> old = preferences.getString(listKey);
        if (old && !old->isEmpty()) {
          // The secure-store copy is written before the preference is removed. A failed write
          // throws first and leaves the preference copy in place for the next load.
          co_await platform::secureStore().write(listKey, *old);
          if (!self)
            co_return;
          preferences.remove(listKey);
          text = old;
        }
      }
      config.apiKeys = readKeys(provider, text);
      const QString legacyKey = keyOf(provider, "api_key");
      const QString legacy = preferences.getString(legacyKey).value_or(QString());
      // The single legacy key is migrated only when the list is empty. It becomes an entry named
      // "Default", and the legacy preference is removed after the list is stored.
      if (config.apiKeys.isEmpty() && !legacy.isEmpty()) {
        config.apiKeys.append(newKey(QString::fromLatin1("Default"), legacy));
        const QString migrated = keysText(config);
        co_await platform::secureStore().write(listKey, migrated);
        if (!self)
          co_return;
        preferences.remove(legacyKey);
      }
      // The vendor counts as known only after its read and migrations all succeeded. This lifts
      // the refusal of saves for that vendor.
      m_unknownKeys.erase(provider);
    } catch (const platform::SecureStoreError &error) {
      if (!self)
        co_return;
      // A failed vendor shows no keys and stays refused. When several vendors fail, `storeError`
      // keeps the last failure.
      config.apiKeys.clear();
      m_unknownKeys.insert(provider);
      storeError = StoreFailure::of(error);
      qCWarning(lcConfig).noquote() << "AI configuration: the stored keys of" << models::describe(provider).displayName
                                    << "cannot be read:" << storeError->detail;
    }

    // A stored default id is taken as is, without checking it against the keys. When none is
    // stored, the first key becomes the default.
    config.defaultApiKeyId = preferences.getString(keyOf(provider, "default_key_id"));
    if (!config.defaultApiKeyId && !config.apiKeys.isEmpty())
      config.defaultApiKeyId = config.apiKeys.first().id;
    config.selectedModel = preferences.getString(keyOf(provider, "model")).value_or(QString());
    if (config.selectedModel.isEmpty())
      config.selectedModel = defaultModel(provider);
    config.baseUrl = preferences.getString(keyOf(provider, "base_url"));
    config.customModel = preferences.getString(keyOf(provider, "custom_model"));
    // A vendor is disabled unless the preference says otherwise.
    config.isEnabled = preferences.getBool(keyOf(provider, "enabled")).value_or(false);
    configs.append(config);
  }

  const QMap<QString, bool> noneSyncing;
  // Everything is published at once. Passing `storeError` in place means a clean load clears an
  // earlier error, and it drops every sync mark.
  setState(state().copyWith({.activeProvider = active,
                             .clawModels = _loadClawModels(),
                             .configs = configs,
                             .isLoading = false,
                             .syncingClaws = noneSyncing,
                             .storeError = std::optional<std::optional<StoreFailure>>(std::in_place, storeError)}));
}

QMap<QString, ClawModelAssignment> AIConfigNotifier::_loadClawModels() const
{
  const platform::Preferences &preferences = platform::preferences();
  QMap<QString, ClawModelAssignment> assignments;
  // Assignments are found by scanning every preference key. Claws missing a provider or a model
  // are skipped; the key id stays optional.
  for (const QString &key : preferences.keys()) {
    if (!key.startsWith(clawProviderPrefix))
      continue;
    const QString clawId = key.mid(clawProviderPrefix.size());
    const QString provider = preferences.getString(key).value_or(QString());
    const QString model = preferences.getString(clawModelPrefix + clawId).value_or(QString());
    if (provider.isEmpty() || model.isEmpty())
      continue;
    assignments.insert(clawId,
                       {models::aiProviderFromId(provider), model, preferences.getString(clawKeyPrefix + clawId)});
  }
  return assignments;
}

QCoro::Task<> AIConfigNotifier::_saveProviderConfig(AIProviderConfig config)
{
  if (m_unknownKeys.count(config.provider))
    throw unreadKeys(config.provider, state().storeError);
  QPointer<AIConfigNotifier> self(this);
  const QString text = keysText(config);
  const QString listKey = keyOf(config.provider, "api_keys");
  // The key list is written before any preference. If it throws, no preference changes, although
  // the published state already shows the change.
  co_await platform::secureStore().write(listKey, text);
  if (!self)
    co_return;
  platform::Preferences &preferences = platform::preferences();
  // Optional fields are written only when present. An absent one leaves its earlier preference
  // value in place rather than removing it.
  if (config.defaultApiKeyId)
    check(preferences.setString(keyOf(config.provider, "default_key_id"), *config.defaultApiKeyId));
  check(preferences.setString(keyOf(config.provider, "model"), config.selectedModel));
  if (config.baseUrl)
    check(preferences.setString(keyOf(config.provider, "base_url"), *config.baseUrl));
  if (config.customModel)
    check(preferences.setString(keyOf(config.provider, "custom_model"), *config.customModel));
  check(preferences.setBool(keyOf(config.provider, "enabled"), config.isEnabled));
}

QCoro::Task<> AIConfigNotifier::updateProviderConfig(AIProviderConfig config)
{
  // Refused before it shows: the save would write over keys that were never read.
  if (m_unknownKeys.count(config.provider))
    throw unreadKeys(config.provider, state().storeError);
  // Published before the save, so the screens update at once even if storing later throws.
  setState(state().copyWith({.configs = withConfig(state().configs, config)}));
  co_await _saveProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::setActiveProvider(AIProvider provider)
{
  // The key store is not involved here, so the unknown-keys refusal does not apply.
  setState(state().copyWith({.activeProvider = provider}));
  check(platform::preferences().setString(activeProviderKey, models::describe(provider).id));
  co_return;
}

QCoro::Task<> AIConfigNotifier::setSelectedModel(AIProvider provider, QString modelId)
{
  const AIProviderConfig *existing = state().config(provider);
  // A vendor without a config starts from an empty one, with only the chosen model set.
  const AIProviderConfig config =
      (existing ? *existing : AIProviderConfig::empty(provider)).copyWith({.selectedModel = modelId});
  co_await updateProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::addApiKey(AIProvider provider, QString name, QString key)
{
  // The default model fills the base only when the vendor has no config. An existing config
  // replaces this base entirely.
  AIProviderConfig config = AIProviderConfig::empty(provider);
  config.selectedModel = defaultModel(provider);
  if (const AIProviderConfig *existing = state().config(provider))
    config = *existing;
  const ApiKeyEntry entry = newKey(std::move(name), std::move(key));
  QList<ApiKeyEntry> keys = config.apiKeys;
  keys.append(entry);
  // The first key of a vendor becomes its default; otherwise the default stays. For example, with
  // no keys the new id is the default; with keys A and B and default A, it stays A.
  const std::optional<QString> defaultId = config.apiKeys.isEmpty() ? std::optional(entry.id) : config.defaultApiKeyId;
  // Adding any key enables the vendor.
  AIProviderConfig changed = config.copyWith({.apiKeys = keys, .isEnabled = true});
  changed.defaultApiKeyId = defaultId;
  co_await updateProviderConfig(changed);
}

QCoro::Task<> AIConfigNotifier::removeApiKey(AIProvider provider, QString keyId)
{
  const AIProviderConfig *existing = state().config(provider);
  // An unknown vendor is a silent no-op, not an error. The same holds for rename, value update and
  // set-default below.
  if (!existing)
    co_return;
  AIProviderConfig config = *existing;
  // Removes every entry with this id.
  config.apiKeys.removeIf([&keyId](const ApiKeyEntry &entry) { return entry.id == keyId; });
  // With no key left the old id stays: a configuration without keys has no default key, and
  // the next key added becomes it.
  if (existing->defaultApiKeyId == keyId && !config.apiKeys.isEmpty())
    config.defaultApiKeyId = config.apiKeys.first().id;
  // The vendor stays enabled exactly while it still has keys.
  config.isEnabled = !config.apiKeys.isEmpty();
  co_await updateProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::renameApiKey(AIProvider provider, QString keyId, QString name)
{
  const AIProviderConfig *existing = state().config(provider);
  if (!existing)
    co_return;
  AIProviderConfig config = *existing;
  // An id that matches no entry still saves the config, unchanged.
  for (ApiKeyEntry &entry : config.apiKeys) {
    if (entry.id == keyId)
      entry = entry.copyWith({.name = name});
  }
  co_await updateProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::updateApiKeyValue(AIProvider provider, QString keyId, QString key)
{
  const AIProviderConfig *existing = state().config(provider);
  if (!existing)
    co_return;
  AIProviderConfig config = *existing;
  for (ApiKeyEntry &entry : config.apiKeys) {
    if (entry.id == keyId)
      entry = entry.copyWith({.key = key});
  }
  co_await updateProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::setDefaultApiKey(AIProvider provider, QString keyId)
{
  const AIProviderConfig *existing = state().config(provider);
  if (!existing)
    co_return;
  // The id is not checked against the vendor's keys.
  const AIProviderConfig config = existing->copyWith({.defaultApiKeyId = keyId});
  co_await updateProviderConfig(config);
}

QCoro::Task<> AIConfigNotifier::setClawModel(QString clawId, AIProvider provider, QString modelId,
                                             std::optional<QString> apiKeyId)
{
  platform::Preferences &preferences = platform::preferences();
  // Writes are checked in order. A failure partway leaves some preferences written and the state
  // not yet published.
  check(preferences.setString(clawProviderPrefix + clawId, models::describe(provider).id));
  check(preferences.setString(clawModelPrefix + clawId, modelId));
  // Without a key id, any key id stored earlier is removed, so the claw falls back to the vendor's
  // default key.
  check(apiKeyId ? preferences.setString(clawKeyPrefix + clawId, *apiKeyId)
                 : preferences.remove(clawKeyPrefix + clawId));
  QMap<QString, ClawModelAssignment> assignments = state().clawModels;
  assignments.insert(clawId, {provider, modelId, apiKeyId});
  setState(state().copyWith({.clawModels = assignments}));
  co_return;
}

QCoro::Task<> AIConfigNotifier::removeClawModel(QString clawId)
{
  platform::Preferences &preferences = platform::preferences();
  check(preferences.remove(clawProviderPrefix + clawId));
  check(preferences.remove(clawModelPrefix + clawId));
  check(preferences.remove(clawKeyPrefix + clawId));
  QMap<QString, ClawModelAssignment> assignments = state().clawModels;
  // Published only after all three removals succeeded.
  assignments.remove(clawId);
  setState(state().copyWith({.clawModels = assignments}));
  co_return;
}

QMap<QString, QString> AIConfigNotifier::buildEnvVarsForClaw(const QString &clawId) const
{
  const AIConfigState &current = state();
  QMap<QString, QString> variables;
  const std::optional<ClawModelAssignment> assignment = current.getClawModel(clawId);
  // The vendor is chosen as `getEffectiveProvider` does: the assignment's, else the active one.
  const AIProvider provider = assignment ? assignment->provider : current.activeProvider;
  const AIProviderConfig *config = current.config(provider);
  // Without a config for that vendor, no variables at all are produced, not even other vendors'
  // keys.
  if (!config)
    return variables;

  if (assignment) {
    std::optional<ApiKeyEntry> key;
    // The assignment's key is used when it still exists. Otherwise the vendor's default key is
    // used, for example after the assigned key was removed.
    if (assignment->apiKeyId)
      key = config->getApiKeyById(*assignment->apiKeyId);
    if (!key)
      key = config->defaultApiKey();
    if (key && !key->key.isEmpty())
      variables.insert(keyVariable(provider), key->key);
    // For an assignment, `DEFAULT_MODEL` is always set. On the global path below, it is set only
    // when a model is chosen.
    variables.insert(QStringLiteral("DEFAULT_MODEL"), modelVariableValue(provider, assignment->modelId));
  } else {
    const std::optional<ApiKeyEntry> key = config->defaultApiKey();
    if (key && !key->key.isEmpty())
      variables.insert(keyVariable(provider), key->key);
    if (!config->selectedModel.isEmpty())
      variables.insert(QStringLiteral("DEFAULT_MODEL"), modelVariableValue(provider, config->selectedModel));
  }

  // Every vendor with keys gives its default key too, so the agent can switch models.
  for (const AIProviderConfig &other : current.configs) {
    const QString variable = keyVariable(other.provider);
    const std::optional<ApiKeyEntry> key = other.defaultApiKey();
    // The claw's own vendor variable, already set above, is not overwritten. Vendors with no
    // default key, or an empty one, add nothing.
    if (!variables.contains(variable) && key && !key->key.isEmpty())
      variables.insert(variable, key->key);
  }
  return variables;
}

void AIConfigNotifier::markSyncing(const QString &clawId, bool syncing)
{
  // Each call publishes a new state, even when the mark was already as requested.
  QMap<QString, bool> claws = state().syncingClaws;
  if (syncing)
    claws.insert(clawId, true);
  else
    claws.remove(clawId);
  setState(state().copyWith({.syncingClaws = claws}));
}

void AIConfigNotifier::followUser(const std::optional<QString> &userId)
{
  // `follow` returning false means the user did not change, and nothing is dropped.
  if (!m_user.follow(userId))
    return;
  if (!state().syncingClaws.isEmpty())
    setState(state().copyWith({.syncingClaws = QMap<QString, bool>()}));
}

QCoro::Task<std::optional<QString>> AIConfigNotifier::syncConfigToClaw(QString clawId)
{
  QPointer<AIConfigNotifier> self(this);
  // A snapshot of the change count. `stillFor(owner)` later tells whether the followed user moved
  // while the sync was suspended.
  const quint64 owner = m_user.changes();
  markSyncing(clawId, true);
  std::optional<QString> outcome;
  try {
    // The keys go to a claw of the signed-in user's only: signed out, nothing is sent.
    const services::SignInUse use = services::SignInUse::action;
    const std::optional<services::NotSignedIn> why = co_await services::SignInSession::instance().signedInFor(use);
    if (!self)
      co_return outcome;
    // Only the signed-out reason stops here. Other reasons carry on to fetching the client.
    if (why && why->reason == services::NotSignedIn::Reason::signedOut) {
      markSyncing(clawId, false);
      // The mark is cleared here because this early return skips the clearing at the end.
      co_return QString::fromLatin1("Please sign in to sync");
    }
    // A null client is not an error: `updated` stays false and the failure text is returned.
    const QPointer<services::ApiClient> client = co_await authenticatedClient(m_ref);
    if (!self)
      co_return outcome;
    // Built only now, so that edits made while the client got its token are included.
    QMap<QString, QString> variables = buildEnvVarsForClaw(clawId);
    if (!m_user.stillFor(owner)) {
      // Signed out, or in as someone else, meanwhile: the keys do not go out under that account.
      outcome = userChangedText();
    } else if (variables.isEmpty()) {
      outcome = QString::fromLatin1("No AI configuration to sync");
    } else {
      // `DEFAULT_MODEL` is taken out of the map and sent as the model argument. The remaining
      // variables go as environment variables, or as none when the map is left empty.
      const QString modelKey = QString::fromLatin1("DEFAULT_MODEL");
      std::optional<QString> model;
      if (variables.contains(modelKey))
        model = variables.take(modelKey);
      std::optional<QMap<QString, QString>> envVars;
      if (!variables.isEmpty())
        envVars = variables;
      bool updated = false;
      if (client)
        updated = co_await client->updateClawAgentConfig(clawId, envVars, model);
      if (!self)
        co_return outcome;
      if (!m_user.stillFor(owner))
        outcome = userChangedText();
      else if (!updated)
        outcome = QString::fromLatin1("Failed to update server configuration");
    }
  } catch (const std::exception &error) {
    // Exceptions from the sign-in check, the client fetch or the update become the returned text.
    // The mark is still cleared below.
    outcome = syncError(error);
  }
  // A change of user has dropped the marks of the previous one's claws already.
  if (self && m_user.stillFor(owner))
    markSyncing(clawId, false);
  // A returned none means the update succeeded. Every other outcome carries the text to show.
  co_return outcome;
}

// Each container gets one holder. It follows the signed-in user, with the holder as receiver, so
// the connection ends when the holder is destroyed.
const state::NotifierProvider<AIConfigNotifier> aiConfigProvider{
    QStringLiteral("aiConfigProvider"), [](state::Ref ref) {
      auto *holder = new AIConfigNotifier(ref);
      followSignedInUser(ref, holder, [holder](const std::optional<QString> &userId) { holder->followUser(userId); });
      return holder;
    }};

} // namespace trelmane::providers
