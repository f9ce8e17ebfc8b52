// Resolving the platform services: stand-ins when no plugin published one, the published object
// otherwise (doubles published as the host publishes plugins), and the plugins themselves.
#include "coro_test.h"
#include "log_capture.h"
#include "test_doubles.h"

#include <trelmane/engine_binding.h>
#include <trelmane/platform/desktop_url_launcher.h>
#include <trelmane/platform/keychain_secure_store.h>
#include <trelmane/platform/secret_service_secure_store.h>
#include <trelmane/platform/system_secure_store.h>
#include <trelmane/platform/plugins.h>
#include <trelmane/platform/services.h>
#include <trelmane/platform/settings_preferences.h>
#include <trelmane/platform/system_clipboard.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane::platform;
using namespace trelmane::test;
using trelmane::ServiceRegistry;

class ServicesTest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();
  void init();

  // First: the stand-ins are made, and their absence logged, on first use in the process.
  void eachMissingServiceIsLoggedOnce();
  void standInSecureStoreThrows_data();
  void standInSecureStoreThrows();
  void standInPreferencesKeepValuesInMemory();
  void standInUrlLauncherOpensNothing();
  void standInClipboardKeepsItsText();
  void publishedDoublesAreResolved();
  void aDestroyedDoubleFallsBackToTheStandIn();
  void pluginsPublishTheRealServices();
  void kdeSessionsKeepQtKeychain_data();
  void kdeSessionsKeepQtKeychain();
  void pluginsMakeTheirServiceOnce();
};

void ServicesTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
}

void ServicesTest::init()
{
  ServiceRegistry::clear();
}

void ServicesTest::eachMissingServiceIsLoggedOnce()
{
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    secureStore();
    preferences();
    urlLauncher();
    clipboard();
  }
  for (const char *name :
       {SecureStore::serviceName, Preferences::serviceName, UrlLauncher::serviceName, Clipboard::serviceName}) {
    const QStringList lines = log.matching(QString::fromLatin1(name));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("no plugin published"), qPrintable(lines.first()));
    QVERIFY(!isPublished(name));
  }
}

void ServicesTest::standInSecureStoreThrows_data()
{
  QTest::addColumn<QString>("operation");
  QTest::newRow("read") << "read";
  QTest::newRow("write") << "write";
  QTest::newRow("remove") << "remove";
}

void ServicesTest::standInSecureStoreThrows()
{
  QFETCH(QString, operation);
  auto call = [&]() -> QCoro::Task<> {
    if (operation == u"read")
      co_await secureStore().read("token");
    else if (operation == u"write")
      co_await secureStore().write("token", "value");
    else
      co_await secureStore().remove("token");
  };
  TRELMANE_AWAIT_THROWS(outcome, SecureStoreError, call());
  QCOMPARE(*outcomeMessage, QStringLiteral("the secure store is not available"));
}

void ServicesTest::standInPreferencesKeepValuesInMemory()
{
  QVERIFY(preferences().setString("locale", "nl"));
  QVERIFY(preferences().setInt("window/width", 900));
  QCOMPARE(service<Preferences>().getString("locale"), std::optional<QString>("nl"));
  QCOMPARE(preferences().getInt("window/width"), std::optional<qint64>(900));
  QCOMPARE(preferences().getBool("locale"), std::nullopt);
  QVERIFY(preferences().remove("locale"));
  QVERIFY(!preferences().contains("locale"));
}

void ServicesTest::standInUrlLauncherOpensNothing()
{
  const QUrl url("https://example.com/");
  QVERIFY(!urlLauncher().canLaunch(url));
  QVERIFY(!urlLauncher().launch(url));
}

void ServicesTest::standInClipboardKeepsItsText()
{
  clipboard().setText("copied 📋");
  QCOMPARE(service<Clipboard>().text(), QStringLiteral("copied 📋"));
}

void ServicesTest::publishedDoublesAreResolved()
{
  TestDoubles doubles;
  QCOMPARE(&secureStore(), &doubles.secureStore);
  QCOMPARE(&preferences(), &doubles.preferences);
  QCOMPARE(&urlLauncher(), &doubles.urlLauncher);
  QCOMPARE(&clipboard(), &doubles.clipboard);
  QCOMPARE(&service<SecureStore>(), &doubles.secureStore);
  QCOMPARE(ServiceRegistry::publisher(SecureStore::serviceName), QByteArray(kSecureStoragePlugin));
  QCOMPARE(ServiceRegistry::publisher(Preferences::serviceName), QByteArray(kPreferencesPlugin));
  QCOMPARE(ServiceRegistry::publisher(UrlLauncher::serviceName), QByteArray(kUrlLauncherPlugin));
  QCOMPARE(ServiceRegistry::publisher(Clipboard::serviceName), QByteArray(kClipboardPlugin));

  TRELMANE_AWAIT_OK(written, secureStore().write("token", "through-the-resolver"));
  QCOMPARE(doubles.secureStore.entries().value("token"), QStringLiteral("through-the-resolver"));
  QVERIFY(urlLauncher().launch(QUrl("https://example.com/")));
  QCOMPARE(doubles.urlLauncher.launched(), QList<QUrl>{QUrl("https://example.com/")});
}

