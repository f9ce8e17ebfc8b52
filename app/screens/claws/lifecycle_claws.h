// The claws whose start or stop request is under way, each until its answer and the fleet's
// reload after it: their cards show the request running, and a second tap sends nothing.
#pragma once

#include "state/notifier.h"
#include "state/provider.h"

#include <QHash>
#include <QString>

namespace trelmane::screens {

enum class LifecycleRequest { start, stop };

class LifecycleClaws : public state::StateNotifier<QHash<QString, LifecycleRequest>>
{
  Q_OBJECT
public:
  explicit LifecycleClaws(QObject *parent = nullptr) : StateNotifier(QHash<QString, LifecycleRequest>(), parent) {}

  bool contains(const QString &clawId) const { return state().contains(clawId); }
  // False, changing nothing, when a request for the claw is under way already.
  bool begin(const QString &clawId, LifecycleRequest request);
  void end(const QString &clawId);
};

extern const state::NotifierProvider<LifecycleClaws> lifecycleClawsProvider;

} // namespace trelmane::screens
