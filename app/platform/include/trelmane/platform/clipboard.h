// The system clipboard, for copying addresses and tokens the user asked to copy.
#pragma once

#include "trelmane/platform/export.h"

#include <QObject>
#include <QString>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT Clipboard : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.clipboard";

  virtual void setText(const QString &text) = 0;
  virtual QString text() const = 0;
};

} // namespace trelmane::platform
