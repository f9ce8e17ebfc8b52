// The three-tab shell: which tab shows, and what its bottom bar offers.
#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace trelmane::navigation {

// One item of the bottom bar: its label's key and its icon's code point (the filled glyph when
// selected, the regular one otherwise).
struct NavItem {
  Q_GADGET
  Q_PROPERTY(QString labelKey MEMBER labelKey CONSTANT)
  Q_PROPERTY(int iconCodePoint MEMBER iconCodePoint CONSTANT)
  QML_VALUE_TYPE(navItem)
public:
  QString labelKey;
  int iconCodePoint = 0;
};

class MainNavigationState : public QObject
{
  Q_OBJECT
  Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedIndexChanged)
  Q_PROPERTY(QList<trelmane::navigation::NavItem> items READ items CONSTANT)
  QML_NAMED_ELEMENT(MainNavigationState)
public:
  enum Tab { Claws = 0, Settings = 1, Account = 2 };
  Q_ENUM(Tab)

  explicit MainNavigationState(QObject *parent = nullptr);

  int selectedIndex() const { return m_selectedIndex; }
  // Out-of-range indexes are ignored; choosing the selected tab changes nothing.
  Q_INVOKABLE void select(int index);

  static const QList<NavItem> &items();

signals:
  void selectedIndexChanged();

private:
  int m_selectedIndex = Claws; // not stored: every start shows the claws tab
};

} // namespace trelmane::navigation
