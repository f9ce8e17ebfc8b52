// The deploy wizard's controller against the stand-in: the default name, the rules of the app,
// method and provider choices, the storage section, the form locked while deploying, the error
// box; and the QML seam, where a real click on Deploy sends the deployment and closes the page.
#include "deploy_test_support.h"
#include "quick_test.h"

#include "core/app_fonts.h"
#include "core/provider_logos.h"
#include "providers/cloud_storage_provider.h"

#include <QColor>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>

using namespace trelmane;
using screens::DeployChoiceModel;
using screens::TestDeployController;

namespace {

// Builds the smallest claw record the fleet reads: the id is also used as its name, and every claw
// made here is reported running.
QJsonObject claw(const char *id)
{
  return {{"id", id}, {"name", QString::fromLatin1(id)}, {"status", "running"}};
}

// Looks up a role by row id rather than by position, so the checks below do not depend on the
// order of the rows.
QVariant role(DeployChoiceModel *model, const QString &id, int role)
{
  return model->data(model->index(model->indexOf(id)), role);
}

// Collects the ids of selected rows in model order; an empty list means nothing is chosen, and a
// one-element list shows a single selection.
QStringList selectedIds(DeployChoiceModel *model)
{
  QStringList ids;
  for (const screens::DeployChoice &row : model->rows()) {
    if (row.selected)
      ids.append(row.id);
  }
  return ids;
}

} // namespace