void ServicesTest::aDestroyedDoubleFallsBackToTheStandIn()
{
  {
    TestDoubles doubles;
    QVERIFY(isPublished(SecureStore::serviceName));
  }
  QVERIFY(!isPublished(SecureStore::serviceName));
  TRELMANE_AWAIT_THROWS(outcome, SecureStoreError, secureStore().read("token"));
  QCOMPARE(*outcomeMessage, QStringLiteral("the secure store is not available"));
}

void ServicesTest::pluginsPublishTheRealServices()
{
  registerSecureStoragePlugin(TrelmaneGetStandalonePluginRegistrar(kSecureStoragePlugin));
  registerPreferencesPlugin(TrelmaneGetStandalonePluginRegistrar(kPreferencesPlugin));
  registerUrlLauncherPlugin(TrelmaneGetStandalonePluginRegistrar(kUrlLauncherPlugin));
  registerClipboardPlugin(TrelmaneGetStandalonePluginRegistrar(kClipboardPlugin));

  // Only looked at: the system store's namespace is the user's own.
  if (isKdeSession(QProcessEnvironment::systemEnvironment())) {
    auto *store = qobject_cast<KeychainSecureStore *>(&secureStore());
    QVERIFY(store);
    QCOMPARE(store->storeNamespace(), QStringLiteral("trelmane"));
  } else {
    auto *store = qobject_cast<SecretServiceSecureStore *>(&secureStore());
    QVERIFY(store);
    QCOMPARE(store->storeNamespace(), QStringLiteral("trelmane"));
  }
  auto *settings = qobject_cast<SettingsPreferences *>(&preferences());
  QVERIFY(settings);
  QCOMPARE(settings->filePath(), SettingsPreferences::defaultFilePath());
  QVERIFY(qobject_cast<DesktopUrlLauncher *>(&urlLauncher()));
  QVERIFY(qobject_cast<SystemClipboard *>(&clipboard()));
  QCOMPARE(ServiceRegistry::publisher(Preferences::serviceName), QByteArray(kPreferencesPlugin));
}

void ServicesTest::kdeSessionsKeepQtKeychain_data()
{
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<bool>("kde");
  QTest::newRow("no desktop") << QStringList{} << false;
  QTest::newRow("GNOME") << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "DESKTOP_SESSION=gnome"} << false;
  QTest::newRow("Ubuntu's GNOME") << QStringList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME"} << false;
  QTest::newRow("Xfce") << QStringList{"XDG_CURRENT_DESKTOP=XFCE", "DESKTOP_SESSION=xfce"} << false;
  QTest::newRow("Plasma") << QStringList{"XDG_CURRENT_DESKTOP=KDE", "KDE_SESSION_VERSION=5"} << true;
  QTest::newRow("KDE among others") << QStringList{"XDG_CURRENT_DESKTOP=Custom:kde"} << true;
  QTest::newRow("Plasma's session only") << QStringList{"DESKTOP_SESSION=plasma"} << true;
  QTest::newRow("KDE's full session only") << QStringList{"KDE_FULL_SESSION=true"} << true;
}

// Earlier versions' secrets are in KWallet in a KDE session (QtKeychain's choice there): the
// Secret Service would not find them, and the user would start over as a new guest.
void ServicesTest::kdeSessionsKeepQtKeychain()
{
  QFETCH(QStringList, variables);
  QFETCH(bool, kde);
  QProcessEnvironment environment;
  for (const QString &variable : std::as_const(variables))
    environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
  QCOMPARE(isKdeSession(environment), kde);
}

void ServicesTest::pluginsMakeTheirServiceOnce()
{
  registerPreferencesPlugin(TrelmaneGetStandalonePluginRegistrar(kPreferencesPlugin));
  Preferences *first = &preferences();
  ServiceRegistry::clear();
  registerPreferencesPlugin(TrelmaneGetStandalonePluginRegistrar(kPreferencesPlugin));
  QCOMPARE(&preferences(), first);
}

QTEST_GUILESS_MAIN(ServicesTest)
#include "services_test.moc"
