#include "trelmane/platform/web_view.h"

#include <trelmane/engine_binding.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace trelmane::platform {

void prepareWebView()
{
  addPreApplicationHook([] { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); });
}

namespace {

// Chromium refuses to run as root inside its sandbox and ends the whole process; the sandbox is
// only ever switched off by whoever starts the program, never by the program itself.
bool sandboxAllowsThisUser()
{
#ifdef Q_OS_UNIX
  if (::geteuid() == 0)
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"));
#endif
  return true;
}

} // namespace

bool WebViewService::canShowPages() const
{
  static const bool installed =
      QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtWebEngine/qmldir"));
  return installed && QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) && sandboxAllowsThisUser();
}

} // namespace trelmane::platform
