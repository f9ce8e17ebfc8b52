// The credentials screen's messages and the texts they are made of.
#pragma once

#include "navigation/snack_bar.h"

#include <QString>

namespace trelmane::services {
class ApiError;
}

namespace trelmane::screens::config {

// Every message the credentials screen shows, by action: a snack bar with its text, colour,
// icon and how long it stays (the toolkit's usual 4 s unless the action says otherwise).
namespace messages {

inline constexpr int kDefaultDurationMs = 4000;

navigation::SnackBar saved();
navigation::SnackBar saveFailed(const QString &error);
navigation::SnackBar tokenCopied();
navigation::SnackBar cleared(const QString &provider);
navigation::SnackBar nothingToSync();
navigation::SnackBar signInToSync();
navigation::SnackBar cardSynced(const QString &provider);
navigation::SnackBar cardSyncFailed(const QString &provider, const QString &reason);
navigation::SnackBar signInToDelete();
navigation::SnackBar cardDeleted(const QString &provider);
navigation::SnackBar cardNotInCloud(const QString &provider);
navigation::SnackBar cardDeleteFailed(const QString &provider, const QString &reason);
navigation::SnackBar signInToSyncAll();
navigation::SnackBar syncedAll(int count);
navigation::SnackBar syncAllFailed(const QString &reason);
navigation::SnackBar signInToLoad();
navigation::SnackBar loadedFromCloud();
navigation::SnackBar loadFailed(const QString &reason);
navigation::SnackBar signInToDeleteAll();
navigation::SnackBar nothingToDelete();
navigation::SnackBar deletedAll(int count);
navigation::SnackBar deleteAllFailed(int deleted, const QString &reason);
navigation::SnackBar azureFilled();
navigation::SnackBar azureFailed();
navigation::SnackBar noGcpProjects();
navigation::SnackBar gcpFailed(const QString &reason);
navigation::SnackBar projectChosen(const QString &name);
navigation::SnackBar cannotOpen(const QString &address);
navigation::SnackBar openFailed(const QString &address);

} // namespace messages

// Why the keyring refused a read or a write, for the user: locked, or failing otherwise (what the
// system said is in the log).
QString keyringReason(bool locked);

// Why a backend request failed, for the user: no connection, a sign-in the backend refused,
// nothing there, or the backend's own failure.
QString failureReason(const services::ApiError &error);

// The text of a localised key in the current language, English when no language is set yet.
QString translated(const char *key);

} // namespace trelmane::screens::config
