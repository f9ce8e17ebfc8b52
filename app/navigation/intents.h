// What one area asks of flows another area serves, for the actions that are more than opening
// a page: the claw card's gateway, globe, mount and unmount buttons. The serving area connects to
// these signals; the asking area only emits them.
#pragma once

#include "state/provider.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace trelmane::navigation {

class Intents : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

signals:
  // The claw's gateway: the chooser between the native chat and the web page.
  void gatewayRequested(const QString &clawId);
  // The gateway's web page at this address (carrying its token already, if any) under this title.
  void gatewayPageRequested(const QUrl &address, const QString &title);
  // Mount one of the configured storage remotes into the claw, or unmount it.
  void mountRequested(const QString &clawId);
  void unmountRequested(const QString &clawId);
};

extern const state::Provider<Intents *> intentsProvider;

} // namespace trelmane::navigation
