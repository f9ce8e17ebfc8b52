// The claws whose storage mount or unmount request is under way, each until its answer: their
// cards show the busy state, and a second tap on one of them sends nothing. The storage holder
// says only that some request is under way, not for which claw.
#pragma once

#include "state/notifier.h"
#include "state/provider.h"

#include <QSet>
#include <QString>

namespace trelmane::screens {

class MountingClaws : public state::StateNotifier<QSet<QString>>
{
  Q_OBJECT
public:
  explicit MountingClaws(QObject *parent = nullptr) : StateNotifier(QSet<QString>(), parent) {}

  bool contains(const QString &clawId) const { return state().contains(clawId); }
  // False, changing nothing, when a request for the claw is under way already.
  bool begin(const QString &clawId);
  void end(const QString &clawId);
};

extern const state::NotifierProvider<MountingClaws> mountingClawsProvider;

} // namespace trelmane::screens
