#include "screens/storage/follow_save.h"

#include "screens/storage/storage_texts.h"
#include "services/logging.h"

#include <trelmane/platform/secure_store.h>

namespace trelmane::screens {

QString notSavedText(const std::exception &error)
{
  // What the store said names keys and namespaces: it goes to the log, the user reads what to do.
  qCWarning(lcConfig).noquote() << "Not saved:" << QString::fromUtf8(error.what());
  const bool keyring = dynamic_cast<const platform::SecureStoreError *>(&error) != nullptr;
  const QString reason = storageText(keyring ? "common.keyringRefused" : "common.settingsNotWritten");
  return storageText("common.notSaved").replace(QStringLiteral("{reason}"), reason);
}

} // namespace trelmane::screens
