// The credentials screen's form and actions, as the settings tab and the wizard's page use
// them: values in a real Secret Service (inside scripts/with-secret-service.sh), every cloud
// action against the backend stand-in with its faults and a user of the account-service
// emulator, and the endpoint guess against the geolocation stand-in.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "config_test_support.h"
#include "coro_test.h"
#include "geolocation_server.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_settings.h"
#include "core/provider_logos.h"
#include "providers/auth_provider.h"
#include "providers/config_provider.h"
#include "screens/config/config_actions.h"
#include "screens/config/config_form.h"
#include "screens/config/config_screen_controller.h"
#include "screens/config/config_tables.h"
#include "screens/config/gcp_project_list_model.h"
#include "screens/config/gcp_project_picker_controller.h"
#include "screens/config/provider_card_model.h"

#include <trelmane/platform/secret_service_secure_store.h>
#include <trelmane/platform/settings_preferences.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace trelmane;
using namespace std::chrono_literals;
using navigation::SnackBar;
using screens::ConfigScreenController;
using screens::config::ConfigActions;
using screens::config::ConfigForm;
using tools::GeolocationAnswer;

namespace {

const QString kHetzner = QStringLiteral("config_hetzner_token");

// Parses a geolocation answer spec such as "late:600:CA" and dereferences the result unchecked, so
// only specs the test itself writes, which are known to parse, may be passed.
GeolocationAnswer answer(const char *text)
{
  return *GeolocationAnswer::parse(QString::fromLatin1(text), nullptr);
}

} // namespace

// Each test gets a fresh backend, geolocation server, doubles and provider container from init().
// cleanup() drops them again, the container first. The form under test is whatever the current
// container's configFormProvider holds.
class ConfigActionsTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  // The real Secret Service store, in a namespace unique to the run. It is only wrapped by `store`
  // for the tests listed in init().
  std::unique_ptr<platform::SecretServiceSecureStore> keychain;
  // Wraps either the keychain or the memory store and records the keys written, in order;
  // typingWithShortPausesSavesOnceTrimmed compares that list with saveOrder().
  std::unique_ptr<test::RecordingSecureStore> store;
  std::unique_ptr<test::Backend> backend;
  // The backend token from backend->signIn(). seedCloud() and cloud() use it to read and write the
  // backend directly, around the form, even after a test signs its user out.
  QString token;
  std::unique_ptr<tools::GeolocationServer> geolocation;
  std::unique_ptr<state::ProviderContainer> container;
  // Every snack bar the form announced since init(), in order, as connected in loadedForm().
  QList<SnackBar> messages;
  // What the sign-in doubles made from now on answer.
  std::optional<services::AzureCredentials> azureResult;
  // When this is empty and azureResult is unset, the double acts as a cancelled sign-in, so
  // nothing is shown (see the "cancelled" row).
  QString azureFailure;
  // Like the Azure fields, these are copied into a double only when the factory makes one, so a
  // test sets them before starting the sign-in.
  QList<services::GcpProject> gcpProjects;
  QString gcpFailure;

  // The application's form once its first load (and endpoint guess) ended; messages recorded.
  ConfigForm *loadedForm()
  {
    // In a fresh container, reading the provider makes the form. The tests below see its load and
    // its geolocation request begin from this read.
    ConfigForm *form = container->read(screens::config::configFormProvider);
    // Connected before the wait, so messages sent while loading are recorded too. Each new
    // container's form needs its own connection.
    connect(form, &ConfigForm::messageShown, this, [this](const SnackBar &message) { messages.append(message); });
    // qFatal aborts the whole run because QVERIFY returns void and cannot be used in a function
    // returning a pointer. Ten seconds covers the real Secret Service's round trips.
    if (!QTest::qWaitFor([&] { return !form->isLoading() && !form->isDetectingEndpoint(); }, 10000))
      qFatal("the form did not load");
    return form;
  }
  // Read from the current container, so after a test replaces `container` these return the new
  // start's objects.
  ConfigActions *actions() { return container->read(screens::config::configActionsProvider); }
  navigation::Navigator &navigator() { return *container->read(navigation::navigatorProvider); }

  QStringList texts() const
  {
    QStringList result;
    for (const SnackBar &message : messages)
      result << message.text;
    return result;
  }

  // The read's outer optional (the task's result) and its inner optional (the key's presence) both
  // fall to nullopt. A failed read and an absent key therefore look alike, while a stored "" stays
  // distinguishable from absent.
  std::optional<QString> stored(const QString &key)
  {
    return test::runTask(store->read(key)).value.value_or(std::nullopt);
  }

  // Writes past the form straight into the wrapped store. Tests call it before loadedForm() so the
  // form's load finds the value.
  void storeValue(const QString &key, const QString &value) { test::runTask(store->write(key, value)); }

  // Puts a provider's tokens in the backend as another device would, with the test's own token.
  // Seeding failures fail the test here, not in its later comparisons.
  void seedCloud(const QString &provider, const QMap<QString, QString> &tokens)
  {
    services::ApiClient client;
    client.authToken = token;
    QVERIFY(test::runTask(client.upsertProviderConfig(provider, tokens)).value.value_or(false));
  }

  // Reads the backend's copies back as provider → tokens object. A failed request leaves the map
  // empty, so callers clear any faults and refused connections before calling it.
  QMap<QString, QJsonObject> cloud()
  {
    services::ApiClient client;
    client.authToken = token;
    QMap<QString, QJsonObject> byProvider;
    const auto configs = test::runTask(client.getProviderConfigs());
    // Both the request's optional and the reply's optional list fall back to an empty list, so the
    // loop simply runs zero times on failure.
    for (const QJsonObject &config : configs.value.value_or(std::nullopt).value_or(QList<QJsonObject>()))
      byProvider.insert(config.value("provider").toString(), config.value("tokens").toObject());
    return byProvider;
  }

  // Rows shared by the two sync tests. "answered" and "slow" (400 ms) must succeed; the others
  // give the reason the failure message ends with, e.g. 503 → "the backend failed (HTTP 503)".
  void addFaultRows()
  {
    QTest::addColumn<int>("status"); // a fault's status; -1: connections refused
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("reason"); // empty: it succeeds
    QTest::newRow("answered") << 0 << 0 << QString();
    QTest::newRow("slow") << 0 << 400 << QString();
    QTest::newRow("5xx") << 503 << 0 << "the backend failed (HTTP 503)";
    QTest::newRow("401") << 401 << 0 << "the backend did not accept your sign-in (HTTP 401)";
    QTest::newRow("refused") << -1 << 0 << "the backend could not be reached";
  }

  // A negative status refuses every connection to the backend, not only `route`. Otherwise the
  // fault is set on that route alone, and a status of 0 just delays an answer that still succeeds.
  void switchFault(const QString &route, int status, int delayMs)
  {
    if (status < 0) {
      backend->server->setRefusingConnections(true);
      return;
    }
    tools::BackendFault fault;
    fault.status = status;
    fault.delayMs = delayMs;
    backend->server->setFault(route, fault);
  }

