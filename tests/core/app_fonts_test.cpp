#include "core/app_fonts.h"
#include "core/app_theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace trelmane::core;

class AppFontsTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY(loadAppFonts()); }

  void textFamilyHasTheThemesWeights()
  {
    QVERIFY(QFontDatabase::families().contains(AppTheme::fontFamilyName));
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
      QFont font(AppTheme::fontFamilyName);
      font.setWeight(weight);
      QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
      QCOMPARE(QFontInfo(font).weight(), int(weight));
    }
  }

  void navigationGlyphsExistInBothStyles()
  {
    for (const char *family : {iconFontRegular, iconFontFilled}) {
      QFont font(QString::fromLatin1(family));
      QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(family));
      const QFontMetrics metrics(font);
      for (char32_t codePoint : {57770u, 57968u, 58562u})
        QVERIFY2(metrics.inFontUcs4(codePoint), qPrintable(QString::number(codePoint)));
    }
  }
};

QTEST_MAIN(AppFontsTest)
#include "app_fonts_test.moc"
