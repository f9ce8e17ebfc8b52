/*
 * Opens addresses with the desktop's default handlers, but only those that pass canLaunch.
 * canLaunch checks them against a set of lower-case schemes that starts as http, https, mailto and
 * file and grows through allowScheme. launch repeats that check, needs a GUI application, and logs
 * only the scheme and host.
 */
#include "trelmane/platform/desktop_url_launcher.h"

#include "logging.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

namespace trelmane::platform {

DesktopUrlLauncher::DesktopUrlLauncher(QObject *parent)
    : UrlLauncher(parent), m_schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                     QStringLiteral("file")}
{
}

void DesktopUrlLauncher::allowScheme(const QString &scheme)
{
  // An empty scheme is ignored; it is stored lower-case because canLaunch lower-cases the scheme
  // it looks up, so "HTTPS" and "https" match.
  if (!scheme.isEmpty())
    m_schemes.insert(scheme.toLower());
}

bool DesktopUrlLauncher::canLaunch(const QUrl &url) const
{
  if (!url.isValid() || url.isRelative())
    return false;
  const QString scheme = url.scheme().toLower();
  if (!m_schemes.contains(scheme))
    return false;
  // Each built-in scheme needs its own part: web addresses a host, mailto a recipient path, file
  // an absolute local path; a scheme added through allowScheme passes on its scheme alone.
  if (scheme == u"http" || scheme == u"https")
    return !url.host().isEmpty();
  if (scheme == u"mailto")
    return !url.path().isEmpty();
  if (scheme == u"file")
    return QDir::isAbsolutePath(url.toLocalFile());
  return true;
}

bool DesktopUrlLauncher::launch(const QUrl &url)
{
  // Addresses may carry sign-in codes in their query: only the scheme and host are logged.
  if (!canLaunch(url)) {
    qCWarning(lcUrlLauncher).noquote() << "refused to open an address"
                                       << (url.scheme().isEmpty() ? QStringLiteral("without a scheme")
                                                                  : QStringLiteral("of scheme %1").arg(url.scheme()))
                                       << "(not absolute, incomplete or of a scheme nothing opens)";
    return false;
  }
  // QDesktopServices needs the GUI application's platform services.
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    qCWarning(lcUrlLauncher) << "cannot open addresses without a GUI application";
    return false;
  }
  const QString where = url.host().isEmpty() ? QStringLiteral("a %1 address").arg(url.scheme())
                                             : QStringLiteral("a %1 address on %2").arg(url.scheme(), url.host());
  const bool opened = QDesktopServices::openUrl(url);
  if (opened)
    qCDebug(lcUrlLauncher).noquote() << "opened" << where;
  else
    qCWarning(lcUrlLauncher).noquote() << "nothing opened" << where;
  return opened;
}

} // namespace trelmane::platform
