/*
 * Shows the fixed provider cards to views by joining each card's table entry with its live state.
 * The constant roles read the table directly. The configured, syncing and deleting flags come from
 * the callback set with setLiveState. They are cached per row and compared on each refresh, so
 * only rows whose flags changed emit dataChanged. The revealed flag is kept here for each provider
 * and flips on its own.
 */
#include "screens/config/provider_card_model.h"

#include "screens/config/config_tables.h"

namespace trelmane::screens::config {

ProviderCardModel::ProviderCardModel(QObject *parent) : QAbstractListModel(parent)
{
  // One cached Live per card, all false until the first refresh, so that row n matches
  // providerCards().at(n).
  m_live.resize(providerCards().size());
}

void ProviderCardModel::setLiveState(LiveState state)
{
  m_state = std::move(state);
  refresh();
}

void ProviderCardModel::refresh()
{
  // With no source, nothing changes. setLiveState calls this at once, so the cards catch up as
  // soon as a source is given.
  if (!m_state)
    return;
  for (int row = 0; row < m_live.size(); ++row) {
    const Live live = m_state(providerCards().at(row).provider);
    if (live == m_live[row])
      continue;
    m_live[row] = live;
    const QModelIndex changed = index(row);
    emit dataChanged(
        changed, changed,
        {ConfiguredRole, SyncingRole, DeletingRole, SyncTextRole, SyncEnabledRole, DeleteTextRole, DeleteEnabledRole});
  }
}

void ProviderCardModel::toggleRevealed(const QString &provider)
{
  const int row = rowOf(provider);
  if (row < 0)
    return;
  // remove returns false when the provider was not revealed, so insert runs only then, and each
  // call flips the flag.
  if (!m_revealed.remove(provider))
    m_revealed.insert(provider);
  emit dataChanged(index(row), index(row), {RevealedRole});
}

int ProviderCardModel::rowOf(const QString &provider) const
{
  const QList<ProviderCard> &cards = providerCards();
  for (int row = 0; row < cards.size(); ++row) {
    if (cards[row].provider == provider)
      return row;
  }
  return -1;
}

int ProviderCardModel::rowCount(const QModelIndex &parent) const
{
  // A flat list: any valid parent has zero children.
  return parent.isValid() ? 0 : int(providerCards().size());
}

QVariant ProviderCardModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const ProviderCard &card = providerCards().at(index.row());
  const Live &live = m_live.at(index.row());
  switch (role) {
  case ProviderRole: return card.provider;
  case TitleRole: return card.title;
  case DescriptionRole: return card.description;
  case BrandColorRole: return card.brandColor;
  case HintRole: return card.hint;
  case MainKeyRole: return card.mainKey;
  case ConfiguredRole: return live.configured;
  case RevealedRole: return m_revealed.contains(card.provider);
  case SyncingRole: return live.syncing;
  case DeletingRole: return live.deleting;
  case SyncTextRole: return live.syncing ? QStringLiteral("Syncing...") : QStringLiteral("Sync");
  // Sync is offered only for a configured card that is not already syncing, and Delete only while
  // no delete is running.
  case SyncEnabledRole: return live.configured && !live.syncing;
  case DeleteTextRole: return live.deleting ? QStringLiteral("Deleting...") : QStringLiteral("Delete Cloud");
  case DeleteEnabledRole: return !live.deleting;
  default: return {};
  }
}

QHash<int, QByteArray> ProviderCardModel::roleNames() const
{
  return {{ProviderRole, "provider"},
          {TitleRole, "title"},
          {DescriptionRole, "description"},
          {BrandColorRole, "brandColor"},
          {HintRole, "hint"},
          {MainKeyRole, "mainKey"},
          {ConfiguredRole, "configured"},
          {RevealedRole, "revealed"},
          {SyncingRole, "syncing"},
          {DeletingRole, "deleting"},
          {SyncTextRole, "syncText"},
          {SyncEnabledRole, "syncEnabled"},
          {DeleteTextRole, "deleteText"},
          {DeleteEnabledRole, "deleteEnabled"}};
}

} // namespace trelmane::screens::config
