#include "screens/claws/claw_list_model.h"

namespace trelmane::screens {
namespace {

bool sameClaws(const QList<ClawCard> &a, const QList<ClawCard> &b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ClawCard &x, const ClawCard &y) { return x.clawId == y.clawId; });
}

} // namespace

int ClawListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant ClawListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const ClawCard &card = m_cards.at(index.row());
  switch (role) {
  case ClawIdRole: return card.clawId;
  case CardRole: return QVariant::fromValue(card);
  default: return {};
  }
}

QHash<int, QByteArray> ClawListModel::roleNames() const
{
  return {{ClawIdRole, "clawId"}, {CardRole, "card"}};
}

void ClawListModel::setCards(QList<ClawCard> cards)
{
  if (!sameClaws(m_cards, cards)) {
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
    return;
  }
  for (int row = 0; row < m_cards.size(); ++row) {
    if (m_cards.at(row) == cards.at(row))
      continue;
    m_cards[row] = std::move(cards[row]);
    emit dataChanged(index(row), index(row), {CardRole});
  }
}

} // namespace trelmane::screens
