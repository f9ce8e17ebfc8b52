#include "core/app_theme.h"

#include "core/app_fonts.h"

#include <QHash>
#include <QQmlEngine>

namespace trelmane::core {
namespace {

TextStyle style(int size, QFont::Weight weight, QRgb color = 0xFFFFFFFF)
{
  QFont font(QString::fromLatin1(AppTheme::fontFamilyName));
  font.setPixelSize(size);
  font.setWeight(weight);
  return {font, QColor::fromRgba(color)};
}

} // namespace

ThemeData AppTheme::darkTheme()
{
  using namespace AppColors;
  const QColor white(Qt::white);
  ThemeData t;
  t.background = QColor::fromRgba(background);
  t.surface = QColor::fromRgba(surface);
  t.border = QColor::fromRgba(border);
  t.divider = QColor::fromRgba(divider);
  t.accent = QColor::fromRgba(accent);
  t.accentDark = QColor::fromRgba(accentDark);
  t.secondaryText = QColor::fromRgba(secondaryText);
  t.mutedText = QColor::fromRgba(mutedText);

  t.dark = true;
  t.primary = t.accent;
  t.onPrimary = white;
  t.secondary = t.accentDark;
  t.onSecondary = white;
  t.error = t.accent;
  t.onError = white;
  t.onSurface = white;
  t.schemeBackground = QColor::fromRgba(schemeBackground);
  t.onBackground = white;

  t.displayLarge = style(32, QFont::Bold);
  t.displayMedium = style(28, QFont::Bold);
  t.displaySmall = style(24, QFont::Bold);
  t.headlineMedium = style(20, QFont::DemiBold);
  t.titleLarge = style(18, QFont::DemiBold);
  t.titleMedium = style(16, QFont::Medium);
  t.bodyLarge = style(16, QFont::Normal);
  t.bodyMedium = style(14, QFont::Normal);
  t.bodySmall = style(12, QFont::Normal, secondaryText);
  t.labelLarge = style(14, QFont::Medium);

  t.cardRadius = 16;
  t.buttonHeight = 52;
  t.buttonRadius = 12;
  t.buttonLabel = style(16, QFont::DemiBold);
  t.inputRadius = 12;
  t.inputPadding = 16;
  t.dividerThickness = 1;
  t.animationDuration = 200;

  t.appBarBackground = t.background;
  t.appBarForeground = white;
  t.appBarHeight = 56;
  t.cardColor = t.surface;
  t.cardBorderColor = t.border;
  t.cardBorderWidth = 1;
  t.cardElevation = 0;
  t.outlinedButtonBorderColor = t.border;
  t.outlinedButtonBorderWidth = 1;
  t.inputFill = t.surface;
  t.inputIdleBorder = t.border;
  t.inputFocusedBorder = t.accent;
  t.inputLabelFloats = true;
  t.bottomBarBackground = t.surface;
  t.bottomBarSelected = t.accent;
  t.bottomBarUnselected = t.secondaryText;
  t.sheetRadius = 16;
  t.dialogRadius = 16;
  t.dragHandleWidth = 40;
  t.dragHandleHeight = 4;
  return t;
}

QColor AppTheme::color(const QString &name)
{
  using namespace AppColors;
  static const QHash<QString, QRgb> palette{
      {QStringLiteral("background"), background},
      {QStringLiteral("surface"), surface},
      {QStringLiteral("border"), border},
      {QStringLiteral("divider"), divider},
      {QStringLiteral("accent"), accent},
      {QStringLiteral("accentDark"), accentDark},
      {QStringLiteral("secondaryText"), secondaryText},
      {QStringLiteral("mutedText"), mutedText},
      {QStringLiteral("schemeBackground"), schemeBackground},
  };
  const auto it = palette.constFind(name);
  return it == palette.cend() ? QColor() : QColor::fromRgba(*it);
}

QFont AppTheme::defaultFont()
{
  return style(14, QFont::Normal).font;
}

QFont AppTheme::iconFont(bool filled, qreal pixelSize)
{
  QFont font(QString::fromLatin1(filled ? core::iconFontFilled : core::iconFontRegular));
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont AppTheme::emojiFont(qreal pixelSize)
{
  QFont font(emojiFontFamily());
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  return font;
}

QFont AppTheme::navigationLabelFont(bool selected)
{
  return style(12, selected ? QFont::DemiBold : QFont::Normal).font;
}

QList<QFont> AppTheme::firstFrameFonts()
{
  return {defaultFont(),
          darkTheme().titleLarge.font,
          navigationLabelFont(false),
          navigationLabelFont(true),
          iconFont(false, navigationIconSize()),
          iconFont(true, navigationIconSize()),
          iconFont(false, chipIconSize()),
          iconFont(false, loadingSpinnerSize()),
          emojiFont(chipIconSize())};
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
  return new AppTheme; // a constant object: the QML engine may own it
}

} // namespace trelmane::core
