#include "core/app_fonts.h"
#include "core/provider_logos.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Pulls in the statically linked QML plugin, so "import Trelmane.Core" resolves in the engines
// created below.
Q_IMPORT_QML_PLUGIN(Trelmane_CorePlugin)

using namespace trelmane::core;

namespace {

// Every drawn pixel must be the tint (antialiased edges differ only in coverage), and the mark
// must cover a real part of the picture.
void verifyTinted(const QImage &image, QSize size, QColor tint)
{
  QCOMPARE(image.size(), size);
  // Converting to straight ARGB32 undoes premultiplication, so colour channels can be compared
  // with the tint whatever their alpha.
  const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
  int covered = 0;
  for (int y = 0; y < straight.height(); ++y) {
    for (int x = 0; x < straight.width(); ++x) {
      const QColor pixel = straight.pixelColor(x, y);
      // Pixels below half opacity are antialiased edges whose colour is not checked.
      if (pixel.alpha() < 128)
        continue;
      ++covered;
      // Each channel may differ from the tint by at most 2, which leaves room for rounding.
      QVERIFY2(qAbs(pixel.red() - tint.red()) <= 2 && qAbs(pixel.green() - tint.green()) <= 2 &&
                   qAbs(pixel.blue() - tint.blue()) <= 2,
               qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
    }
  }
  // For example, at 40 by 40 the mark must cover more than 1600 / 12 = 133 pixels.
  QVERIFY2(covered > size.width() * size.height() / 12, qPrintable(QString::number(covered)));
}

} // namespace

class ProviderLogosTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(loadAppFonts());
  }

  void everyIdIsDrawnAtItsSizeInItsColour_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("tint");
    const QColor tints[] = {QColor(0xDC2626), QColor(0xD4A574), QColor(0x27272A), QColor(0x46E3B7)};
    int row = 0;
    for (const ProviderLogo &logo : providerLogos()) {
      // Rows alternate between a square and a wide size and cycle through four tints, so every
      // logo is tried off-square and in several colours.
      const QSize size = row % 2 ? QSize(40, 40) : QSize(64, 48);
      QTest::newRow(logo.id) << QString::fromLatin1(logo.id) << size << tints[row % 4];
      ++row;
    }
    // An id with no logo, and an empty id, must still produce a tinted drawing of the requested
    // size.
    QTest::newRow("unknown id") << QStringLiteral("nimbus-cloud") << QSize(40, 40) << QColor(0x6366F1);
    QTest::newRow("empty id") << QString() << QSize(24, 24) << QColor(Qt::white);
  }

  void everyIdIsDrawnAtItsSizeInItsColour()
  {
    QFETCH(QString, id);
    QFETCH(QSize, size);
    QFETCH(QColor, tint);
    verifyTinted(renderProviderLogo(id, size, tint), size, tint);
  }

  void everyNamedMarkIsInTheResources()
  {
    for (const ProviderLogo &logo : providerLogos()) {
      // Logos without a slug have no SVG to look for.
      if (!logo.slug)
        continue;
      const QString path = QStringLiteral(":/logos/%1.svg").arg(QLatin1String(logo.slug));
      QVERIFY2(QFile::exists(path), qPrintable(path));
      // The file must parse as SVG, not merely exist.
      QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
    }
  }

  void aBrandMarkIsNotItsMonogram()
  {
    // hetzner has a mark, exedev a monogram: the two tiles must not be the same drawing.
    const QImage mark = renderProviderLogo(QStringLiteral("hetzner"), QSize(48, 48), Qt::white);
    const QImage fallback = renderProviderLogo(QStringLiteral("nope"), QSize(48, 48), Qt::white);
    QVERIFY(mark != fallback);
  }

  void sourcesNameTheIdAndTheColour_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QUrl>("source");
    // An opaque colour is written as six lowercase hex digits with no alpha.
    QTest::newRow("opaque") << QStringLiteral("vercel-sandbox") << QColor(0x27272A)
                            << QUrl(QStringLiteral("image://logo/vercel-sandbox/27272a"));
    // A translucent colour puts its alpha first: alpha 0x80 and 4285f4 give 804285f4.
    QTest::newRow("translucent") << QStringLiteral("gemini") << QColor(0x42, 0x85, 0xF4, 0x80)
                                 << QUrl(QStringLiteral("image://logo/gemini/804285f4"));
    // The id is percent-encoded, so a slash or question mark in it cannot split the path or start
    // a query.
    QTest::newRow("odd id") << QStringLiteral("a/b?c") << QColor(Qt::red)
                            << QUrl(QStringLiteral("image://logo/a%2Fb%3Fc/ff0000"));
  }

  void sourcesNameTheIdAndTheColour()
  {
    QFETCH(QString, id);
    QFETCH(QColor, tint);
    QFETCH(QUrl, source);
    QCOMPARE(ProviderLogos::sourceFor(id, tint), source);
  }

  void screensDrawNearBlackMarksLight_data()
  {
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QString>("colour");
    QTest::newRow("black") << QColor(Qt::black) << QStringLiteral("cccccc");
    // Near-black tints become light greys that keep their hue, while black becomes cccccc;
    // readable colours pass through unchanged.
    QTest::newRow("near-black, its hue kept") << QColor(0x0B0D0E) << QStringLiteral("c6ced2");
    QTest::newRow("a readable brand colour") << QColor(0x0080FF) << QStringLiteral("0080ff");
    QTest::newRow("a dark green still readable") << QColor(0x059669) << QStringLiteral("059669");
  }

  void screensDrawNearBlackMarksLight()
  {
    QFETCH(QColor, tint);
    QFETCH(QString, colour);
    QQmlEngine engine;
    // The module's QML files are served from resources, so the engine must look under qrc:/ for
    // the import.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
      import QtQuick
      import Trelmane.Core
      QtObject { property color tint; readonly property url source: ProviderLogos.logoSource("vercel", tint) }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Setting the tint afterwards re-evaluates the source binding, so the URL reflects the new
    // colour.
    object->setProperty("tint", tint);
    QCOMPARE(object->property("source").toUrl(), QUrl(QStringLiteral("image://logo/vercel/") + colour));
  }

  void theImageProviderDrawsWhatItIsAskedFor_data()
  {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("tint");
    // A request is the id, a slash and the hex colour; the size reported back must equal the drawn
    // size.
    QTest::newRow("sized") << QStringLiteral("aws/f97316") << QSize(36, 36) << QSize(36, 36) << QColor(0xF97316);
    // With no size asked for, the image is 64 by 64; a width alone gives a square of that width.
    QTest::newRow("no size") << QStringLiteral("claude/d4a574") << QSize() << QSize(64, 64) << QColor(0xD4A574);
    QTest::newRow("width only") << QStringLiteral("render/0d9488") << QSize(30, 0) << QSize(30, 30) << QColor(0x0D9488);
    // An unreadable or missing colour falls back to white rather than failing.
    QTest::newRow("bad colour") << QStringLiteral("vultr/zzz") << QSize(20, 20) << QSize(20, 20) << QColor(Qt::white);
    QTest::newRow("no colour") << QStringLiteral("vultr") << QSize(20, 20) << QSize(20, 20) << QColor(Qt::white);
  }

  void theImageProviderDrawsWhatItIsAskedFor()
  {
    QFETCH(QString, request);
    QFETCH(QSize, requested);
    QFETCH(QSize, size);
    QFETCH(QColor, tint);
    ProviderLogoImageProvider provider;
    QSize reported;
    const QImage image = provider.requestImage(request, &reported, requested);
    QCOMPARE(reported, size);
    verifyTinted(image, size, tint);
  }

  void anImageInQmlShowsTheLogo()
  {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
      import QtQuick
      import Trelmane.Core
      Image { source: ProviderLogos.logoSource("digitalocean", "#2563EB"); sourceSize: Qt.size(40, 40) }
    )",
                      QUrl());
    // The created Image is owned here, so it is deleted before the engine that made it.
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The implicit width follows sourceSize, so the loaded logo is drawn at 40 pixels.
    QCOMPARE(image->property("implicitWidth").toReal(), 40.0);
  }
};

QTEST_MAIN(ProviderLogosTest)
#include "provider_logos_test.moc"
