/*
 * Defines the table of cloud storage backends and the storage remote and backup record values read
 * from and written to JSON. Each table row holds an id, label, icon, visibility and the form
 * fields the backend needs. The table is built once in makeTypes and indexed by the enum's value,
 * so describe, the type lists and the id lookup all walk the same rows in the same order. A
 * remote's config is a flat string map keyed by its type's field keys; isConfigured and
 * getMaskedValue consult those field definitions to tell required keys and secret keys. The
 * fromJson functions use small helpers that treat a missing or null member apart from a wrongly
 * typed one, which rejects the record.
 */
#include "models/cloud_storage_config.h"

#include "models/json_fields.h"
#include "models/local_time.h"
#include "models/secret_mask.h"

#include <QJsonValue>

namespace trelmane::models {
namespace {

StorageFieldDef field(const char *key, const char *label, std::optional<QString> hint = std::nullopt)
{
  // A plain required field: not secret, not optional, single line, with an optional placeholder
  // hint.
  return {QString::fromLatin1(key), QString::fromUtf8(label), false, false, false, std::move(hint)};
}

StorageFieldDef secret(const char *key, const char *label, bool multiline = false)
{
  // Secrets are always required and carry no hint; multi-line is used for pasted JSON such as
  // service account credentials and OAuth tokens.
  return {QString::fromLatin1(key), QString::fromUtf8(label), true, false, multiline, std::nullopt};
}

StorageFieldDef optionalField(const char *key, const char *label, std::optional<QString> hint = std::nullopt)
{
  // Optional fields are skipped by isConfigured, and as non-secrets they are never masked.
  return {QString::fromLatin1(key), QString::fromUtf8(label), false, true, false, std::move(hint)};
}

QList<CloudStorageTypeInfo> makeTypes()
{
  using T = CloudStorageType;
  // Shared definitions such as bucket and pathPrefix are built once and copied into each row that
  // lists them.
  const StorageFieldDef bucket = field("bucket", "Bucket");
  const StorageFieldDef pathPrefix = optionalField("path", "Path Prefix", QStringLiteral("chat-history/"));
  const StorageFieldDef accessKey = field("accessKey", "Access Key");
  const StorageFieldDef secretKey = secret("secretKey", "Secret Key");
  const StorageFieldDef token = secret("token", "Access Token");
  const StorageFieldDef user = field("user", "Username");
  const StorageFieldDef pass = secret("pass", "Password");
  // Rows must follow CloudStorageType's declaration order because describe indexes this list by
  // the enum's integer value; the bool after the icon is false for webdav, sftp, ftp and minio,
  // which keeps them out of visibleCloudStorageTypes.
  return {
      {T::s3,
       QStringLiteral("s3"),
       QStringLiteral("Amazon S3"),
       QStringLiteral("\u2601\uFE0F"),
       true,
       {accessKey, secretKey, field("region", "Region", QStringLiteral("us-east-1")), bucket,
        optionalField("endpoint", "Endpoint (Optional)"), pathPrefix}},
      {T::gcs,
       QStringLiteral("gcs"),
       QStringLiteral("Google Cloud Storage"),
       QStringLiteral("\U0001F310"),
       true,
       {secret("credentials", "Service Account JSON", true), bucket, pathPrefix}},
      {T::azureBlob,
       QStringLiteral("azure_blob"),
       QStringLiteral("Azure Blob"),
       QStringLiteral("\U0001F537"),
       true,
       {field("account", "Storage Account"), secret("key", "Access Key"), field("container", "Container"), pathPrefix}},
      {T::googleDrive,
       QStringLiteral("google_drive"),
       QStringLiteral("Google Drive"),
       QStringLiteral("\U0001F4C1"),
       true,
       {field("clientId", "Client ID"), secret("clientSecret", "Client Secret"),
        secret("token", "OAuth Token (JSON)", true),
        optionalField("rootFolderId", "Root Folder ID (Optional)", QStringLiteral("folder ID or \"root\""))}},
      {T::dropbox,
       QStringLiteral("dropbox"),
       QStringLiteral("Dropbox"),
       QStringLiteral("\U0001F4E6"),
       true,
       {token, optionalField("path", "Path", QStringLiteral("/Apps/Trelmane/"))}},
      {T::onedrive,
       QStringLiteral("onedrive"),
       QStringLiteral("OneDrive"),
       QStringLiteral("\u2601\uFE0F"),
       true,
       {token, optionalField("driveId", "Drive ID (Optional)"),
        optionalField("path", "Path", QStringLiteral("/Trelmane/"))}},
      {T::webdav,
       QStringLiteral("webdav"),
       QStringLiteral("WebDAV"),
       QStringLiteral("\U0001F310"),
       false,
       {field("url", "Server URL", QStringLiteral("https://dav.example.com/remote.php/webdav")), user, pass,
        optionalField("path", "Path", QStringLiteral("/chat-history/"))}},
      {T::sftp,
       QStringLiteral("sftp"),
       QStringLiteral("SFTP"),
       QStringLiteral("\U0001F512"),
       false,
       {field("host", "Host", QStringLiteral("sftp.example.com")), field("port", "Port", QStringLiteral("22")), user,
        pass, optionalField("path", "Remote Path", QStringLiteral("/home/user/backup/"))}},
      {T::ftp,
       QStringLiteral("ftp"),
       QStringLiteral("FTP"),
       QStringLiteral("\U0001F4C1"),
       false,
       {field("host", "Host", QStringLiteral("ftp.example.com")), field("port", "Port", QStringLiteral("21")), user,
        pass, optionalField("path", "Remote Path", QStringLiteral("/backup/"))}},
      {T::minio,
       QStringLiteral("minio"),
       QStringLiteral("MinIO"),
       QStringLiteral("\U0001F5C4\uFE0F"),
       false,
       {field("endpoint", "Endpoint", QStringLiteral("https://minio.example.com")), accessKey, secretKey, bucket,
        pathPrefix}},
      {T::b2,
       QStringLiteral("b2"),
       QStringLiteral("Backblaze B2"),
       QStringLiteral("\U0001F171\uFE0F"),
       true,
       {field("keyId", "Application Key ID"), secret("applicationKey", "Application Key"), bucket, pathPrefix}},
      {T::r2,
       QStringLiteral("r2"),
       QStringLiteral("Cloudflare R2"),
       QStringLiteral("\U0001F7E0"),
       true,
       {field("accessKey", "R2 Access Key ID", QStringLiteral("From R2 \u2192 Manage R2 API Tokens")),
        secret("secretKey", "R2 Secret Access Key"), field("accountId", "Account ID", QStringLiteral("a3f0e7b215...")),
        bucket, pathPrefix}},
  };
}

const QList<CloudStorageTypeInfo> &types()
{
  // A function-local static, built on first use and shared by every lookup below.
  static const QList<CloudStorageTypeInfo> all = makeTypes();
  return all;
}

std::optional<QString> text(const QJsonObject &json, const char *key)
{
  const QJsonValue value = json.value(QLatin1String(key));
  // Only JSON strings count: a number, null or a missing member all give none, which the callers
  // treat as a failed record.
  if (!value.isString())
    return std::nullopt;
  return value.toString();
}

// Absent or null gives the fallback; another type than bool fails.
std::optional<bool> flag(const QJsonObject &json, const char *key, bool fallback)
{
  const QJsonValue value = json.value(QLatin1String(key));
  // A missing isEnabled gives its fallback of true, while the string "true" fails the record.
  if (value.isUndefined() || value.isNull())
    return fallback;
  if (!value.isBool())
    return std::nullopt;
  return value.toBool();
}

// Absent or null is a valid "none" (the outer optional set, the inner empty); another type
// than text fails (the outer optional empty).
std::optional<std::optional<QString>> nullableText(const QJsonObject &json, const char *key)
{
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull())
    return std::optional<QString>();
  if (!value.isString())
    return std::nullopt;
  return std::optional(value.toString());
}

std::optional<std::optional<QDateTime>> nullableTime(const QJsonObject &json, const char *key)
{
  // Three outcomes pass through: a wrong type fails; null or missing is a valid none; text that
  // does not parse as a time fails, so "yesterday" rejects the record while null is accepted.
  const auto value = nullableText(json, key);
  if (!value)
    return std::nullopt;
  if (!*value)
    return std::optional<QDateTime>();
  const std::optional<QDateTime> time = parseIsoTime(**value);
  if (!time)
    return std::nullopt;
  return std::optional(*time);
}

// Used by getMaskedValue in place of secret characters: bullets8 replaces a short value entirely,
// and bullets4 sits between the first and last four characters of a longer one.
const QString bullets8 = QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
const QString bullets4 = QStringLiteral("\u2022\u2022\u2022\u2022");

} // namespace

