// The AI configuration's values: the four vendors a claw's agent can use, the models offered
// for each, the API keys stored per vendor, one vendor's configuration and a claw's own choice
// of vendor, model and key. Immutable values; a change makes a new one.
#pragma once

#include "core/ordered_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace trelmane::models {

// In this order wherever vendors are listed.
enum class AIProvider { claude, openai, gemini, other };

struct AIProviderInfo {
  QString id;
  QString displayName;
  QString subtitle;
};

const AIProviderInfo &describe(AIProvider provider);
// claude, openai, gemini, other.
const QList<AIProvider> &aiProviders();
// The vendor with exactly that id; claude for any other text.
AIProvider aiProviderFromId(const QString &id);
// "AIProvider.claude", ...
QString aiProviderText(AIProvider provider);

struct AIModelOption {
  // What configurations and assignments store.
  QString id;
  // What the claw's agent is sent.
  QString apiModelId;
  QString displayName;
  QString description;
  // Exactly one per vendor.
  bool isDefault = false;
};

// Each vendor's models in display order.
const std::map<AIProvider, QList<AIModelOption>> &modelOptionsByProvider();
// The vendor's row with that id gives its API id; anything else is returned unchanged.
QString resolveApiModelId(AIProvider provider, const QString &modelId);

struct ApiKeyEntry {
  // A random UUID made when the key is added; never changes.
  QString id;
  QString name;
  QString key;
  QDateTime createdAt;

  // What a change names.
  struct Changes {
    std::optional<QString> name{};
    std::optional<QString> key{};
  };
  // A named field takes the named value, the other keeps its; id and createdAt never change.
  ApiKeyEntry copyWith(Changes changes) const;
  // "****" for a short key (see secret_mask.h); else the first and last four around "...".
  QString maskedKey() const;

  // "id", "name", "key", "createdAt" in this order.
  core::OrderedJson toJson() const;
  // Absent unless all four members are text and the time parses.
  static std::optional<ApiKeyEntry> fromJson(const QJsonObject &json);

  friend bool operator==(const ApiKeyEntry &, const ApiKeyEntry &) = default;
};

struct AIProviderConfig {
  AIProvider provider = AIProvider::claude;
  QList<ApiKeyEntry> apiKeys;
  std::optional<QString> defaultApiKeyId;
  // A model id of the table (or any model id); empty for none.
  QString selectedModel;
  // Loaded, saved and carried; nothing sets them yet.
  std::optional<QString> baseUrl;
  std::optional<QString> customModel;
  bool isEnabled = false;

  // No keys, no default, no model, not enabled.
  static AIProviderConfig empty(AIProvider provider);

  // What a change names.
  struct Changes {
    std::optional<QList<ApiKeyEntry>> apiKeys{};
    std::optional<QString> defaultApiKeyId{};
    std::optional<QString> selectedModel{};
    std::optional<bool> isEnabled{};
  };
  // A named field takes the named value, the others keep theirs (the default key id cannot be
  // cleared this way).
  AIProviderConfig copyWith(Changes changes) const;

  bool hasApiKey() const { return !apiKeys.isEmpty(); }
  bool isConfigured() const { return hasApiKey() && !selectedModel.isEmpty(); }
  // The first key when no default is named; none when the named one is gone.
  std::optional<ApiKeyEntry> defaultApiKey() const;
  std::optional<ApiKeyEntry> getApiKeyById(const QString &id) const;

  friend bool operator==(const AIProviderConfig &, const AIProviderConfig &) = default;
};

// The model one claw uses instead of the global choice.
struct ClawModelAssignment {
  AIProvider provider = AIProvider::claude;
  QString modelId;
  // None: the vendor's default key.
  std::optional<QString> apiKeyId;

  // The table's name for the model, else the model id itself.
  QString displayName() const;

  friend bool operator==(const ClawModelAssignment &, const ClawModelAssignment &) = default;
};

} // namespace trelmane::models
