// The application's one look: a dark theme with a red accent, and its palette by name.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace trelmane::core {

// The palette every screen names its colours from.
namespace AppColors {
inline constexpr QRgb background = 0xFF0A0A0B;
inline constexpr QRgb surface = 0xFF141416;
inline constexpr QRgb border = 0xFF2A2A2E;
inline constexpr QRgb divider = 0xFF1E1E22;
inline constexpr QRgb accent = 0xFFEF5350;
inline constexpr QRgb accentDark = 0xFFC62828;
inline constexpr QRgb secondaryText = 0xFF8E8E93;
inline constexpr QRgb mutedText = 0xFFAEAEB2;
inline constexpr QRgb schemeBackground = 0xFF121212;
// Standard boxes for success, warning and error.
inline constexpr QRgb success = 0xFF4CAF50;
inline constexpr QRgb warning = 0xFFFF9800;
inline constexpr QRgb error = 0xFFF44336;
// Snack bars that inform (blue) or report a neutral outcome (grey).
inline constexpr QRgb info = 0xFF2196F3;
inline constexpr QRgb neutral = 0xFF757575;
} // namespace AppColors

// One text style: a font and its colour.
struct TextStyle {
  Q_GADGET
  Q_PROPERTY(QFont font MEMBER font)
  Q_PROPERTY(QColor color MEMBER color)
  QML_VALUE_TYPE(textStyle)
public:
  QFont font;
  QColor color;
  friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// Everything a theme sets. Sizes are logical units.
struct ThemeData {
  Q_GADGET
  // palette
  Q_PROPERTY(QColor background MEMBER background)
  Q_PROPERTY(QColor surface MEMBER surface)
  Q_PROPERTY(QColor border MEMBER border)
  Q_PROPERTY(QColor divider MEMBER divider)
  Q_PROPERTY(QColor accent MEMBER accent)
  Q_PROPERTY(QColor accentDark MEMBER accentDark)
  Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
  Q_PROPERTY(QColor mutedText MEMBER mutedText)
  // colour scheme
  Q_PROPERTY(bool dark MEMBER dark)
  Q_PROPERTY(QColor primary MEMBER primary)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
  Q_PROPERTY(QColor secondary MEMBER secondary)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
  Q_PROPERTY(QColor error MEMBER error)
  Q_PROPERTY(QColor onError MEMBER onError)
  Q_PROPERTY(QColor onSurface MEMBER onSurface)
  Q_PROPERTY(QColor schemeBackground MEMBER schemeBackground)
  Q_PROPERTY(QColor onBackground MEMBER onBackground)
  // text theme
  Q_PROPERTY(trelmane::core::TextStyle displayLarge MEMBER displayLarge)
  Q_PROPERTY(trelmane::core::TextStyle displayMedium MEMBER displayMedium)
  Q_PROPERTY(trelmane::core::TextStyle displaySmall MEMBER displaySmall)
  Q_PROPERTY(trelmane::core::TextStyle headlineMedium MEMBER headlineMedium)
  Q_PROPERTY(trelmane::core::TextStyle titleLarge MEMBER titleLarge)
  Q_PROPERTY(trelmane::core::TextStyle titleMedium MEMBER titleMedium)
  Q_PROPERTY(trelmane::core::TextStyle bodyLarge MEMBER bodyLarge)
  Q_PROPERTY(trelmane::core::TextStyle bodyMedium MEMBER bodyMedium)
  Q_PROPERTY(trelmane::core::TextStyle bodySmall MEMBER bodySmall)
  Q_PROPERTY(trelmane::core::TextStyle labelLarge MEMBER labelLarge)
  // components
  Q_PROPERTY(int cardRadius MEMBER cardRadius)
  Q_PROPERTY(int buttonHeight MEMBER buttonHeight)
  Q_PROPERTY(int buttonRadius MEMBER buttonRadius)
  Q_PROPERTY(trelmane::core::TextStyle buttonLabel MEMBER buttonLabel)
  Q_PROPERTY(int inputRadius MEMBER inputRadius)
  Q_PROPERTY(int inputPadding MEMBER inputPadding)
  Q_PROPERTY(int dividerThickness MEMBER dividerThickness)
  Q_PROPERTY(int animationDuration MEMBER animationDuration)
  // component settings
  Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
  Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground)
  Q_PROPERTY(int appBarHeight MEMBER appBarHeight)
  Q_PROPERTY(QColor cardColor MEMBER cardColor)
  Q_PROPERTY(QColor cardBorderColor MEMBER cardBorderColor)
  Q_PROPERTY(int cardBorderWidth MEMBER cardBorderWidth)
  Q_PROPERTY(int cardElevation MEMBER cardElevation)
  Q_PROPERTY(QColor outlinedButtonBorderColor MEMBER outlinedButtonBorderColor)
  Q_PROPERTY(int outlinedButtonBorderWidth MEMBER outlinedButtonBorderWidth)
  Q_PROPERTY(QColor inputFill MEMBER inputFill)
  Q_PROPERTY(QColor inputIdleBorder MEMBER inputIdleBorder)
  Q_PROPERTY(QColor inputFocusedBorder MEMBER inputFocusedBorder)
  Q_PROPERTY(bool inputLabelFloats MEMBER inputLabelFloats)
  Q_PROPERTY(QColor bottomBarBackground MEMBER bottomBarBackground)
  Q_PROPERTY(QColor bottomBarSelected MEMBER bottomBarSelected)
  Q_PROPERTY(QColor bottomBarUnselected MEMBER bottomBarUnselected)
  Q_PROPERTY(int sheetRadius MEMBER sheetRadius)
  Q_PROPERTY(int dialogRadius MEMBER dialogRadius)
  Q_PROPERTY(int dragHandleWidth MEMBER dragHandleWidth)
  Q_PROPERTY(int dragHandleHeight MEMBER dragHandleHeight)
  QML_VALUE_TYPE(themeData)
public:
  QColor background, surface, border, divider, accent, accentDark, secondaryText, mutedText;
  bool dark = true;
  QColor primary, onPrimary, secondary, onSecondary, error, onError, onSurface, schemeBackground, onBackground;
  TextStyle displayLarge, displayMedium, displaySmall, headlineMedium, titleLarge, titleMedium, bodyLarge, bodyMedium,
      bodySmall, labelLarge;
  int cardRadius = 0, buttonHeight = 0, buttonRadius = 0;
  TextStyle buttonLabel;
  int inputRadius = 0, inputPadding = 0, dividerThickness = 0;
  int animationDuration = 0;                 // theme changes animate over this many milliseconds
  QColor appBarBackground, appBarForeground; // app bars: no elevation, titles centred
  int appBarHeight = 0;
  QColor cardColor, cardBorderColor; // cards: no elevation, rounded by cardRadius
  int cardBorderWidth = 0, cardElevation = 0;
  QColor outlinedButtonBorderColor;
  int outlinedButtonBorderWidth = 0;
  QColor inputFill, inputIdleBorder, inputFocusedBorder;
  bool inputLabelFloats = true; // the floating label rises when the field has focus or text
  QColor bottomBarBackground, bottomBarSelected, bottomBarUnselected;
  int sheetRadius = 0, dialogRadius = 0; // sheets round their top corners only
  int dragHandleWidth = 0, dragHandleHeight = 0;
  friend bool operator==(const ThemeData &, const ThemeData &) = default;
};

