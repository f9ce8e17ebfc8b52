// Opens addresses in the user's default browser or handler.
#pragma once

#include "trelmane/platform/export.h"

#include <QObject>
#include <QUrl>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT UrlLauncher : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.url_launcher";

  // Whether the address has a scheme something on this machine can open.
  virtual bool canLaunch(const QUrl &url) const = 0;
  // False when nothing opened it.
  virtual bool launch(const QUrl &url) = 0;
};

} // namespace trelmane::platform
