// The vendors, the model table, API keys and their masks, vendor configurations and claw
// assignments.
#include "models/ai_model_config.h"

#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::models;

namespace {

ApiKeyEntry key(const char *id, const char *secret = "sk-secret-value")
{
  return {QString::fromLatin1(id), QStringLiteral("Key"), QString::fromLatin1(secret), QDateTime::currentDateTime()};
}

} // namespace

class AIModelConfigTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void vendorsFromId_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<AIProvider>("provider");
    QTest::newRow("other") << "other" << AIProvider::other;
    QTest::newRow("gemini") << "gemini" << AIProvider::gemini;
    QTest::newRow("xai") << "xai" << AIProvider::claude;
    QTest::newRow("capitalised") << "Claude" << AIProvider::claude;
    QTest::newRow("empty") << "" << AIProvider::claude;
  }
  void vendorsFromId()
  {
    QFETCH(QString, id);
    QFETCH(AIProvider, provider);
    QCOMPARE(aiProviderFromId(id), provider);
  }

  void vendorsKeepTheirOrderAndNames()
  {
    QCOMPARE(aiProviders(),
             QList<AIProvider>({AIProvider::claude, AIProvider::openai, AIProvider::gemini, AIProvider::other}));
    QCOMPARE(describe(AIProvider::openai).displayName, QStringLiteral("GPT"));
    QCOMPARE(describe(AIProvider::other).subtitle, QStringLiteral("xAI & more"));
    QCOMPARE(aiProviderText(AIProvider::gemini), QStringLiteral("AIProvider.gemini"));
  }

  void tableHasOneDefaultPerVendor()
  {
    int rows = 0;
    for (const auto &[provider, options] : modelOptionsByProvider()) {
      rows += int(options.size());
      QCOMPARE(std::count_if(options.cbegin(), options.cend(), [](const AIModelOption &o) { return o.isDefault; }), 1);
    }
    QCOMPARE(rows, 18);
    QCOMPARE(modelOptionsByProvider().at(AIProvider::claude).last().description,
             QStringLiteral("0.33x · Fast & affordable"));
  }

  void resolvesApiModelIds_data()
  {
    QTest::addColumn<AIProvider>("provider");
    QTest::addColumn<QString>("modelId");
    QTest::addColumn<QString>("apiModelId");
    QTest::newRow("claude table id") << AIProvider::claude << "claude-opus-4.6"
                                     << "claude-opus-4-6";
    QTest::newRow("already an API id") << AIProvider::claude << "claude-opus-4-6"
                                       << "claude-opus-4-6";
    QTest::newRow("another vendor's row") << AIProvider::gemini << "claude-opus-4.6"
                                          << "claude-opus-4.6";
    QTest::newRow("not in the table") << AIProvider::openai << "o9"
                                      << "o9";
    QTest::newRow("no point") << AIProvider::claude << "claude-sonnet-4"
                              << "claude-sonnet-4";
  }
  void resolvesApiModelIds()
  {
    QFETCH(AIProvider, provider);
    QFETCH(QString, modelId);
    QFETCH(QString, apiModelId);
    QCOMPARE(resolveApiModelId(provider, modelId), apiModelId);
  }

  // Eight characters kept of a key of 16 or fewer would be half of it or more: such a key shows none.
  void masksKeys_data()
  {
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("masked");
    QTest::newRow("empty") << ""
                           << "****";
    QTest::newRow("1") << "a"
                       << "****";
    QTest::newRow("13") << "abcdefghijklm"
                        << "****";
    QTest::newRow("15") << "abcdefghijklmno"
                        << "****";
    QTest::newRow("16") << "abcdefghijklmnop"
                        << "****";
    QTest::newRow("17") << "abcdefghijklmnopq"
                        << "abcd...nopq";
    QTest::newRow("long") << "sk-ant-api03-0123456789abcdefghijklmnopqrstuvwxyz-XYZW"
                          << "sk-a...XYZW";
  }
  void masksKeys()
  {
    QFETCH(QString, secret);
    QFETCH(QString, masked);
    ApiKeyEntry entry = key("k");
    entry.key = secret;
    QCOMPARE(entry.maskedKey(), masked);
  }

  void keyEntriesRoundTrip()
  {
    const ApiKeyEntry entry = key("k1");
    const QByteArray text = entry.toJson().serialize();
    QVERIFY2(text.startsWith("{\"id\":\"k1\",\"name\":\"Key\",\"key\":\"sk-secret-value\",\"createdAt\":\""), text);
    QCOMPARE(ApiKeyEntry::fromJson(QJsonDocument::fromJson(text).object()), std::optional(entry));
    QCOMPARE(ApiKeyEntry::fromJson(QJsonDocument::fromJson(R"({"id":"k","name":"n","key":"s"})").object()),
             std::nullopt);
    QCOMPARE(ApiKeyEntry::fromJson(
                 QJsonDocument::fromJson(R"({"id":"k","name":"n","key":1,"createdAt":"2026-01-01"})").object()),
             std::nullopt);
    const ApiKeyEntry renamed = entry.copyWith({.name = QStringLiteral("Work")});
    QCOMPARE(renamed.name, QStringLiteral("Work"));
    QCOMPARE(renamed.key, entry.key);
    QCOMPARE(renamed.id, entry.id);
  }

  void defaultKeyResolution()
  {
    AIProviderConfig config = AIProviderConfig::empty(AIProvider::openai);
    QVERIFY(!config.defaultApiKey());
    config.apiKeys = {key("a"), key("b")};
    QCOMPARE(config.defaultApiKey()->id, QStringLiteral("a"));
    config.defaultApiKeyId = QStringLiteral("b");
    QCOMPARE(config.defaultApiKey()->id, QStringLiteral("b"));
    // A default that names a key no longer there is no default at all.
    config.defaultApiKeyId = QStringLiteral("gone");
    QVERIFY(!config.defaultApiKey());
    QVERIFY(config.hasApiKey());
    QCOMPARE(config.getApiKeyById(QStringLiteral("b"))->id, QStringLiteral("b"));
  }

  void configuredNeedsKeysAndModel()
  {
    AIProviderConfig config = AIProviderConfig::empty(AIProvider::claude);
    config.apiKeys = {key("a")};
    QVERIFY(!config.isConfigured());
    config = AIProviderConfig::empty(AIProvider::claude).copyWith({.selectedModel = QStringLiteral("m")});
    QVERIFY(!config.isConfigured());
    config = config.copyWith({.apiKeys = QList<ApiKeyEntry>{key("a")}});
    QVERIFY(config.isConfigured());
  }

  void copyCannotClearTheDefault()
  {
    AIProviderConfig config = AIProviderConfig::empty(AIProvider::claude);
    config.defaultApiKeyId = QStringLiteral("a");
    config.baseUrl = QStringLiteral("https://proxy.example");
    const AIProviderConfig copy = config.copyWith({.isEnabled = true});
    QCOMPARE(copy.defaultApiKeyId, std::optional<QString>("a"));
    QCOMPARE(copy.baseUrl, config.baseUrl);
    QVERIFY(copy.isEnabled);
  }

  void assignmentNames()
  {
    QCOMPARE((ClawModelAssignment{AIProvider::gemini, QStringLiteral("gemini-2.5-pro"), std::nullopt}.displayName()),
             QStringLiteral("Gemini 2.5 Pro"));
    QCOMPARE((ClawModelAssignment{AIProvider::gemini, QStringLiteral("my-model"), std::nullopt}.displayName()),
             QStringLiteral("my-model"));
  }
};

QTEST_GUILESS_MAIN(AIModelConfigTest)
#include "ai_model_config_test.moc"
