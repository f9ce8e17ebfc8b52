#include "screens/storage/follow_save.h"

#include "core/app_localizations.h"
#include "screens/keyring_texts.h"
#include "services/logging.h"

#include <trelmane/platform/secure_store.h>

namespace trelmane::screens {

QString notSavedText(const std::exception &error)
{
  // What the store said names keys and namespaces: it goes to the log, the user reads what to do.
  qCWarning(lcConfig).noquote() << "Not saved:" << QString::fromUtf8(error.what());
  const auto *keyring = dynamic_cast<const platform::SecureStoreError *>(&error);
  const QString reason =
      keyring ? keyringReason(keyring->keyringLocked()) : core::translated("common.settingsNotWritten");
  return core::translated("common.notSaved").replace(QStringLiteral("{reason}"), reason);
}

} // namespace trelmane::screens
