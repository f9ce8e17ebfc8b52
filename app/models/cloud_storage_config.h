// Cloud-storage remotes: the twelve storage kinds with the credential fields each asks for, a
// configured remote with its stored and backend forms, and one backup run as the backend
// reports it. Pure values: nothing here touches storage or the network.
#pragma once

#include "core/ordered_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace trelmane::models {

// One credential input of a storage kind.
struct StorageFieldDef {
  // The key of the value in a remote's config.
  QString key;
  QString label;
  // Obscured while typed and masked wherever shown.
  bool isSecret = false;
  bool isOptional = false;
  // Takes up to four lines (JSON credentials).
  bool isMultiline = false;
  std::optional<QString> hint;

  friend bool operator==(const StorageFieldDef &, const StorageFieldDef &) = default;
};

// In declaration order, which is also the order the kinds are offered in.
enum class CloudStorageType { s3, gcs, azureBlob, googleDrive, dropbox, onedrive, webdav, sftp, ftp, minio, b2, r2 };

struct CloudStorageTypeInfo {
  CloudStorageType value;
  // What is stored and sent; the enumerator's name never is.
  QString id;
  QString displayName;
  QString emoji;
  // Offered when adding a remote; hidden kinds still work when they come from stored data.
  bool visible;
  QList<StorageFieldDef> fields;
};

const CloudStorageTypeInfo &describe(CloudStorageType type);
// All twelve, in declaration order.
const QList<CloudStorageType> &cloudStorageTypes();
// The kinds offered for a new remote, in declaration order.
QList<CloudStorageType> visibleCloudStorageTypes();
// The first kind with exactly that id; s3 for any other text.
CloudStorageType cloudStorageTypeFromId(const QString &id);

struct CloudStorageRemote {
  // A random UUID made when added; the backend knows the remote by it.
  QString id;
  QString name;
  CloudStorageType type = CloudStorageType::s3;
  // Credential values by field key; only filled-in fields are present.
  QMap<QString, QString> config;
  bool isEnabled = true;
  bool autoSync = false;
  QDateTime createdAt;

  // Every required field of the kind has a non-empty value.
  bool isConfigured() const;
  // The value as it may be shown: a short secret (see secret_mask.h) as eight bullets, a longer one
  // as its first and last four around four bullets, others as stored; empty when absent.
  QString getMaskedValue(const QString &key) const;
  // What a change names.
  struct Changes {
    std::optional<QString> name{};
    std::optional<QMap<QString, QString>> config{};
    std::optional<bool> autoSync{};
  };
  // A named field takes the named value, the others keep theirs; id, type, isEnabled and
  // createdAt never change.
  CloudStorageRemote copyWith(Changes changes) const;

  // The stored form: "id", "name", "type", "config", "isEnabled", "autoSync", "createdAt".
  core::OrderedJson toJson() const;
  // Absent when a required member is missing or of the wrong type, or the time does not parse.
  static std::optional<CloudStorageRemote> fromJson(const QJsonObject &json);

  friend bool operator==(const CloudStorageRemote &, const CloudStorageRemote &) = default;
};

// One backup of a claw's data to a remote.
struct BackupRecord {
  QString id;
  QString clawId;
  QString storageConfigId;
  // "pending" (also for null), "completed", "failed", or another value still running.
  QString status;
  std::optional<qint64> fileSize;
  std::optional<QString> filePath;
  std::optional<QString> errorMessage;
  std::optional<QDateTime> startedAt;
  std::optional<QDateTime> completedAt;
  QDateTime createdAt;

  bool isCompleted() const { return status == QLatin1String("completed"); }
  bool isFailed() const { return status == QLatin1String("failed"); }
  // "512B", "1.5KB", "2.0MB"; empty without a size.
  QString fileSizeFormatted() const;

  // Absent when a required member is missing, a member has the wrong type (a fractional size
  // too) or a time does not parse.
  static std::optional<BackupRecord> fromJson(const QJsonObject &json);

  friend bool operator==(const BackupRecord &, const BackupRecord &) = default;
};

} // namespace trelmane::models
