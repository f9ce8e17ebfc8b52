/*
 * Produces scratch names that no other run shares and a loopback address where nothing listens.
 */
#include "test_namespace.h"

#include "core/app_settings.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

namespace trelmane::test {

QString uniqueSecureStoreNamespace()
{
  static int counter = 0;
  const char *function = QTest::currentTestFunction();
  // Joins the application name, the test function ("setup" outside one), the PID, a per-process
  // counter and the first eight characters of a new UUID.
  return QStringLiteral("trelmane-test-%1-%2-%3-%4-%5")
      .arg(QCoreApplication::applicationName(), QString::fromLatin1(function ? function : "setup"))
      .arg(QCoreApplication::applicationPid())
      .arg(++counter)
      .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

QString unreachableHost()
{
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost))
    return QString();
  // The probe stops listening when it goes out of scope on return, which frees the port whose
  // number is captured here.
  return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

bool pointBackendAtClosedPort()
{
  const QString host = unreachableHost();
  core::appSettings().backendBaseUrl = QStringLiteral("http://") + host;
  return !host.isEmpty();
}

} // namespace trelmane::test
