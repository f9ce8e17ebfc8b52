// Secrets as the screens show them. The records' masks keep eight characters of a secret, which
// for a short one is half of it or more: such a secret is masked whole instead.
#pragma once

#include "models/ai_model_config.h"
#include "models/cloud_storage_config.h"

namespace trelmane::screens {

// Up to this length, keeping eight characters would reveal half the secret or more.
inline constexpr int kShortSecretLength = 16;

// A remote's config value for its card: a short secret as eight bullets, others as the record
// masks them.
QString maskedRemoteValue(const models::CloudStorageRemote &remote, const QString &key);
// An API key for its row: a short key as "****", others as the record masks them.
QString maskedApiKey(const models::ApiKeyEntry &entry);

} // namespace trelmane::screens
