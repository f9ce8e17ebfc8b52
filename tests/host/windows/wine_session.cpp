/*
 * Runs Windows programs under Wine in a private session. start launches Xvfb on a free display,
 * brings up a persistent wineserver and initialises the scratch prefix. After that, run and the
 * registry helpers execute through the wine loader with the environment that environment() builds
 * from the prefix and display. Calls before a successful start get an empty display. The
 * destructor stops the server only if start brought it up, then ends Xvfb, moving from terminate
 * to kill.
 */
#include "wine_session.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace trelmane::test {
namespace {

// PATH is tried first, then /usr/lib/wine; the result is empty when neither holds the tool.
QString wineTool(const QString &name)
{
  const QString inPath = QStandardPaths::findExecutable(name);
  return inPath.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/lib/wine")}) : inPath;
}

} // namespace

// wine64 wins when both loaders are present.
QString WineSession::wineLoader()
{
  const QString wine64 = wineTool(QStringLiteral("wine64"));
  return wine64.isEmpty() ? wineTool(QStringLiteral("wine")) : wine64;
}

QString WineSession::xvfb()
{
  return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

WineSession::WineSession() = default;

// Each wait is capped at ten seconds so teardown cannot hang on a stuck Xvfb; the second wait
// reaps the process after kill.
WineSession::~WineSession()
{
  if (m_serverUp)
    runProcess(wineTool(QStringLiteral("wineserver")), {QStringLiteral("-k")}, environment());
  if (m_xvfb.state() != QProcess::NotRunning) {
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(10000))
      m_xvfb.kill();
    m_xvfb.waitForFinished(10000);
  }
}

QString WineSession::start(QSize screen)
{
  if (!m_prefix.isValid())
    return QStringLiteral("no scratch folder for the wine prefix");

  // Xvfb picks a free display and writes its number to the descriptor given.
  m_xvfb.start(xvfb(), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
  // Reading stops at the first complete line or when a read times out; that line is the display
  // number, and a colon is put in front to make the DISPLAY value.
  while (m_display.isEmpty() && m_xvfb.waitForReadyRead(kProcessTimeoutMs)) {
    if (m_xvfb.canReadLine())
      m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine()).trimmed();
  }
  // Anything shorter than a colon plus one digit means no display number arrived, so the session
  // cannot go on.
  if (m_display.size() < 2)
    return QStringLiteral("Xvfb did not start: ") + QString::fromUtf8(m_xvfb.readAllStandardError());

  // A persistent server keeps every later start quick; it goes with the session.
  const ProcessRun server = runProcess(wineTool(QStringLiteral("wineserver")), {QStringLiteral("-p")}, environment());
  // Recorded so the destructor shuts down only a server this session started; a failed server
  // start does not stop wineboot from being tried.
  m_serverUp = server.cleanExit();
  const ProcessRun boot = wine({QStringLiteral("wineboot"), QStringLiteral("-i")});
  if (!boot.cleanExit())
    return QStringLiteral("wineboot failed: ") + boot.describe();
  return {};
}

// /f overwrites an existing value without a prompt; the result is only whether reg exited cleanly.
bool WineSession::setRegistryValue(const QString &key, const QString &name, unsigned value) const
{
  return wine({QStringLiteral("reg"), QStringLiteral("add"), key, QStringLiteral("/v"), name, QStringLiteral("/t"),
               QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(value), QStringLiteral("/f")})
      .cleanExit();
}

void WineSession::removeRegistryValue(const QString &key, const QString &name) const
{
  // Fails when the value is not there, which is what was asked for.
  wine({QStringLiteral("reg"), QStringLiteral("delete"), key, QStringLiteral("/v"), name, QStringLiteral("/f")});
}

ProcessRun WineSession::run(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &extra) const
{
  // Extra variables replace session variables of the same name, and the program runs with its own
  // folder as working directory.
  QProcessEnvironment environment = this->environment();
  for (const QString &name : extra.keys())
    environment.insert(name, extra.value(name));
  return runProcess(wineLoader(), QStringList{program} + arguments, environment, QFileInfo(program).absolutePath());
}

// Relative paths are made absolute first, so /tmp/a/b.exe becomes Z:\tmp\a\b.exe.
QString WineSession::windowsPath(const QString &path)
{
  // A fresh prefix maps drive Z: to the root of the file system.
  return QStringLiteral("Z:") + QFileInfo(path).absoluteFilePath().replace(u'/', u'\\');
}

QProcessEnvironment WineSession::environment() const
{
  // Inherited TRELMANE_ and WINE variables are removed so settings from the calling shell never
  // reach the run; WINEDEBUG=-all then silences Wine's debug output.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString &name : environment.keys()) {
    if (name.startsWith(QLatin1String("TRELMANE_")) || name.startsWith(QLatin1String("WINE")))
      environment.remove(name);
  }
  environment.insert(QStringLiteral("WINEPREFIX"), m_prefix.path());
  environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
  // No offers to install .NET or a browser engine into the prefix.
  environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
  environment.insert(QStringLiteral("DISPLAY"), m_display);
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return environment;
}

ProcessRun WineSession::wine(const QStringList &arguments) const
{
  return runProcess(wineLoader(), arguments, environment());
}

} // namespace trelmane::test
