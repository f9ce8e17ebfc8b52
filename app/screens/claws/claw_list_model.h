// The claws screen's cards in fleet order. A new fleet resets the list; a change of progress,
// AI configuration, mounting or language reports only the cards whose values changed, so a
// long list keeps its delegates.
#pragma once

#include "screens/claws/claw_card.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ClawListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ClawsScreenController")
public:
  enum Role { ClawIdRole = Qt::UserRole + 1, CardRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The same claws in the same order: one dataChanged per card that differs; else a reset.
  void setCards(QList<ClawCard> cards);
  const QList<ClawCard> &cards() const { return m_cards; }

private:
  QList<ClawCard> m_cards;
};

} // namespace trelmane::screens
