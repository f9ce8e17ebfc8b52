#include "core/font_warmup.h"

#include <QFontMetricsF>
#include <QTimer>

namespace trelmane::core {

void warmUpFonts(QList<QFont> fonts, QObject *context)
{
  auto *turn = new QTimer(context);
  turn->setInterval(0);
  QObject::connect(turn, &QTimer::timeout, turn, [turn, fonts = std::move(fonts), next = qsizetype(0)]() mutable {
    if (next == fonts.size()) {
      turn->deleteLater();
      return;
    }
    // Metrics of a short Latin word load the font's engine for the script text mostly uses.
    QFontMetricsF(fonts.at(next++)).horizontalAdvance(QLatin1String("Trelmane"));
  });
  turn->start();
}

} // namespace trelmane::core
