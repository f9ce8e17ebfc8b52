// What the storage screens tell the user in the current language about the backend: why a
// backup, mount or unmount failed, and why the backend has not taken a remote.
#pragma once

#include "providers/cloud_storage_provider.h"

#include <QString>

#include <optional>

namespace trelmane::screens {

// The text in the current language (English when no table is set yet).
QString storageText(const char *key);

// Why the backend did not take a remote, from the HTTP status of the attempt (0: no reply).
QString notSentReason(int status);

// What follows "Backup failed: " or "Mount failed: " for the holder's reason about the remote:
// its own reasons in the user's words, the backend's message as it stands.
QString storageFailureDetail(const providers::CloudStorageState &state, const QString &reason,
                             const std::optional<QString> &remoteId);

} // namespace trelmane::screens
