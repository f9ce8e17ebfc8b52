// The storage kinds, a remote's derived values and both of its JSON forms, and backup records.
#include "models/cloud_storage_config.h"

#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::models;

namespace {

// Checks the cloud storage model with Qt's data-driven tests: the storage kinds and their
// descriptions, lookup of a kind by its text id, each kind's field definitions, secret masking,
// whether a remote counts as configured, the stored JSON of a remote and how older or malformed
// JSON is read, copyWith, and parsing of backup records. Most tests build their remote through
// remoteOf, which fixes the id and name and stamps the creation time with the current time, so
// between rows only the kind and config change. QTest feeds each row of a *_data slot, one at a
// time, to the slot of the same name without that suffix.
CloudStorageRemote remoteOf(CloudStorageType type, QMap<QString, QString> config)
{
  CloudStorageRemote remote;
  remote.id = QStringLiteral("r1");
  remote.name = QStringLiteral("Backups");
  remote.type = type;
  remote.config = std::move(config);
  remote.createdAt = QDateTime::currentDateTime();
  return remote;
}

} // namespace

class CloudStorageConfigTest : public QObject
{
  Q_OBJECT

private slots:
  // Test mode points QStandardPaths at test-only locations, so nothing the models read or write
  // there touches the user's real files.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void kindsAreOfferedInDeclarationOrder()
  {
    // Twelve kinds exist but only the eight below are visible, so four are hidden; minio is one of
    // the hidden ones, yet it still has a description.
    QCOMPARE(cloudStorageTypes().size(), 12);
    QStringList ids;
    for (CloudStorageType type : visibleCloudStorageTypes())
      ids << describe(type).id;
    // The order must match exactly, because QStringList comparison goes element by element.
    QCOMPARE(ids, QStringList({"s3", "gcs", "azure_blob", "google_drive", "dropbox", "onedrive", "b2", "r2"}));
    QCOMPARE(describe(CloudStorageType::minio).displayName, QStringLiteral("MinIO"));
    QCOMPARE(describe(CloudStorageType::s3).emoji, QStringLiteral("\u2601\uFE0F"));
  }