// One DeployWorld is shared by all cases, while each case builds its own DeployScene and
// DeployWizard, so per-case state lives in the scene and only the backend is reset between cases.
class DeployScreenTest : public QObject
{
  Q_OBJECT

private:
  // Made once in initTestCase; it holds the signed-in backend user and the sign-in service that
  // every scene reuses.
  std::unique_ptr<test::DeployWorld> world;

private slots:
  // Order matters here: test mode is enabled before anything touches standard paths, and the world
  // is built last because building it signs a user in and publishes the sign-in service.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // Fonts are loaded once, before any QML view is built by the click test.
    core::loadAppFonts();
    world = std::make_unique<test::DeployWorld>();
  }

  // Runs before every test function, so claws, faults and recorded requests from one case do not
  // reach the next; the world itself is kept.
  void init() { world->backend->reset(); }

  // The default name's number is the fleet size plus one, so two loaded claws give 3, while an
  // empty fleet or a fleet still loading gets the name with no number.
  void defaultNameCountsTheLoadedFleet_data()
  {
    QTest::addColumn<int>("claws");
    QTest::addColumn<bool>("stillLoading");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty fleet") << 0 << false << QStringLiteral("My OpenClaw");
    QTest::newRow("two claws") << 2 << false << QStringLiteral("My OpenClaw 3");
    QTest::newRow("fleet still loading") << 2 << true << QStringLiteral("My OpenClaw");
  }

  void defaultNameCountsTheLoadedFleet()
  {
    QFETCH(int, claws);
    QFETCH(bool, stillLoading);
    QFETCH(QString, name);
    QList<QJsonObject> fleet;
    // Only the count matters for the default name: the fleet is an "a" claw followed by "b" claws.
    for (int i = 0; i < claws; ++i)
      fleet.append(claw(i ? "b" : "a"));
    // Seeded before the scene is made, because the DeployScene constructor waits for the first
    // fleet load to end.
    world->backend->server->setClaws(world->backend->uid, fleet);
    test::DeployScene scene(*world);
    // For the loading row, the fault delays the next GET /claws, and refresh puts the fleet back
    // into loading before the wizard is made.
    if (stillLoading) {
      world->backend->server->setFault(QStringLiteral("GET /claws"), tools::BackendFault{0, 3000});
      scene.claws->refresh();
      QVERIFY(scene.claws->state().isLoading());
    }
    test::DeployWizard wizard(scene);
    // Read straight after attach, while the refreshed load is still held; that is why the loading
    // row expects the plain name even though two claws are on the server.
    QCOMPARE(wizard.controller.name(), name);
    // Signing in can end after attach, hence the retrying check.
    QTRY_VERIFY(wizard.controller.signedIn());
    // The delayed load ends inside the test, not in a stand-in frame left at exit.
    QTRY_COMPARE_WITH_TIMEOUT(world->backend->server->requestsUnderWay(), 0, trelmane::test::kPatienceMs);
  }

  // openclaw stays chosen whatever is tapped; disabled apps are inert.
  void appTilesKeepTheLastOne()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    DeployChoiceModel *apps = wizard.controller.appTypes();
    // This taps the default app, a disabled app, an unlisted id and the default app again; none of
    // these taps deselects the default.
    for (const char *id : {"openclaw", "n8n", "corvalen", "openclaw"})
      wizard.controller.toggleAppType(QString::fromLatin1(id));
    QCOMPARE(selectedIds(apps), QStringList{QStringLiteral("openclaw")});
    // The disabled app keeps its row, with a detail text and EnabledRole false, which is what its
    // tile reads.
    QCOMPARE(role(apps, QStringLiteral("n8n"), DeployChoiceModel::DetailRole).toString(),
             QStringLiteral("Coming Soon"));
    QCOMPARE(role(apps, QStringLiteral("n8n"), DeployChoiceModel::EnabledRole).toBool(), false);
    // The order the deploy would send agrees with the selection: only the default app.
    QCOMPARE(wizard.controller.order().appTypes, QStringList{QStringLiteral("openclaw")});
  }

  // Each provider card draws its own logo (vercel-sandbox's too) in the table's colour.
  void providerCardsCarryTheirLogoAndTint()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    DeployChoiceModel *providers = wizard.controller.providers();
    // Fourteen provider rows. Each row's logo role must equal its id, and that id must be in the
    // logo table; a failure message names the missing id.
    QCOMPARE(providers->rowCount(), 14);
    for (const screens::DeployChoice &row : providers->rows()) {
      const QString logo = role(providers, row.id, DeployChoiceModel::LogoRole).toString();
      QCOMPARE(logo, row.id);
      QVERIFY2(std::ranges::any_of(core::providerLogos(),
                                   [&](const core::ProviderLogo &known) { return logo == QLatin1String(known.id); }),
               qPrintable(logo));
    }
    // Two tints are checked as exact ARGB values.
    QCOMPARE(role(providers, QStringLiteral("vercel-sandbox"), DeployChoiceModel::ColorRole).value<QColor>(),
             QColor(0xFF27272A));
    QCOMPARE(role(providers, QStringLiteral("azure"), DeployChoiceModel::ColorRole).value<QColor>(),
             QColor(0xFF2563EB));
  }

  // A provider brings its method, plan and region; the other method is shown unavailable and
  // cannot be chosen; name and app stay.
  void providerChoiceResetsMethodPlanAndRegion()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    TestDeployController &c = wizard.controller;
    // The name is set before any provider choice, so the end of the test can show that switching
    // providers leaves it untouched.
    c.setName(QStringLiteral("Kept"));

    // Choosing a provider applies its default method, plan and region, and regionIndex points at
    // the matching row of the regions model.
    c.chooseProvider(QStringLiteral("flyio"));
    QCOMPARE(c.deploymentMethod(), QStringLiteral("docker"));
    QCOMPARE(c.selectedPlan(), QStringLiteral("performance-2x"));
    QCOMPARE(c.selectedRegion(), QStringLiteral("iad"));
    QCOMPARE(c.regions()->rows().at(c.regionIndex()).name, QStringLiteral("Ashburn, US"));
    QCOMPARE(selectedIds(c.plans()), QStringList{QStringLiteral("performance-2x")});
    QCOMPARE(selectedIds(c.providers()), QStringList{QStringLiteral("flyio")});
    // The method the provider does not support stays listed with a detail text, and choosing it is
    // ignored.
    QCOMPARE(role(c.methods(), QStringLiteral("npm"), DeployChoiceModel::DetailRole).toString(),
             QStringLiteral("Not available for this provider"));
    c.chooseMethod(QStringLiteral("npm"));
    QCOMPARE(c.deploymentMethod(), QStringLiteral("docker"));

    c.choosePlan(QStringLiteral("performance-8x"));
    // Regions are chosen by row index; for this provider, row 3 carries the code compared next.
    c.chooseRegion(3);
    QCOMPARE(c.selectedRegion(), QStringLiteral("lhr"));
    c.chooseProvider(QStringLiteral("flyio")); // the chosen card again: back to its defaults
    QCOMPARE(c.selectedPlan(), QStringLiteral("performance-2x"));
    QCOMPARE(c.selectedRegion(), QStringLiteral("iad"));

    // A provider that uses the other method switches the method as well as the plan and the
    // region.
    c.chooseProvider(QStringLiteral("hetzner"));
    QCOMPARE(c.deploymentMethod(), QStringLiteral("npm"));
    QCOMPARE(c.selectedPlan(), QStringLiteral("cx23"));
    QCOMPARE(c.selectedRegion(), QStringLiteral("nbg1"));
    QCOMPARE(role(c.plans(), QStringLiteral("cx43"), DeployChoiceModel::DetailRole).toString(),
             QString::fromUtf8("€8.99/mo"));
    c.choosePlan(QStringLiteral("performance-8x")); // another provider's plan
    QCOMPARE(c.selectedPlan(), QStringLiteral("cx23"));
    // Name and app choice survive both provider switches.
    QCOMPARE(c.name(), QStringLiteral("Kept"));
    QCOMPARE(c.order().appTypes, QStringList{QStringLiteral("openclaw")});
  }

  // No enabled remote: the box that opens the storage screen; a remote added there shows up as a
  // choice with none chosen, and only a chosen one is sent.
  void storageSectionFollowsTheRemotes()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    TestDeployController &c = wizard.controller;
    // With no enabled remote, the section offers the box that opens the storage screen instead of
    // a list.
    QVERIFY(!c.hasStorageChoices());
    QSignalSpy opened(scene.navigator, &navigation::Navigator::routeOpened);
    c.openStorageScreen();
    QCOMPARE(opened.count(), 1);
    // Argument 2 of routeOpened carries the screen URL that was opened.
    QCOMPARE(opened.front().at(2).toUrl(),
             screens::ScreenController::screenUrl(QStringLiteral("storage/CloudStorageScreen.qml")));

    // The remote is added through the cloud storage notifier, after its first load ends; the
    // controller picks it up without being called.
    providers::CloudStorageNotifier *storage = scene.container.read(providers::cloudStorageProvider);
    QTRY_VERIFY(!storage->state().isLoading);
    const QMap<QString, QString> config{{"accessKey", "AKIA"}, {"secretKey", "s"}, {"region", "eu"}, {"bucket", "b"}};
    TRELMANE_AWAIT_OK(added, storage->addRemote(config, QStringLiteral("Photos"), models::CloudStorageType::s3));
    QVERIFY(c.hasStorageChoices());
    // Row 0 is the "none" entry. That gives two rows for one remote, and index 0 by default means
    // nothing is chosen yet.
    QCOMPARE(c.storageIndex(), 0);
    QVERIFY(!c.storageChosen());
    QCOMPARE(c.storageChoices()->rowCount(), 2);
    // The remote's row starts with its name followed by a parenthesised part, so only that prefix
    // is compared.
    QVERIFY(c.storageChoices()->rows().at(1).name.startsWith(QStringLiteral("Photos (")));

    // Row 1 puts the remote's id in the order, and row 0 clears it back to nullopt, so no storage
    // is sent.
    c.chooseStorage(1);
    QVERIFY(c.storageChosen());
    QCOMPARE(c.order().storageConfigId, std::optional<QString>(storage->state().remotes.front().id));
    c.chooseStorage(0);
    QVERIFY(!c.storageChosen());
    QCOMPARE(c.order().storageConfigId, std::nullopt);
  }

  // What was pressed is what is sent: the form takes no change while deploying.
  void formIsLockedWhileDeploying()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    TestDeployController &c = wizard.controller;
    c.chooseProvider(QStringLiteral("hetzner"));
    c.setName(QStringLiteral("Pressed"));
    // The spy is made before deploy so the finished signal cannot be missed.
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);

    // deploy returns at once with the form locked; the label and the status text change at the
    // same moment.
    c.deploy();
    QVERIFY(c.isDeploying());
    QCOMPARE(c.deployLabel(), QStringLiteral("Deploying..."));
    QVERIFY(!c.deployStatus().isEmpty());
    // Every change made during the run is ignored, and so is the second deploy call; provider and
    // name keep the values they had when Deploy was pressed.
    c.chooseProvider(QStringLiteral("aws"));
    c.choosePlan(QStringLiteral("cx53"));
    c.chooseRegion(2);
    c.setName(QStringLiteral("Changed"));
    c.deploy();
    QCOMPARE(c.selectedProvider(), QStringLiteral("hetzner"));
    QCOMPARE(c.name(), QStringLiteral("Pressed"));

    // Waits for the run to end; a second run started by the repeated deploy would show up as a
    // second finished signal and a second POST.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    const QList<tools::RecordedRequest> posted = scene.requestsTo("POST", "/claws");
    QCOMPARE(posted.size(), 1);
    // The body holds the values from the press: the provider's default plan and region, not the
    // ones tried during the run.
    const QJsonObject body = QJsonDocument::fromJson(posted.front().body).object();
    QCOMPARE(body.value(QLatin1String("name")).toString(), QStringLiteral("Pressed"));
    QCOMPARE(body.value(QLatin1String("planId")).toString(), QStringLiteral("cx23"));
    QCOMPARE(body.value(QLatin1String("location")).toString(), QStringLiteral("nbg1"));
    // Once finished, the form unlocks and the label returns to its idle text.
    QVERIFY(!c.isDeploying());
    QCOMPARE(c.deployLabel(), QString::fromUtf8("🚀 Deploy"));
  }

  // The error belongs to the page that deployed; a long press copies exactly what it shows.
  void errorBoxCopiesItsText()
  {
    test::DeployScene scene(*world);
    test::DeployWizard wizard(scene);
    TestDeployController &c = wizard.controller;
    // A name made only of spaces counts as no name: deploy sets the error without entering the
    // deploying state.
    c.setName(QStringLiteral("   "));
    c.deploy();
    QCOMPARE(c.error(), QStringLiteral("Please enter a name for your OpenClaw"));
    QVERIFY(c.hasError());
    QVERIFY(!c.isDeploying());
    // The server saw no request at all, so this check happens before any deployment starts.
    QVERIFY(world->backend->server->requests().isEmpty());

    // Copying fills the clipboard double with the exact error text and confirms it in the snack
    // bar.
    c.copyError();
    QCOMPARE(scene.doubles.clipboard.text(), c.error());
    QCOMPARE(scene.navigator->snackBar().text, QStringLiteral("Error message copied"));

    // A second page gets a controller with its own routeId, set before attach as in DeployWizard;
    // errors are kept per route, so it starts clean.
    const navigation::Navigator::Route other =
        scene.navigator->openPage(screens::ScreenController::screenUrl(QStringLiteral("deploy/TestDeployScreen.qml")));
    TestDeployController second;
    second.setProperty("routeId", other.id);
    second.attach(scene.container);
    QVERIFY(!second.hasError());
  }

  // Each page has its own deployment: a wizard opened while a closed page's request still waits
  // opens idle, with its own default name, and takes typing; the two deployments run side by
  // side, and each is seeded, tracked and listed.
  void aSecondWizardHasItsOwnDeployment()
  {
    // Two claws on the server make a new wizard's default name end in 3.
    world->backend->server->setClaws(world->backend->uid, {claw("a"), claw("b")});
    test::DeployScene scene(*world);
    // The POST fault is set after the scene's constructor has cleared the recorded requests; it
    // holds each deployment's POST, so two runs can overlap.
    world->backend->server->setFault(QStringLiteral("POST /claws"), tools::BackendFault{0, 3000});
    QSignalSpy finished(scene.action, &screens::DeployAction::finished);
    {
      // The first wizard lives only in this block. It deploys, the server sees its POST, and then
      // it closes its page and is destroyed while the request is still held.
      test::DeployWizard first(scene);
      first.controller.chooseProvider(QStringLiteral("hetzner"));
      first.controller.setName(QStringLiteral("First"));
      first.controller.deploy();
      QVERIFY(first.controller.isDeploying());
      QTRY_COMPARE_WITH_TIMEOUT(scene.requestsTo("POST", "/claws").size(), 1, trelmane::test::kPatienceMs);
      first.controller.close();
    }
    QVERIFY(!scene.navigator->isOpen(scene.page.id));

    const navigation::Navigator::Route secondPage =
        scene.navigator->openPage(screens::ScreenController::screenUrl(QStringLiteral("deploy/TestDeployScreen.qml")));
    // The second controller attaches to a freshly opened page, so it finds no run for its route.
    TestDeployController second;
    second.setProperty("routeId", secondPage.id);
    second.attach(scene.container);
    QVERIFY(!second.isDeploying());
    QCOMPARE(second.deployStatus(), QString());
    QCOMPARE(second.deployLabel(), QString::fromUtf8("🚀 Deploy"));
    QVERIFY(!second.hasError());
    // The default name still counts the two seeded claws, since the first run has not yet added
    // its own.
    QCOMPARE(second.name(), QStringLiteral("My OpenClaw 3"));
    second.setName(QStringLiteral("Second"));
    second.chooseProvider(QStringLiteral("vultr"));
    QCOMPARE(second.name(), QStringLiteral("Second"));
    QCOMPARE(second.selectedProvider(), QStringLiteral("vultr"));

    second.deploy();
    QVERIFY(second.isDeploying());
    QTRY_COMPARE_WITH_TIMEOUT(scene.requestsTo("POST", "/claws").size(), 2, trelmane::test::kPatienceMs);
    QCOMPARE(finished.count(), 0); // the first is still waiting: both are under way
    // Both runs finish; the longer timeout leaves room for the held POSTs.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);

    QStringList names;
    for (const tools::RecordedRequest &posted : scene.requestsTo("POST", "/claws"))
      names << QJsonDocument::fromJson(posted.body).object().value(QLatin1String("name")).toString();
    // The names arrive in press order, so each run sent its own form rather than the other's.
    QCOMPARE(names, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    const QList<QJsonObject> held = world->backend->server->claws(world->backend->uid);
    // Four claws on the server: the two seeded ones plus one per run. Progress tracks exactly the
    // two new ids.
    QCOMPARE(held.size(), 4);
    QCOMPARE(scene.progress->state().size(), 2);
    // mid(2) skips the seeded claws; each new claw id must get exactly one provision-logs POST.
    for (const QJsonObject &claw : held.mid(2)) {
      const QString id = claw.value(QLatin1String("id")).toString();
      QVERIFY2(scene.progress->state().contains(id), qPrintable(id));
      QTRY_COMPARE_WITH_TIMEOUT(scene.requestsTo("POST", "/claws/" + id.toUtf8() + "/provision-logs").size(), 1,
                                trelmane::test::kPatienceMs);
    }
    // The fleet list ends up with all four claws.
    QTRY_VERIFY_WITH_TIMEOUT(scene.claws->state().valueOrNull() && scene.claws->state().valueOrNull()->size() == 4,
                             5000);
    // The page still open is closed with the confirmation; nothing is left of either run.
    QVERIFY(!scene.navigator->isOpen(secondPage.id));
    QCOMPARE(scene.navigator->snackBar().text, QStringLiteral("Deployment started! Check progress in the list."));
    // Finished runs are removed from the action state, for the closed page and the open one alike.
    QVERIFY(scene.action->state().runs.isEmpty());
  }

  // The seam: real clicks on the page; Deploy sends the deployment, closes the page and confirms.
  void clickOnDeploySendsAndCloses()
  {
    // The real QML root is built on the scene's container, so the page opened below is rendered
    // and clicked instead of being driven through a controller.
    test::DeployScene scene(*world);
    test::RootView root(scene.container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    const navigation::Navigator::Route page =
        scene.navigator->openPage(screens::ScreenController::screenUrl(QStringLiteral("deploy/TestDeployScreen.qml")));
    // A visible deploy button shows that the page has been built.
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("wizardDeployButton")));
    // Clicks land once the page has slid in.
    QQuickItem *screen = test::findVisible(window, QStringLiteral("testDeployScreen"));
    // Walks up from the screen to the enclosing QQuickStackView; without one the loop ends at
    // null, which the next check catches.
    QQuickItem *stack = screen->parentItem();
    while (stack && !stack->inherits("QQuickStackView"))
      stack = stack->parentItem();
    QVERIFY(stack);
    // A stack still moving the page in takes no clicks.
    QTRY_VERIFY(!stack->property("busy").toBool());

    // The docker card is unavailable for the initial provider: its click changes nothing.
    QVERIFY(test::clickItem(window, QStringLiteral("method_docker")));
    // Tapping a disabled app tile leaves the default app chosen, as the appTypes check in the body
    // confirms.
    QVERIFY(test::clickItem(window, QStringLiteral("appType_n8n")));
    QQuickItem *scroller = test::findVisible(window, QStringLiteral("deployScroller"));
    QVERIFY(scroller);
    QQuickItem *button = test::findVisible(window, QStringLiteral("wizardDeployButton"));
    QQuickItem *content = scroller->property("contentItem").value<QQuickItem *>();
    // The button may sit below the fold. The scroller is moved so the button lies 200 pixels under
    // the top of the view, and the click waits until the button's centre is inside the window.
    scroller->setProperty("contentY", button->mapToItem(content, QPointF(0, 0)).y() - 200);
    QTRY_VERIFY(button->mapToScene(button->boundingRect().center()).y() < window.height());
    QVERIFY(test::clickItem(window, QStringLiteral("wizardDeployButton")));

    // The POST and the page closing are awaited separately; if the page stays open, the failure
    // message shows that page's run error, or "no error".
    QTRY_VERIFY_WITH_TIMEOUT(scene.requestsTo("POST", "/claws").size() == 1, 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(!scene.navigator->isOpen(page.id),
                              qPrintable(scene.action->state().of(page.id).error.value_or(QStringLiteral("no error"))),
                              10000);
    const QList<tools::RecordedRequest> posted = scene.requestsTo("POST", "/claws");
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posted.front().body).object();
    // Provider and method are the wizard's initial ones, since the clicks above changed neither;
    // appTypes holds only the default app.
    QCOMPARE(body.value(QLatin1String("provider")).toString(), QStringLiteral("linode"));
    QCOMPARE(body.value(QLatin1String("deploymentMethod")).toString(), QStringLiteral("npm"));
    QCOMPARE(body.value(QLatin1String("appTypes")).toArray(), QJsonArray{QStringLiteral("openclaw")});
    // The confirmation is a floating success snack bar with an icon, and its icon item must become
    // visible in the window.
    const navigation::SnackBar started = scene.navigator->snackBar();
    QCOMPARE(started.text, QStringLiteral("Deployment started! Check progress in the list."));
    QCOMPARE(started.kind, navigation::SnackBar::Success);
    QCOMPARE(started.icon, 0xe184); // check-circle
    QVERIFY(started.floating);
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("snackBarIcon")));
  }
};

QTEST_MAIN(DeployScreenTest)
#include "deploy_screen_test.moc"
