// One snack bar: a short message at the bottom of the window, coloured by what it reports,
// optionally led by an icon. A timed one leaves by itself; a persistent one (no duration) stays
// until the user closes it or presses its action, so it carries a close control.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace trelmane::navigation {

struct SnackBar {
  Q_GADGET
  Q_PROPERTY(QString text MEMBER text CONSTANT)
  Q_PROPERTY(Kind kind MEMBER kind CONSTANT)
  Q_PROPERTY(QColor color READ color CONSTANT)
  Q_PROPERTY(int icon MEMBER icon CONSTANT)
  Q_PROPERTY(int durationMs MEMBER durationMs CONSTANT)
  Q_PROPERTY(QString actionText MEMBER actionText CONSTANT)
  Q_PROPERTY(bool floating MEMBER floating CONSTANT)
  Q_PROPERTY(bool persistent READ persistent CONSTANT)
  QML_VALUE_TYPE(snackBar)
public:
  // Success on green, failure on the accent colour, warning on orange, notice on the surface,
  // information on blue, a neutral outcome on grey.
  enum Kind { Success, Failure, Warning, Notice, Info, Neutral };
  Q_ENUM(Kind)

  QString text;
  Kind kind = Notice;
  int durationMs = 2000; // 0: stays until its action is pressed or it is dismissed
  QString actionText;
  bool floating = false;
  int icon = 0; // a code point of the icon font, drawn before the text; 0 for none

  QColor color() const;
  bool persistent() const { return durationMs <= 0; }

  static SnackBar success(const QString &text) { return {text, Success, 2000, {}, false}; }
  static SnackBar failure(const QString &text) { return {text, Failure, 4000, {}, false}; }
  static SnackBar warning(const QString &text) { return {text, Warning, 3000, {}, false}; }
  // "Copied" and similar notices float above the content.
  static SnackBar notice(const QString &text) { return {text, Notice, 2000, {}, true}; }

  // The same bar with an action button; with durationMs 0 it waits for the user.
  SnackBar withAction(const QString &label, int duration = 0) const
  {
    SnackBar bar = *this;
    bar.actionText = label;
    bar.durationMs = duration;
    return bar;
  }

  SnackBar withIcon(int codePoint) const
  {
    SnackBar bar = *this;
    bar.icon = codePoint;
    return bar;
  }

  friend bool operator==(const SnackBar &, const SnackBar &) = default;
};

} // namespace trelmane::navigation
