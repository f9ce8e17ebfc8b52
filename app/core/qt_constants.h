// The few values of Qt's enumerations that the first frame's QML sets, as plain constants. Qt
// 6.4 resolves a value written as Qt.TabFocus or Accessible.PageTab only when its binding first
// runs, and each such look-up costs the first frame over half a millisecond; a constant
// property of a singleton is read at once.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace trelmane::core {

class QtConstants : public QObject
{
  Q_OBJECT
  Q_PROPERTY(int tabFocus READ tabFocus CONSTANT)
  Q_PROPERTY(int pageTabRole READ pageTabRole CONSTANT)
  Q_PROPERTY(int headingRole READ headingRole CONSTANT)
  QML_ELEMENT
  QML_SINGLETON
public:
  static QtConstants *create(QQmlEngine *, QJSEngine *) { return new QtConstants; }

  static int tabFocus() { return Qt::TabFocus; }
  static int pageTabRole() { return QAccessible::PageTab; }
  static int headingRole() { return QAccessible::Heading; }

private:
  using QObject::QObject;
};

} // namespace trelmane::core
