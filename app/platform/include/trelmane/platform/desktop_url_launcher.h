// Opens addresses through QDesktopServices: the desktop's browser, mail program or file manager,
// or a handler set with QDesktopServices::setUrlHandler.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/url_launcher.h"

#include <QSet>
#include <QString>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT DesktopUrlLauncher : public UrlLauncher
{
  Q_OBJECT
public:
  explicit DesktopUrlLauncher(QObject *parent = nullptr);

  // Also opens addresses of this scheme, for one the desktop or a QDesktopServices handler
  // is known to open (http, https, mailto and file always are).
  void allowScheme(const QString &scheme);

  // A valid, absolute address of an allowed scheme: web addresses need a host, mail
  // addresses a recipient, file addresses an absolute path.
  bool canLaunch(const QUrl &url) const override;
  // Refuses, with a log line, what canLaunch() refuses; otherwise QDesktopServices::openUrl().
  bool launch(const QUrl &url) override;

private:
  QSet<QString> m_schemes;
};

} // namespace trelmane::platform