  // Ids are the snake_case ids that describe gives, not the enum value names. A hidden kind such
  // as sftp still parses, while the value name azureBlob, the empty string and an unknown id all
  // fall back to s3.
  void fromId_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<CloudStorageType>("type");
    QTest::newRow("azure_blob") << "azure_blob" << CloudStorageType::azureBlob;
    QTest::newRow("r2") << "r2" << CloudStorageType::r2;
    QTest::newRow("hidden kind") << "sftp" << CloudStorageType::sftp;
    QTest::newRow("the value name") << "azureBlob" << CloudStorageType::s3;
    QTest::newRow("empty") << "" << CloudStorageType::s3;
    QTest::newRow("unknown") << "glacier" << CloudStorageType::s3;
  }
  void fromId()
  {
    QFETCH(QString, id);
    QFETCH(CloudStorageType, type);
    QCOMPARE(cloudStorageTypeFromId(id), type);
  }

  void fieldsFollowTheKind()
  {
    const QList<StorageFieldDef> &s3 = describe(CloudStorageType::s3).fields;
    // s3 has six fields in a fixed order: index 1 is secret, index 2 carries a region hint and
    // index 4 is the optional endpoint.
    QCOMPARE(s3.size(), 6);
    QCOMPARE(s3.at(4).label, QStringLiteral("Endpoint (Optional)"));
    QVERIFY(s3.at(4).isOptional);
    QVERIFY(s3.at(1).isSecret);
    QCOMPARE(s3.at(2).hint, std::optional<QString>("us-east-1"));
    const QList<StorageFieldDef> &gcs = describe(CloudStorageType::gcs).fields;
    // The first gcs field is a secret that is entered over several lines.
    QVERIFY(gcs.at(0).isSecret && gcs.at(0).isMultiline);
    // One path-prefix definition serves every kind that has one.
    QCOMPARE(gcs.at(2), describe(CloudStorageType::b2).fields.at(3));
    // No kind may repeat a field key. Putting the keys into a set and comparing the sizes catches
    // any duplicate, which the QMap-backed config would otherwise merge into one entry.
    for (CloudStorageType type : cloudStorageTypes()) {
      QSet<QString> keys;
      for (const StorageFieldDef &field : describe(type).fields)
        keys.insert(field.key);
      QCOMPARE(keys.size(), describe(type).fields.size());
    }
  }

  // Eight characters kept of a secret of 16 or fewer would be half of it or more: such a secret
  // shows none; a longer one keeps its first and last four.
  void maskedValues_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // A short secret becomes a fixed run of eight mask characters whatever its length, so the
    // shown form does not give the length away; a long one keeps four masks between its kept ends.
    const QString eight(8, QChar(0x2022));
    const QString four(4, QChar(0x2022));
    QTest::newRow("empty secret") << "secretKey"
                                  << ""
                                  << "";
    QTest::newRow("secret of 1") << "secretKey"
                                 << "a" << eight;
    QTest::newRow("secret of 9") << "secretKey"
                                 << "123456789" << eight;
    QTest::newRow("secret of 15") << "secretKey"
                                  << "abcdefghijklmno" << eight;
    QTest::newRow("secret of 16") << "secretKey"
                                  << "abcdefghijklmnop" << eight;
    // 17 is the first length that keeps its ends: abcdefghijklmnopq keeps abcd and nopq, eight
    // characters of seventeen, which is under half.
    QTest::newRow("secret of 17") << "secretKey"
                                  << "abcdefghijklmnopq"
                                  << "abcd" + four + "nopq";
    QTest::newRow("long secret") << "secretKey"
                                 << "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"
                                 << "wJal" + four + "EKEY";
    // Only fields that s3 marks secret are masked, so accessKey and a key that s3 does not define
    // both come back unchanged.
    QTest::newRow("not secret") << "accessKey"
                                << "123456789"
                                << "123456789";
    QTest::newRow("unknown key") << "other"
                                 << "123456789"
                                 << "123456789";
    // An absent key reads the same as an empty value, and nothing is shown.
    QTest::newRow("absent") << ""
                            << ""
                            << "";
  }
  void maskedValues()
  {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QMap<QString, QString> config;
    // The absent row leaves config empty and then asks for secretKey.
    if (!key.isEmpty())
      config.insert(key, value);
    QCOMPARE(remoteOf(CloudStorageType::s3, config).getMaskedValue(key.isEmpty() ? QStringLiteral("secretKey") : key),
             shown);
  }

  void configured_data()
  {
    QTest::addColumn<CloudStorageType>("type");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("configured");
    QTest::newRow("dropbox with a token") << CloudStorageType::dropbox << QStringList{"token"} << true;
    QTest::newRow("dropbox empty") << CloudStorageType::dropbox << QStringList{} << false;
    // Four keys are enough here, so the endpoint and the other unlisted s3 field are not required.
    QTest::newRow("s3 without the optional fields")
        << CloudStorageType::s3 << QStringList{"accessKey", "secretKey", "region", "bucket"} << true;
    QTest::newRow("s3 without a bucket") << CloudStorageType::s3 << QStringList{"accessKey", "secretKey", "region"}
                                         << false;
  }
  void configured()
  {
    QFETCH(CloudStorageType, type);
    QFETCH(QStringList, keys);
    QFETCH(bool, configured);
    QMap<QString, QString> config;
    for (const QString &key : keys)
      config.insert(key, QStringLiteral("value"));
    QCOMPARE(remoteOf(type, config).isConfigured(), configured);
  }

  void storedFormRoundTrips()
  {
    CloudStorageRemote remote = remoteOf(CloudStorageType::googleDrive, {{"clientId", "c"}, {"token", "{\"a\":1}"}});
    // autoSync is set so the stored form shows a flag that is not the default; isEnabled keeps its
    // default and is written as true.
    remote.autoSync = true;
    const QByteArray text = remote.toJson().serialize();
    // The stored form has a fixed key order and writes the kind by its text id, so the start of
    // the bytes can be compared directly.
    QVERIFY2(text.startsWith("{\"id\":\"r1\",\"name\":\"Backups\",\"type\":\"google_drive\",\"config\":"), text);
    QVERIFY2(text.contains("\"isEnabled\":true,\"autoSync\":true,\"createdAt\":\""), text);
    // No value here contains the letter Z, so its absence shows the creation time is written
    // without a UTC suffix.
    QVERIFY(!text.contains('Z'));
    // Reading the written text back must give a remote equal to the original, creation time
    // included.
    QCOMPARE(CloudStorageRemote::fromJson(QJsonDocument::fromJson(text).object()), std::optional(remote));
  }

  // Older stored remotes may lack both flags, and a time with a zone and microseconds is accepted.
  // A missing config object, a config value that is not text, a null name or an unreadable time
  // each reject the whole remote.
  void readingStoredRemotes_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("reads");
    QTest::newRow("without flags")
        << QByteArray(R"({"id":"a","name":"n","type":"s3","config":{},"createdAt":"2026-01-02T03:04:05.006"})") << true;
    QTest::newRow("with a zone and microseconds")
        << QByteArray(R"({"id":"a","name":"n","type":"s3","config":{},"createdAt":"2026-01-02T03:04:05.006007Z"})")
        << true;
    QTest::newRow("without config") << QByteArray(
                                           R"({"id":"a","name":"n","type":"s3","createdAt":"2026-01-02T03:04:05"})")
                                    << false;
    QTest::newRow("a number in config")
        << QByteArray(R"({"id":"a","name":"n","type":"s3","config":{"port":22},"createdAt":"2026-01-02T03:04:05"})")
        << false;
    QTest::newRow("null name") << QByteArray(
                                      R"({"id":"a","name":null,"type":"s3","config":{},"createdAt":"2026-01-02"})")
                               << false;
    QTest::newRow("bad time") << QByteArray(R"({"id":"a","name":"n","type":"s3","config":{},"createdAt":"yesterday"})")
                              << false;
  }
  void readingStoredRemotes()
  {
    QFETCH(QByteArray, json);
    QFETCH(bool, reads);
    const std::optional<CloudStorageRemote> remote =
        CloudStorageRemote::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(remote.has_value(), reads);
    // Where the text had no flags, reading sets isEnabled to true and autoSync to false.
    if (remote && !json.contains("isEnabled")) {
      QVERIFY(remote->isEnabled);
      QVERIFY(!remote->autoSync);
    }
  }

  void copyKeepsIdentity()
  {
    const CloudStorageRemote remote = remoteOf(CloudStorageType::r2, {{"bucket", "b"}});
    // copyWith takes designated initializers, so only the named fields change and every other
    // field comes from the original.
    const CloudStorageRemote copy = remote.copyWith({.name = QStringLiteral("Renamed"), .autoSync = true});
    QCOMPARE(copy.name, QStringLiteral("Renamed"));
    QVERIFY(copy.autoSync);
    QCOMPARE(copy.config, remote.config);
    // id and createdAt are carried over, so the copy keeps the identity of the remote it came
    // from.
    QCOMPARE(copy.id, remote.id);
    QCOMPARE(copy.createdAt, remote.createdAt);
  }

  void backupRecords_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("size");
    // Every row shares these four keys. Each row adds a status, a size or a completion time,
    // except the last, which leaves out clawId.
    const QByteArray base = R"("id":"b","clawId":"c","storageConfigId":"r","createdAt":"2026-01-02T03:04:05Z")";
    // A missing status reads as pending, and a missing size formats as empty text.
    QTest::newRow("no status") << "{" + base + "}" << true << "pending"
                               << "";
    QTest::newRow("1023 bytes") << "{" + base + R"(,"status":"completed","fileSize":1023})" << true << "completed"
                                << "1023B";
    // Sizes change unit at 1024, with one decimal above bytes: 1023 stays 1023B, 1024 is 1.0KB,
    // 1536 is 1024 times 1.5 and so 1.5KB, and 1048576 is 1024 times 1024 and so 1.0MB.
    QTest::newRow("1024 bytes") << "{" + base + R"(,"fileSize":1024})" << true << "pending"
                                << "1.0KB";
    QTest::newRow("1536 bytes") << "{" + base + R"(,"fileSize":1536})" << true << "pending"
                                << "1.5KB";
    QTest::newRow("1048576 bytes") << "{" + base + R"(,"fileSize":1048576})" << true << "pending"
                                   << "1.0MB";
    // A status outside the known ones is kept as given.
    QTest::newRow("other status") << "{" + base + R"(,"status":"uploading"})" << true << "uploading"
                                  << "";
    // fileSize must be a whole number inside the signed 64-bit range. 1.5 is a fraction, 1e19 is
    // above the maximum of about 9.22e18, -1e300 is far below the minimum, and "12" is text, so
    // each of these rejects the record.
    QTest::newRow("fractional size") << "{" + base + R"(,"fileSize":1.5})" << false << ""
                                     << "";
    QTest::newRow("size beyond 64 bits") << "{" + base + R"(,"fileSize":1e19})" << false << ""
                                         << "";
    QTest::newRow("size below 64 bits") << "{" + base + R"(,"fileSize":-1e300})" << false << ""
                                        << "";
    QTest::newRow("size a text") << "{" + base + R"(,"fileSize":"12"})" << false << ""
                                 << "";
    // An unreadable completion time also rejects the record, and so does a missing clawId.
    QTest::newRow("bad completion") << "{" + base + R"(,"completedAt":"soon"})" << false << ""
                                    << "";
    QTest::newRow("no claw") << QByteArray(R"({"id":"b","storageConfigId":"r","createdAt":"2026-01-02"})") << false
                             << ""
                             << "";
  }
  void backupRecords()
  {
    QFETCH(QByteArray, json);
    QFETCH(bool, reads);
    QFETCH(QString, status);
    QFETCH(QString, size);
    const std::optional<BackupRecord> record = BackupRecord::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(record.has_value(), reads);
    // Rejected rows carry no expected status or size, so nothing more is checked for them.
    if (!record)
      return;
    QCOMPARE(record->status, status);
    QCOMPARE(record->fileSizeFormatted(), size);
    // isCompleted must agree with the status text and is true only for completed.
    QCOMPARE(record->isCompleted(), status == QLatin1String("completed"));
  }
};

QTEST_GUILESS_MAIN(CloudStorageConfigTest)
#include "cloud_storage_config_test.moc"
