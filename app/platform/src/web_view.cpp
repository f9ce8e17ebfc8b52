#include "trelmane/platform/web_view.h"

#include <trelmane/engine_binding.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace trelmane::platform {

void prepareWebView()
{
  addPreApplicationHook([] { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); });
}

bool WebViewService::canShowPages() const
{
  static const bool installed =
      QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtWebEngine/qmldir"));
  return installed && QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace trelmane::platform
