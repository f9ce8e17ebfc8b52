// Web pages inside the application, shown by QtWebEngine. The program does not link QtWebEngine:
// its QML module is loaded when the first page opens, which costs the idle program nothing. That
// late load only works when OpenGL contexts are shared from the start, so the host calls
// prepareWebView() before the engine makes the application object.
#pragma once

#include "trelmane/platform/export.h"

#include <trelmane_engine.h>

#include <QObject>

namespace trelmane::platform {

// Before the application object exists: shares OpenGL contexts, as QtWebEngine requires.
TRELMANE_PLATFORM_EXPORT void prepareWebView();

class TRELMANE_PLATFORM_EXPORT WebViewService : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.web_view";

  // Whether pages can be shown: contexts were shared in time and QtWebEngine's QML module is
  // installed. Loading it otherwise aborts the process.
  virtual bool canShowPages() const;
};

} // namespace trelmane::platform
