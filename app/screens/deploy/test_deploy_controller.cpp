/*
 * Holds the wizard's choices in m_order and the typed name in m_name, and rebuilds six choice
 * models from them for QML to show. When attached it reads the shared deploy action and watches
 * the action, sign-in and cloud storage providers, so each change refreshes the page's run, its
 * signed-in flag or its storage rows. Every choose or toggle method first checks locked(), so
 * nothing moves while this page's run is deploying or after the backend accepted it. deploy()
 * hands order() and the route id to the action, and the page then follows its run only through the
 * action's state under that route id.
 */
#include "screens/deploy/test_deploy_controller.h"

#include "models/deploy_options.h"
#include "providers/auth_provider.h"
#include "providers/claw_provider.h"
#include "providers/cloud_storage_provider.h"

#include <trelmane/platform/services.h>

namespace trelmane::screens {
namespace {

namespace options = models::deploy_options;

// Also the stem of the numbered name proposed in attached().
const QString kDefaultName = QStringLiteral("My OpenClaw");

// Only id, name and detail are set; the other fields keep DeployChoice's defaults, so the row is
// enabled and not selected.
DeployChoice choice(const QString &id, const QString &name, const QString &detail = {})
{
  DeployChoice row;
  row.id = id;
  row.name = name;
  row.detail = detail;
  return row;
}

DeployChoice noStorage()
{
  // The empty id marks "none": chooseStorage turns it into no storage config.
  DeployChoice row = choice(QString(), QStringLiteral("No persistent storage"));
  row.codePoint = 0xe1b6; // cloud-slash
  return row;
}

} // namespace

TestDeployController::TestDeployController(QObject *parent) : ScreenController(parent), m_name(kDefaultName)
{
  // Storage and name are not part of the initial selection: storageConfigId starts empty and the
  // name is kDefaultName.
  const models::DeploySelection initial = options::initialSelection();
  m_order.provider = initial.provider;
  m_order.planId = initial.planId;
  m_order.regionId = initial.regionId;
  m_order.method = initial.method;
  m_order.appTypes = initial.appTypes;
}

void TestDeployController::attached()
{
  // Read once; should the action go, the QPointer turns null, deploy() sends nothing and
  // updateDeploy() shows an idle run.
  m_action = container().read(deployActionProvider);
  watch(deployActionProvider, [this] { updateDeploy(); });
  watch(providers::isAuthenticatedProvider, [this] { updateSignedIn(); });
  watch(providers::cloudStorageProvider, [this] { updateStorage(); });
  // Each update also runs once here, so the page starts from the providers' present values.
  showSelection();
  updateDeploy();
  updateSignedIn();
  updateStorage();

  // Proposed once, before the user types: the next number of the fleet as it is loaded now.
  const providers::ClawList &claws = container().read(providers::clawNotifierProvider)->state();
  // With 3 claws loaded the proposal is "My OpenClaw 4"; an empty or not yet loaded fleet keeps
  // "My OpenClaw".
  if (const QList<models::Claw> *fleet = claws.valueOrNull(); fleet && !fleet->isEmpty())
    setName(kDefaultName + QLatin1Char(' ') + QString::number(fleet->size() + 1));
}

void TestDeployController::setName(const QString &name)
{
  // Refused while locked, so the name cannot change under a running or accepted deployment; an
  // unchanged name emits nothing.
  if (name == m_name || locked())
    return;
  m_name = name;
  emit nameChanged();
}

int TestDeployController::storageIndex() const
{
  // An id not found in the rows (-1) is clamped to 0, the "No persistent storage" row.
  return m_order.storageConfigId ? std::max(0, m_storage.indexOf(*m_order.storageConfigId)) : 0;
}

QString TestDeployController::deployLabel() const
{
  // Deploying takes precedence over accepted.
  if (m_deploy.isDeploying)
    return QStringLiteral("Deploying...");
  return m_deploy.accepted ? QStringLiteral("View in Claws List") : QString::fromUtf8("🚀 Deploy");
}

DeployOrder TestDeployController::order() const
{
  // The name is kept apart as the editable property and joined here untrimmed; the action does the
  // trimming.
  DeployOrder order = m_order;
  order.name = m_name;
  return order;
}

void TestDeployController::toggleAppType(const QString &id)
{
  const auto &types = options::appTypes();
  const auto type = std::find_if(types.cbegin(), types.cend(), [&id](const auto &t) { return t.id == id; });
  // The id must name a listed app type that is enabled.
  if (locked() || type == types.cend() || !type->enabled)
    return;
  if (m_order.appTypes.contains(id)) {
    // The last one stays: a claw always runs an app.
    if (m_order.appTypes.size() == 1)
      return;
    m_order.appTypes.removeAll(id);
  } else {
    m_order.appTypes.append(id);
  }
  showSelection();
}

void TestDeployController::chooseMethod(const QString &id)
{
  // The method must be available for the current provider, differ from the current one and exist
  // in the method list.
  if (locked() || !options::isMethodAvailable(m_order.provider, id) || id == m_order.method)
    return;
  const auto &methods = options::deploymentMethods();
  if (std::none_of(methods.cbegin(), methods.cend(), [&id](const auto &m) { return m.id == id; }))
    return;
  m_order.method = id;
  showSelection();
}

void TestDeployController::chooseProvider(const QString &id)
{
  const auto &cards = options::providerCards();
  if (locked() || std::none_of(cards.cbegin(), cards.cend(), [&id](const auto &c) { return c.id == id && c.enabled; }))
    return;
  // Method, plan and region are replaced together, so the plan and region always come from the new
  // provider's lists, which showSelection() then rebuilds.
  const models::ProviderDefaults defaults = options::defaultsFor(id);
  m_order.provider = id;
  m_order.method = options::methodFor(id);
  m_order.planId = defaults.planId;
  m_order.regionId = defaults.regionId;
  showSelection();
}

void TestDeployController::choosePlan(const QString &id)
{
  // m_plans holds only the current provider's plans, so a plan of another provider is refused.
  if (locked() || m_plans.indexOf(id) < 0 || id == m_order.planId)
    return;
  m_order.planId = id;
  showSelection();
}

void TestDeployController::chooseRegion(int index)
{
  // Region rows carry no selected flag, so only selectionChanged is emitted and regionIndex
  // follows.
  if (locked() || index < 0 || index >= m_regions.rowCount() || m_regions.rows()[index].id == m_order.regionId)
    return;
  m_order.regionId = m_regions.rows()[index].id;
  emit selectionChanged();
}

void TestDeployController::chooseStorage(int index)
{
  if (locked() || index < 0 || index >= m_storage.rowCount())
    return;
  const QString id = m_storage.rows()[index].id;
  // Row 0's empty id becomes no storage config.
  const std::optional<QString> chosen = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
  if (chosen == m_order.storageConfigId)
    return;
  m_order.storageConfigId = chosen;
  emit selectionChanged();
}

void TestDeployController::openStorageScreen()
{
  // Without a claw: remotes added there show up here as the storage holder changes.
  navigator().openPage(screenUrl(QStringLiteral("storage/CloudStorageScreen.qml")));
}

void TestDeployController::copyError()
{
  const std::optional<QString> shown = m_deploy.error;
  if (!shown)
    return;
  // With an error "Deploy failed" and detail "HTTP 500", the clipboard gets both on two lines.
  platform::clipboard().setText(m_deploy.errorDetail.isEmpty() ? *shown
                                                               : *shown + QLatin1Char('\n') + m_deploy.errorDetail);
  navigator().notify(navigation::SnackBar::notice(QStringLiteral("Error message copied")));
}

void TestDeployController::deploy()
{
  // Once the backend accepted this page's run the button closes the page instead of deploying
  // twice; the page's progress then arrives through the watched action state.
  if (m_deploy.accepted)
    return close();
  if (m_action)
    m_action->deploy(order(), routeId());
}

void TestDeployController::close()
{
  dismiss();
}

void TestDeployController::updateSignedIn()
{
  const bool signedIn = container().read(providers::isAuthenticatedProvider);
  // Emits only when the flag actually flips.
  if (signedIn == m_signedIn)
    return;
  m_signedIn = signedIn;
  emit signedInChanged();
}

void TestDeployController::updateStorage()
{
  // The "none" row comes first, so index 0 always means no storage; disabled remotes are left out.
  QList<DeployChoice> rows{noStorage()};
  for (const models::CloudStorageRemote &remote : container().read(providers::cloudStorageProvider)->state().remotes) {
    if (!remote.isEnabled)
      continue;
    const models::CloudStorageTypeInfo &kind = models::describe(remote.type);
    DeployChoice row;
    row.id = remote.id;
    row.name = QStringLiteral("%1 (%2)").arg(remote.name, kind.displayName);
    row.emoji = kind.emoji;
    rows.append(row);
  }
  // Captured before setRows, so storageChanged fires only when hasStorageChoices flips, as when a
  // first enabled remote takes the rows from 1 to 2.
  const bool hadChoices = hasStorageChoices();
  m_storage.setRows(rows);
  // A remote deleted or disabled meanwhile is no longer sent.
  if (m_order.storageConfigId && m_storage.indexOf(*m_order.storageConfigId) < 0)
    m_order.storageConfigId.reset();
  if (hadChoices != hasStorageChoices())
    emit storageChanged();
  // Always emitted, since storageIndex can shift even when the chosen id stays.
  emit selectionChanged();
}

void TestDeployController::updateDeploy()
{
  // Without an action the page shows the default run: idle, no error, not accepted.
  const DeployRun next = m_action ? m_action->state().of(routeId()) : DeployRun{};
  // Changes to other pages' runs produce an equal run here and emit nothing.
  if (next == m_deploy)
    return;
  m_deploy = next;
  emit deployChanged();
}

void TestDeployController::showSelection()
{
  QList<DeployChoice> types;
  for (const models::AppTypeOption &type : options::appTypes()) {
    // A disabled type shows "Coming Soon" and is never selected, even if its id is in the order.
    DeployChoice row = choice(type.id, type.name, type.enabled ? type.desc : QStringLiteral("Coming Soon"));
    row.codePoint = type.icon;
    row.enabled = type.enabled;
    row.selected = type.enabled && m_order.appTypes.contains(type.id);
    types.append(row);
  }
  m_appTypes.setRows(types);

  QList<DeployChoice> methods;
  for (const models::DeploymentMethodOption &method : options::deploymentMethods()) {
    // A method the provider lacks stays listed but disabled, with the reason as its detail.
    const bool available = options::isMethodAvailable(m_order.provider, method.id);
    DeployChoice row =
        choice(method.id, method.name, available ? method.desc : QStringLiteral("Not available for this provider"));
    row.emoji = method.icon;
    row.enabled = available;
    row.selected = method.id == m_order.method;
    methods.append(row);
  }
  m_methods.setRows(methods);

  QList<DeployChoice> cards;
  for (const models::ProviderCard &card : options::providerCards()) {
    // Disabled providers are not listed at all.
    if (!card.enabled)
      continue;
    DeployChoice row = choice(card.id, card.name, card.desc);
    row.color = card.color;
    row.logo = card.id; // the logo set knows each provider by its id
    row.selected = card.id == m_order.provider;
    cards.append(row);
  }
  m_providers.setRows(cards);

  QList<DeployChoice> plans;
  for (const models::PlanOption &plan : options::plansFor(m_order.provider)) {
    // A plan shows its price text as its detail.
    DeployChoice row = choice(plan.id, plan.name, plan.price);
    row.selected = plan.id == m_order.planId;
    plans.append(row);
  }
  m_plans.setRows(plans);

  QList<DeployChoice> regions;
  for (const models::RegionOption &region : options::regionsFor(m_order.provider))
    regions.append(choice(region.id, region.name));
  m_regions.setRows(regions);

  emit selectionChanged();
}

} // namespace trelmane::screens
