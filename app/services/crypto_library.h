// OpenSSL's libcrypto, loaded when the device key is first used rather than with the
// application: only a chat needs it, and loading it costs every start about three
// milliseconds.
#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>

namespace trelmane::services {

struct CryptoLibrary {
  decltype(&::ERR_get_error) get_error;
  decltype(&::ERR_error_string_n) error_string_n;
  decltype(&::EVP_PKEY_CTX_new_id) pkey_ctx_new_id;
  decltype(&::EVP_PKEY_CTX_free) pkey_ctx_free;
  decltype(&::EVP_PKEY_keygen_init) pkey_keygen_init;
  decltype(&::EVP_PKEY_keygen) pkey_keygen;
  decltype(&::EVP_PKEY_new_raw_private_key) pkey_new_raw_private_key;
  decltype(&::EVP_PKEY_get_raw_private_key) pkey_get_raw_private_key;
  decltype(&::EVP_PKEY_get_raw_public_key) pkey_get_raw_public_key;
  decltype(&::EVP_PKEY_free) pkey_free;
  decltype(&::EVP_MD_CTX_new) md_ctx_new;
  decltype(&::EVP_MD_CTX_free) md_ctx_free;
  decltype(&::EVP_DigestSignInit) digest_sign_init;
  decltype(&::EVP_DigestSign) digest_sign;

  // The library, loaded once per process; null (and logged) when it cannot be.
  static const CryptoLibrary *get();
};

} // namespace trelmane::services
