#include "chat_image_provider.h"

#include <QImage>

namespace trelmane::screens::chat {

ChatImageProvider::ChatImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QHash<QString, QString> &ChatImageProvider::images()
{
  static QHash<QString, QString> table;
  return table;
}

void ChatImageProvider::put(const QString &key, const QString &base64)
{
  images().insert(key, base64);
}

void ChatImageProvider::remove(const QString &key)
{
  images().remove(key);
}

QImage ChatImageProvider::decode(const QString &base64)
{
  const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes || bytes.decoded.isEmpty())
    return {};
  return QImage::fromData(bytes.decoded);
}

QImage ChatImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
  QImage image = decode(images().value(id));
  if (!image.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
    image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (size)
    *size = image.size();
  return image;
}

} // namespace trelmane::screens::chat
