#include "screens/storage/follow_save.h"

namespace trelmane::screens {

QString notSavedText(const std::exception &error)
{
  return QStringLiteral("Not saved: ") + QString::fromUtf8(error.what());
}

} // namespace trelmane::screens
