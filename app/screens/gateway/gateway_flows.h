// The claw card's gateway, mount and unmount flows, served from the start for
// the whole application: the chooser between the native chat and the gateway's
// web page; the gateway page at one of the card's addresses; the mount of a
// configured storage remote (none: a way to the storage screen; one: at once;
// several: a picker); the unmount after a confirmation. Each reports in a snack
// bar. A claw takes one mount or unmount at a time, from here or from the
// storage screen: the storage holder marks its request until the answer, and
// has the fleet read again after a success.
#pragma once

#include "screens/screen_controller.h"

#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class GatewayFlows : public trelmane::screens::ScreenController
{
  Q_OBJECT
  QML_ELEMENT
public:
  explicit GatewayFlows(QObject *parent = nullptr);

  QCoro::Task<> openGateway(QString clawId);
  QCoro::Task<> showMountDialog(QString clawId);
  QCoro::Task<> performMount(QString clawId, QString remoteId);
  QCoro::Task<> unmountStorage(QString clawId);

  // The chat page for the claw, and the gateway page's dialog, for the claw or
  // for a given address and title.
  void openChatScreen(const QString &clawId);
  void showGatewayDialog(const QString &clawId);
  void showGatewayDialogWithUrl(const QUrl &address, const QString &title);

  // "Mount failed" and the holder's text, the prefix once when the text repeats
  // it.
  static QString mountFailureText(const QString &prefix, const std::optional<QString> &mountError);

private:
  void attached() override;
  QString clawName(const QString &clawId) const;
  // Its picker or question is open, or its request under way.
  bool isBusy(const QString &clawId) const;

  // The claws whose mount picker or unmount question is open.
  QSet<QString> m_asking;
};

} // namespace trelmane::screens
