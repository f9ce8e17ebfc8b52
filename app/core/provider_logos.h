// The single-colour logos of the cloud providers, hosting platforms, AI vendors and storage kinds
// the screens show. A brand's mark from the simple-icons package where it has one, otherwise a
// monogram tile of our own; either is drawn in one colour chosen when it is drawn, so a card can
// tint it with its brand colour.
//
// QML asks ProviderLogos.logoSource(id, colour) for an Image source ("image://logo/<id>/<rrggbb>"),
// which the engine's "logo" image provider renders at the Image's sourceSize.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <span>

class QQmlEngine;
class QJSEngine;

namespace trelmane::core {

struct ProviderLogo {
  const char *id;
  // The mark's file in the module's resources (":/logos/<slug>.svg"), or null for a monogram.
  const char *slug;
  // The monogram's letters, also drawn when the mark's file cannot be read.
  const char *monogram;
};

// Every id a screen shows a logo for.
std::span<const ProviderLogo> providerLogos();

// The id's logo at this size in this colour. An unknown id gets a monogram of its first letter.
QImage renderProviderLogo(const QString &id, QSize size, const QColor &tint);

// Serves "<id>/<rrggbb>" or "<id>/<aarrggbb>" at the requested size (64 × 64 when none is asked).
class ProviderLogoImageProvider : public QQuickImageProvider
{
public:
  ProviderLogoImageProvider();
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

class ProviderLogos : public QObject
{
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
public:
  static constexpr const char *imageProviderId = "logo";

  // One per engine; adds the "logo" image provider to the engine it is made for, so every engine
  // that can ask for a source can also draw it.
  static ProviderLogos *create(QQmlEngine *qmlEngine, QJSEngine *);

  // The source for a screen: like sourceFor, with a tint too dark for the dark theme lightened.
  Q_INVOKABLE QUrl logoSource(const QString &id, const QColor &tint) const;
  static QUrl sourceFor(const QString &id, const QColor &tint);

private:
  // Private, so QML makes it through create() (Qt 6.4 prefers a public default constructor).
  ProviderLogos() = default;
};

} // namespace trelmane::core
