/*
 * Draws single-colour provider logos for QML. A fixed table maps each id to an SVG resource name
 * and monogram letters; renderProviderLogo draws the SVG scaled into the size, or a monogram tile
 * when there is no file or it is invalid, then repaints every drawn pixel in the tint. The image
 * provider parses "<id>/<hex colour>" ids, and ProviderLogos builds those ids, lifting dark tints,
 * and registers the provider once per engine.
 */
#include "core/provider_logos.h"

#include "core/app_theme.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QSvgRenderer>

namespace trelmane::core {
namespace {

// simple-icons lacks some brands (a few large companies had theirs withdrawn): those, and the
// plain protocols, get monograms.
constexpr ProviderLogo logos[] = {
    // cloud providers and hosting platforms
    {"linode", "akamai", "L"}, // Linode is Akamai's cloud
    {"vultr", "vultr", "V"},
    {"digitalocean", "digitalocean", "DO"},
    {"hetzner", "hetzner", "H"},
    {"ovhcloud", "ovh", "OVH"},
    {"flyio", "flydotio", "F"},
    {"railway", "railway", "R"},
    {"exedev", nullptr, "exe"},
    {"render", "render", "R"},
    {"northflank", nullptr, "NF"},
    {"vercel-sandbox", "vercel", "V"},
    {"gcp", "googlecloud", "G"},
    {"aws", nullptr, "aws"},
    {"azure", nullptr, "Az"},
    {"contabo", "contabo", "C"},
    {"cloudflare-containers", "cloudflare", "CF"},
    // AI vendors
    {"claude", "claude", "C"},
    {"openai", nullptr, "GPT"},
    {"gemini", "googlegemini", "G"},
    {"other", nullptr, "AI"},
    // storage kinds
    {"s3", nullptr, "S3"},
    {"gcs", "googlecloudstorage", "GCS"},
    {"azure_blob", nullptr, "Az"},
    {"google_drive", "googledrive", "GD"},
    {"dropbox", "dropbox", "D"},
    {"onedrive", nullptr, "OD"},
    {"webdav", nullptr, "DAV"},
    {"sftp", nullptr, "SF"},
    {"ftp", nullptr, "FTP"},
    {"minio", "minio", "M"},
    {"b2", "backblaze", "B2"},
    {"r2", "cloudflare", "R2"},
};

// Linear search; an unknown id gives null.
const ProviderLogo *find(const QString &id)
{
  for (const ProviderLogo &logo : logos) {
    if (id == QLatin1String(logo.id))
      return &logo;
  }
  return nullptr;
}

// A rounded tile in the colour with the letters cut out of it, so it reads as one mark on any
// backdrop.
void paintMonogram(QPainter &painter, QSizeF size, const QString &letters)
{
  const qreal side = qMin(size.width(), size.height());
  // The largest centred square: for 100 × 60 it is 60 wide at x = 20.
  const QRectF tile((size.width() - side) / 2, (size.height() - side) / 2, side, side);
  QPainterPath shape;
  shape.addRoundedRect(tile, side * 0.22, side * 0.22);

  QFont font(QString::fromLatin1(AppTheme::fontFamilyName));
  font.setWeight(QFont::Bold);
  // About 46% of the side, at least one pixel: a side of 60 gives 28 px.
  font.setPixelSize(qMax(1, qRound(side * 0.46)));
  QPainterPath text;
  text.addText(0, 0, font, letters);
  const QRectF bounds = text.boundingRect();
  if (!bounds.isEmpty()) {
    // Shrinks text wider than 72% of the side, never enlarges it.
    const qreal scale = qMin(1.0, side * 0.72 / bounds.width());
    QTransform place;
    place.translate(tile.center().x(), tile.center().y());
    place.scale(scale, scale);
    // Applied last first: the text's centre goes to the origin, is scaled, then moves to the
    // tile's centre.
    place.translate(-bounds.center().x(), -bounds.center().y());
    shape = shape.subtracted(place.map(text));
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // Black only marks the shape; the tint replaces it below.
  painter.fillPath(shape, Qt::black);
}

} // namespace

std::span<const ProviderLogo> providerLogos()
{
  return logos;
}

QImage renderProviderLogo(const QString &id, QSize size, const QColor &tint)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A size with an empty side gives a null image, returned as it is.
  if (image.isNull())
    return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const ProviderLogo *logo = find(id);
  bool drawn = false;
  if (logo && logo->slug) {
    // A missing or unreadable file leaves the renderer invalid, so the monogram is drawn.
    QSvgRenderer mark(QStringLiteral(":/logos/%1.svg").arg(QLatin1String(logo->slug)));
    if (mark.isValid()) {
      mark.setAspectRatioMode(Qt::KeepAspectRatio);
      mark.render(&painter, QRectF(QPointF(0, 0), size));
      drawn = true;
    }
  }
  if (!drawn) {
    // An unknown id uses its first letter upper-cased; an empty id gets "?".
    const QString letters = logo ? QString::fromLatin1(logo->monogram) : id.left(1).toUpper();
    paintMonogram(painter, size, letters.isEmpty() ? QStringLiteral("?") : letters);
  }
  // Whatever was drawn only lends its shape; the colour is the caller's.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), tint);
  return image;
}

ProviderLogoImageProvider::ProviderLogoImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ProviderLogoImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
  const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
  // Everything before the last slash is the id, percent-decoded; the rest is the colour.
  const QString logoId = QUrl::fromPercentEncoding((slash < 0 ? id : id.left(slash)).toUtf8());
  // "ff8800" reads as #ff8800 and eight digits as #aarrggbb; no slash or bad digits fall back to
  // white.
  QColor tint = slash < 0 ? QColor() : QColor(QLatin1Char('#') + id.mid(slash + 1));
  if (!tint.isValid())
    tint = Qt::white;
  QSize wanted = requestedSize;
  // A missing side copies the other: 0 × 32 becomes 32 × 32.
  if (wanted.width() <= 0 && wanted.height() <= 0)
    wanted = QSize(64, 64);
  else if (wanted.width() <= 0)
    wanted.setWidth(wanted.height());
  else if (wanted.height() <= 0)
    wanted.setHeight(wanted.width());
  const QImage image = renderProviderLogo(logoId, wanted, tint);
  if (size)
    *size = image.size();
  return image;
}

