#include "services/ed25519_key_pair.h"

#include <QCryptographicHash>
#include <QString>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace trelmane::services {
namespace {

[[noreturn]] void fail(const char *what)
{
  char reason[256] = {};
  ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
  throw CryptoError(std::string(what) + ": " + reason);
}

QByteArray rawPublicKey(EVP_PKEY *key)
{
  QByteArray raw(Ed25519KeyPair::keySize, Qt::Uninitialized);
  size_t length = size_t(raw.size());
  if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &length) != 1)
    fail("reading the public key");
  return raw;
}

} // namespace

Ed25519KeyPair::Ed25519KeyPair(EVP_PKEY *key) : m_key(key, EVP_PKEY_free), m_publicKey(rawPublicKey(key)) {}

Ed25519KeyPair Ed25519KeyPair::generate()
{
  EVP_PKEY *key = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                       EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
    fail("generating an Ed25519 key pair");
  return Ed25519KeyPair(key);
}

Ed25519KeyPair Ed25519KeyPair::fromRaw(const QByteArray &privateKey, const QByteArray &publicKey)
{
  if (privateKey.size() != keySize || publicKey.size() != keySize)
    throw CryptoError("an Ed25519 key half is not 32 bytes long");
  EVP_PKEY *key = EVP_PKEY_new_raw_private_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(privateKey.constData()), keySize);
  if (!key)
    fail("reading the private key");
  Ed25519KeyPair pair(key);
  if (pair.m_publicKey != publicKey)
    throw CryptoError("the stored public key does not belong to the stored private key");
  return pair;
}

QByteArray Ed25519KeyPair::privateKey() const
{
  QByteArray raw(keySize, Qt::Uninitialized);
  size_t length = size_t(raw.size());
  if (EVP_PKEY_get_raw_private_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &length) != 1)
    fail("reading the private key");
  return raw;
}

QByteArray Ed25519KeyPair::sign(const QByteArray &message) const
{
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  QByteArray signature(signatureSize, Qt::Uninitialized);
  size_t length = size_t(signature.size());
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                     reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size())) != 1)
    fail("signing");
  return signature;
}

QString sha256Hex(const QByteArray &bytes)
{
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace trelmane::services
