/*
 * Checks a device's connect proof with OpenSSL. verifyEd25519 decodes the Base64 key and signature
 * and verifies the signature over the UTF-8 bytes of the text, and deviceIdOf derives the id that
 * goes with a key. Both use the same strict Base64 decoding, so malformed input fails the check or
 * gives an empty id rather than decoding partly.
 */
#include "signature_check.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace trelmane::gateway {
namespace {

std::optional<QByteArray> decode(const QString &base64)
{
  // AbortOnBase64DecodingErrors makes any character outside the Base64 alphabet reject the whole
  // input instead of being skipped.
  auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    return std::nullopt;
  return *decoded;
}

} // namespace

bool verifyEd25519(const QString &publicKeyBase64, const QString &text, const QString &signatureBase64)
{
  const auto publicKey = decode(publicKeyBase64);
  const auto signature = decode(signatureBase64);
  // A raw Ed25519 public key is exactly 32 bytes; any other size is refused before OpenSSL sees
  // it.
  if (!publicKey || !signature || publicKey->size() != 32)
    return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                  reinterpret_cast<const unsigned char *>(publicKey->constData()), 32),
      EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Ed25519 takes no separate digest, hence the null digest type; the check is one call over the
  // whole message.
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  const QByteArray message = text.toUtf8();
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature->constData()),
                          size_t(signature->size()), reinterpret_cast<const unsigned char *>(message.constData()),
                          size_t(message.size())) == 1;
}

QString deviceIdOf(const QString &publicKeyBase64)
{
  const auto publicKey = decode(publicKeyBase64);
  if (!publicKey)
    return {};
  return QString::fromLatin1(QCryptographicHash::hash(*publicKey, QCryptographicHash::Sha256).toHex());
}

} // namespace trelmane::gateway
