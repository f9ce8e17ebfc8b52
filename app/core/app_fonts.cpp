#include "core/app_fonts.h"

#include "core/app_theme.h"
#include "core/logging.h"

#include <QFontDatabase>
#include <QResource>

namespace trelmane::core {
namespace {

// Read in place, not copied, when the resource is stored uncompressed in the module's image
// (which is never unloaded): a copy would keep a face's whole file on the heap, and a font added
// by its resource path is even read into memory a second time by each face made of it.
int addFontInPlace(const QString &path)
{
  const QResource file(path);
  const QByteArray data = file.isValid() && file.compressionAlgorithm() == QResource::NoCompression
                              ? QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), file.size())
                              : file.uncompressedData();
  return data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
}

} // namespace

bool loadAppFonts()
{
  static const char *const files[] = {
      "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf",
      "Inter-Bold.otf",    "Phosphor.ttf",     "Phosphor-Fill.ttf",
  };
  static const char *const families[] = {"Inter", iconFontRegular, iconFontFilled};

  // The engine registers the module's fonts before it creates the view; adding them again
  // would only make the view lay its text out twice. Elsewhere (tests) they are added here.
  QStringList available = QFontDatabase::families();
  if (!available.contains(QLatin1String("Inter")) || !available.contains(QLatin1String(iconFontFilled))) {
    for (const char *file : files)
      addFontInPlace(QStringLiteral(":/fonts/") + QLatin1String(file));
    available = QFontDatabase::families();
  }

  bool complete = true;
  for (const char *family : families) {
    if (!available.contains(QLatin1String(family))) {
      qCWarning(lcFonts).noquote() << "The font family" << family << "is missing; using the system's fonts instead";
      complete = false;
    }
  }
  return complete;
}

bool loadEmojiFont()
{
  static const bool loaded = [] {
    const int id = addFontInPlace(QStringLiteral(":/emoji/NotoColorEmoji.ttf"));
    if (!QFontDatabase::applicationFontFamilies(id).contains(AppTheme::emojiFontFamily())) {
      qCWarning(lcFonts).noquote() << "The colour emoji font is missing; emoji are drawn by the system's fonts";
      return false;
    }
    QFont::insertSubstitution(QString::fromLatin1(AppTheme::fontFamilyName), AppTheme::emojiFontFamily());
    return true;
  }();
  return loaded;
}

} // namespace trelmane::core