private slots:
  // The factories are installed once for the run but capture `this`. Each double made later gets
  // the fields' values at that moment, which init() resets per test.
  void initTestCase()
  {
    // Qt's test mode moves the standard locations away from the user's own, so preferences and
    // caches written here touch no real data.
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // Copies result and failure into each new Azure double. With neither set the double reports a
    // cancel.
    services::setAzureAuthServiceFactory([this] {
      auto service = std::make_unique<test::AzureDouble>();
      service->result = azureResult;
      service->failure = azureFailure;
      return service;
    });
    // Same for the GCP double: an empty project list with no failure makes the sign-in end with
    // "No GCP projects found in your account".
    services::setGcpAuthServiceFactory([this] {
      auto service = std::make_unique<test::GcpDouble>();
      service->projects = gcpProjects;
      service->failure = gcpFailure;
      return service;
    });
  }

  // Order matters: the secure store, sign-in service and both URLs are published before the
  // container is made, so the providers it creates pick up this test's backend and store.
  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    // What is stored is tried against the real Secret Service; the cloud actions and sign-ins,
    // which only reach it through the form, against the memory store (every load and save is
    // 26 keychain round trips).
    keychain = std::make_unique<platform::SecretServiceSecureStore>(test::uniqueSecureStoreNamespace());
    // Names of the tests run against the real Secret Service, matched by
    // QTest::currentTestFunction(). A renamed test silently falls back to the memory store, so
    // this list must be renamed with it.
    static const QSet<QByteArray> stored = {"typingWithShortPausesSavesOnceTrimmed",
                                            "anEditWhileSavingIsSavedAgain",
                                            "bothScreensEditOneForm",
                                            "loadingTellsAbsentFromEmpty",
                                            "valuesLeftInThePreferencesMoveToTheSecureStore",
                                            "clearEmptiesTheCardsTextFields",
                                            "syncToCloudSavesThenUploads",
                                            "anEditWhileLoadingFromTheCloudIsKept",
                                            "loadFromCloudSaysWhatHappened",
                                            "anEditJustBeforeClosingIsSaved"};
    const bool real = stored.contains(QTest::currentTestFunction());
    // The static_cast gives both arms of the conditional the common type SecureStore&, which the
    // two store types would otherwise lack.
    store = std::make_unique<test::RecordingSecureStore>(real ? static_cast<platform::SecureStore &>(*keychain)
                                                              : doubles->secureStore);
    test::publishSecureStore(store.get());
    backend = std::make_unique<test::Backend>();
    // A fresh backend per test starts with no provider configs, which lets tests such as
    // aCardsSyncSaysWhatHappened expect an empty cloud on failure.
    token = backend->signIn();
    test::publishSignInService(backend->auth.get());
    core::appSettings().backendBaseUrl = backend->server->url();
    geolocation = std::make_unique<tools::GeolocationServer>();
    QVERIFY(geolocation->listen());
    core::appSettings().geolocationUrl = geolocation->url();
    // Cleared so one test's messages and sign-in answers never count in the next.
    messages.clear();
    azureResult.reset();
    azureFailure.clear();
    gcpProjects.clear();
    gcpFailure.clear();
    container = std::make_unique<state::ProviderContainer>();
  }

  void cleanup()
  {
    // Reset first, while the store, backend and geolocation server it was given still exist.
    // Unpublishing and destroying follow in reverse order of init().
    container.reset();
    geolocation.reset();
    test::publishSignInService(nullptr);
    backend.reset();
    test::publishSecureStore(nullptr);
    store.reset();
    keychain.reset();
    doubles.reset();
  }

  // A card draws the logo its provider id names; one the logo set lacked would show an initial.
  void everyCardDrawsItsProvidersLogo()
  {
    // Built standalone, without a form, since only the provider ids of its rows are read here.
    const screens::config::ProviderCardModel cards;
    // Fourteen cards; row 4 is "hetzner", which later tests index by number.
    QCOMPARE(cards.rowCount(), 14);
    for (int row = 0; row < cards.rowCount(); ++row) {
      const QString id = cards.data(cards.index(row), screens::config::ProviderCardModel::ProviderRole).toString();
      // A card's id must equal some known logo's id exactly; the failure message names the card's
      // id.
      QVERIFY2(std::ranges::any_of(core::providerLogos(),
                                   [&](const core::ProviderLogo &known) { return id == QLatin1String(known.id); }),
               qPrintable(id));
    }
  }

  // Typing "abc" with pauses under 800 ms: one save of all 26 keys in order, trimmed, and one
  // message, 800 ms after the last key.
  void typingWithShortPausesSavesOnceTrimmed()
  {
    ConfigForm *form = loadedForm();
    // Drops the writes made while loading, so only the autosave below is compared.
    store->writes.clear();
    form->setValue(kHetzner, QStringLiteral(" a"));
    // Each 300 ms pause is shorter than the autosave's 800 ms, so every edit restarts its wait and
    // no save happens in between.
    QTest::qWait(300);
    form->setValue(kHetzner, QStringLiteral(" ab"));
    QTest::qWait(300);
    form->setValue(kHetzner, QStringLiteral(" abc "));
    // A second key in the same window joins the same save instead of starting its own.
    form->setValue(QStringLiteral("config_aws_secret_key"), QStringLiteral("\tsecret\n"));
    QVERIFY(form->hasChanges());
    QTRY_COMPARE(texts(), QStringList({"Configuration saved successfully"}));
    // A further second without a new message shows the three edits made one save, not three.
    QTest::qWait(1000);
    QCOMPARE(texts().size(), 1);
    QCOMPARE(messages.first().kind, SnackBar::Success);
    QCOMPARE(messages.first().icon, 0xe182);
    // The snack bar shown is the message itself, icon and all.
    QCOMPARE(navigator().snackBar(), messages.first());
    // Every key is written on each save, changed or not, in saveOrder()'s order.
    QCOMPARE(store->writes, screens::config::saveOrder());
    QCOMPARE(stored(kHetzner), std::optional<QString>("abc"));
    QCOMPARE(stored("config_aws_secret_key"), std::optional<QString>("secret"));
    // Defaults never typed, such as the region "us-east-1" and the org slug "personal", are
    // written by that first save as well.
    QCOMPARE(stored("config_aws_region"), std::optional<QString>("us-east-1"));
    QCOMPARE(stored("config_flyio_org_slug"), std::optional<QString>("personal"));
    // The field keeps what was typed.
    QCOMPARE(form->value(kHetzner), QStringLiteral(" abc "));
    QVERIFY(!form->hasChanges());
  }

  void anEditWhileSavingIsSavedAgain()
  {
    ConfigForm *form = loadedForm();
    form->setValue(kHetzner, QStringLiteral("first"));
    // flush() starts the save at once instead of after the autosave delay, so the next edit lands
    // while it is under way.
    form->flush();
    QVERIFY(form->isSaving());
    form->setValue(kHetzner, QStringLiteral("second"));
    // Two messages: one for the save already running and one for the save that picks up "second"
    // afterwards.
    QTRY_COMPARE(texts().size(), 2);
    QVERIFY(!form->hasChanges());
    QCOMPARE(stored(kHetzner), std::optional<QString>("second"));
  }

  // The tab and the wizard's page edit one form: neither save writes the other's values back.
  void bothScreensEditOneForm()
  {
    ConfigForm *form = loadedForm();
    ConfigScreenController tab;
    // Attached before tab.attach(), so the model's signals during attaching and later updates are
    // checked too.
    QAbstractItemModelTester tester(tab.cards(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    tab.attach(*container);
    auto page = std::make_unique<ConfigScreenController>();
    // Tab and page attach to one container and so share one ConfigForm, which is why the page sees
    // the tab's edit at once.
    page->attach(*container);
    tab.setValue(kHetzner, QStringLiteral("from the tab"));
    page->setValue(QStringLiteral("config_vultr_token"), QStringLiteral("from the page"));
    QCOMPARE(page->values().value(kHetzner).toString(), QStringLiteral("from the tab"));
    QVERIFY(tab.hasChanges() && page->hasChanges());
    // Closing the page saves now what the autosave would save later.
    page.reset();
    QVERIFY(form->isSaving());
    // One message for both edits: they went out in a single save.
    QTRY_COMPARE(texts(), QStringList({"Configuration saved successfully"}));
    QCOMPARE(stored(kHetzner), std::optional<QString>("from the tab"));
    QCOMPARE(stored("config_vultr_token"), std::optional<QString>("from the page"));
    // Row of the "hetzner" card, checked by provider id first so a reordered model fails clearly.
    const int hetzner = 4;
    QCOMPARE(
        tab.cards()->data(tab.cards()->index(hetzner), screens::config::ProviderCardModel::ProviderRole).toString(),
        QStringLiteral("hetzner"));
    QVERIFY(
        tab.cards()->data(tab.cards()->index(hetzner), screens::config::ProviderCardModel::ConfiguredRole).toBool());
  }

  // A stored "" is kept, not replaced by the default "personal". A stored OVH endpoint skips the
  // guess (0 requests). A region the form does not know ("mars-1") shows the default "us-east-1".
  void loadingTellsAbsentFromEmpty_data()
  {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("geolocationRequests");
    QTest::newRow("nothing stored") << QVariantMap() << "personal"
                                    << "us-east-1" << 1;
    QTest::newRow("empty slug stays empty")
        << QVariantMap{{"config_flyio_org_slug", ""}, {"config_ovh_endpoint", "ovh-us"}} << ""
        << "us-east-1" << 0;
    QTest::newRow("stored region") << QVariantMap{{"config_aws_region", "eu-west-3"}} << "personal"
                                   << "eu-west-3" << 1;
    QTest::newRow("unknown region") << QVariantMap{{"config_aws_region", "mars-1"}} << "personal"
                                    << "us-east-1" << 1;
  }

  void loadingTellsAbsentFromEmpty()
  {
    QFETCH(QVariantMap, stored);
    QFETCH(QString, slug);
    QFETCH(QString, region);
    QFETCH(int, geolocationRequests);
    // Written before the form exists, so its first load is what reads them.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
      storeValue(entry.key(), entry.value().toString());
    ConfigForm *form = loadedForm();
    QCOMPARE(form->value("config_flyio_org_slug"), slug);
    QCOMPARE(form->value("config_aws_region"), region);
    // The count shows the endpoint guess runs only when no endpoint was stored.
    QCOMPARE(geolocation->requestCount(), geolocationRequests);
    QVERIFY(!form->hasChanges());
  }

  // Only "CA" and "US" pick their own endpoint. Any other code, a malformed reply, a refused or
  // stalled request, or an answer later than the timeout all give the "ovh-eu" default.
  void endpointIsGuessedFromTheCountry_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("CA") << "CA"
                        << "ovh-ca";
    QTest::newRow("US") << "US"
                        << "ovh-us";
    QTest::newRow("another code") << "FR"
                                  << "ovh-eu";
    QTest::newRow("no code") << "no-code"
                             << "ovh-eu";
    QTest::newRow("not an object") << "not-object"
                                   << "ovh-eu";
    QTest::newRow("refused") << "refuse"
                             << "ovh-eu";
    QTest::newRow("stalled") << "stall"
                             << "ovh-eu";
    QTest::newRow("late") << "late:3000:CA"
                          << "ovh-eu";
  }

  void endpointIsGuessedFromTheCountry()
  {
    QFETCH(QString, answer);
    QFETCH(QString, endpoint);
    geolocation->setAnswer(*GeolocationAnswer::parse(answer, nullptr));
    // Bounded well below the late answer, so the test need not wait 5 s.
    ConfigForm *form = container->read(screens::config::configFormProvider);
    // Set right after the read while the guess is still pending. "late:3000:CA" then ends as a
    // timeout, and "stalled" ends after 500 ms.
    form->geolocationTimeout = 500ms;
    QTRY_VERIFY(!form->isLoading() && !form->isDetectingEndpoint());
    QCOMPARE(form->value("config_ovh_endpoint"), endpoint);
    // A guessed endpoint is not an unsaved change, so it alone triggers no autosave.
    QVERIFY(!form->hasChanges());
  }

  // A guess that comes back after the user chose an endpoint is dropped.
  void aLateGuessDoesNotOverrideTheUsersChoice()
  {
    geolocation->setAnswer(answer("late:600:CA"));
    ConfigForm *form = container->read(screens::config::configFormProvider);
    // Waits until the guess is really under way, so the choice below is made during it.
    QTRY_COMPARE(geolocation->requestsUnderWay(), 1);
    form->setValue("config_ovh_endpoint", "ovh-us");
    QTRY_VERIFY(!form->isDetectingEndpoint());
    QCOMPARE(form->value("config_ovh_endpoint"), QStringLiteral("ovh-us"));
  }

  // On a first start the user's first edit is saved before the guess comes back: the guess is
  // then saved too, so the store holds what the card shows, every action sends it, and the next
  // start shows it again.
  void aGuessAfterASaveIsWhatTheStoreHolds()
  {
    // 2500 ms is well past the 800 ms autosave, so the token's save ends before the guess returns.
    geolocation->setAnswer(answer("late:2500:CA"));
    ConfigForm *form = container->read(screens::config::configFormProvider);
    QTRY_COMPARE(geolocation->requestsUnderWay(), 1);
    form->setValue("config_linode_token", "lin-first-token");
    // The store holds the token before the guess has arrived.
    QTRY_COMPARE(stored("config_linode_token"), std::optional<QString>("lin-first-token"));
    QTRY_VERIFY(!form->isDetectingEndpoint());
    QCOMPARE(form->value("config_ovh_endpoint"), QStringLiteral("ovh-ca"));
    // The arriving guess is then stored too, by a save of its own after the first.
    QTRY_COMPARE(stored("config_ovh_endpoint"), std::optional<QString>("ovh-ca"));
    QTRY_VERIFY(!form->hasChanges() && !form->isSaving());
    QCOMPARE(form->tokenMap("ovhcloud").value("OVH_ENDPOINT"), QStringLiteral("ovh-ca"));
    providers::ProviderConfigNotifier *configs = container->read(providers::providerConfigProvider);
    // Re-reads the store through the provider-config notifier, which action code reads tokens
    // from, to show it sees the guess as well.
    TRELMANE_AWAIT_OK(reloaded, configs->loadLocal());
    QCOMPARE(configs->state().getTokensForProvider("ovhcloud").value_or(QMap<QString, QString>()).value("OVH_ENDPOINT"),
             QStringLiteral("ovh-ca"));

    // A new container stands for the next start. The stored endpoint means no new guess, so the
    // server still counts only the first request.
    container = std::make_unique<state::ProviderContainer>(); // the next start
    ConfigForm *again = loadedForm();
    QCOMPARE(again->value("config_ovh_endpoint"), QStringLiteral("ovh-ca"));
    QCOMPARE(geolocation->requestCount(), 1);
  }

  // What an older build left in the preferences file is in the secure store after start, and
  // the file holds no secret any more.
  void valuesLeftInThePreferencesMoveToTheSecureStore()
  {
    QTemporaryDir dir;
    const QString file = dir.filePath("preferences.ini");
    {
      QFile ini(file);
      QVERIFY(ini.open(QIODevice::WriteOnly));
      // Two secrets next to a non-secret setting; only the secrets must leave the file.
      ini.write(
          "[General]\napp_locale=de\nconfig_hetzner_token=htz-old-secret-1\nconfig_aws_secret_key=aws-old-secret-2\n");
    }
    platform::SettingsPreferences preferences(file);
    // Published before loadedForm(), so the form's load finds the file and moves the values.
    test::publishPreferences(&preferences);
    ConfigForm *form = loadedForm();
    QCOMPARE(form->value(kHetzner), QStringLiteral("htz-old-secret-1"));
    QCOMPARE(stored(kHetzner), std::optional<QString>("htz-old-secret-1"));
    QCOMPARE(stored("config_aws_secret_key"), std::optional<QString>("aws-old-secret-2"));
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray left = ini.readAll();
    QVERIFY2(!left.contains("old-secret"), left);
    // The locale survives the move, so only the config keys were taken out of the file.
    QVERIFY(left.contains("app_locale=de"));
    // The form must be gone before `preferences`, a local, is destroyed. The doubles' preferences
    // are then published back for cleanup.
    container.reset();
    test::publishPreferences(&doubles->preferences);
  }

  void clearEmptiesTheCardsTextFields()
  {
    storeValue("config_flyio_token", "fly");
    storeValue("config_flyio_org_slug", "team");
    storeValue("config_aws_access_key", "AKIA");
    storeValue("config_aws_region", "eu-west-1");
    ConfigForm *form = loadedForm();
    // Each clear announces itself at once, as a Failure-kind message, before any save.
    form->clear("flyio");
    form->clear("aws");
    QCOMPARE(texts(), QStringList({"flyio token cleared", "aws token cleared"}));
    QCOMPARE(messages.first().kind, SnackBar::Failure);
    // The slug becomes "" rather than its default, while the region, not one of the text fields
    // cleared, keeps "eu-west-1".
    QCOMPARE(form->value("config_flyio_org_slug"), QString());
    QCOMPARE(form->value("config_aws_region"), QStringLiteral("eu-west-1"));
    // The third message is the autosave. It stores the slug as "", which a later load keeps empty
    // (see the "empty slug stays empty" row).
    QTRY_COMPARE(texts().size(), 3);
    QCOMPARE(stored("config_flyio_org_slug"), std::optional<QString>(""));
  }

  void aCardsSyncSaysWhatHappened_data() { addFaultRows(); }

  void aCardsSyncSaysWhatHappened()
  {
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(QString, reason);
    ConfigForm *form = loadedForm();
    form->setValue("config_aws_access_key", " AKIA1 ");
    form->setValue("config_aws_secret_key", "secret ");
    switchFault("PUT /provider-configs", status, delayMs);
    // The message is taken once the sync has ended, and faults are lifted before cloud() reads the
    // backend back.
    TRELMANE_AWAIT_OK(sync, actions()->syncCard("aws"));
    const SnackBar &shown = messages.last();
    backend->server->setRefusingConnections(false);
    backend->server->clearFaults();
    if (reason.isEmpty()) {
      QCOMPARE(shown.text, QStringLiteral("aws synced to cloud"));
      QCOMPARE(shown.kind, SnackBar::Success);
      const QJsonObject tokens = cloud().value("aws");
      // Spaces around the typed values are trimmed on upload, and the untouched region goes with
      // its default.
      QCOMPARE(tokens.value("AWS_ACCESS_KEY_ID").toString(), QStringLiteral("AKIA1"));
      QCOMPARE(tokens.value("AWS_SECRET_ACCESS_KEY").toString(), QStringLiteral("secret"));
      QCOMPARE(tokens.value("AWS_REGION").toString(), QStringLiteral("us-east-1"));
    } else {
      QCOMPARE(shown.text, QStringLiteral("Failed to sync aws: ") + reason);
      QCOMPARE(shown.kind, SnackBar::Failure);
      // A failed upload leaves the backend without any config, since each test starts with an
      // empty one.
      QVERIFY(cloud().isEmpty());
    }
    // Cleared on success and on failure alike, so the card's button comes back either way.
    QVERIFY(!actions()->isSyncing("aws"));
  }

  void aCardsDeleteSaysWhatHappened_data()
  {
    QTest::addColumn<bool>("inCloud");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // Without a copy in the backend the delete still ends with its own message, not a failure.
    QTest::newRow("deleted") << true << 0 << "render deleted from cloud";
    QTest::newRow("not in the cloud") << false << 0 << "render has no token in the cloud";
    QTest::newRow("5xx") << true << 500 << "Failed to delete render: the backend failed (HTTP 500)";
    QTest::newRow("refused") << true << -1 << "Failed to delete render: the backend could not be reached";
  }

  void aCardsDeleteSaysWhatHappened()
  {
    QFETCH(bool, inCloud);
    QFETCH(int, status);
    QFETCH(QString, text);
    loadedForm();
    if (inCloud)
      seedCloud("render", {{"RENDER_API_TOKEN", "r"}});
    switchFault("DELETE /provider-configs/{provider}", status, 0);
    // Answers the confirm dialog with true as soon as it opens, so the delete proceeds; its title
    // is checked below.
    test::PopupAnswerer answerer(navigator(), "ConfirmDialog.qml", true);
    TRELMANE_AWAIT_OK(remove, actions()->deleteCard("render"));
    QCOMPARE(answerer.opened, 1);
    QCOMPARE(answerer.lastProperties.value("title").toString(), QStringLiteral("Delete render from cloud?"));
    QCOMPARE(texts().last(), text);
  }

  void aDeclinedDeleteSendsNothing()
  {
    loadedForm();
    // A null answer stands for dismissing the dialog: no request and no message may follow.
    test::PopupAnswerer answerer(navigator(), "ConfirmDialog.qml", QVariant());
    // Cleared after the load, so only what the declined delete sends is counted.
    backend->server->clearRequests();
    TRELMANE_AWAIT_OK(remove, actions()->deleteCard("render"));
    QCOMPARE(answerer.opened, 1);
    QVERIFY(backend->server->requests().isEmpty());
    QVERIFY(messages.isEmpty());
  }

  // Unsaved edits are saved first (its message first), then what was saved is uploaded.
  void syncToCloudSavesThenUploads_data() { addFaultRows(); }

  void syncToCloudSavesThenUploads()
  {
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(QString, reason);
    ConfigForm *form = loadedForm();
    form->setValue(kHetzner, "htz ");
    switchFault("PUT /provider-configs", status, delayMs);
    TRELMANE_AWAIT_OK(sync, actions()->syncAll());
    // The save's message comes first and exactly one more follows, so the upload announces once,
    // whether it succeeds or fails.
    QCOMPARE(texts().first(), QStringLiteral("Configuration saved successfully"));
    QCOMPARE(texts().size(), 2);
    backend->server->setRefusingConnections(false);
    backend->server->clearFaults();
    if (reason.isEmpty()) {
      // hetzner, and the three that always hold a value once saved: flyio, ovhcloud and aws.
      QCOMPARE(texts().last(), QStringLiteral("Synced 4 provider(s) to cloud"));
      QCOMPARE(cloud().value("hetzner").value("HETZNER_API_TOKEN").toString(), QStringLiteral("htz"));
    } else {
      // The card's own failure text is nested inside the overall one, reason last.
      QCOMPARE(texts().last(), QStringLiteral("Cloud sync failed: Failed to sync hetzner to cloud: ") + reason);
      QCOMPARE(messages.last().kind, SnackBar::Failure);
    }
    QVERIFY(!actions()->isSyncingAll());
  }

  // The two cloud buttons say what runs while it runs, each its own, and read as before once it
  // has ended.
  void theCloudButtonsSayWhatRuns_data()
  {
    QTest::addColumn<bool>("load");
    QTest::newRow("Sync to Cloud") << false;
    QTest::newRow("Load from Cloud") << true;
  }

  void theCloudButtonsSayWhatRuns()
  {
    QFETCH(bool, load);
    loadedForm();
    ConfigScreenController tab;
    tab.attach(*container);
    QCOMPARE(tab.syncToCloudText(), QStringLiteral("Sync to Cloud"));
    QCOMPARE(tab.loadFromCloudText(), QStringLiteral("Load from Cloud"));
    QVERIFY(tab.loadFromCloudEnabled() && tab.deleteAllEnabled());
    // A 500 ms delay on the route the action uses keeps it running long enough to read the buttons
    // mid-way.
    switchFault(load ? "GET /provider-configs" : "PUT /provider-configs", 0, 500);
    // Gives Sync something to upload; it is also saved before the upload.
    tab.setValue(kHetzner, "htz");
    if (load)
      tab.loadFromCloud();
    else
      tab.syncToCloud();
    QTRY_VERIFY(load ? tab.cloudLoading() : tab.cloudSyncing());
    QCOMPARE(tab.syncToCloudText(), load ? QStringLiteral("Sync to Cloud") : QStringLiteral("Syncing..."));
    QCOMPARE(tab.loadFromCloudText(), load ? QStringLiteral("Loading...") : QStringLiteral("Load from Cloud"));
    // Whichever action runs, Load from Cloud and Delete All are disabled until it ends.
    QVERIFY(!tab.loadFromCloudEnabled() && !tab.deleteAllEnabled());
    QTRY_VERIFY(!tab.cloudLoading() && !tab.cloudSyncing());
    QCOMPARE(tab.syncToCloudText(), QStringLiteral("Sync to Cloud"));
    QCOMPARE(tab.loadFromCloudText(), QStringLiteral("Load from Cloud"));
    QVERIFY(tab.loadFromCloudEnabled() && tab.deleteAllEnabled());
  }

  // A card's Sync needs a configured card and says "Syncing..." while it runs; its Delete Cloud
  // says "Deleting..." and waits for the one under way.
  void aCardsActionsSayWhatRuns_data()
  {
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QString>("syncText");
    QTest::addColumn<bool>("syncEnabled");
    QTest::addColumn<QString>("deleteText");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("empty") << false << false << false << "Sync" << false << "Delete Cloud" << true;
    QTest::newRow("configured") << true << false << false << "Sync" << true << "Delete Cloud" << true;
    QTest::newRow("syncing") << true << true << false << "Syncing..." << false << "Delete Cloud" << true;
    QTest::newRow("deleting") << true << false << true << "Sync" << true << "Deleting..." << false;
  }

  void aCardsActionsSayWhatRuns()
  {
    QFETCH(bool, configured);
    QFETCH(bool, syncing);
    QFETCH(bool, deleting);
    using Cards = screens::config::ProviderCardModel;
    Cards cards;
    QAbstractItemModelTester tester(&cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A first all-empty live state, set before the spy, so the spy sees only the change the next
    // call makes.
    cards.setLiveState([](const QString &) { return Cards::Live(); });
    QSignalSpy changed(&cards, &QAbstractItemModel::dataChanged);
    // Only hetzner's state differs from the empty one; the spy below shows only its row is
    // reported changed.
    cards.setLiveState([&](const QString &provider) {
      return provider == QLatin1String("hetzner") ? Cards::Live{configured, syncing, deleting} : Cards::Live();
    });
    const QModelIndex hetzner = cards.index(4);
    QCOMPARE(hetzner.data(Cards::ProviderRole).toString(), QStringLiteral("hetzner"));
    // No flag set means hetzner's state equals the previous one, so no dataChanged is sent at all.
    QCOMPARE(changed.count(), configured || syncing || deleting ? 1 : 0);
    if (!changed.isEmpty())
      QVERIFY(changed.first().at(2).value<QList<int>>().contains(Cards::SyncTextRole));
    // QTEST compares against the current data row's column of that name.
    QTEST(hetzner.data(Cards::SyncTextRole).toString(), "syncText");
    QTEST(hetzner.data(Cards::SyncEnabledRole).toBool(), "syncEnabled");
    QTEST(hetzner.data(Cards::DeleteTextRole).toString(), "deleteText");
    QTEST(hetzner.data(Cards::DeleteEnabledRole).toBool(), "deleteEnabled");
  }

  void loadFromCloudSaysWhatHappened_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<QString>("text");
    QTest::newRow("loaded") << 0 << false << "Loaded from cloud";
    QTest::newRow("5xx") << 502 << false << "Could not load from cloud: the backend failed (HTTP 502)";
    QTest::newRow("401") << 401 << false
                         << "Could not load from cloud: the backend did not accept your sign-in (HTTP 401)";
    QTest::newRow("refused") << -1 << false << "Could not load from cloud: the backend could not be reached";
    // The second record's "tokens" is no object: the first is not stored either.
    QTest::newRow("a record it cannot read")
        << 0 << true << "Could not load from cloud: the backend's reply could not be read";
  }

  void loadFromCloudSaysWhatHappened()
  {
    QFETCH(int, status);
    QFETCH(bool, malformed);
    QFETCH(QString, text);
    // Stored before load, so the form shows the local value that a failed cloud load must leave in
    // place.
    storeValue("config_vultr_token", "local-vultr");
    ConfigForm *form = loadedForm();
    seedCloud("vultr", {{"VULTR_API_TOKEN", "cloud-vultr"}});
    seedCloud("contabo", {{"CONTABO_CLIENT_ID", "cid"}});
    switchFault("GET /provider-configs", status, 0);
    if (malformed) {
      tools::BackendFault fault;
      fault.malformedRecord = true;
      // Element 1 is the second record. One unreadable record fails the whole load, so the
      // readable first one is not applied either.
      fault.malformedElement = 1;
      backend->server->setFault("GET /provider-configs", fault);
    }
    TRELMANE_AWAIT_OK(load, actions()->loadFromCloud());
    QCOMPARE(texts(), QStringList({text}));
    if (status == 0 && !malformed) {
      QCOMPARE(messages.last().kind, SnackBar::Info);
      // Success shows an Info message for 4000 ms and replaces the local value with the backend's.
      QCOMPARE(messages.last().durationMs, 4000);
      QCOMPARE(form->value("config_vultr_token"), QStringLiteral("cloud-vultr"));
      QCOMPARE(form->value("config_contabo_client_id"), QStringLiteral("cid"));
    } else {
      QCOMPARE(messages.last().kind, SnackBar::Failure);
      QCOMPARE(form->value("config_vultr_token"), QStringLiteral("local-vultr"));
      QCOMPARE(stored("config_vultr_token"), std::optional<QString>("local-vultr"));
      // nullopt, not "": after a failed load the key was never written at all.
      QCOMPARE(stored("config_contabo_client_id"), std::nullopt);
    }
  }

  // An edit typed while the backend's copies come in stays in its field, is not overwritten by
  // what came, and is saved afterwards: the screen and the store then agree on every key.
  void anEditWhileLoadingFromTheCloudIsKept()
  {
    storeValue(kHetzner, "local-hetzner");
    ConfigForm *form = loadedForm();
    seedCloud("hetzner", {{"HETZNER_API_TOKEN", "cloud-hetzner"}});
    seedCloud("vultr", {{"VULTR_API_TOKEN", "cloud-vultr"}});
    // 2500 ms keeps the load running through the edit and the wait below.
    switchFault("GET /provider-configs", 0, 2500);
    auto loading = actions()->loadFromCloud();
    // Typed only once the request is under way, so the edit really falls inside the load.
    QTRY_COMPARE(backend->server->requestsUnderWay(), 1);
    form->setValue(kHetzner, " typed-meanwhile");
    // Longer than the autosave waits: it must not write the fields' older values meanwhile.
    QTest::qWait(screens::config::kAutosaveDelay.count() + 400);
    // Still under way after the wait, which proves the wait happened while loading.
    QCOMPARE(backend->server->requestsUnderWay(), 1);
    TRELMANE_AWAIT_OK(load, std::move(loading));
    // The typed value survives the incoming "cloud-hetzner", spaces included, while the untouched
    // vultr field takes the backend's value.
    QCOMPARE(form->value(kHetzner), QStringLiteral(" typed-meanwhile"));
    QCOMPARE(form->value("config_vultr_token"), QStringLiteral("cloud-vultr"));
    QTRY_VERIFY(!form->hasChanges() && !form->isSaving());
    // The load announces first, then the save that writes the kept edit.
    QCOMPARE(texts(), QStringList({"Loaded from cloud", "Configuration saved successfully"}));
    for (const QString &key : screens::config::saveOrder()) {
      // Text fields are stored trimmed, so they are compared trimmed. Every other key must match
      // exactly what the field shows.
      const QString shown = screens::config::isTextKey(key) ? form->value(key).trimmed() : form->value(key);
      QCOMPARE(stored(key).value_or(QString()), shown);
    }
    QCOMPARE(stored(kHetzner), std::optional<QString>("typed-meanwhile"));
  }

  // Closing within 800 ms of an edit: the application saves it before it exits, and the next
  // start shows it.
  void anEditJustBeforeClosingIsSaved()
  {
    ConfigForm *form = loadedForm();
    form->setValue(kHetzner, "typed-just-before-closing");
    // Starts the pending save without waiting for the autosave delay.
    form->finishBeforeExit();
    // Stays true until the save has ended, which is what an exit waits on.
    QVERIFY(form->isFinishingSaves());
    QTRY_VERIFY(!form->isFinishingSaves());
    // The next start reads the store afresh.
    container = std::make_unique<state::ProviderContainer>();
    QCOMPARE(loadedForm()->value(kHetzner), QStringLiteral("typed-just-before-closing"));
  }

  void deleteAllSaysWhatHappened_data()
  {
    QTest::addColumn<int>("inCloud");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // With nothing stored, no delete is sent and the message says so.
    QTest::newRow("none stored") << 0 << 0 << "No cloud tokens to delete";
    QTest::newRow("two stored") << 2 << 0 << "Deleted 2 cloud token(s)";
    QTest::newRow("5xx") << 2 << 503 << "Failed to delete cloud tokens: the backend failed (HTTP 503)";
    QTest::newRow("refused") << 2 << -1 << "Failed to delete cloud tokens: the backend could not be reached";
  }

  void deleteAllSaysWhatHappened()
  {
    QFETCH(int, inCloud);
    QFETCH(int, status);
    QFETCH(QString, text);
    loadedForm();
    if (inCloud > 0)
      seedCloud("vultr", {{"VULTR_API_TOKEN", "v"}});
    if (inCloud > 1)
      seedCloud("azure", {{"AZURE_TENANT_ID", "t"}});
    switchFault("DELETE /provider-configs/{provider}", status, 0);
    test::PopupAnswerer answerer(navigator(), "ConfirmDialog.qml", true);
    TRELMANE_AWAIT_OK(remove, actions()->deleteAll());
    QCOMPARE(answerer.lastProperties.value("confirmText").toString(), QStringLiteral("Delete All"));
    QCOMPARE(texts(), QStringList({text}));
    backend->server->setRefusingConnections(false);
    backend->server->clearFaults();
    // On success nothing is left. On failure every seeded copy remains, since the fault hits every
    // delete.
    QCOMPARE(cloud().size(), status == 0 ? 0 : inCloud);
  }

  void withoutAUserNothingIsSent()
  {
    ConfigForm *form = loadedForm();
    form->setValue(kHetzner, "h");
    // The sign-in service is withdrawn after the load, so the form has values but no user.
    test::publishSignInService(nullptr);
    // Cleared after the load so any request from the sync would show.
    backend->server->clearRequests();
    TRELMANE_AWAIT_OK(sync, actions()->syncCard("hetzner"));
    QCOMPARE(texts().last(), QStringLiteral("Please sign in to sync"));
    QCOMPARE(messages.last().kind, SnackBar::Warning);
    QVERIFY(backend->server->requests().isEmpty());
  }

  // After the user signed out, no cloud action signs a guest in to act for: nothing is sent,
  // and the action says to sign in.
  void afterASignOutNoCloudActionSignsAGuestIn_data()
  {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("Sync to Cloud") << "syncAll"
                                   << "Please sign in to sync to cloud";
    QTest::newRow("a card's sync") << "syncCard"
                                   << "Please sign in to sync";
    QTest::newRow("Load from Cloud") << "loadFromCloud"
                                     << "Please sign in to load from cloud";
    QTest::newRow("Delete All Cloud Tokens") << "deleteAll"
                                             << "Please sign in to delete cloud tokens";
    QTest::newRow("a card's delete") << "deleteCard"
                                     << "Please sign in to delete";
  }

  void afterASignOutNoCloudActionSignsAGuestIn()
  {
    QFETCH(QString, action);
    QFETCH(QString, text);
    ConfigForm *form = loadedForm();
    form->setValue(kHetzner, "htz");
    // Waits for the autosave, so the store holds "htz" before the sign-out.
    QTRY_VERIFY(!form->hasChanges() && !form->isSaving());
    seedCloud("hetzner", {{"HETZNER_API_TOKEN", "cloud-hetzner"}});
    const QPointer<services::AuthService> auth = container->read(providers::authServiceProvider);
    TRELMANE_AWAIT_OK(signedOut, auth->signOut());
    // Requests and messages from the setup are dropped, so only the action's own are checked.
    backend->server->clearRequests();
    messages.clear();
    // Confirms any dialog, so a delete that asked would go ahead; it is not a declined dialog that
    // keeps the request from being sent.
    test::PopupAnswerer answerer(navigator(), "ConfirmDialog.qml", true);
    if (action == "syncAll") {
      TRELMANE_AWAIT_OK(run, actions()->syncAll());
    } else if (action == "syncCard") {
      TRELMANE_AWAIT_OK(run, actions()->syncCard("hetzner"));
    } else if (action == "loadFromCloud") {
      TRELMANE_AWAIT_OK(run, actions()->loadFromCloud());
    } else if (action == "deleteAll") {
      TRELMANE_AWAIT_OK(run, actions()->deleteAll());
    } else {
      TRELMANE_AWAIT_OK(run, actions()->deleteCard("hetzner"));
    }
    QCOMPARE(texts().last(), text);
    QCOMPARE(messages.last().kind, SnackBar::Warning);
    QVERIFY(backend->server->requests().isEmpty());
    // No guest was signed in to act for.
    QVERIFY(!backend->auth->currentUser());
    // Neither the local value nor the backend's copy changed.
    QCOMPARE(form->value(kHetzner), QStringLiteral("htz"));
    QCOMPARE(cloud().value("hetzner").value("HETZNER_API_TOKEN").toString(), QStringLiteral("cloud-hetzner"));
  }

  void microsoftSignInFillsAzure()
  {
    ConfigForm *form = loadedForm();
    // Set before the action, since the factory copies it when the action makes its double.
    azureResult = services::AzureCredentials{"sub-1", "tenant-1"};
    TRELMANE_AWAIT_OK(signIn, actions()->signInAzure());
    QCOMPARE(form->value("config_azure_subscription_id"), QStringLiteral("sub-1"));
    QCOMPARE(form->value("config_azure_tenant_id"), QStringLiteral("tenant-1"));
    // Filled fields are unsaved edits, left to the autosave like typed ones.
    QVERIFY(form->hasChanges());
    QCOMPARE(texts(), QStringList({"Subscription & Tenant ID filled"}));
    QVERIFY(!actions()->isAzureSigningIn());
  }

  void microsoftSignInFailureOrCancel_data()
  {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("shown");
    // A failure shows one fixed message pointing to manual entry; its reason is not shown.
    QTest::newRow("failed") << "network down"
                            << QStringList({"Login failed. Try manual entry with the buttons above."});
    // No failure and no result is a cancel: nothing is shown and the fields stay empty.
    QTest::newRow("cancelled") << QString() << QStringList();
  }

  void microsoftSignInFailureOrCancel()
  {
    QFETCH(QString, failure);
    QFETCH(QStringList, shown);
    ConfigForm *form = loadedForm();
    azureFailure = failure;
    TRELMANE_AWAIT_OK(signIn, actions()->signInAzure());
    QCOMPARE(texts(), shown);
    QCOMPARE(form->value("config_azure_subscription_id"), QString());
    QVERIFY(!form->hasChanges());
  }

  void googleSignInOffersTheProjects_data()
  {
    QTest::addColumn<QList<services::GcpProject>>("projects");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QVariant>("pick");
    QTest::addColumn<QString>("projectId");
    QTest::addColumn<QStringList>("shown");
    const QList<services::GcpProject> two = {{"alpha-1", "Alpha"}, {"beta-2", "Beta"}};
    // The pick is the row index: 1 is "beta-2", announced by its name "Beta".
    QTest::newRow("picked") << two << QString() << QVariant(1) << "beta-2" << QStringList({"Selected: Beta"});
    // A null pick is the sheet closed without a choice: no project and no message.
    QTest::newRow("sheet closed") << two << QString() << QVariant() << "" << QStringList();
    // No projects: the sheet never opens and a message says why.
    QTest::newRow("no projects") << QList<services::GcpProject>() << QString() << QVariant() << ""
                                 << QStringList({"No GCP projects found in your account"});
    // A failure is shown with its reason after "Failed to login: ", and the sheet never opens.
    QTest::newRow("failed") << two << "cancelled by the user" << QVariant() << ""
                            << QStringList({"Failed to login: cancelled by the user"});
  }

  void googleSignInOffersTheProjects()
  {
    QFETCH(QList<services::GcpProject>, projects);
    QFETCH(QString, failure);
    QFETCH(QVariant, pick);
    QFETCH(QString, projectId);
    QFETCH(QStringList, shown);
    ConfigForm *form = loadedForm();
    gcpProjects = projects;
    gcpFailure = failure;
    test::PopupAnswerer answerer(navigator(), "GcpProjectSheet.qml", pick);
    TRELMANE_AWAIT_OK(signIn, actions()->signInGcp());
    // The sheet opens only after a sign-in that succeeded and found projects.
    QCOMPARE(answerer.opened, failure.isEmpty() && !projects.isEmpty() ? 1 : 0);
    QCOMPARE(form->value("config_gcp_project_id"), projectId);
    QCOMPARE(texts(), shown);
    QVERIFY(!actions()->isGcpSigningIn());
  }

  // The sign-in buttons say "Loading..." while their sign-in runs.
  void theSignInButtonsSayWhatRuns()
  {
    loadedForm();
    ConfigScreenController tab;
    tab.attach(*container);
    QCOMPARE(tab.gcpLoginText(), QStringLiteral("Login with Google"));
    QCOMPARE(tab.azureLoginText(), QStringLiteral("Login with Microsoft"));
    gcpProjects = {{"alpha-1", "Alpha"}, {"beta-2", "Beta"}};
    QString whilePicking;
    // Captures the button's text at the moment the sheet opens, which is while the sign-in is
    // still running.
    connect(&navigator(), &navigation::Navigator::routeOpened, &tab, [&] { whilePicking = tab.gcpLoginText(); });
    // Closes the sheet without a pick, so the sign-in ends and the text can return.
    test::PopupAnswerer answerer(navigator(), "GcpProjectSheet.qml", QVariant());
    tab.loginWithGoogle();
    QTRY_COMPARE(answerer.opened, 1);
    QCOMPARE(whilePicking, QStringLiteral("Loading..."));
    QTRY_COMPARE(tab.gcpLoginText(), QStringLiteral("Login with Google"));
  }

  // A row closes the picker with its place in the list; anything else leaves it open.
  void theProjectPickerAnswersARow()
  {
    screens::config::GcpProjectListModel model;
    model.setProjects({{"alpha-1", "Alpha"}, {"beta-2", "Beta"}});
    const navigation::Navigator::Route sheet =
        navigator().openPopup(screens::ScreenController::screenUrl("config/GcpProjectSheet.qml"));
    screens::config::GcpProjectPickerController picker;
    // Tied to this sheet's route id, so choose() closes this sheet and no other.
    picker.setRouteId(sheet.id);
    picker.attach(*container);
    picker.setProjects(&model);
    QCOMPARE(picker.projects(), &model);
    // 2 is past the two rows and -1 before them; neither closes the sheet.
    picker.choose(2);
    picker.choose(-1);
    QVERIFY(navigator().isOpen(sheet.id));
    picker.choose(1);
    QVERIFY(!navigator().isOpen(sheet.id));
    // The sheet's pending result is the chosen row's index.
    QCOMPARE(sheet.pending->result(), std::optional<QVariant>(1));
  }

  void theProjectPickersRowsAreTheProjects()
  {
    screens::config::GcpProjectListModel model;
    // Attached before setProjects(), so the reset it causes is checked.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProjects({{"alpha-1", "Alpha"}, {"beta-2", "Beta"}});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), screens::config::GcpProjectListModel::NameRole).toString(),
             QStringLiteral("Beta"));
    QCOMPARE(model.data(model.index(1), screens::config::GcpProjectListModel::ProjectIdRole).toString(),
             QStringLiteral("beta-2"));
  }

  void aPageThatCannotOpenIsCopied_data()
  {
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<bool>("opens");
    // An empty text means the page opened and nothing was shown.
    QTest::addColumn<QString>("shown"); // empty: opened, nothing shown
    QTest::newRow("opened") << false << true << QString();
    // "refusing" refuses every URL before launching; "opens" false lets the launch run and fail.
    // Each has its own message, both followed by the copied address.
    QTest::newRow("cannot open") << true << true << "Could not open URL. Copied to clipboard: ";
    QTest::newRow("failed to open") << false << false << "Error opening URL. Copied to clipboard: ";
  }

  void aPageThatCannotOpenIsCopied()
  {
    QFETCH(bool, refusing);
    QFETCH(bool, opens);
    QFETCH(QString, shown);
    loadedForm();
    ConfigScreenController controller;
    controller.attach(*container);
    doubles->urlLauncher.setRefusingAll(refusing);
    doubles->urlLauncher.setLaunchResult(opens);
    // Endpoint 1 selects the token page the expected address below is built from.
    controller.chooseOvhEndpoint(1);
    controller.openTokenPage("ovhcloud");
    const QString page = QStringLiteral("https://ca.api.ovh.com/createToken/");
    if (shown.isEmpty()) {
      QCOMPARE(doubles->urlLauncher.launched(), QList<QUrl>({QUrl(page)}));
      QVERIFY(messages.isEmpty());
    } else {
      QCOMPARE(texts(), QStringList({shown + page}));
      // In both failing rows the page's address is put on the clipboard.
      QCOMPARE(doubles->clipboard.text(), page);
    }
  }

  void copyPutsTheTokenOnTheClipboard()
  {
    loadedForm();
    ConfigScreenController controller;
    controller.attach(*container);
    controller.setValue(kHetzner, "htz-copy");
    // Copies the value as typed; the message that confirms it lasts 1000 ms.
    controller.copyValue(kHetzner);
    QCOMPARE(doubles->clipboard.text(), QStringLiteral("htz-copy"));
    QCOMPARE(messages.last().text, QStringLiteral("Token copied to clipboard"));
    QCOMPARE(messages.last().durationMs, 1000);
  }
};

// QTEST_MAIN supplies main(), which makes the application object and runs each private slot as a
// test, with init() and cleanup() around each one.
QTEST_MAIN(ConfigActionsTest)
#include "config_actions_test.moc"
