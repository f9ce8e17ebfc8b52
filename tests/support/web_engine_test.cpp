/*
 * Sets up the process environment for QtWebEngine in tests, pointing the four XDG folders into one
 * temporary directory that lives until the process ends.
 */
#include "web_engine_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace trelmane::test {

namespace {

QTemporaryDir &scratch()
{
  static QTemporaryDir dir;
  return dir;
}

} // namespace

void prepareHeadlessWebEngine()
{
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  for (const char *name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = scratch().filePath(QString::fromLatin1(name));
    QDir().mkpath(path);
    // Owner-only permissions, as required for an XDG runtime folder.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, path.toLocal8Bit());
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString webEngineScratchPath()
{
  return scratch().path();
}

} // namespace trelmane::test
