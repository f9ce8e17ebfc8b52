/*
 * Holds which shell tab is selected and the bottom bar's fixed item table.
 */
#include "navigation/main_navigation_state.h"

namespace trelmane::navigation {

MainNavigationState::MainNavigationState(QObject *parent) : QObject(parent) {}

const QList<NavItem> &MainNavigationState::items()
{
  // Built once on first use and shared by every instance; positions 0, 1 and 2 line up with Claws,
  // Settings and Account.
  static const QList<NavItem> table{
      {QStringLiteral("nav.claws"), 57770},
      {QStringLiteral("nav.settings"), 57968},
      {QStringLiteral("nav.account"), 58562},
  };
  return table;
}

void MainNavigationState::select(int index)
{
  if (index < 0 || index >= items().size() || index == m_selectedIndex)
    return;
  m_selectedIndex = index;
  emit selectedIndexChanged();
}

} // namespace trelmane::navigation
