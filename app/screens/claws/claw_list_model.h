// The claws screen's cards in fleet order. A card is worked out only when a view first asks for
// its row, and kept: rows never shown cost nothing. New sources with the same claws in the same
// order report only the made cards that differ (a progress step, the AI configuration, a
// mounting, the language), so a long list keeps its delegates; another fleet resets the list.
// While the fleet is read again the rows and made cards stay, but the claws are let go as
// their holder lets them go: freed then, not when the answer is due on screen.
#pragma once

#include "providers/provision_progress_provider.h"
#include "screens/claws/claw_card.h"
#include "screens/claws/lifecycle_claws.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ClawListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ClawsScreenController")
public:
  enum Role { ClawIdRole = Qt::UserRole + 1, CardRole };

  // Everything a card is made from; the lists and maps are shared with their holders, not copied.
  struct Sources {
    QList<models::Claw> claws;
    providers::ProgressMap progress;
    providers::AIConfigState ai;
    QSet<QString> mountingClawIds;              // whose mount or unmount request is under way
    QSet<QString> cancellingClawIds;            // whose deployment's cancel is deleting them
    QHash<QString, LifecycleRequest> lifecycle; // whose start or stop request is under way
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setSources(Sources sources);
  // The fleet is being read again: the rows keep their claw identifiers and made cards until
  // the next sources; a row asked for meanwhile gets a card with only its identifier.
  void releaseSources();

private:
  ClawCard make(int row) const;

  Sources m_sources;
  // The rows' claws, also while their sources are released.
  QStringList m_ids;
  // The cards a view has asked for, by row.
  mutable QHash<int, ClawCard> m_made;
};

} // namespace trelmane::screens