const CloudStorageTypeInfo &describe(CloudStorageType type)
{
  // at() requires an index inside the table, so the type must be one the table lists.
  return types().at(int(type));
}

const QList<CloudStorageType> &cloudStorageTypes()
{
  // Built once from the table, so it holds every type in table order, visible or not.
  static const QList<CloudStorageType> all = [] {
    QList<CloudStorageType> values;
    for (const CloudStorageTypeInfo &info : types())
      values.append(info.value);
    return values;
  }();
  return all;
}

QList<CloudStorageType> visibleCloudStorageTypes()
{
  // Recomputed on each call, in table order.
  QList<CloudStorageType> visible;
  for (const CloudStorageTypeInfo &info : types()) {
    if (info.visible)
      visible.append(info.value);
  }
  return visible;
}

CloudStorageType cloudStorageTypeFromId(const QString &id)
{
  for (const CloudStorageTypeInfo &info : types()) {
    if (info.id == id)
      return info.value;
  }
  // An unknown id falls back to s3, so a remote saved with an unrecognised type is read as S3
  // rather than rejected.
  return CloudStorageType::s3;
}

bool CloudStorageRemote::isConfigured() const
{
  // Only the required fields of this remote's type are checked; a key present with empty text
  // counts as missing, and keys outside the type's definitions are ignored.
  for (const StorageFieldDef &definition : describe(type).fields) {
    if (!definition.isOptional && config.value(definition.key).isEmpty())
      return false;
  }
  return true;
}

