/*
 * Wraps an OpenSSL EVP_PKEY for Ed25519, reaching libcrypto only through the function table
 * CryptoLibrary::get returns. generate and fromRaw first make sure the library loaded, throwing
 * CryptoError otherwise; the private constructor then takes ownership of the key with the
 * library's free function and caches the raw public half. privateKey and sign dereference the
 * library directly, since a pair can only exist once it has loaded. Each OpenSSL failure becomes a
 * CryptoError carrying the library's error text.
 */
#include "services/ed25519_key_pair.h"

#include "services/crypto_library.h"

#include <QCryptographicHash>
#include <QString>

namespace trelmane::services {
namespace {

// The loaded library, or a CryptoError naming what could not be done without it.
const CryptoLibrary &crypto(const char *what)
{
  const CryptoLibrary *library = CryptoLibrary::get();
  if (!library)
    throw CryptoError(std::string(what) + ": OpenSSL's libcrypto cannot be loaded");
  return *library;
}

[[noreturn]] void fail(const CryptoLibrary &library, const char *what)
{
  // The buffer is zeroed and error_string_n writes at most sizeof reason bytes, cutting longer
  // text, so reason is always a terminated string.
  char reason[256] = {};
  // get_error takes the earliest error from OpenSSL's queue for this thread.
  library.error_string_n(library.get_error(), reason, sizeof reason);
  throw CryptoError(std::string(what) + ": " + reason);
}

QByteArray rawPublicKey(EVP_PKEY *key)
{
  const CryptoLibrary &library = crypto("reading the public key");
  // Ed25519 raw public keys are 32 bytes; length goes in as the buffer's capacity and OpenSSL
  // writes the length it used back.
  QByteArray raw(Ed25519KeyPair::keySize, Qt::Uninitialized);
  size_t length = size_t(raw.size());
  if (library.pkey_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &length) != 1)
    fail(library, "reading the public key");
  return raw;
}

} // namespace

// Only made from a key the library gave, so the library is loaded by then.
Ed25519KeyPair::Ed25519KeyPair(EVP_PKEY *key)
    : m_key(key, CryptoLibrary::get()->pkey_free), m_publicKey(rawPublicKey(key))
{
}

Ed25519KeyPair Ed25519KeyPair::generate()
{
  const CryptoLibrary &library = crypto("generating an Ed25519 key pair");
  EVP_PKEY *key = nullptr;
  // The unique_ptr with the library's free function releases the context on every path, including
  // when fail throws.
  std::unique_ptr<EVP_PKEY_CTX, decltype(library.pkey_ctx_free)> context(
      library.pkey_ctx_new_id(EVP_PKEY_ED25519, nullptr), library.pkey_ctx_free);
  // Short-circuiting runs keygen_init only on a non-null context and keygen only after init
  // returned 1, so key is handed on only when generation succeeded.
  if (!context || library.pkey_keygen_init(context.get()) != 1 || library.pkey_keygen(context.get(), &key) != 1)
    fail(library, "generating an Ed25519 key pair");
  return Ed25519KeyPair(key);
}

Ed25519KeyPair Ed25519KeyPair::fromRaw(const QByteArray &privateKey, const QByteArray &publicKey)
{
  // Sizes are checked before the library is needed, so a wrong length fails with this message even
  // where libcrypto cannot load.
  if (privateKey.size() != keySize || publicKey.size() != keySize)
    throw CryptoError("an Ed25519 key half is not 32 bytes long");
  const CryptoLibrary &library = crypto("reading the private key");
  EVP_PKEY *key = library.pkey_new_raw_private_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(privateKey.constData()), keySize);
  if (!key)
    fail(library, "reading the private key");
  // The pair's public half is derived by OpenSSL from the private key; comparing it with the
  // stored one catches a well-formed 32-byte public half taken from a different seed.
  Ed25519KeyPair pair(key);
  if (pair.m_publicKey != publicKey)
    throw CryptoError("the stored public key does not belong to the stored private key");
  return pair;
}

QByteArray Ed25519KeyPair::privateKey() const
{
  const CryptoLibrary &library = *CryptoLibrary::get();
  QByteArray raw(keySize, Qt::Uninitialized);
  size_t length = size_t(raw.size());
  if (library.pkey_get_raw_private_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &length) != 1)
    fail(library, "reading the private key");
  return raw;
}

QByteArray Ed25519KeyPair::sign(const QByteArray &message) const
{
  const CryptoLibrary &library = *CryptoLibrary::get();
  std::unique_ptr<EVP_MD_CTX, decltype(library.md_ctx_free)> context(library.md_ctx_new(), library.md_ctx_free);
  // Ed25519 signatures are 64 bytes, so the buffer is sized for them and length carries its
  // capacity in.
  QByteArray signature(signatureSize, Qt::Uninitialized);
  size_t length = size_t(signature.size());
  // The digest is null because Ed25519 signs the whole message in one DigestSign call rather than
  // over a separate hash.
  if (!context || library.digest_sign_init(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
      library.digest_sign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                          reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size())) != 1)
    fail(library, "signing");
  return signature;
}

QString sha256Hex(const QByteArray &bytes)
{
  // The 32-byte digest gives 64 lower-case hex characters.
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace trelmane::services
