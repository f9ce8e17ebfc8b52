/*
 * Keeps one Ed25519 device identity per service. getOrCreate returns the kept identity, or joins
 * or starts a single load that reads both key halves from the secure store, or generates and
 * writes a fresh pair. Overlapping callers share the one Completion held in m_loading; load
 * settles it with either the identity or the thrown exception, and keeps only a success in
 * m_identity. DeviceIdentity derives its id and Base64 public key once from the pair and signs
 * text with it.
 */
#include "services/device_identity_service.h"

#include "services/logging.h"

#include <trelmane/platform/secure_store.h>
#include <trelmane/platform/services.h>

namespace trelmane::services {
namespace {

QByteArray decodeStored(const QString &value)
{
  // AbortOnBase64DecodingErrors makes any stray character fail the decode instead of being
  // skipped, so a damaged stored value throws here rather than reaching fromRaw as a key of the
  // wrong length.
  auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    throw CryptoError("a stored device key is not valid Base64");
  return *decoded;
}

} // namespace

// Members are initialised in declaration order (m_id, m_publicKey, m_keyPair), so both strings
// read keyPair before it is moved into m_keyPair.
DeviceIdentity::DeviceIdentity(Ed25519KeyPair keyPair)
    : m_id(sha256Hex(keyPair.publicKey())), m_publicKey(QString::fromLatin1(keyPair.publicKey().toBase64())),
      m_keyPair(std::move(keyPair))
{
}

QString DeviceIdentity::sign(const QString &text) const
{
  return QString::fromLatin1(m_keyPair.sign(text.toUtf8()).toBase64());
}

DeviceIdentityService::DeviceIdentityService(std::function<platform::SecureStore &()> storage)
    : m_storage(std::move(storage))
{
}

DeviceIdentityService &DeviceIdentityService::shared()
{
  // Never destroyed: its key must not be freed after OpenSSL has cleaned up at exit.
  static auto *instance =
      new DeviceIdentityService([]() -> platform::SecureStore & { return platform::secureStore(); });
  return *instance;
}

QCoro::Task<DeviceIdentity> DeviceIdentityService::getOrCreate()
{
  if (m_identity)
    co_return *m_identity;
  // The local copy keeps the Completion alive for this caller even after load has reset m_loading.
  std::shared_ptr<core::Completion<Outcome>> loading = m_loading;
  if (!loading) {
    loading = m_loading = std::make_shared<core::Completion<Outcome>>();
    // The load reports only through the Completion, not through the task it returns.
    load(loading);
  }
  std::optional<Outcome> outcome = co_await core::Completion<Outcome>::wait(loading, std::chrono::milliseconds(-1));
  // A failed load rethrows its exception in every waiting caller; since nothing is kept, the next
  // getOrCreate starts a new load.
  if (const auto *failure = std::get_if<std::exception_ptr>(&*outcome))
    std::rethrow_exception(*failure);
  co_return *std::get<std::shared_ptr<const DeviceIdentity>>(*outcome);
}

QCoro::Task<> DeviceIdentityService::load(std::shared_ptr<core::Completion<Outcome>> loading)
{
  Outcome outcome;
  try {
    DeviceIdentity identity = co_await loadOrCreate();
    outcome = std::make_shared<const DeviceIdentity>(std::move(identity));
  } catch (...) {
    outcome = std::current_exception();
  }
  // m_loading is cleared before completing, so any caller resumed by complete that calls again
  // finds either m_identity set or no load to join, never a finished one.
  m_loading.reset();
  if (const auto *identity = std::get_if<std::shared_ptr<const DeviceIdentity>>(&outcome))
    m_identity = *identity;
  loading->complete(std::move(outcome));
}

QCoro::Task<DeviceIdentity> DeviceIdentityService::loadOrCreate()
{
  const QString privateName = QString::fromLatin1(privateKeyName);
  const QString publicName = QString::fromLatin1(publicKeyName);
  // Both halves are read before deciding. A failing read leaves loadOrCreate by exception, and
  // load turns it into the failed outcome.
  const std::optional<QString> storedPrivate = co_await m_storage().read(privateName);
  const std::optional<QString> storedPublic = co_await m_storage().read(publicName);

  std::optional<Ed25519KeyPair> pair;
  // Halves that do not decode or do not match throw CryptoError here rather than being replaced,
  // so a stored pair is never overwritten when both halves exist.
  if (storedPrivate && storedPublic) {
    pair = Ed25519KeyPair::fromRaw(decodeStored(*storedPrivate), decodeStored(*storedPublic));
    qCInfo(lcDeviceIdentity).noquote() << "[DeviceIdentity] Loaded existing keypair";
  } else {
    // One half missing replaces both: the halves always belong to one pair.
    pair = Ed25519KeyPair::generate();
    const QString privateValue = QString::fromLatin1(pair->privateKey().toBase64());
    const QString publicValue = QString::fromLatin1(pair->publicKey().toBase64());
    // The private half is written first. If this write throws, the exception leaves here and no
    // public half is written.
    co_await m_storage().write(privateName, privateValue);
    std::exception_ptr failure;
    try {
      co_await m_storage().write(publicName, publicValue);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // A new private half beside an old public one would never load again: take it back.
      try {
        // An error from the removal is swallowed, so the caller sees the original write failure.
        co_await m_storage().remove(privateName);
      } catch (...) {
      }
      std::rethrow_exception(failure);
    }
    qCInfo(lcDeviceIdentity).noquote() << "[DeviceIdentity] Generated new keypair";
  }
  DeviceIdentity identity(std::move(*pair));
  qCInfo(lcDeviceIdentity).noquote() << "[DeviceIdentity] Device ID: " + identity.id();
  co_return identity;
}

} // namespace trelmane::services
