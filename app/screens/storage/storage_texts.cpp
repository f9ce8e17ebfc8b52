/*
 * Turns failure reasons and HTTP statuses into text in the current language. notSentReason picks a
 * key by status range. storageFailureDetail embeds that reason in the not-on-server text, or swaps
 * one of the holder's own reasons for its key, and passes any other string through unchanged.
 */
#include "screens/storage/storage_texts.h"

#include "core/app_localizations.h"

namespace trelmane::screens {
namespace storageFailure = providers::storageFailure;

QString notSentReason(int status)
{
  // The sentinel is tested first, so it gets its own text even if its value also falls in a later
  // range.
  if (status == providers::CloudStorageState::notSignedIn)
    return core::translated("cloudStorage.notSignedIn");
  if (status <= 0)
    return core::translated("cloudStorage.serverUnreachable");
  if (status == 401 || status == 403)
    return core::translated("cloudStorage.serverSignInRefused");
  // For example, 503 gives the failed text and 404 the refused text, each with {status} replaced
  // by the number.
  const char *key = status >= 500 ? "cloudStorage.serverFailed" : "cloudStorage.serverRefused";
  return core::translated(key).replace(QStringLiteral("{status}"), QString::number(status));
}

QString storageFailureDetail(const providers::CloudStorageState &state, const QString &reason,
                             const std::optional<QString> &remoteId)
{
  if (reason == storageFailure::notOnServer) {
    // Without a remote id, or without an entry for it among the unsent remotes, the status is 0,
    // which reads as an unreachable server.
    const int status = remoteId ? state.unsentRemotes.value(*remoteId, 0) : 0;
    return core::translated("cloudStorage.remoteNotOnServer")
        .replace(QStringLiteral("{reason}"), notSentReason(status));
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
      return core::translated(key);
  }
  // A reason not in the table is the backend's own message and is shown as it stands.
  return reason;
}

} // namespace trelmane::screens