// The theme for C++ and, as the singleton AppTheme, for QML.
class AppTheme : public QObject
{
  Q_OBJECT
  Q_PROPERTY(trelmane::core::ThemeData darkTheme READ darkThemeData CONSTANT)
  Q_PROPERTY(QFont defaultFont READ defaultFont CONSTANT)
  Q_PROPERTY(QColor success READ success CONSTANT)
  Q_PROPERTY(QColor warning READ warning CONSTANT)
  Q_PROPERTY(QColor errorBox READ errorBox CONSTANT)
  Q_PROPERTY(int navigationIconSize READ navigationIconSize CONSTANT)
  Q_PROPERTY(int loadingSpinnerSize READ loadingSpinnerSize CONSTANT)
  Q_PROPERTY(QString emojiFontFamily READ emojiFontFamily CONSTANT)
  QML_ELEMENT
  QML_SINGLETON
public:
  static constexpr const char *fontFamilyName = "Inter";

  // A new theme with every setting, on every call.
  static ThemeData darkTheme();

  // A palette colour by its name ("background", "accentDark", "secondaryText", ...); invalid
  // for a name the palette does not have.
  Q_INVOKABLE static QColor color(const QString &name);

  // Inter at 14 px: the root's font, and the application's default.
  static QFont defaultFont();
  // The icon font in its regular or filled style at a pixel size. It never falls back to other
  // fonts: its glyphs sit at private-use code points no other font has, so looking fallback
  // fonts up for it would be wasted work.
  Q_INVOKABLE static QFont iconFont(bool filled, qreal pixelSize);
  // The bottom bar's labels: 12 px, semi-bold under the selected tab.
  Q_INVOKABLE static QFont navigationLabelFont(bool selected);
  static int navigationIconSize() { return 24; }
  // Flags and other emoji are drawn in colour from this family.
  static QString emojiFontFamily() { return QStringLiteral("Noto Color Emoji"); }
  Q_INVOKABLE static QFont emojiFont(qreal pixelSize);
  // The language chip's flag and arrow, in the claws screen's app bar.
  static int chipIconSize() { return 16; }
  // The spinner a screen shows while its first content loads, as the claws tab's first frame does.
  static int loadingSpinnerSize() { return 36; }

  // Every font the first frame loads: the default, the screens' titles, the bottom bar's
  // labels and icons, the language chip's flag and arrow, and the loading spinner. Start-up loads them while it waits for sign-in.
  static QList<QFont> firstFrameFonts();

  static AppTheme *create(QQmlEngine *, QJSEngine *);

private:
  using QObject::QObject;
  ThemeData darkThemeData() const { return darkTheme(); }
  QColor success() const { return QColor::fromRgba(AppColors::success); }
  QColor warning() const { return QColor::fromRgba(AppColors::warning); }
  QColor errorBox() const { return QColor::fromRgba(AppColors::error); }
};

} // namespace trelmane::core
