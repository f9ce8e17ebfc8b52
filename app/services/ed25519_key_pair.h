// An Ed25519 key pair over OpenSSL: made fresh or from its raw 32-byte halves, signing bytes.
#pragma once

#include <QByteArray>

#include <memory>
#include <stdexcept>

typedef struct evp_pkey_st EVP_PKEY;

namespace trelmane::services {

class CryptoError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

class Ed25519KeyPair
{
public:
  static constexpr int keySize = 32;
  static constexpr int signatureSize = 64;

  static Ed25519KeyPair generate();
  // Throws CryptoError when either half is not 32 bytes or the public half does not belong to
  // the private one (a signature would then never verify).
  static Ed25519KeyPair fromRaw(const QByteArray &privateKey, const QByteArray &publicKey);

  QByteArray privateKey() const; // the 32-byte seed
  QByteArray publicKey() const { return m_publicKey; }
  QByteArray sign(const QByteArray &message) const;

private:
  explicit Ed25519KeyPair(EVP_PKEY *key);
  std::shared_ptr<EVP_PKEY> m_key;
  QByteArray m_publicKey;
};

// Lower-case hexadecimal SHA-256 of the bytes.
QString sha256Hex(const QByteArray &bytes);

} // namespace trelmane::services
