/*
 * Runs the claw card's gateway, mount and unmount flows when the intents connected in attached()
 * fire. Each coroutine keeps a QPointer to the controller and stops after an await if the
 * controller is gone. Mount and unmount refuse a claw that isBusy(): one whose picker or question
 * is open in m_asking, or one the storage holder reports as mounting. Both also record the
 * holder's userChanges() before the request and say nothing if the value differs by the time the
 * answer arrives.
 */
#include "gateway_flows.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "navigation/intents.h"
#include "providers/claw_provider.h"
#include "providers/cloud_storage_provider.h"
#include "screens/dialogs.h"
#include "screens/gateway/mount_remote_list_model.h"
#include "screens/storage/storage_texts.h"

namespace trelmane::screens {

namespace {

using navigation::SnackBar;

} // namespace

GatewayFlows::GatewayFlows(QObject *parent) : ScreenController(parent) {}

void GatewayFlows::attached()
{
  navigation::Intents *intents = container().read(navigation::intentsProvider);
  connect(intents, &navigation::Intents::gatewayRequested, this,
          [this](const QString &id) { core::fireAndForget(openGateway(id)); });
  connect(intents, &navigation::Intents::gatewayPageRequested, this, &GatewayFlows::showGatewayDialogWithUrl);
  connect(intents, &navigation::Intents::mountRequested, this,
          [this](const QString &id) { core::fireAndForget(showMountDialog(id)); });
  connect(intents, &navigation::Intents::unmountRequested, this,
          [this](const QString &id) { core::fireAndForget(unmountStorage(id)); });
}

// Returns empty when the claw list has no value or when no claw has this id.
QString GatewayFlows::clawName(const QString &clawId) const
{
  if (const auto *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull()) {
    for (const models::Claw &claw : *claws) {
      if (claw.id == clawId)
        return claw.name;
    }
  }
  return {};
}

QCoro::Task<> GatewayFlows::openGateway(QString clawId)
{
  QPointer self(this);
  // Named before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
  const QUrl chooser = screenUrl(QStringLiteral("gateway/GatewayChooserSheet.qml"));
  const QVariantMap noProperties;
  const navigation::Navigator::Result choice = co_await navigator().show(chooser, noProperties);
  // No result means the chooser closed without a choice, and any value other than "chat" or "web"
  // also does nothing.
  if (!self || !choice)
    co_return;
  if (choice->toString() == QLatin1StringView("chat"))
    openChatScreen(clawId);
  else if (choice->toString() == QLatin1StringView("web"))
    showGatewayDialog(clawId);
}

void GatewayFlows::openChatScreen(const QString &clawId)
{
  navigator().openPage(screenUrl(QStringLiteral("chat/ChatScreen.qml")), {{QStringLiteral("clawId"), clawId}});
}

void GatewayFlows::showGatewayDialog(const QString &clawId)
{
  navigator().openPopup(screenUrl(QStringLiteral("gateway/GatewayDialog.qml")), {{QStringLiteral("clawId"), clawId}});
}

void GatewayFlows::showGatewayDialogWithUrl(const QUrl &address, const QString &title)
{
  navigator().openPopup(
      screenUrl(QStringLiteral("gateway/GatewayDialog.qml")),
      {{QStringLiteral("address"), address.toString(QUrl::FullyEncoded)}, {QStringLiteral("pageTitle"), title}});
}

bool GatewayFlows::isBusy(const QString &clawId) const
{
  return m_asking.contains(clawId) || container().read(providers::cloudStorageProvider)->state().isMountingClaw(clawId);
}

QCoro::Task<> GatewayFlows::showMountDialog(QString clawId)
{
  QPointer self(this);
  // A tap while this claw's picker, question or request is under way: the first one answers.
  if (isBusy(clawId))
    co_return;
  providers::CloudStorageNotifier *storage = container().read(providers::cloudStorageProvider);
  const QList<MountRemote> candidates = mountableRemotes(storage->state().remotes);
  // With no configured remote, the storage screen opens only when the snack bar answers true and
  // the controller still exists.
  if (candidates.isEmpty()) {
    SnackBar bar = SnackBar::warning(core::translated("cloudStorage.noRemotesConfigured"))
                       .withAction(core::translated("cloudStorage.configure"));
    const bool configure = co_await navigator().showSnackBar(std::move(bar));
    if (self && configure)
      navigator().openPage(screenUrl(QStringLiteral("storage/CloudStorageScreen.qml")),
                           {{QStringLiteral("clawId"), clawId}, {QStringLiteral("clawName"), clawName(clawId)}});
    co_return;
  }
  // A single remote is mounted at once, without a picker and without a mark in m_asking, since no
  // question is open.
  if (candidates.size() == 1) {
    const QString only = candidates.first().id;
    co_await performMount(clawId, only);
    co_return;
  }
  const QUrl picker = screenUrl(QStringLiteral("gateway/MountPickerSheet.qml"));
  // The sheet reads the remotes itself.
  const QVariantMap properties;
  // The mark covers only the time the picker is open; for the request that follows, performMount
  // checks the holder itself.
  m_asking.insert(clawId);
  const navigation::Navigator::Result picked = co_await navigator().show(picker, properties);
  if (!self)
    co_return;
  m_asking.remove(clawId);
  // If the sheet closes without a result or with an empty id, nothing is mounted.
  const QString remoteId = picked ? picked->toString() : QString();
  if (!remoteId.isEmpty())
    co_await performMount(clawId, remoteId);
}

// The detail is trimmed first. If it is empty, the prefix stands alone. If it equals the prefix or
// already starts with "prefix: ", the detail stands alone. Otherwise the two are joined: with the
// prefix "Mount failed", " disk full " gives "Mount failed: disk full", and "Mount failed: quota"
// stays as it is.
QString GatewayFlows::mountFailureText(const QString &prefix, const std::optional<QString> &mountError)
{
  const QString detail = mountError.value_or(QString()).trimmed();
  if (detail.isEmpty() || detail == prefix || detail.startsWith(prefix + QStringLiteral(": ")))
    return detail.isEmpty() ? prefix : detail;
  return prefix + QStringLiteral(": ") + detail;
}

QCoro::Task<> GatewayFlows::performMount(QString clawId, QString remoteId)
{
  QPointer self(this);
  // Held by a QPointer as well, since the holder may be destroyed while the request is awaited.
  QPointer<providers::CloudStorageNotifier> storage = container().read(providers::cloudStorageProvider);
  if (storage->state().isMountingClaw(clawId))
    co_return;
  const quint64 owner = storage->userChanges();
  const bool mounted = co_await storage->mountStorage(clawId, remoteId);
  // The previous user's claw: the next one is told nothing about it.
  if (!self || !storage || storage->userChanges() != owner)
    co_return;
  if (!mounted) {
    const std::optional<QString> reason = storage->state().mountError;
    // The holder's error goes through storageFailureDetail with this remote's id before the prefix
    // is added; if there is no error, the prefix is shown bare.
    const std::optional<QString> detail =
        reason ? std::optional(storageFailureDetail(storage->state(), *reason, remoteId)) : std::nullopt;
    navigator().notify(SnackBar::failure(mountFailureText(core::translated("cloudStorage.mountFailed"), detail)));
    co_return;
  }
  // The holder has the fleet read again.
  navigator().notify(SnackBar::success(core::translated("cloudStorage.mountSuccess")));
}

QCoro::Task<> GatewayFlows::unmountStorage(QString clawId)
{
  QPointer self(this);
  if (isBusy(clawId))
    co_return;
  Confirmation question{core::translated("cloudStorage.unmountTitle"),
                        core::translated("cloudStorage.unmountConfirm"),
                        core::translated("cloudStorage.unmount"),
                        core::translated("claws.cancel"),
                        QColor(),
                        true};
  // The mark is held across the question so that a second mount or unmount tap on this claw
  // returns at once.
  m_asking.insert(clawId);
  const bool confirmed = co_await confirm(navigator(), std::move(question));
  if (!self)
    co_return;
  m_asking.remove(clawId);
  providers::CloudStorageNotifier *storage = container().read(providers::cloudStorageProvider);
  // If a mount of this claw began while the question was open, the unmount is dropped silently.
  if (!confirmed || storage->state().isMountingClaw(clawId))
    co_return;
  const quint64 owner = storage->userChanges();
  const bool unmounted = co_await storage->unmountStorage(clawId);
  if (!self || storage->userChanges() != owner)
    co_return;
  if (!unmounted) {
    navigator().notify(SnackBar::failure(core::translated("cloudStorage.unmountFailed")));
    co_return;
  }
  navigator().notify(SnackBar::success(core::translated("cloudStorage.unmountSuccess")));
}

} // namespace trelmane::screens
