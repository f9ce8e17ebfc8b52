#include "screens/config/config_message.h"

#include "core/app_localizations.h"
#include "services/api_client.h"

namespace trelmane::screens::config {
namespace {

namespace icons {
constexpr int check = 0xe182;
constexpr int sweep = 0xec54;
constexpr int cloudDone = 0xe1b0;
constexpr int error = 0xe4e2;
constexpr int trash = 0xe4a6;
constexpr int cloudDownload = 0xe1ac;
} // namespace icons

using Tone = ConfigMessage::Tone;
constexpr int kDefault = ConfigMessage::kDefaultDurationMs;

ConfigMessage message(QString text, Tone tone, int icon = 0, int durationMs = kDefault)
{
  return {std::move(text), tone, icon, durationMs, false};
}

} // namespace

navigation::SnackBar ConfigMessage::snackBar() const
{
  using navigation::SnackBar;
  SnackBar::Kind kind = SnackBar::Notice;
  switch (tone) {
  case Tone::success: kind = SnackBar::Success; break;
  case Tone::failure: kind = SnackBar::Failure; break;
  case Tone::warning: kind = SnackBar::Warning; break;
  case Tone::info:
  case Tone::neutral:
  case Tone::plain: break;
  }
  return SnackBar{text, kind, durationMs, {}, floating};
}

ConfigMessage ConfigMessage::saved()
{
  return message(translated("config.saved"), Tone::success, icons::check);
}

ConfigMessage ConfigMessage::saveFailed(const QString &error)
{
  return message(translated("config.saveFailed").replace(QLatin1String("{error}"), error), Tone::failure);
}

ConfigMessage ConfigMessage::tokenCopied()
{
  ConfigMessage copied = message(QStringLiteral("Token copied to clipboard"), Tone::plain, 0, 1000);
  copied.floating = true;
  return copied;
}

ConfigMessage ConfigMessage::cleared(const QString &provider)
{
  return message(provider + QStringLiteral(" token cleared"), Tone::failure, icons::sweep);
}

ConfigMessage ConfigMessage::nothingToSync()
{
  return message(QStringLiteral("No token to sync"), Tone::warning);
}

ConfigMessage ConfigMessage::signInToSync()
{
  return message(QStringLiteral("Please sign in to sync"), Tone::warning, 0, 4000);
}

ConfigMessage ConfigMessage::cardSynced(const QString &provider)
{
  return message(provider + QStringLiteral(" synced to cloud"), Tone::success, icons::cloudDone);
}

ConfigMessage ConfigMessage::cardSyncFailed(const QString &provider, const QString &reason)
{
  return message(QStringLiteral("Failed to sync %1: %2").arg(provider, reason), Tone::failure, icons::error);
}

ConfigMessage ConfigMessage::signInToDelete()
{
  return message(QStringLiteral("Please sign in to delete"), Tone::warning, 0, 4000);
}

ConfigMessage ConfigMessage::cardDeleted(const QString &provider)
{
  return message(provider + QStringLiteral(" deleted from cloud"), Tone::warning, icons::trash);
}

ConfigMessage ConfigMessage::cardNotInCloud(const QString &provider)
{
  return message(provider + QStringLiteral(" has no token in the cloud"), Tone::neutral, icons::trash);
}

ConfigMessage ConfigMessage::cardDeleteFailed(const QString &provider, const QString &reason)
{
  return message(QStringLiteral("Failed to delete %1: %2").arg(provider, reason), Tone::failure, icons::error);
}

ConfigMessage ConfigMessage::signInToSyncAll()
{
  return message(QStringLiteral("Please sign in to sync to cloud"), Tone::warning, 0, 4000);
}

ConfigMessage ConfigMessage::syncedAll(int count)
{
  return message(QStringLiteral("Synced %1 provider(s) to cloud").arg(count), Tone::success, icons::cloudDone);
}

ConfigMessage ConfigMessage::syncAllFailed(const QString &reason)
{
  return message(QStringLiteral("Cloud sync failed: ") + reason, Tone::failure);
}

ConfigMessage ConfigMessage::signInToLoad()
{
  return message(QStringLiteral("Please sign in to load from cloud"), Tone::warning, 0, 4000);
}

ConfigMessage ConfigMessage::loadedFromCloud()
{
  return message(QStringLiteral("Loaded from cloud"), Tone::info, icons::cloudDownload, 4000);
}

ConfigMessage ConfigMessage::loadFailed(const QString &reason)
{
  return message(QStringLiteral("Could not load from cloud: ") + reason, Tone::failure, icons::error);
}

ConfigMessage ConfigMessage::signInToDeleteAll()
{
  return message(QStringLiteral("Please sign in to delete cloud tokens"), Tone::warning);
}

ConfigMessage ConfigMessage::nothingToDelete()
{
  return message(QStringLiteral("No cloud tokens to delete"), Tone::neutral, icons::trash);
}

ConfigMessage ConfigMessage::deletedAll(int count)
{
  return message(QStringLiteral("Deleted %1 cloud token(s)").arg(count), Tone::failure, icons::trash);
}

ConfigMessage ConfigMessage::deleteAllFailed(int deleted, const QString &reason)
{
  const QString text = deleted > 0
                           ? QStringLiteral("Deleted %1 cloud token(s), then failed: %2").arg(deleted).arg(reason)
                           : QStringLiteral("Failed to delete cloud tokens: ") + reason;
  return message(text, Tone::failure, icons::error);
}

ConfigMessage ConfigMessage::azureFilled()
{
  return message(QStringLiteral("Subscription & Tenant ID filled"), Tone::success);
}

ConfigMessage ConfigMessage::azureFailed()
{
  return message(QStringLiteral("Login failed. Try manual entry with the buttons above."), Tone::failure, 0, 4000);
}

ConfigMessage ConfigMessage::noGcpProjects()
{
  return message(QStringLiteral("No GCP projects found in your account"), Tone::warning, 0, 4000);
}

ConfigMessage ConfigMessage::gcpFailed(const QString &reason)
{
  return message(QStringLiteral("Failed to login: ") + reason, Tone::failure);
}

ConfigMessage ConfigMessage::projectChosen(const QString &name)
{
  return message(QStringLiteral("Selected: ") + name, Tone::success, icons::check);
}

ConfigMessage ConfigMessage::cannotOpen(const QString &address)
{
  return message(QStringLiteral("Could not open URL. Copied to clipboard: ") + address, Tone::warning);
}

ConfigMessage ConfigMessage::openFailed(const QString &address)
{
  return message(QStringLiteral("Error opening URL. Copied to clipboard: ") + address, Tone::warning);
}

QString failureReason(const services::ApiError &error)
{
  const int status = error.status();
  if (status == 0)
    return QStringLiteral("the backend could not be reached");
  if (status == 401 || status == 403)
    return QStringLiteral("the backend did not accept your sign-in (HTTP %1)").arg(status);
  if (status == 404)
    return QStringLiteral("nothing stored in the cloud (HTTP 404)");
  if (status >= 500)
    return QStringLiteral("the backend failed (HTTP %1)").arg(status);
  if (status >= 200 && status < 300)
    return QStringLiteral("the backend's reply could not be read");
  return QStringLiteral("the backend refused the request (HTTP %1)").arg(status);
}

QString translated(const char *key)
{
  const QString name = QString::fromLatin1(key);
  if (const core::AppLocalizations *current = core::AppLocalizationsScope::instance().current())
    return current->translate(name);
  static const core::AppLocalizations english(core::AppLocale{QStringLiteral("en"), {}});
  return english.translate(name);
}

} // namespace trelmane::screens::config
