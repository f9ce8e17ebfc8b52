#include "screens/storage/masked_secret.h"

namespace trelmane::screens {

QString maskedRemoteValue(const models::CloudStorageRemote &remote, const QString &key)
{
  const QString value = remote.config.value(key);
  const QString masked = remote.getMaskedValue(key);
  // The record leaves non-secret values as stored; only a mask differs from the value.
  if (masked != value && value.size() <= kShortSecretLength)
    return QString(8, QChar(0x2022));
  return masked;
}

QString maskedApiKey(const models::ApiKeyEntry &entry)
{
  if (entry.key.size() <= kShortSecretLength)
    return QStringLiteral("****");
  return entry.maskedKey();
}

} // namespace trelmane::screens
