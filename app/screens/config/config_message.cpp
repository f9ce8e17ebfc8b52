/*
 * Builds the snack bars the credentials screen shows, plus the reason texts that go into some of
 * them. Each function in messages fills a SnackBar through the local helper message(), which sets
 * text, kind, icon and duration and returns it by value. Texts are either localisation keys looked
 * up through translated(), which falls back to English while no language is current, or fixed
 * English strings with a provider, count or reason spliced in. failureReason turns an ApiError's
 * HTTP status into a short sentence, and keyringReason does the same for a keyring that refused a
 * read or a write.
 */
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

using navigation::SnackBar;

// Every field comes from the arguments. When a caller leaves them out, the icon is 0 and the
// duration is kDefaultDurationMs.
SnackBar message(QString text, SnackBar::Kind kind, int icon = 0, int durationMs = messages::kDefaultDurationMs)
{
  SnackBar bar;
  bar.text = std::move(text);
  bar.kind = kind;
  bar.durationMs = durationMs;
  bar.icon = icon;
  return bar;
}

} // namespace

namespace messages {

SnackBar saved()
{
  return message(translated("config.saved"), SnackBar::Success, icons::check);
}

SnackBar saveFailed(const QString &error)
{
  // QString::replace swaps every "{error}" in the translated text. If a translation has no
  // placeholder, the error text does not appear at all.
  return message(translated("config.saveFailed").replace(QLatin1String("{error}"), error), SnackBar::Failure);
}

SnackBar tokenCopied()
{
  // This bar uses 1000 ms, well under the default. floating is set afterwards because message()
  // takes no parameter for it.
  SnackBar copied = message(QStringLiteral("Token copied to clipboard"), SnackBar::Notice, 0, 1000);
  copied.floating = true;
  return copied;
}

SnackBar cleared(const QString &provider)
{
  return message(provider + QStringLiteral(" token cleared"), SnackBar::Failure, icons::sweep);
}

SnackBar nothingToSync()
{
  return message(QStringLiteral("No token to sync"), SnackBar::Warning);
}

SnackBar signInToSync()
{
  return message(QStringLiteral("Please sign in to sync"), SnackBar::Warning, 0, 4000);
}

SnackBar cardSynced(const QString &provider)
{
  return message(provider + QStringLiteral(" synced to cloud"), SnackBar::Success, icons::cloudDone);
}

SnackBar cardSyncFailed(const QString &provider, const QString &reason)
{
  // The two-argument arg() fills %1 and %2 in one pass. A "%2" inside the provider name is
  // therefore not replaced by the reason.
  return message(QStringLiteral("Failed to sync %1: %2").arg(provider, reason), SnackBar::Failure, icons::error);
}

SnackBar signInToDelete()
{
  return message(QStringLiteral("Please sign in to delete"), SnackBar::Warning, 0, 4000);
}

SnackBar cardDeleted(const QString &provider)
{
  return message(provider + QStringLiteral(" deleted from cloud"), SnackBar::Warning, icons::trash);
}

SnackBar cardNotInCloud(const QString &provider)
{
  return message(provider + QStringLiteral(" has no token in the cloud"), SnackBar::Neutral, icons::trash);
}

SnackBar cardDeleteFailed(const QString &provider, const QString &reason)
{
  return message(QStringLiteral("Failed to delete %1: %2").arg(provider, reason), SnackBar::Failure, icons::error);
}

SnackBar signInToSyncAll()
{
  return message(QStringLiteral("Please sign in to sync to cloud"), SnackBar::Warning, 0, 4000);
}

SnackBar syncedAll(int count)
{
  // The "(s)" is fixed text, so a count of 1 reads "Synced 1 provider(s) to cloud".
  return message(QStringLiteral("Synced %1 provider(s) to cloud").arg(count), SnackBar::Success, icons::cloudDone);
}

SnackBar syncAllFailed(const QString &reason)
{
  return message(QStringLiteral("Cloud sync failed: ") + reason, SnackBar::Failure);
}

SnackBar signInToLoad()
{
  return message(QStringLiteral("Please sign in to load from cloud"), SnackBar::Warning, 0, 4000);
}

SnackBar loadedFromCloud()
{
  return message(QStringLiteral("Loaded from cloud"), SnackBar::Info, icons::cloudDownload, 4000);
}

SnackBar loadFailed(const QString &reason)
{
  return message(QStringLiteral("Could not load from cloud: ") + reason, SnackBar::Failure, icons::error);
}

SnackBar signInToDeleteAll()
{
  return message(QStringLiteral("Please sign in to delete cloud tokens"), SnackBar::Warning);
}

SnackBar nothingToDelete()
{
  return message(QStringLiteral("No cloud tokens to delete"), SnackBar::Neutral, icons::trash);
}

SnackBar deletedAll(int count)
{
  return message(QStringLiteral("Deleted %1 cloud token(s)").arg(count), SnackBar::Failure, icons::trash);
}

SnackBar deleteAllFailed(int deleted, const QString &reason)
{
  // A partial run names how many went first. For deleted=2 and reason "timeout" the text is
  // "Deleted 2 cloud token(s), then failed: timeout". For deleted=0 it is "Failed to delete cloud
  // tokens: timeout".
  const QString text = deleted > 0
                           ? QStringLiteral("Deleted %1 cloud token(s), then failed: %2").arg(deleted).arg(reason)
                           : QStringLiteral("Failed to delete cloud tokens: ") + reason;
  return message(text, SnackBar::Failure, icons::error);
}

SnackBar azureFilled()
{
  return message(QStringLiteral("Subscription & Tenant ID filled"), SnackBar::Success);
}

SnackBar azureFailed()
{
  return message(QStringLiteral("Login failed. Try manual entry with the buttons above."), SnackBar::Failure, 0, 4000);
}

SnackBar noGcpProjects()
{
  return message(QStringLiteral("No GCP projects found in your account"), SnackBar::Warning, 0, 4000);
}

SnackBar gcpFailed(const QString &reason)
{
  return message(QStringLiteral("Failed to login: ") + reason, SnackBar::Failure);
}

SnackBar projectChosen(const QString &name)
{
  return message(QStringLiteral("Selected: ") + name, SnackBar::Success, icons::check);
}

SnackBar cannotOpen(const QString &address)
{
  return message(QStringLiteral("Could not open URL. Copied to clipboard: ") + address, SnackBar::Warning);
}

SnackBar openFailed(const QString &address)
{
  return message(QStringLiteral("Error opening URL. Copied to clipboard: ") + address, SnackBar::Warning);
}

} // namespace messages

QString keyringReason(bool locked)
{
  // true selects the key config.keyringLocked, false selects config.keyringFailed.
  return translated(locked ? "config.keyringLocked" : "config.keyringFailed");
}

QString failureReason(const services::ApiError &error)
{
  // The checks run in order. 0 means no reply, 401/403 come before the >=500 test, and a 2xx
  // status means the request succeeded but its body could not be used. Anything else, such as 400,
  // 409 or a negative value, falls through to the final "refused" text. For example, 418 gives
  // "the backend refused the request (HTTP 418)".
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
  // Keys are read as Latin-1, so they must be plain ASCII to match.
  const QString name = QString::fromLatin1(key);
  // current() is null until a language is set; only then is the fallback below used.
  if (const core::AppLocalizations *current = core::AppLocalizationsScope::instance().current())
    return current->translate(name);
  // This function-local static is built once, on the first fallback call, and is reused after
  // that.
  static const core::AppLocalizations english(core::AppLocale{QStringLiteral("en"), {}});
  return english.translate(name);
}

} // namespace trelmane::screens::config