QString CloudStorageRemote::getMaskedValue(const QString &key) const
{
  // An empty or missing value comes back as is; a key the type does not define, or a non-secret
  // one, is shown unmasked.
  const QString value = config.value(key);
  if (value.isEmpty())
    return value;
  for (const StorageFieldDef &definition : describe(type).fields) {
    if (definition.key != key)
      continue;
    if (!definition.isSecret)
      return value;
    if (value.size() <= kShortSecretLength)
      return bullets8;
    // For a secret longer than kShortSecretLength, "AKIAabcdefgh1234" gives "AKIA" followed by
    // bullets4 and then "1234".
    return value.left(4) + bullets4 + value.right(4);
  }
  return value;
}

CloudStorageRemote CloudStorageRemote::copyWith(Changes changes) const
{
  // id, type, isEnabled and createdAt are never changed here; config is replaced whole, not
  // merged, so a change must carry every key it wants kept.
  CloudStorageRemote copy = *this;
  if (changes.name)
    copy.name = std::move(*changes.name);
  if (changes.config)
    copy.config = std::move(*changes.config);
  if (changes.autoSync)
    copy.autoSync = *changes.autoSync;
  return copy;
}

core::OrderedJson CloudStorageRemote::toJson() const
{
  core::OrderedJson values = core::OrderedJson::object();
  // Every config value is written as a string, which is what fromJson requires of each value.
  for (auto entry = config.cbegin(); entry != config.cend(); ++entry)
    values.add(entry.key(), entry.value());
  // type is written as the table's text id, such as "azure_blob", which fromJson maps back through
  // cloudStorageTypeFromId.
  return core::OrderedJson::object({{QStringLiteral("id"), id},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("type"), describe(type).id},
                                    {QStringLiteral("config"), values},
                                    {QStringLiteral("isEnabled"), isEnabled},
                                    {QStringLiteral("autoSync"), autoSync},
                                    {QStringLiteral("createdAt"), localTimeText(createdAt)}});
}

