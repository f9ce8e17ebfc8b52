// The AI configuration screen and its key dialogs through their controllers, against the AI
// holder on the store doubles; a key's whole life across restarts in the real Secret Service,
// and a locked one in a child process with a Secret Service of its own; and the QML seam with
// real clicks and typing.
#include "coro_test.h"
#include "quick_test.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_fonts.h"
#include "navigation/navigator.h"
#include "providers/ai_model_provider.h"
#include "screens/ai/ai_config_controller.h"
#include "screens/ai/api_key_form_controller.h"

#include <trelmane/platform/secret_service_secure_store.h>
#include <trelmane/platform/system_secure_store.h>

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::AIProvider;
using navigation::Navigator;
using providers::AIConfigNotifier;
using screens::AIConfigController;
using screens::ApiKeyFormController;

namespace {

constexpr int kClaude = 0;
constexpr int kOpenai = 1;
constexpr int kGemini = 2;

QStringList keyNames(AIConfigController &controller, int vendor)
{
  QStringList names;
  for (const screens::ApiKeyRow &row : controller.vendors()->keys(vendor)->rows())
    names << (row.isDefault ? QStringLiteral("*") : QString()) + row.name;
  return names;
}

// The locked-keyring mode: `<test> --locked-keyring`, run by scripts/with-locked-keyring.sh
// inside a Secret Service of its own, which holds a claude key list and is locked. It reports one
// line each: the screen's banner and keys, and what a key typed into the add dialog met.
constexpr const char *kLockedSwitch = "--locked-keyring";
constexpr int kChildFinished = 10;
constexpr int kChildTimedOut = 11;

int runLockedChild(int argc, char **argv)
{
  QGuiApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  test::TestDoubles doubles;
  platform::SecretServiceSecureStore keychain(QString::fromLatin1(platform::systemSecureStoreNamespace));
  test::publishSecureStore(&keychain);
  state::ProviderContainer container;
  AIConfigController screen;
  screen.attach(container);
  AIConfigNotifier *ai = container.read(providers::aiConfigProvider);
  if (!QTest::qWaitFor([&] { return !ai->state().isLoading; }, 60000))
    return kChildTimedOut;
  std::printf("banner: %s\n", qPrintable(screen.storeErrorText()));
  std::printf("claude keys shown: %d\n", int(screen.vendors()->keys(kClaude)->rows().size()));

  Navigator &navigator = *container.read(navigation::navigatorProvider);
  const Navigator::Route route = navigator.openPopup(AIConfigController::screenUrl("ai/ApiKeyDialog.qml"));
  ApiKeyFormController form;
  form.setProperty("vendorId", QStringLiteral("claude"));
  form.setProperty("routeId", route.id);
  form.attach(container);
  const QString typed = QStringLiteral("sk-ant-typed-0123456789");
  form.setKey(typed);
  form.save();
  if (!QTest::qWaitFor([&] { return !form.saving(); }, 60000))
    return kChildTimedOut;
  std::printf("dialog: %s\n", navigator.isOpen(route.id) ? "open" : "closed");
  std::printf("error: %s\n", qPrintable(form.errorText()));
  std::printf("typed key: %s\n", form.key() == typed ? "kept" : "lost");
  std::printf("claude keys shown: %d\n", int(screen.vendors()->keys(kClaude)->rows().size()));
  return kChildFinished;
}

} // namespace

class AIConfigScreenTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<state::ProviderContainer> container;

  AIConfigNotifier &holder()
  {
    AIConfigNotifier *ai = container->read(providers::aiConfigProvider);
    if (!QTest::qWaitFor([&] { return !ai->state().isLoading; }, trelmane::test::kPatienceMs))
      qFatal("the AI configuration did not load");
    return *ai;
  }

  Navigator &navigator() { return *container->read(navigation::navigatorProvider); }

  std::unique_ptr<AIConfigController> screen()
  {
    auto controller = std::make_unique<AIConfigController>();
    controller->attach(*container);
    holder();
    return controller;
  }

  // The dialog's controller as QML would make it for the vendor (and key, when editing).
  std::unique_ptr<ApiKeyFormController> dialog(const char *vendor, const QString &keyId = {})
  {
    auto form = std::make_unique<ApiKeyFormController>();
    form->setProperty("vendorId", QString::fromLatin1(vendor));
    form->setProperty("keyId", keyId);
    form->attach(*container);
    return form;
  }

  QString addKey(AIProvider provider, const char *name, const char *key)
  {
    test::runTask(holder().addApiKey(provider, QString::fromLatin1(name), QString::fromLatin1(key)));
    return holder().state().config(provider)->apiKeys.last().id;
  }

  // Answers the confirmation the controller opened.
  void confirmNext(QSignalSpy &opened)
  {
    QTRY_COMPARE(opened.count(), 1);
    navigator().finish(opened.takeFirst()[0].toInt(), true);
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::loadAppFonts();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    container = std::make_unique<state::ProviderContainer>();
  }

  void cleanup()
  {
    container.reset();
    doubles.reset();
  }

  // Only a configured vendor that is not the default offers its own "Set Default"; tiles make
  // any vendor the default; the default model shows chosen even for a vendor without keys.
  void vendorCardsFollowTheState()
  {
    auto controller = screen();
    QAbstractItemModelTester tester(controller->vendors(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    screens::VendorListModel &vendors = *controller->vendors();
    QCOMPARE(vendors.rowCount(), 4);
    QVERIFY(vendors.row(kClaude).active);
    for (int row = 0; row < 4; ++row)
      QVERIFY(!vendors.row(row).configured && !vendors.row(row).offersSetDefault);
    QCOMPARE(vendors.chips(kClaude)->selected(), QStringLiteral("claude-opus-4.6"));

    addKey(AIProvider::openai, "Work", "sk-proj-0123456789abcdef");
    QVERIFY(vendors.row(kOpenai).configured);
    QVERIFY(vendors.row(kOpenai).offersSetDefault);
    QVERIFY(!vendors.row(kClaude).offersSetDefault);

    controller->setActiveProvider(kGemini); // not configured, still allowed
    QVERIFY(vendors.row(kGemini).active);
    controller->setActiveProvider(kOpenai);
    QVERIFY(vendors.row(kOpenai).active && !vendors.row(kOpenai).offersSetDefault);

    controller->selectModel(kGemini, QStringLiteral("gemini-2.5-pro"));
    QCOMPARE(vendors.chips(kGemini)->selected(), QStringLiteral("gemini-2.5-pro"));
    QTRY_COMPARE(doubles->preferences.getString("ai_config_gemini_model"), std::optional<QString>("gemini-2.5-pro"));
  }

  void shortKeysAreMaskedWhole_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12") << "123456789012"
                        << "****";
    QTest::newRow("13: the record would show 8 of 13") << "1234567890123"
                                                       << "****";
    QTest::newRow("16") << "1234567890123456"
                        << "****";
    QTest::newRow("17") << "abcd567890123wxyz"
                        << "abcd...wxyz";
  }

  void shortKeysAreMaskedWhole()
  {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    auto controller = screen();
    addKey(AIProvider::claude, "K", qPrintable(key));
    QCOMPARE(controller->vendors()->keys(kClaude)->rows().value(0).maskedKey, shown);
  }

  // The Default badge is the configuration's default key; deleting it moves the badge to the next
  // key; deleting the last key takes the vendor's configured marks.
  void theDefaultBadgeMovesOnDelete()
  {
    auto controller = screen();
    QAbstractItemModelTester tester(controller->vendors()->keys(kGemini),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString first = addKey(AIProvider::gemini, "First", "AIza-first-0123456789");
    const QString second = addKey(AIProvider::gemini, "Second", "AIza-second-0123456789");
    addKey(AIProvider::gemini, "Third", "AIza-third-0123456789");
    QCOMPARE(keyNames(*controller, kGemini), QStringList({"*First", "Second", "Third"}));

    controller->setDefaultKey(kGemini, second);
    QCOMPARE(keyNames(*controller, kGemini), QStringList({"First", "*Second", "Third"}));

    QSignalSpy opened(&navigator(), &Navigator::routeOpened);
    controller->deleteKey(kGemini, second);
    confirmNext(opened);
    QTRY_COMPARE(keyNames(*controller, kGemini), QStringList({"*First", "Third"}));

    controller->deleteKey(kGemini, first);
    QTRY_COMPARE(opened.count(), 1);
    navigator().dismiss(opened.takeFirst()[0].toInt()); // Cancel keeps it
    QCOMPARE(keyNames(*controller, kGemini).size(), 2);

    const QList<screens::ApiKeyRow> left = controller->vendors()->keys(kGemini)->rows();
    for (const screens::ApiKeyRow &row : left) {
      controller->deleteKey(kGemini, row.id);
      confirmNext(opened);
    }
    QTRY_VERIFY(controller->vendors()->keys(kGemini)->rows().isEmpty());
    QVERIFY(!controller->vendors()->row(kGemini).hasKeys);
    QVERIFY(!controller->vendors()->row(kGemini).configured);
  }

  void addDialogProposesTheNextNameAndNeedsBoth()
  {
    holder();
    auto first = dialog("openai");
    QVERIFY(!first->editing());
    QCOMPARE(first->name(), QStringLiteral("Key 1"));
    QCOMPARE(first->keyHint(), QStringLiteral("sk-proj-..."));
    addKey(AIProvider::openai, "A", "sk-proj-aaaaaaaaaaaaaaaa");
    addKey(AIProvider::openai, "B", "sk-proj-bbbbbbbbbbbbbbbb");

    const Navigator::Route route = navigator().openPopup(ApiKeyFormController::screenUrl("ai/ApiKeyDialog.qml"));
    auto form = dialog("openai");
    form->setProperty("routeId", route.id);
    QCOMPARE(form->name(), QStringLiteral("Key 3"));
    QVERIFY(!form->canSave());
    form->setKey(QStringLiteral("   "));
    QVERIFY(!form->save());
    form->setKey(QStringLiteral("  sk-proj-cccccccccccccccc "));
    form->setName(QStringLiteral("  "));
    QVERIFY(!form->canSave());
    QVERIFY(!form->save());
    QVERIFY(navigator().isOpen(route.id));

    form->setName(QStringLiteral(" Team "));
    QVERIFY(form->save());
    // Closed once the store has kept the key.
    QTRY_VERIFY(!navigator().isOpen(route.id));
    const models::ApiKeyEntry added = holder().state().config(AIProvider::openai)->apiKeys.last();
    QCOMPARE(added.name, QStringLiteral("Team"));
    QCOMPARE(added.key, QStringLiteral("sk-proj-cccccccccccccccc"));
  }

  void editDialogChangesOnlyWhatChanged_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("writes");
    QTest::newRow("unchanged") << "Work"
                               << "sk-ant-0123456789abcdef" << 0;
    QTest::newRow("only trimmed") << " Work "
                                  << " sk-ant-0123456789abcdef " << 0;
    QTest::newRow("name") << "Home"
                          << "sk-ant-0123456789abcdef" << 1;
    QTest::newRow("key") << "Work"
                         << "sk-ant-new-0123456789" << 1;
    QTest::newRow("both") << "Home"
                          << "sk-ant-new-0123456789" << 2;
  }

  void editDialogChangesOnlyWhatChanged()
  {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(int, writes);
    const QString id = addKey(AIProvider::claude, "Work", "sk-ant-0123456789abcdef");
    const models::ApiKeyEntry before = *holder().state().config(AIProvider::claude)->getApiKeyById(id);
    auto form = dialog("claude", id);
    QVERIFY(form->editing());
    QCOMPARE(form->name(), QStringLiteral("Work"));
    QCOMPARE(form->key(), QStringLiteral("sk-ant-0123456789abcdef"));
    const int writesBefore = doubles->secureStore.writeCount();

    form->setName(name);
    form->setKey(key);
    QVERIFY(form->save());
    QTRY_COMPARE(doubles->secureStore.writeCount() - writesBefore, writes);
    const models::ApiKeyEntry after = *holder().state().config(AIProvider::claude)->getApiKeyById(id);
    QCOMPARE(after.name, name.trimmed());
    QCOMPARE(after.key, key.trimmed());
    QCOMPARE(after.createdAt, before.createdAt);
  }

  // A store that refuses the key: the dialog stays open with what was typed and says why, and
  // no key shows as kept; once the store takes it, Save adds it.
  void aRefusedKeyKeepsTheDialog()
  {
    auto controller = screen();
    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Write, true);
    const Navigator::Route route = navigator().openPopup(AIConfigController::screenUrl("ai/ApiKeyDialog.qml"));
    auto form = dialog("claude");
    form->setProperty("routeId", route.id);
    form->setName(QStringLiteral("Work"));
    form->setKey(QStringLiteral("sk-ant-0123456789abcdef"));
    QVERIFY(form->save());
    QVERIFY(!form->canSave()); // while it saves
    QTRY_VERIFY(!form->saving());
    QVERIFY2(form->errorText().startsWith(QLatin1String("Not saved: the system keyring could not be read or written")),
             qPrintable(form->errorText()));
    QVERIFY(navigator().isOpen(route.id));
    QCOMPARE(form->name(), QStringLiteral("Work"));
    QCOMPARE(form->key(), QStringLiteral("sk-ant-0123456789abcdef"));
    QTRY_VERIFY(controller->vendors()->keys(kClaude)->rows().isEmpty());
    QVERIFY(!controller->vendors()->row(kClaude).configured);
    QVERIFY(!navigator().snackBarShown());

    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Write, false);
    QVERIFY(form->save());
    QTRY_VERIFY(!navigator().isOpen(route.id));
    QCOMPARE(keyNames(*controller, kClaude), QStringList({"*Work"}));
  }

  // Keys that cannot be read: the screen says so and what to do, and reads again on request; a
  // key added meanwhile is refused before it shows, the dialog keeping what was typed, and is
  // added once the keys can be read, beside the stored ones.
  void unreadableKeysAreToldAndNothingTypedIsLost()
  {
    const QString storedList = QStringLiteral(
        R"([{"id":"k1","name":"Stored","key":"sk-ant-stored-0123456789","createdAt":"2026-01-02T03:04:05.006"}])");
    doubles->secureStore.setEntry("ai_config_claude_api_keys", storedList);
    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Read, true);
    auto controller = screen();
    const QString banner = QStringLiteral("Your API keys could not be read from the system keyring. If it is locked, "
                                          "unlock it, then try again.");
    QCOMPARE(controller->storeErrorText(), banner);
    // Keys may be stored: none is said to be missing.
    QVERIFY(!controller->vendors()->row(kClaude).saysNoKeys);
    controller->retryLoad();
    QTRY_VERIFY(!holder().state().isLoading);
    QCOMPARE(controller->storeErrorText(), banner);

    const Navigator::Route route = navigator().openPopup(AIConfigController::screenUrl("ai/ApiKeyDialog.qml"));
    auto form = dialog("claude");
    form->setProperty("routeId", route.id);
    form->setKey(QStringLiteral("sk-ant-typed-0123456789"));
    bool shown = false;
    AIConfigNotifier *ai = &holder();
    connect(ai, &AIConfigNotifier::stateChanged, this, [&] {
      shown |= ai->state().config(AIProvider::claude) && !ai->state().config(AIProvider::claude)->apiKeys.isEmpty();
    });
    QVERIFY(form->save());
    QTRY_VERIFY(!form->saving());
    QVERIFY2(form->errorText().startsWith(QLatin1String("Not saved: ")), qPrintable(form->errorText()));
    QVERIFY(navigator().isOpen(route.id));
    QCOMPARE(form->key(), QStringLiteral("sk-ant-typed-0123456789"));
    QVERIFY(!shown);
    QCOMPARE(doubles->secureStore.entries().value("ai_config_claude_api_keys"), storedList);

    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Read, false);
    QVERIFY(form->save());
    QTRY_VERIFY(!navigator().isOpen(route.id));
    QVERIFY(controller->storeErrorText().isEmpty());
    QCOMPARE(keyNames(*controller, kClaude), QStringList({"*Stored", "Key 1"}));
    QVERIFY(doubles->secureStore.entries().value("ai_config_claude_api_keys").contains("sk-ant-typed-0123456789"));
  }

  // A keyring locked before the start (a Secret Service of the child's own, locked with the
  // service's own Lock): the screen says why no key shows, and a key typed into the add dialog
  // is refused with the dialog kept open on it.
  void aLockedKeyringIsToldAndTheTypedKeyKept()
  {
    const QString scripts = qEnvironmentVariable("TRELMANE_SOURCE_DIR") + "/scripts/";
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("bash", {scripts + "with-secret-service.sh", scripts + "with-locked-keyring.sh",
                         QCoreApplication::applicationFilePath(), kLockedSwitch});
    QVERIFY(child.waitForFinished(90000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == kChildFinished, qPrintable(output));
    QVERIFY2(output.contains("banner: Your API keys could not be read from the system keyring. If it is locked, "
                             "unlock it, then try again.\n"),
             qPrintable(output));
    QVERIFY2(output.contains("dialog: open\n"), qPrintable(output));
    QVERIFY2(output.contains("error: Not saved: the system keyring could not be read or written."), qPrintable(output));
    QVERIFY2(output.contains("typed key: kept\n"), qPrintable(output));
    QVERIFY2(!output.contains("claude keys shown: 1"), qPrintable(output));
    QVERIFY2(!output.contains("sk-ant-api03-locked"), "the stored key appeared in the child's output");
  }

  // In the real Secret Service: a key added, renamed, replaced, made default and another deleted
  // is so after each restart; the claw's model name follows the chosen model.
  void aKeysLifeSurvivesRestarts()
  {
    platform::SecretServiceSecureStore keychain(test::uniqueSecureStoreNamespace());
    test::publishSecureStore(&keychain);
    const QString keysKey = QStringLiteral("ai_config_claude_api_keys");
    const auto stored = [&] {
      return test::runTask(keychain.read(keysKey)).value.value_or(std::nullopt).value_or(QString());
    };
    const auto restart = [this] {
      container = std::make_unique<state::ProviderContainer>();
      return screen();
    };

    auto controller = restart();
    auto add = dialog("claude");
    add->setKey(QStringLiteral("sk-ant-first-0123456789"));
    add->save();
    QTRY_VERIFY(!holder().state().config(AIProvider::claude)->apiKeys.isEmpty());
    auto second = dialog("claude");
    second->setKey(QStringLiteral("sk-ant-second-0123456789"));
    second->save();
    QTRY_COMPARE(keyNames(*controller, kClaude), QStringList({"*Key 1", "Key 2"}));
    controller->selectModel(kClaude, QStringLiteral("claude-haiku-4.5"));
    QTRY_VERIFY(stored().contains(QLatin1String("sk-ant-second")));

    controller = restart();
    QCOMPARE(keyNames(*controller, kClaude), QStringList({"*Key 1", "Key 2"}));
    QCOMPARE(holder().state().getEffectiveModelName(QStringLiteral("any-claw")), QStringLiteral("Claude Haiku 4.5"));
    const QString firstId = controller->vendors()->keys(kClaude)->rows()[0].id;
    const QString secondId = controller->vendors()->keys(kClaude)->rows()[1].id;
    auto edit = dialog("claude", secondId);
    edit->setName(QStringLiteral("Team"));
    edit->setKey(QStringLiteral("sk-ant-replaced-0123456789"));
    edit->save();
    controller->setDefaultKey(kClaude, secondId);
    QSignalSpy opened(&navigator(), &Navigator::routeOpened);
    controller->deleteKey(kClaude, firstId);
    confirmNext(opened);
    QTRY_VERIFY(stored().contains(QLatin1String("replaced")) && !stored().contains(QLatin1String("sk-ant-first")));
    QTRY_COMPARE(doubles->preferences.getString("ai_config_claude_default_key_id"), std::optional(secondId));

    controller = restart();
    QCOMPARE(keyNames(*controller, kClaude), QStringList({"*Team"}));
    QCOMPARE(holder().state().config(AIProvider::claude)->apiKeys[0].key, QStringLiteral("sk-ant-replaced-0123456789"));
    controller.reset();
    container.reset();
    test::runTask(keychain.remove(keysKey));
  }

  // The seam: a long key name (a key pasted into the name) is cut short, and the row's badge
  // and buttons stay inside the row.
  void aLongKeyNameKeepsTheRowsButtonsInReach()
  {
    const QString longName = QStringLiteral("sk-ant-api03-") + QString(95, QLatin1Char('x'));
    addKey(AIProvider::claude, qPrintable(longName), "sk-ant-0123456789abcdef");
    addKey(AIProvider::claude, qPrintable(longName + QLatin1Char('2')), "sk-ant-fedcba9876543210");
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPage(AIConfigController::screenUrl("ai/AIConfigScreen.qml"));
    QTRY_VERIFY(test::settled(window, "addKey_claude"));
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    for (const QString &name : {longName, longName + QLatin1Char('2')}) {
      QQuickItem *row = test::findVisible(window, "keyRow_claude_" + name);
      QVERIFY(row);
      const QRectF inside = sceneRect(row);
      QVERIFY(inside.right() <= window.width());
      QQuickItem *label = test::findItem(row, QStringLiteral("keyRowName"), true);
      QVERIFY(label && label->property("truncated").toBool());
      const bool isDefault = name == longName;
      for (const char *part : {"editKey", "deleteKey", isDefault ? "defaultBadge" : "setDefaultKey"}) {
        QQuickItem *item = test::findItem(row, QString::fromLatin1(part), true);
        QVERIFY2(item && inside.contains(sceneRect(item)), part);
      }
    }
  }

  // The seam: the add dialog hides the key it is given until revealed, and Add lists the key.
  void aKeyAddedByHand()
  {
    holder();
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPage(AIConfigController::screenUrl("ai/AIConfigScreen.qml"));
    QTRY_VERIFY(test::settled(window, "addKey_claude"));
    QVERIFY(test::clickItem(window, "addKey_claude"));
    QTRY_VERIFY(test::settled(window, "apiKey"));
    QQuickItem *input = test::within(window, "apiKey", "fieldInput");
    QVERIFY(input);
    QCOMPARE(input->property("echoMode").toInt(), 2); // obscured
    QTest::mouseClick(&window, Qt::LeftButton, {}, input->mapToScene(input->boundingRect().center()).toPoint());
    test::typeText(window, "sk-ant-typed-0123456789");
    QVERIFY(test::clickItem(window, "fieldReveal"));
    QTRY_COMPARE(input->property("echoMode").toInt(), 0);
    QVERIFY(test::clickItem(window, "saveKey"));

    QTRY_VERIFY(test::findVisible(window, "keyRow_claude_Key 1"));
    QCOMPARE(test::within(window, "keyRow_claude_Key 1", "maskedKey")->property("text").toString(),
             QStringLiteral("sk-a...6789"));
    QVERIFY(!test::findVisible(window, "addKeyDialog"));
  }
};

int main(int argc, char **argv)
{
  if (argc > 1 && qstrcmp(argv[1], kLockedSwitch) == 0)
    return runLockedChild(argc, argv);
  QGuiApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  AIConfigScreenTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "ai_config_screen_test.moc"