ProviderLogos *ProviderLogos::create(QQmlEngine *qmlEngine, QJSEngine *)
{
  const QString providerId = QString::fromLatin1(imageProviderId);
  // Added only when the engine lacks it, so a second singleton for one engine keeps the first
  // provider.
  if (!qmlEngine->imageProvider(providerId))
    qmlEngine->addImageProvider(providerId, new ProviderLogoImageProvider);
  return new ProviderLogos;
}

QUrl ProviderLogos::logoSource(const QString &id, const QColor &tint) const
{
  // The screens are dark: a brand colour that would vanish on them (a black or near-black mark)
  // is drawn light in the same hue instead.
  constexpr float kDarkest = 0.2f;
  constexpr float kLifted = 0.8f;
  // Below 0.2 lightness is set to 0.8 keeping hue, saturation and alpha, so black becomes light
  // grey.
  if (tint.lightnessF() >= kDarkest)
    return sourceFor(id, tint);
  return sourceFor(id, QColor::fromHslF(tint.hslHueF(), tint.hslSaturationF(), kLifted, tint.alphaF()));
}

QUrl ProviderLogos::sourceFor(const QString &id, const QColor &tint)
{
  // Opaque colours give six hex digits, others eight with alpha first; mid(1) drops the "#".
  const QString colour = tint.alpha() == 255 ? tint.name(QColor::HexRgb) : tint.name(QColor::HexArgb);
  // Encoded, so a slash inside an id is not mistaken for the colour separator.
  const QString encodedId = QString::fromLatin1(QUrl::toPercentEncoding(id));
  return QUrl(QStringLiteral("image://%1/%2/%3").arg(QLatin1String(imageProviderId), encodedId, colour.mid(1)));
}

} // namespace trelmane::core
