// The user's fleet as the backend last reported it, seen as loading, data or error, and the
// one way the user's start, stop and delete requests go. Reloaded only on demand.
#pragma once

#include "models/claw.h"
#include "providers/followed_user.h"
#include "services/api_client.h"
#include "state/async_value.h"
#include "state/notifier.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

namespace trelmane::providers {

using ClawList = state::AsyncValue<QList<models::Claw>>;

class ClawNotifier : public state::StateNotifier<ClawList>
{
  Q_OBJECT
public:
  // Starts loading at once: with the signed-in user's token when there is one.
  explicit ClawNotifier(QPointer<services::ApiClient> client, QObject *parent = nullptr);

  // Loading (without the previous list), then the fleet, or an error when the backend could not
  // be asked or answered with something that is not a fleet. The load started last decides.
  QCoro::Task<> loadClaws();
  // A reload of work the user did not ask for just now (a deployment's end, another user).
  Q_INVOKABLE void refresh();
  // The refresh, pull-to-refresh and retry of the claws screen: a reload that may sign in, as
  // something the user did (sign_in_session.h).
  Q_INVOKABLE void retry();

  // Whose fleet this is: the signed-in user's identifier, none while nobody is signed in. The
  // first call says whom the first load is for; a change after it drops the fleet shown
  // (another account's claws, with their Stop and Delete) and loads the new user's.
  void followUser(const std::optional<QString> &userId);

  // The backend's answer; a successful one reloads the fleet before this completes.
  QCoro::Task<bool> startClaw(QString clawId);
  QCoro::Task<bool> stopClaw(QString clawId);
  // Falls back to the forced delete when the ordinary one fails.
  QCoro::Task<bool> deleteClaw(QString clawId);

signals:
  // The backend deleted the claw; its progress is not asked for again.
  void clawDeleted(const QString &clawId);
  // Another user is signed in, or nobody is: the claws known so far are the previous user's.
  void userChanged();

private:
  QCoro::Task<> _initializeWithAuth();
  QCoro::Task<> signInAndLoad();
  using Operation = QCoro::Task<bool> (services::ApiClient::*)(QString);
  // Runs the client's operation and reloads when it succeeded.
  QCoro::Task<bool> reloadAfter(Operation operation, QString clawId);

  const QPointer<services::ApiClient> m_client;
  quint64 m_loads = 0;
  FollowedUser m_user;
};

} // namespace trelmane::providers
