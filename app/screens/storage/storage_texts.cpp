#include "screens/storage/storage_texts.h"

#include "core/app_localizations.h"

namespace trelmane::screens {
namespace storageFailure = providers::storageFailure;

QString storageText(const char *key)
{
  const QString name = QString::fromLatin1(key);
  if (const core::AppLocalizations *current = core::AppLocalizationsScope::instance().current())
    return current->translate(name);
  static const core::AppLocalizations english(core::AppLocale{QStringLiteral("en"), {}});
  return english.translate(name);
}

QString notSentReason(int status)
{
  if (status <= 0)
    return storageText("cloudStorage.serverUnreachable");
  if (status == 401 || status == 403)
    return storageText("cloudStorage.serverSignInRefused");
  const char *key = status >= 500 ? "cloudStorage.serverFailed" : "cloudStorage.serverRefused";
  return storageText(key).replace(QStringLiteral("{status}"), QString::number(status));
}

QString storageFailureDetail(const providers::CloudStorageState &state, const QString &reason,
                             const std::optional<QString> &remoteId)
{
  if (reason == storageFailure::notOnServer) {
    const int status = remoteId ? state.unsentRemotes.value(*remoteId, 0) : 0;
    return storageText("cloudStorage.remoteNotOnServer").replace(QStringLiteral("{reason}"), notSentReason(status));
  }
  static const std::pair<QLatin1StringView, const char *> ownReasons[] = {
      {storageFailure::backupNotStarted, "cloudStorage.backupNotStarted"},
      {storageFailure::backupFailed, "cloudStorage.backupNoReason"},
      {storageFailure::backupTimedOut, "cloudStorage.backupTimedOut"},
      {storageFailure::mountFailed, "cloudStorage.mountNotConfirmed"},
      {storageFailure::unmountFailed, "cloudStorage.unmountFailed"},
      {storageFailure::replyUnreadable, "cloudStorage.replyUnreadable"},
  };
  for (const auto &[own, key] : ownReasons) {
    if (reason == own)
      return storageText(key);
  }
  return reason;
}

} // namespace trelmane::screens
