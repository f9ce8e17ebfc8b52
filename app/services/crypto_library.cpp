/*
 * Loads OpenSSL's libcrypto at run time and resolves its error, key generation, raw key and digest
 * signing functions into one CryptoLibrary table. CryptoLibrary::get hands out that table, or
 * nullptr when the library or any one function is missing. The loading runs once, on the first
 * call to get, under the thread-safe initialization of a static local. Later calls return that
 * same result, a failure included, without trying again.
 */
#include "services/crypto_library.h"

#include "services/logging.h"

#include <QLibrary>

namespace trelmane::services {
namespace {

template <class Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
  // The member's declared type must match the symbol's C signature, and resolve gives null when
  // the symbol is absent.
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

const CryptoLibrary *load()
{
  // Kept loaded for the life of the process, as a linked library would be.
  static QLibrary library(QStringLiteral("crypto"), 3);
  static CryptoLibrary crypto;
  // The && chain stops at the first failure, so the members after it are never resolved.
  const bool complete = library.load() && resolve(library, crypto.get_error, "ERR_get_error") &&
                        resolve(library, crypto.error_string_n, "ERR_error_string_n") &&
                        resolve(library, crypto.pkey_ctx_new_id, "EVP_PKEY_CTX_new_id") &&
                        resolve(library, crypto.pkey_ctx_free, "EVP_PKEY_CTX_free") &&
                        resolve(library, crypto.pkey_keygen_init, "EVP_PKEY_keygen_init") &&
                        resolve(library, crypto.pkey_keygen, "EVP_PKEY_keygen") &&
                        resolve(library, crypto.pkey_new_raw_private_key, "EVP_PKEY_new_raw_private_key") &&
                        resolve(library, crypto.pkey_get_raw_private_key, "EVP_PKEY_get_raw_private_key") &&
                        resolve(library, crypto.pkey_get_raw_public_key, "EVP_PKEY_get_raw_public_key") &&
                        resolve(library, crypto.pkey_free, "EVP_PKEY_free") &&
                        resolve(library, crypto.md_ctx_new, "EVP_MD_CTX_new") &&
                        resolve(library, crypto.md_ctx_free, "EVP_MD_CTX_free") &&
                        resolve(library, crypto.digest_sign_init, "EVP_DigestSignInit") &&
                        resolve(library, crypto.digest_sign, "EVP_DigestSign");
  if (!complete) {
    qCWarning(lcDeviceIdentity).noquote()
        << "OpenSSL's libcrypto cannot be loaded, so the device key cannot be used:" << library.errorString();
    // Any missing piece yields nullptr rather than a partly filled table, so callers test only the
    // pointer.
    return nullptr;
  }
  return &crypto;
}

} // namespace

const CryptoLibrary *CryptoLibrary::get()
{
  static const CryptoLibrary *const loaded = load();
  return loaded;
}

} // namespace trelmane::services
