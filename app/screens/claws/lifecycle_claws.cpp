/*
 * Keeps the claws with a start or stop request under way as a hash held by the notifier. Neither
 * begin nor end edits the hash in place: each copies the current state, changes the copy and
 * publishes it with setState, so listeners see every change as a new value.
 */
#include "screens/claws/lifecycle_claws.h"

namespace trelmane::screens {

bool LifecycleClaws::begin(const QString &clawId, LifecycleRequest request)
{
  if (contains(clawId))
    return false;
  QHash<QString, LifecycleRequest> next = state();
  next.insert(clawId, request);
  setState(std::move(next));
  return true;
}

void LifecycleClaws::end(const QString &clawId)
{
  // Ending a claw that has no request under way publishes nothing, so listeners are not told of a
  // change that did not happen.
  if (!contains(clawId))
    return;
  QHash<QString, LifecycleRequest> next = state();
  next.remove(clawId);
  setState(std::move(next));
}

const state::NotifierProvider<LifecycleClaws> lifecycleClawsProvider{QStringLiteral("lifecycleClawsProvider"),
                                                                     [](state::Ref) { return new LifecycleClaws; }};

} // namespace trelmane::screens
