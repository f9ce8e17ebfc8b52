#include "chat_image_provider.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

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

QString ChatImageProvider::data(const QString &key)
{
  return images().value(key);
}

QString ChatImageProvider::address(const QString &key)
{
  return QStringLiteral("image://%1/%2").arg(QLatin1StringView(providerName), key);
}

QString ChatImageProvider::keyOf(const QString &address)
{
  const QString prefix = ChatImageProvider::address(QString());
  return address.startsWith(prefix) ? address.mid(prefix.size()) : QString();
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

namespace {

QImage withRoundedCorners(const QImage &picture, qreal radius)
{
  QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(QPointF(), picture.size()), radius, radius);
  painter.setClipPath(outline);
  painter.drawImage(QPointF(), picture);
  return rounded;
}

} // namespace

ChatFullImageProvider::ChatFullImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString ChatFullImageProvider::address(const QString &imageAddress, QSize box)
{
  const QString key = ChatImageProvider::keyOf(imageAddress);
  if (key.isEmpty() || box.isEmpty())
    return imageAddress;
  return QStringLiteral("image://%1/%2x%3/%4")
      .arg(QLatin1StringView(providerName))
      .arg(box.width())
      .arg(box.height())
      .arg(key);
}

QImage ChatFullImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
  static const QRegularExpression form(QStringLiteral(R"(^(\d{1,5})x(\d{1,5})/(.+)$)"));
  const QRegularExpressionMatch parts = form.match(id);
  QImage picture = parts.hasMatch() ? ChatImageProvider::decode(ChatImageProvider::data(parts.captured(3))) : QImage();
  if (!picture.isNull()) {
    const qreal fit =
        std::min(parts.captured(1).toDouble() / picture.width(), parts.captured(2).toDouble() / picture.height());
    if (fit > 0)
      picture = withRoundedCorners(picture, cornerRadius / fit);
  }
  if (size)
    *size = picture.size();
  return picture;
}

} // namespace trelmane::screens::chat
