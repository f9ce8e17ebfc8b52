// The AI configuration as one holder: each vendor's API keys (in the secure store) and chosen
// model, the global default vendor and the per-claw assignments (in the preferences), the
// environment variables a claw's agent needs, and the sync of those to a claw.
#pragma once

#include "models/ai_model_config.h"
#include "providers/followed_user.h"
#include "providers/store_failure.h"
#include "state/notifier.h"
#include "state/provider.h"

#include <QJsonArray>
#include <QList>
#include <QMap>

#include <map>
#include <optional>
#include <set>

namespace trelmane::providers {

struct AIConfigState {
  // One entry per vendor, in the order first put in (claude, openai, gemini, other once loaded).
  QList<models::AIProviderConfig> configs;
  models::AIProvider activeProvider = models::AIProvider::claude;
  // Claw identifier to the model it uses instead of the global choice.
  QMap<QString, models::ClawModelAssignment> clawModels;
  // The claws a sync is running to.
  QMap<QString, bool> syncingClaws;
  bool isLoading = false;
  // Why some stored API keys could not be read at the last load; none after a good one.
  std::optional<StoreFailure> storeError;

  const models::AIProviderConfig *config(models::AIProvider provider) const;
  const models::AIProviderConfig *activeConfig() const { return config(activeProvider); }
  models::AIProvider getEffectiveProvider(const QString &clawId) const;
  std::optional<models::ClawModelAssignment> getClawModel(const QString &clawId) const;
  // The assignment's model name, else the active vendor's chosen model's; empty without either.
  QString getEffectiveModelName(const QString &clawId) const;

  // What a change names; storeError is named with an inner none to clear it.
  struct Changes {
    std::optional<models::AIProvider> activeProvider{};
    std::optional<QMap<QString, models::ClawModelAssignment>> clawModels{};
    std::optional<QList<models::AIProviderConfig>> configs{};
    std::optional<bool> isLoading{};
    std::optional<QMap<QString, bool>> syncingClaws{};
    std::optional<std::optional<StoreFailure>> storeError{};
  };
  // Named fields take the named value, the others keep theirs.
  AIConfigState copyWith(Changes changes) const;

  friend bool operator==(const AIConfigState &, const AIConfigState &) = default;
};

class AIConfigNotifier : public state::StateNotifier<AIConfigState>
{
  Q_OBJECT
public:
  // Reaches the shared backend client through ref; starts loading at once.
  explicit AIConfigNotifier(state::Ref ref, QObject *parent = nullptr);

  // Each change is published first and then stored; a store that fails is thrown to the caller
  // (platform::SecureStoreError for the keys) while the published change stays. A change of a
  // vendor whose stored keys could not be read is refused before it is published.
  QCoro::Task<> setActiveProvider(models::AIProvider provider);
  QCoro::Task<> setSelectedModel(models::AIProvider provider, QString modelId);
  QCoro::Task<> addApiKey(models::AIProvider provider, QString name, QString key);
  QCoro::Task<> removeApiKey(models::AIProvider provider, QString keyId);
  QCoro::Task<> renameApiKey(models::AIProvider provider, QString keyId, QString name);
  QCoro::Task<> updateApiKeyValue(models::AIProvider provider, QString keyId, QString key);
  QCoro::Task<> setDefaultApiKey(models::AIProvider provider, QString keyId);
  QCoro::Task<> updateProviderConfig(models::AIProviderConfig config);
  // Stored first, then published.
  QCoro::Task<> setClawModel(QString clawId, models::AIProvider provider, QString modelId,
                             std::optional<QString> apiKeyId);
  QCoro::Task<> removeClawModel(QString clawId);

  // The claw's vendor's key and "DEFAULT_MODEL", then every other vendor's default key.
  QMap<QString, QString> buildEnvVarsForClaw(const QString &clawId) const;
  // Sends the claw its variables and model; none on success, else the text to show. A sync whose
  // user is no longer the one followed when it resumes sends nothing more and ends with a text
  // of its own, which the caller, seeing userChanges move, does not show.
  QCoro::Task<std::optional<QString>> syncConfigToClaw(QString clawId);

  // Whose claws the syncs are for: the signed-in user's identifier, none while nobody is signed
  // in. The first call says whom the holder starts with; a change drops the marks of the
  // syncs under way. The configuration stays: it is kept on this machine.
  void followUser(const std::optional<QString> &userId);
  // How often the followed user changed.
  quint64 userChanges() const { return m_user.changes(); }

  // Reads the stored configuration again (after a store failure, say).
  QCoro::Task<> reload();

private:
  QCoro::Task<> _loadConfig();
  QCoro::Task<> _saveProviderConfig(models::AIProviderConfig config);
  QMap<QString, models::ClawModelAssignment> _loadClawModels() const;
  // The vendor's stored keys; what cannot be read is kept aside for the next save.
  QList<models::ApiKeyEntry> readKeys(models::AIProvider provider, const std::optional<QString> &text);
  QString keysText(const models::AIProviderConfig &config) const;
  void markSyncing(const QString &clawId, bool syncing);

  state::Ref m_ref;
  std::map<models::AIProvider, QJsonArray> m_unreadableKeys;
  // Vendors whose stored keys could not be read: a save would write over keys not seen.
  std::set<models::AIProvider> m_unknownKeys;
  FollowedUser m_user;
};

extern const state::NotifierProvider<AIConfigNotifier> aiConfigProvider;

} // namespace trelmane::providers