std::optional<CloudStorageRemote> CloudStorageRemote::fromJson(const QJsonObject &json)
{
  const auto id = text(json, "id");
  const auto name = text(json, "name");
  const auto type = text(json, "type");
  const auto created = text(json, "createdAt");
  const QJsonValue config = json.value(QLatin1String("config"));
  const auto isEnabled = flag(json, "isEnabled", true);
  const auto autoSync = flag(json, "autoSync", false);
  // All scalar checks run before the remote is built; the flag defaults differ, with a missing
  // isEnabled giving true and a missing autoSync giving false.
  if (!id || !name || !type || !created || !config.isObject() || !isEnabled || !autoSync)
    return std::nullopt;
  const std::optional<QDateTime> createdAt = parseIsoTime(*created);
  if (!createdAt)
    return std::nullopt;
  CloudStorageRemote remote;
  const QJsonObject values = config.toObject();
  // Every config value must be a string: one number, such as a port given as 22 rather than "22",
  // rejects the whole remote.
  for (auto entry = values.begin(); entry != values.end(); ++entry) {
    if (!entry.value().isString())
      return std::nullopt;
    remote.config.insert(entry.key(), entry.value().toString());
  }
  remote.id = *id;
  remote.name = *name;
  remote.type = cloudStorageTypeFromId(*type);
  remote.isEnabled = *isEnabled;
  remote.autoSync = *autoSync;
  remote.createdAt = *createdAt;
  return remote;
}

QString BackupRecord::fileSizeFormatted() const
{
  // No size gives empty text rather than "0B".
  if (!fileSize)
    return QString();
  const qint64 size = *fileSize;
  // Binary steps with one decimal place: 512 gives "512B", 1536 gives "1.5KB" and 5242880 gives
  // "5.0MB"; anything larger stays in MB.
  if (size < 1024)
    return QString::number(size) + QLatin1Char('B');
  if (size < 1024 * 1024)
    return QString::number(double(size) / 1024, 'f', 1) + QStringLiteral("KB");
  return QString::number(double(size) / (1024 * 1024), 'f', 1) + QStringLiteral("MB");
}

std::optional<BackupRecord> BackupRecord::fromJson(const QJsonObject &json)
{
  const auto id = text(json, "id");
  const auto clawId = text(json, "clawId");
  const auto storageConfigId = text(json, "storageConfigId");
  const auto created = text(json, "createdAt");
  const auto status = nullableText(json, "status");
  const auto filePath = nullableText(json, "filePath");
  const auto errorMessage = nullableText(json, "errorMessage");
  const auto startedAt = nullableTime(json, "startedAt");
  const auto completedAt = nullableTime(json, "completedAt");
  // Four text members are required; the five nullable ones may be missing or null, but a wrong
  // type or an unparsable time rejects the record.
  if (!id || !clawId || !storageConfigId || !created || !status || !filePath || !errorMessage || !startedAt ||
      !completedAt)
    return std::nullopt;
  const std::optional<QDateTime> createdAt = parseIsoTime(*created);
  if (!createdAt)
    return std::nullopt;

  std::optional<qint64> fileSize;
  const QJsonValue size = json.value(QLatin1String("fileSize"));
  // A missing or null size stays absent; a present one must be a whole number or the record is
  // rejected.
  if (!size.isUndefined() && !size.isNull()) {
    // A whole number within range is a size; a fraction, or a number beyond 64 bits, is not.
    fileSize = size.isDouble() ? exactInteger(size.toDouble()) : std::nullopt;
    if (!fileSize)
      return std::nullopt;
    // toInteger gives the integer the JSON value holds when it holds one, and otherwise the
    // exactInteger result.
    fileSize = size.toInteger(*fileSize);
  }

  BackupRecord record;
  record.id = *id;
  record.clawId = *clawId;
  record.storageConfigId = *storageConfigId;
  // A null or missing status becomes "pending".
  record.status = status->value_or(QStringLiteral("pending"));
  record.fileSize = fileSize;
  record.filePath = *filePath;
  record.errorMessage = *errorMessage;
  record.startedAt = *startedAt;
  record.completedAt = *completedAt;
  record.createdAt = *createdAt;
  return record;
}

} // namespace trelmane::models
