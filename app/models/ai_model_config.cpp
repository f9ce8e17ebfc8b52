/*
 * Builds the lookup tables behind the AI configuration values and the lookups over them. The
 * per-vendor model table is built once on first use. A fixed vendor description array is indexed
 * by the enum's value. The lookups map stored ids to vendors, API model ids and display names.
 * rowsOf is the shared path into the model table for both resolveApiModelId and
 * ClawModelAssignment::displayName, so a vendor missing from the table yields an empty list rather
 * than an error. The key and vendor configuration values are immutable: copyWith starts from a
 * full copy and overwrites only what a Changes names.
 */
#include "models/ai_model_config.h"

#include "models/local_time.h"
#include "models/secret_mask.h"

#include <QJsonValue>

namespace trelmane::models {
namespace {

// Ids are read as Latin-1, but the display name and description go through UTF-8 so the non-ASCII
// separator survives; only the row that passes true becomes the vendor's default.
AIModelOption row(const char *id, const char *apiModelId, const char *displayName, const char *description,
                  bool isDefault = false)
{
  return {QString::fromLatin1(id), QString::fromLatin1(apiModelId), QString::fromUtf8(displayName),
          QString::fromUtf8(description), isDefault};
}

// In each vendor's list only the first row is marked default. The Claude rows store dotted ids but
// send hyphenated API ids, which is why callers go through resolveApiModelId rather than sending
// the stored id.
std::map<AIProvider, QList<AIModelOption>> makeModelTable()
{
  return {
      {AIProvider::claude,
       {row("claude-opus-4.6", "claude-opus-4-6", "Claude Opus 4.6", "3x · Latest flagship", true),
        row("claude-opus-4.5", "claude-opus-4-5", "Claude Opus 4.5", "3x · Flagship"),
        row("claude-sonnet-4.6", "claude-sonnet-4-6", "Claude Sonnet 4.6", "1x · Latest balanced"),
        row("claude-sonnet-4.5", "claude-sonnet-4-5", "Claude Sonnet 4.5", "1x · Balanced"),
        row("claude-sonnet-4", "claude-sonnet-4", "Claude Sonnet 4", "1x · Stable"),
        row("claude-haiku-4.5", "claude-haiku-4-5", "Claude Haiku 4.5", "0.33x · Fast & affordable")}},
      {AIProvider::openai,
       {row("gpt-5.4", "gpt-5.4", "GPT-5.4", "1x · Latest", true),
        row("gpt-5.3-codex", "gpt-5.3-codex", "GPT-5.3 Codex", "1x · Code gen"),
        row("gpt-5.2-codex", "gpt-5.2-codex", "GPT-5.2 Codex", "1x · Code gen"),
        row("gpt-5.2", "gpt-5.2", "GPT-5.2", "1x · General"),
        row("gpt-5.1-codex-max", "gpt-5.1-codex-max", "GPT-5.1 Codex Max", "1x · Code gen"),
        row("gpt-5.1", "gpt-5.1", "GPT-5.1", "1x · General"),
        row("gpt-5.1-codex-mini", "gpt-5.1-codex-mini", "GPT-5.1 Codex Mini", "0.33x · Preview")}},
      {AIProvider::gemini,
       {row("gemini-3.1-pro-preview", "gemini-3.1-pro-preview", "Gemini 3.1 Pro (Preview)", "1x · Latest preview",
            true),
        row("gemini-3-pro-preview", "gemini-3-pro-preview", "Gemini 3 Pro (Preview)", "1x · Preview"),
        row("gemini-3-flash-preview", "gemini-3-flash-preview", "Gemini 3 Flash (Preview)", "0.33x · Fast preview"),
        row("gemini-2.5-pro", "gemini-2.5-pro", "Gemini 2.5 Pro", "1x · Stable")}},
      {AIProvider::other,
       {row("grok-code-fast-1", "grok-code-fast-1", "Grok Code Fast 1", "0.25x · Fast coding", true)}},
  };
}

// A vendor missing from the table gets a function-local empty list that lives for the whole
// program, so the returned reference never dangles.
const QList<AIModelOption> &rowsOf(AIProvider provider)
{
  static const QList<AIModelOption> none;
  const auto &table = modelOptionsByProvider();
  const auto found = table.find(provider);
  return found == table.end() ? none : found->second;
}

} // namespace

// The array is indexed by the enum's integer value, so its rows must stay in declaration order
// (claude 0, openai 1, gemini 2, other 3), and provider must be one of those four.
const AIProviderInfo &describe(AIProvider provider)
{
  static const AIProviderInfo infos[] = {
      {QStringLiteral("claude"), QStringLiteral("Claude"), QStringLiteral("Anthropic")},
      {QStringLiteral("openai"), QStringLiteral("GPT"), QStringLiteral("OpenAI")},
      {QStringLiteral("gemini"), QStringLiteral("Gemini"), QStringLiteral("Google")},
      {QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("xAI & more")},
  };
  return infos[int(provider)];
}

// Built once; this is the order vendors are listed and the order aiProviderFromId searches.
const QList<AIProvider> &aiProviders()
{
  static const QList<AIProvider> all = {AIProvider::claude, AIProvider::openai, AIProvider::gemini, AIProvider::other};
  return all;
}

// The comparison is case-sensitive against the short ids, so "OpenAI", an empty string or
// "AIProvider.openai" all fall through to claude.
AIProvider aiProviderFromId(const QString &id)
{
  for (AIProvider provider : aiProviders()) {
    if (describe(provider).id == id)
      return provider;
  }
  return AIProvider::claude;
}

// Because of the prefix, this text fed back to aiProviderFromId would map to claude, not to the
// same vendor.
QString aiProviderText(AIProvider provider)
{
  return QStringLiteral("AIProvider.") + describe(provider).id;
}

// As a function-local static, the table is built on the first call and every later call shares the
// same map.
const std::map<AIProvider, QList<AIModelOption>> &modelOptionsByProvider()
{
  static const std::map<AIProvider, QList<AIModelOption>> table = makeModelTable();
  return table;
}

// Linear search of that vendor's rows only: claude with "claude-sonnet-4.5" gives
// "claude-sonnet-4-5", while a custom id or another vendor's id passes through as is.
QString resolveApiModelId(AIProvider provider, const QString &modelId)
{
  for (const AIModelOption &option : rowsOf(provider)) {
    if (option.id == modelId)
      return option.apiModelId;
  }
  return modelId;
}

// The copy carries id and createdAt over; the optional values are moved out of changes, which is
// taken by value.
ApiKeyEntry ApiKeyEntry::copyWith(Changes changes) const
{
  ApiKeyEntry copy = *this;
  if (changes.name)
    copy.name = std::move(*changes.name);
  if (changes.key)
    copy.key = std::move(*changes.key);
  return copy;
}

// A long key such as "sk-abcdefghijklmnop" gives "sk-a...mnop"; a key of at most
// kShortSecretLength characters shows only asterisks, so its ends are never shown.
QString ApiKeyEntry::maskedKey() const
{
  if (key.size() <= kShortSecretLength)
    return QStringLiteral("****");
  return key.left(4) + QStringLiteral("...") + key.right(4);
}

// The key is written in full, not masked; createdAt is written as text through localTimeText.
core::OrderedJson ApiKeyEntry::toJson() const
{
  return core::OrderedJson::object({{QStringLiteral("id"), id},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("key"), key},
                                    {QStringLiteral("createdAt"), localTimeText(createdAt)}});
}

