#include "core/font_warmup.h"

#include <QCoroTimer>
#include <QFontMetricsF>
#include <QTimer>

namespace trelmane::core {

QCoro::Task<> warmUpFonts(QList<QFont> fonts)
{
  for (const QFont &font : fonts) {
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
    // Metrics of a short Latin word load the font's engine for the script text mostly uses.
    QFontMetricsF(font).horizontalAdvance(QLatin1String("Trelmane"));
  }
}

} // namespace trelmane::core
