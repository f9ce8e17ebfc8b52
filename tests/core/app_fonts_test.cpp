/*
 * Checks that the bundled fonts load and are usable. The text family must resolve to each weight
 * the theme uses. Both icon families must hold the same three code points. Every supported
 * language's flag, drawn in the text family, must come out as a colour picture. loadAppFonts runs
 * once for the whole case, and loadEmojiFont is called again in each flag row before drawing.
 */
#include "core/app_fonts.h"
#include "core/app_localizations.h"
#include "core/app_theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::core;

class AppFontsTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // The fonts are registered once here; every later test depends on them being in the font
    // database.
    QVERIFY(loadAppFonts());
  }

  void textFamilyHasTheThemesWeights()
  {
    QVERIFY(QFontDatabase::families().contains(AppTheme::fontFamilyName));
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
      QFont font(AppTheme::fontFamilyName);
      font.setWeight(weight);
      // Both the resolved family and the exact weight are compared, so a substitute family or a
      // synthesized weight fails the row.
      QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
      QCOMPARE(QFontInfo(font).weight(), int(weight));
    }
  }

  void navigationGlyphsExistInBothStyles()
  {
    // Each icon family must resolve to itself rather than a fallback, and must contain every
    // listed code point.
    for (const char *family : {iconFontRegular, iconFontFilled}) {
      QFont font(QString::fromLatin1(family));
      QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(family));
      const QFontMetrics metrics(font);
      for (char32_t codePoint : {57770u, 57968u, 58562u})
        QVERIFY2(metrics.inFontUcs4(codePoint), qPrintable(QString::number(codePoint)));
    }
  }

  // The languages' flags, drawn in the text font: they must come out in colour, not as letters
  // or grey boxes.
  void flagsAreDrawnInColour_data()
  {
    QTest::addColumn<QString>("flag");
    for (const LocaleInfo &language : supportedLanguages())
      QTest::newRow(qPrintable(language.nativeName)) << language.flag;
  }

  void flagsAreDrawnInColour()
  {
    QFETCH(QString, flag);
    QVERIFY(loadEmojiFont());
    // The emoji family must be a substitute of the text family, which is how flag characters
    // written in the text font reach it.
    QVERIFY(QFont::substitutes(AppTheme::fontFamilyName).contains(AppTheme::emojiFontFamily(), Qt::CaseInsensitive));
    // On a 64 by 48 black canvas, letters or boxes drawn in the white pen stay colourless.
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
      QPainter painter(&image);
      QFont font(AppTheme::fontFamilyName);
      font.setPixelSize(32);
      painter.setFont(font);
      painter.setPen(Qt::white); // letters or boxes would be white or grey
      painter.drawText(image.rect(), Qt::AlignCenter, flag);
    }
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // A pixel counts as coloured only when it is both saturated and not dark, which rules out
        // white, grey and black.
        coloured += pixel.hsvSaturation() > 100 && pixel.value() > 80;
      }
    }
    // More than 40 of the 3072 pixels must be coloured, so a few tinted antialiasing pixels are
    // not enough.
    QVERIFY2(coloured > 40, qPrintable(QString::number(coloured)));
  }
};

QTEST_MAIN(AppFontsTest)
#include "app_fonts_test.moc"
