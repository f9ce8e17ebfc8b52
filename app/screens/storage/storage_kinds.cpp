/*
 * Maps each storage kind to a fixed colour and an icon-font code point through two exhaustive
 * switches. A value outside the enum falls through to the same colour and glyph as the first case.
 */
#include "screens/storage/storage_kinds.h"

namespace trelmane::screens {

using models::CloudStorageType;

QColor kindColor(CloudStorageType type)
{
  switch (type) {
  // fromRgba reads 0xAARRGGBB, so the leading FF makes every kind colour fully opaque.
  case CloudStorageType::s3: return QColor::fromRgba(0xFFFF9900);
  case CloudStorageType::gcs: return QColor::fromRgba(0xFF4285F4);
  case CloudStorageType::azureBlob: return QColor::fromRgba(0xFF0078D4);
  case CloudStorageType::googleDrive: return QColor::fromRgba(0xFF34A853);
  case CloudStorageType::dropbox: return QColor::fromRgba(0xFF0061FF);
  case CloudStorageType::onedrive: return QColor::fromRgba(0xFF0364B8);
  case CloudStorageType::webdav: return QColor::fromRgba(0xFF4CAF50);
  case CloudStorageType::sftp: return QColor::fromRgba(0xFFAB47BC);
  case CloudStorageType::ftp: return QColor::fromRgba(0xFF78909C);
  case CloudStorageType::minio: return QColor::fromRgba(0xFFC72C48);
  case CloudStorageType::b2: return QColor::fromRgba(0xFFE53935);
  case CloudStorageType::r2: return QColor::fromRgba(0xFFF38020);
  }
  // Reached only for a value outside the enum; it repeats the first case's colour.
  return QColor::fromRgba(0xFFFF9900);
}

// Phosphor code points: cloud, globe, windows-logo, google-drive-logo, dropbox-logo, cloud-check,
// share-network, lock, folder, database, hard-drives, cloud-arrow-up.
int kindGlyph(CloudStorageType type)
{
  switch (type) {
  case CloudStorageType::s3: return 0xe1aa;
  case CloudStorageType::gcs: return 0xe288;
  case CloudStorageType::azureBlob: return 0xe692;
  case CloudStorageType::googleDrive: return 0xe8f6;
  case CloudStorageType::dropbox: return 0xe7d0;
  case CloudStorageType::onedrive: return 0xe1b0;
  case CloudStorageType::webdav: return 0xe408;
  case CloudStorageType::sftp: return 0xe2fa;
  case CloudStorageType::ftp: return 0xe24a;
  case CloudStorageType::minio: return 0xe1de;
  case CloudStorageType::b2: return 0xe2a0;
  case CloudStorageType::r2: return 0xe1ae;
  }
  // Reached only for a value outside the enum; it repeats the first case's glyph.
  return 0xe1aa;
}

} // namespace trelmane::screens