// Every member is checked before any is used, so a numeric id or a missing createdAt yields
// nullopt rather than a partial entry; extra members are ignored.
std::optional<ApiKeyEntry> ApiKeyEntry::fromJson(const QJsonObject &json)
{
  const QJsonValue id = json.value(QLatin1String("id"));
  const QJsonValue name = json.value(QLatin1String("name"));
  const QJsonValue key = json.value(QLatin1String("key"));
  const QJsonValue created = json.value(QLatin1String("createdAt"));
  if (!id.isString() || !name.isString() || !key.isString() || !created.isString())
    return std::nullopt;
  const std::optional<QDateTime> createdAt = parseIsoTime(created.toString());
  if (!createdAt)
    return std::nullopt;
  return ApiKeyEntry{id.toString(), name.toString(), key.toString(), *createdAt};
}

// The default member initialisers supply the rest: baseUrl and customModel are absent, and the
// model text is empty.
AIProviderConfig AIProviderConfig::empty(AIProvider provider)
{
  AIProviderConfig config;
  config.provider = provider;
  return config;
}

// defaultApiKeyId is moved as a whole optional only when it holds a value, so an unnamed one keeps
// the old id; baseUrl and customModel are never touched here.
AIProviderConfig AIProviderConfig::copyWith(Changes changes) const
{
  AIProviderConfig copy = *this;
  if (changes.apiKeys)
    copy.apiKeys = std::move(*changes.apiKeys);
  if (changes.defaultApiKeyId)
    copy.defaultApiKeyId = std::move(changes.defaultApiKeyId);
  if (changes.selectedModel)
    copy.selectedModel = std::move(*changes.selectedModel);
  if (changes.isEnabled)
    copy.isEnabled = *changes.isEnabled;
  return copy;
}

// No keys gives none even when an id is set; keys but no id gives the first key; a named id that
// was deleted gives none rather than falling back to the first key.
std::optional<ApiKeyEntry> AIProviderConfig::defaultApiKey() const
{
  if (apiKeys.isEmpty())
    return std::nullopt;
  if (!defaultApiKeyId)
    return apiKeys.first();
  return getApiKeyById(*defaultApiKeyId);
}

// Returns a copy of the first entry with that id, so entries sharing an id behind it are never
// returned.
std::optional<ApiKeyEntry> AIProviderConfig::getApiKeyById(const QString &id) const
{
  for (const ApiKeyEntry &entry : apiKeys) {
    if (entry.id == id)
      return entry;
  }
  return std::nullopt;
}

// Only the assigned vendor's rows are searched, so a custom id or another vendor's model id is
// shown raw.
QString ClawModelAssignment::displayName() const
{
  for (const AIModelOption &option : rowsOf(provider)) {
    if (option.id == modelId)
      return option.displayName;
  }
  return modelId;
}

} // namespace trelmane::models
