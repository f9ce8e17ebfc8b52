/*
 * Keeps the set of claws with a storage request under way as notifier state, replacing the whole
 * set through setState() on each change. It also defines the provider that creates the notifier.
 */
#include "screens/gateway/mounting_claws.h"

namespace trelmane::screens {

bool MountingClaws::begin(const QString &clawId)
{
  if (contains(clawId))
    return false;
  QSet<QString> next = state();
  next.insert(clawId);
  setState(std::move(next));
  return true;
}

void MountingClaws::end(const QString &clawId)
{
  // Ending a claw that is not in the set leaves the state untouched.
  if (!contains(clawId))
    return;
  QSet<QString> next = state();
  next.remove(clawId);
  setState(std::move(next));
}

const state::NotifierProvider<MountingClaws> mountingClawsProvider{QStringLiteral("mountingClawsProvider"),
                                                                   [](state::Ref) { return new MountingClaws; }};

} // namespace trelmane::screens
