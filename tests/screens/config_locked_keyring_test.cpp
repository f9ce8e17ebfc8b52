// The credentials screen with the keyring locked when the application starts, against a Secret
// Service of its own: the test runs inside a scripts/with-secret-service.sh of its own (see
// CMakeLists.txt), so locking the keyring with the service's own Lock call reaches no other test.
// The screen says why it shows nothing, writes over nothing it did not read, and once the keyring
// is unlocked and read again shows what is stored and saves what was typed meanwhile.
#include "config_test_support.h"
#include "coro_test.h"
#include "keyring_lock.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "screens/config/config_form.h"
#include "screens/config/config_screen_controller.h"
#include "screens/config/config_tables.h"

#include <trelmane/platform/secret_service_secure_store.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using navigation::SnackBar;
using screens::ConfigScreenController;
using test::lockKeyring;
using test::unlockKeyring;

class ConfigLockedKeyringTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<platform::SecretServiceSecureStore> keychain;
  std::unique_ptr<test::RecordingSecureStore> store;
  std::unique_ptr<state::ProviderContainer> container;
  QStringList shown;

  std::optional<QString> stored(const QString &key)
  {
    return test::runTask(keychain->read(key)).value.value_or(std::nullopt);
  }

  // The settings tab of a fresh start, once its first read ended.
  std::unique_ptr<ConfigScreenController> openTab()
  {
    container = std::make_unique<state::ProviderContainer>();
    auto tab = std::make_unique<ConfigScreenController>();
    tab->attach(*container);
    connect(container->read(screens::config::configFormProvider), &screens::config::ConfigForm::messageShown, this,
            [this](const SnackBar &message) { shown.append(message.text); });
    if (!QTest::qWaitFor([&] { return !tab->loading(); }, 60000))
      qFatal("the settings tab did not load");
    return tab;
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
      QFAIL("no session bus: the test runs inside scripts/with-secret-service.sh");
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    keychain = std::make_unique<platform::SecretServiceSecureStore>(test::uniqueSecureStoreNamespace());
    store = std::make_unique<test::RecordingSecureStore>(*keychain);
    test::publishSecureStore(store.get());
    shown.clear();
  }

  void cleanup()
  {
    container.reset();
    QVERIFY(unlockKeyring());
    test::publishSecureStore(nullptr);
    store.reset();
    keychain.reset();
    doubles.reset();
  }

  // Locked at start, unlocked later: the tab says why it shows nothing, a save writes nothing
  // until the values are read, and Try again then shows them with the edits typed meanwhile,
  // which are saved beside what was stored.
  void aLockedKeyringAtStartLosesNothing()
  {
    TRELMANE_AWAIT_OK(vultr, keychain->write("config_vultr_token", "stored-vultr-token"));
    TRELMANE_AWAIT_OK(slug, keychain->write("config_flyio_org_slug", "team-slug"));
    TRELMANE_AWAIT_OK(region, keychain->write("config_aws_region", "eu-west-3"));
    QVERIFY(lockKeyring());

    std::unique_ptr<ConfigScreenController> tab = openTab();
    QCOMPARE(tab->storeErrorKey(), QStringLiteral("config.storeLocked"));
    QCOMPARE(tab->values().value("config_vultr_token").toString(), QString());
    store->writes.clear();

    // Typed while locked: kept, and not saved over values nobody has read.
    tab->setValue("config_linode_token", "typed-while-locked");
    QVERIFY(tab->hasChanges());
    QTest::qWait(screens::config::kAutosaveDelay.count() + 700);
    QVERIFY2(store->writes.isEmpty(), qPrintable(store->writes.join(", ")));
    // Save and Try again read first, and find it still locked.
    tab->save();
    QTRY_COMPARE(shown, QStringList({"Failed to save: the keyring is locked"}));
    tab->retryRead();
    QVERIFY(tab->retrying());
    QTRY_VERIFY(!tab->retrying());
    QCOMPARE(tab->storeErrorKey(), QStringLiteral("config.storeLocked"));
    QCOMPARE(store->writes, QStringList());

    // The user unlocks the keyring and types on before pressing Try again.
    QVERIFY(unlockKeyring());
    tab->setValue("config_render_token", "typed-after-unlocking");
    QTest::qWait(screens::config::kAutosaveDelay.count() + 700);
    QCOMPARE(store->writes, QStringList());
    tab->retryRead();
    QTRY_COMPARE(tab->storeErrorKey(), QString());
    QCOMPARE(tab->values().value("config_vultr_token").toString(), QStringLiteral("stored-vultr-token"));
    QCOMPARE(tab->values().value("config_flyio_org_slug").toString(), QStringLiteral("team-slug"));
    QCOMPARE(tab->awsRegionIndex(), screens::config::indexOf(screens::config::awsRegions(), "eu-west-3"));
    QCOMPARE(tab->values().value("config_linode_token").toString(), QStringLiteral("typed-while-locked"));
    QTRY_VERIFY_WITH_TIMEOUT(!tab->hasChanges(), 20000);
    QCOMPARE(shown.last(), QStringLiteral("Configuration saved successfully"));

    // The next start finds both what was stored and what was typed.
    tab.reset();
    container.reset();
    QCOMPARE(stored("config_vultr_token"), std::optional<QString>("stored-vultr-token"));
    QCOMPARE(stored("config_flyio_org_slug"), std::optional<QString>("team-slug"));
    QCOMPARE(stored("config_aws_region"), std::optional<QString>("eu-west-3"));
    QCOMPARE(stored("config_linode_token"), std::optional<QString>("typed-while-locked"));
    QCOMPARE(stored("config_render_token"), std::optional<QString>("typed-after-unlocking"));
  }

  // Locked while the application runs, after the values were read: a save says why it failed,
  // in the user's words, and the edit stays unsaved for the next try.
  void aKeyringLockedLaterRefusesTheSaveAndKeepsTheEdit()
  {
    TRELMANE_AWAIT_OK(vultr, keychain->write("config_vultr_token", "stored-vultr-token"));
    std::unique_ptr<ConfigScreenController> tab = openTab();
    QCOMPARE(tab->storeErrorKey(), QString());
    QVERIFY(lockKeyring());
    tab->setValue("config_hetzner_token", "typed-while-locked");
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList({"Failed to save: the keyring is locked"}), 20000);
    QVERIFY(tab->hasChanges());
    QVERIFY(unlockKeyring());
    tab->save();
    QTRY_VERIFY_WITH_TIMEOUT(!tab->hasChanges(), 20000);
    QCOMPARE(stored("config_hetzner_token"), std::optional<QString>("typed-while-locked"));
    QCOMPARE(stored("config_vultr_token"), std::optional<QString>("stored-vultr-token"));
  }
};

QTEST_MAIN(ConfigLockedKeyringTest)
#include "config_locked_keyring_test.moc"
