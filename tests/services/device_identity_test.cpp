// The device key pair: made once and stored, loaded again as stored, replaced whole when half
// of it is missing, and never half-written or cached when something fails.
#include "services/device_identity_service.h"

#include "coro_test.h"
#include "log_capture.h"
#include "memory_secure_store.h"
#include "signature_check.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using services::DeviceIdentity;
using services::DeviceIdentityService;
using test::MemorySecureStore;

namespace {

// Taken from the service itself, so these tests look up the same store entries the service writes.
const QString privateName = DeviceIdentityService::privateKeyName;
const QString publicName = DeviceIdentityService::publicKeyName;

// The accessor captures the store by reference, so the store must outlive the returned service.
DeviceIdentityService over(platform::SecureStore &store)
{
  return DeviceIdentityService([&store]() -> platform::SecureStore & { return store; });
}

// Base64 text is ASCII, so the Latin-1 conversion keeps every character before decoding to raw key
// bytes.
QByteArray decoded(const QString &base64)
{
  return QByteArray::fromBase64(base64.toLatin1());
}

// A store whose writes of one key fail.
class RefusingStore : public MemorySecureStore
{
public:
  // Left empty by default; only a write whose key equals it throws, before anything is stored.
  QString refusedKey;
  QCoro::Task<> write(QString key, QString value) override
  {
    if (key == refusedKey)
      throw platform::SecureStoreError("refused (test)");
    co_await MemorySecureStore::write(key, value);
  }
};

} // namespace

class DeviceIdentityTest : public QObject
{
  Q_OBJECT

private slots:
  // Keeps any standard-path lookups away from the user's real directories during the run.
  void init() { QStandardPaths::setTestModeEnabled(true); }

