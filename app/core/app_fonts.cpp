#include "core/app_fonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "trelmane.fonts")

namespace trelmane::core {

bool loadAppFonts()
{
  static const char *const files[] = {
      "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
      "Phosphor.ttf",      "Phosphor-Fill.ttf",
  };
  bool complete = true;
  for (const char *file : files) {
    const QString path = QStringLiteral(":/trelmane/fonts/") + QLatin1String(file);
    if (QFontDatabase::addApplicationFont(path) < 0) {
      qCWarning(lcFonts).noquote() << "The font" << file << "could not be loaded; using the system's fonts instead";
      complete = false;
    }
  }
  return complete;
}

} // namespace trelmane::core
