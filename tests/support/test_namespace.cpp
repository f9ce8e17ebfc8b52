#include "test_namespace.h"

#include <QCoreApplication>
#include <QTest>
#include <QUuid>

namespace trelmane::test {

QString uniqueSecureStoreNamespace()
{
  static int counter = 0;
  const char *function = QTest::currentTestFunction();
  return QStringLiteral("trelmane-test-%1-%2-%3-%4-%5")
      .arg(QCoreApplication::applicationName(), QString::fromLatin1(function ? function : "setup"))
      .arg(QCoreApplication::applicationPid())
      .arg(++counter)
      .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

} // namespace trelmane::test