  // Each raw half is 32 bytes. The public half's Base64 is 44 characters: 32 bytes make 11 groups
  // of 4 characters, and since 32 mod 3 is 2, one '=' pads the end. The id is the lower-case hex
  // SHA-256 of the raw public key, so 32 digest bytes give 64 characters. Every captured line is
  // then searched for the stored private text.
  void firstStartMakesAndStoresAPair()
  {
    MemorySecureStore store;
    test::LogCapture log;
    auto service = over(store);
    TRELMANE_AWAIT_OK(made, service.getOrCreate());
    const DeviceIdentity &identity = *made.value;

    const QByteArray publicKey = decoded(store.entries().value(publicName));
    QCOMPARE(publicKey.size(), 32);
    QCOMPARE(decoded(store.entries().value(privateName)).size(), 32);
    QCOMPARE(identity.publicKey(), store.entries().value(publicName));
    QCOMPARE(identity.publicKey().size(), 44);
    QVERIFY(identity.publicKey().endsWith('='));
    QCOMPARE(identity.id(),
             QString::fromLatin1(QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(identity.id().size(), 64);
    QVERIFY(log.contains(u"[DeviceIdentity] Generated new keypair"));
    QVERIFY(log.contains(QString("[DeviceIdentity] Device ID: " + identity.id())));
    for (const QString &line : log.messages())
      QVERIFY2(!line.contains(store.entries().value(privateName)), "the private key reached a log line");
  }

  void secondStartLoadsTheSamePair()
  {
    MemorySecureStore store;
    auto first = over(store);
    TRELMANE_AWAIT_OK(made, first.getOrCreate());
    // The write count is taken after the pair exists, so an equal count later shows loading wrote
    // nothing.
    const int writes = store.writeCount();

    test::LogCapture log;
    auto second = over(store);
    TRELMANE_AWAIT_OK(loaded, second.getOrCreate());
    QCOMPARE(loaded.value->id(), made.value->id());
    QCOMPARE(loaded.value->publicKey(), made.value->publicKey());
    QCOMPARE(store.writeCount(), writes);
    QVERIFY(log.contains(u"[DeviceIdentity] Loaded existing keypair"));
  }

  // The store is emptied after the first call. An unchanged read count and the same id show that
  // the second call is answered from the service instance, not the store.
  void theIdentityIsKeptForTheProcess()
  {
    MemorySecureStore store;
    auto service = over(store);
    TRELMANE_AWAIT_OK(first, service.getOrCreate());
    const int reads = store.readCount();
    store.clear();
    TRELMANE_AWAIT_OK(again, service.getOrCreate());
    QCOMPARE(store.readCount(), reads);
    QCOMPARE(again.value->id(), first.value->id());
  }

  void oneHalfMissingReplacesBoth_data()
  {
    QTest::addColumn<QString>("kept");
    QTest::newRow("only the public half") << publicName;
    QTest::newRow("only the private half") << privateName;
  }

  // Only one half survives the clear. The new service must write a whole new pair, overwriting the
  // kept entry. A third service then loads that pair with the same id, which shows the two entries
  // belong together.
  void oneHalfMissingReplacesBoth()
  {
    QFETCH(QString, kept);
    MemorySecureStore store;
    auto original = over(store);
    TRELMANE_AWAIT_OK(old, original.getOrCreate());
    const QString keptValue = store.entries().value(kept);
    store.clear();
    store.setEntry(kept, keptValue);

    auto fresh = over(store);
    TRELMANE_AWAIT_OK(made, fresh.getOrCreate());
    QVERIFY(made.value->id() != old.value->id());
    QVERIFY(store.entries().value(kept) != keptValue);
    auto reloaded = over(store); // the two entries are one pair again
    TRELMANE_AWAIT_OK(loaded, reloaded.getOrCreate());
    QCOMPARE(loaded.value->id(), made.value->id());
  }

  // An empty cell means the matching half from a good pair. "other" puts the private half of a
  // second pair next to the first pair's public half. The short row encodes 16 bytes, which decode
  // to 16, not the 32 a half needs.
  void anUnreadablePairFailsAndChangesNothing_data()
  {
    QTest::addColumn<QString>("privateValue");
    QTest::addColumn<QString>("publicValue");
    QTest::newRow("private not Base64") << "not base64!"
                                        << "";
    QTest::newRow("public not Base64") << ""
                                       << "%%%";
    QTest::newRow("too short") << QString::fromLatin1(QByteArray(16, 'a').toBase64()) << "";
    QTest::newRow("halves of two pairs") << "other"
                                         << "";
  }

  // Both calls must fail without writing. A second read shows the failure was not cached, so a
  // repaired store would be read again.
  void anUnreadablePairFailsAndChangesNothing()
  {
    QFETCH(QString, privateValue);
    QFETCH(QString, publicValue);
    MemorySecureStore good;
    auto maker = over(good);
    TRELMANE_AWAIT_OK(made, maker.getOrCreate());
    MemorySecureStore other;
    auto otherMaker = over(other);
    TRELMANE_AWAIT_OK(otherMade, otherMaker.getOrCreate());

    MemorySecureStore store;
    store.setEntry(privateName, privateValue == "other"  ? other.entries().value(privateName)
                                : privateValue.isEmpty() ? good.entries().value(privateName)
                                                         : privateValue);
    store.setEntry(publicName, publicValue.isEmpty() ? good.entries().value(publicName) : publicValue);
    const auto before = store.entries();

    auto service = over(store);
    TRELMANE_AWAIT_THROWS(failed, std::exception, service.getOrCreate());
    QCOMPARE(store.entries(), before);
    const int reads = store.readCount();
    TRELMANE_AWAIT_THROWS(again, std::exception, service.getOrCreate());
    QVERIFY(store.readCount() > reads); // nothing was kept: it tries again
    QCOMPARE(store.entries(), before);
  }

  // With every store call failing, nothing is written. The same service succeeds once the store
  // works, so the error was not kept.
  void aFailingStoreFailsUntilItWorksAgain()
  {
    MemorySecureStore store;
    store.setAllFailing(true);
    auto service = over(store);
    TRELMANE_AWAIT_THROWS(failed, platform::SecureStoreError, service.getOrCreate());
    QVERIFY(store.entries().isEmpty());
    store.setAllFailing(false);
    TRELMANE_AWAIT_OK(made, service.getOrCreate());
    QCOMPARE(made.value->publicKey(), store.entries().value(publicName));
  }

  // The private half is written first. When the public write is refused, the private entry is
  // removed again, so no lone half is left for a later start.
  void aPublicHalfThatCannotBeWrittenTakesThePrivateHalfBack()
  {
    RefusingStore store;
    store.refusedKey = publicName;
    auto service = over(store);
    TRELMANE_AWAIT_THROWS(failed, platform::SecureStoreError, service.getOrCreate());
    QVERIFY(!store.contains(privateName));
    store.refusedKey.clear();
    TRELMANE_AWAIT_OK(made, service.getOrCreate());
    QVERIFY(store.contains(privateName) && store.contains(publicName));
  }

  // The 5 ms delay keeps the first call pending while the second starts. Two writes in all mean
  // one pair, private and public, was stored once. QTRY_VERIFY runs the event loop until the first
  // task sets its id.
  void overlappingFirstCallsShareOnePair()
  {
    MemorySecureStore store;
    store.setDelay(std::chrono::milliseconds(5));
    auto service = over(store);
    std::optional<QString> firstId, secondId;
    auto take = [](QCoro::Task<DeviceIdentity> task, std::optional<QString> &id) -> QCoro::Task<> {
      id = (co_await std::move(task)).id();
    };
    auto first = take(service.getOrCreate(), firstId);
    TRELMANE_AWAIT_OK(second, take(service.getOrCreate(), secondId));
    QTRY_VERIFY(firstId.has_value());
    QCOMPARE(*firstId, *secondId);
    QCOMPARE(store.writeCount(), 2);
    auto reloaded = over(store);
    TRELMANE_AWAIT_OK(loaded, reloaded.getOrCreate());
    QCOMPARE(loaded.value->id(), *firstId);
  }

  // A signature of 88 characters is Base64 of 64 bytes: 22 groups of 4, padded. Signing the same
  // text twice must match, and one appended character must fail verification. The text includes a
  // non-Latin-1 character.
  void signingIsDeterministicAndVerifies()
  {
    MemorySecureStore store;
    auto service = over(store);
    TRELMANE_AWAIT_OK(made, service.getOrCreate());
    const DeviceIdentity &identity = *made.value;
    const QString text = QStringLiteral("v2|id|openclaw-control-ui|webchat|operator|a,b|1|tok|nonce ✅");
    const QString signature = identity.sign(text);
    QCOMPARE(signature.size(), 88);
    QCOMPARE(identity.sign(text), signature);
    QVERIFY(gateway::verifyEd25519(identity.publicKey(), text, signature));
    QVERIFY(!gateway::verifyEd25519(identity.publicKey(), text + "x", signature));
  }
};

// Runs the test object under a QCoreApplication with no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(DeviceIdentityTest)
#include "device_identity_test.moc"
