// The cloud-provider credentials: which stored keys each provider has, the environment
// variable each key travels as, and the holder that loads them from the secure store, uploads
// them to the backend and fetches the backend's copies back.
#pragma once

#include "services/api_client.h"
#include "state/notifier.h"
#include "state/provider.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace trelmane::providers {

struct ProviderKeys {
  QString provider;
  // Secure-store keys, in the order of the provider's variables.
  QStringList keys;
};

// The fifteen providers with credentials, in the order every walk follows.
const QList<ProviderKeys> &providerKeys();
// Each stored key's environment-variable name ("config_hetzner_token" → "HETZNER_API_TOKEN").
const QHash<QString, QString> &keyEnvNames();

struct ProviderConfig {
  QString provider;
  // Environment-variable name to value.
  QMap<QString, QString> tokens;

  bool hasTokens() const;

  friend bool operator==(const ProviderConfig &, const ProviderConfig &) = default;
};

struct ProviderConfigState {
  // One entry per provider, in the order they were put in.
  QList<ProviderConfig> configs;
  // A load from the secure store or the backend is running.
  bool isLoading = false;
  // An upload to the backend is running.
  bool isSyncing = false;
  // Why the secure store could not be read or written at the last load; none after a good one.
  std::optional<QString> storeError;

  const ProviderConfig *config(const QString &provider) const;
  // The provider's variables when at least one has a value; none otherwise.
  std::optional<QMap<QString, QString>> getTokensForProvider(const QString &provider) const;

  ProviderConfigState copyWith(std::optional<QList<ProviderConfig>> configs = std::nullopt,
                               std::optional<bool> isLoading = std::nullopt,
                               std::optional<bool> isSyncing = std::nullopt,
                               std::optional<std::optional<QString>> storeError = std::nullopt) const;

  friend bool operator==(const ProviderConfigState &, const ProviderConfigState &) = default;
};

// The backend refused one provider's credentials: "Failed to sync <provider> to cloud".
class ProviderSyncError : public std::runtime_error
{
public:
  ProviderSyncError(const QString &provider, int status);
  const QString &provider() const { return m_provider; }
  // The HTTP status of the refusal; 0 when no answer came.
  int status() const { return m_status; }

private:
  QString m_provider;
  int m_status;
};

class ProviderConfigNotifier : public state::StateNotifier<ProviderConfigState>
{
  Q_OBJECT
public:
  // Starts loading at once.
  explicit ProviderConfigNotifier(QObject *parent = nullptr);

  // Rebuilds the credentials from the secure store, moving values an earlier version kept in
  // the preferences into it. A store failure keeps the credentials as they were, is put into
  // storeError and is thrown (platform::SecureStoreError).
  QCoro::Task<> loadLocal();
  // Uploads each provider with a value, in order, with the client's token; the count uploaded.
  // Stops at the first refusal with ProviderSyncError.
  QCoro::Task<int> syncToCloud(QPointer<services::ApiClient> client);
  // Merges the backend's copies in and writes their values into the secure store. A reply of
  // which an element cannot be read writes nothing and is thrown as services::ApiError with
  // status 200; a failed write is put into storeError and thrown. No answer or a refusal changes
  // nothing either and is thrown (services::ApiError).
  QCoro::Task<> loadFromCloud(QPointer<services::ApiClient> client);

private:
  QCoro::Task<> loadAtStart();
  void setFlags(std::optional<bool> isLoading, std::optional<bool> isSyncing);
  void failLoad(const std::exception &error);
};

extern const state::NotifierProvider<ProviderConfigNotifier> providerConfigProvider;

} // namespace trelmane::providers
