/*
 * Serves the claws list's rows from identifiers copied out of the last sources, and builds each
 * row's card only on its first request, caching it by row. setSources either resets the whole
 * list, when the identifier sequence differs, or remakes every cached card and reports just those
 * that compare unequal. releaseSources drops the sources but keeps the identifiers and the cache,
 * so a card made afterwards holds only its identifier. data and make are const, so the cache is
 * mutable.
 */
#include "screens/claws/claw_list_model.h"

#include <algorithm>

namespace trelmane::screens {
namespace {

// True only when both sequences have the same length and the same identifiers in the same order.
// The four-iterator std::equal checks the lengths, and two empty sequences match.
bool sameClaws(const QStringList &ids, const QList<models::Claw> &claws)
{
  return std::equal(ids.begin(), ids.end(), claws.begin(), claws.end(),
                    [](const QString &id, const models::Claw &claw) { return id == claw.id; });
}

} // namespace

int ClawListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant ClawListModel::data(const QModelIndex &index, int role) const
{
  // Rejects invalid and child indexes, so the row used below is always within m_ids.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const int row = index.row();
  switch (role) {
  case ClawIdRole: return m_ids.at(row);
  case CardRole: {
    // Made once and kept. Later sources remake it only through setSources.
    auto made = m_made.find(row);
    if (made == m_made.end())
      made = m_made.insert(row, make(row));
    return QVariant::fromValue(*made);
  }
  default: return {};
  }
}

QHash<int, QByteArray> ClawListModel::roleNames() const
{
  return {{ClawIdRole, "clawId"}, {CardRole, "card"}};
}

ClawCard ClawListModel::make(int row) const
{
  // Empty claws with rows still present means the sources were released. The card then carries the
  // identifier alone and nothing else.
  if (m_sources.claws.isEmpty()) {
    ClawCard released;
    released.clawId = m_ids.at(row);
    return released;
  }
  // Rows map to claws by position, since m_ids was filled from these same claws in order.
  const models::Claw &claw = m_sources.claws.at(row);
  const auto progress = m_sources.progress.constFind(claw.id);
  const auto lifecycle = m_sources.lifecycle.constFind(claw.id);
  const bool requested = lifecycle != m_sources.lifecycle.constEnd();
  const CardActivity activity{
      m_sources.mountingClawIds.contains(claw.id), m_sources.cancellingClawIds.contains(claw.id),
      requested && *lifecycle == LifecycleRequest::start, requested && *lifecycle == LifecycleRequest::stop};
  // A claw with no progress entry is given a null pointer rather than an empty entry.
  return makeCard(claw, progress == m_sources.progress.constEnd() ? nullptr : &*progress, m_sources.ai, activity,
                  QDateTime::currentDateTimeUtc());
}

void ClawListModel::setSources(Sources sources)
{
  // Any other sequence resets the view and drops every made card. Examples are three claws
  // becoming two, the same two in swapped order, or an empty list after a failed load.
  if (!sameClaws(m_ids, sources.claws)) {
    beginResetModel();
    m_sources = std::move(sources);
    m_ids.clear();
    m_ids.reserve(m_sources.claws.size());
    for (const models::Claw &claw : std::as_const(m_sources.claws))
      m_ids.append(claw.id);
    m_made.clear();
    endResetModel();
    return;
  }
  m_sources = std::move(sources);
  // Remade first and reported after: a view answering a signal may ask for rows not made yet.
  QList<int> changed;
  // Only cards already made are remade; rows never asked for stay unmade.
  for (auto made = m_made.begin(); made != m_made.end(); ++made) {
    ClawCard card = make(made.key());
    if (card == made.value())
      continue;
    made.value() = std::move(card);
    changed.append(made.key());
  }
  // QHash iteration order is arbitrary, so the changed rows are reported in ascending order.
  std::sort(changed.begin(), changed.end());
  for (const int row : changed)
    emit dataChanged(index(row), index(row), {CardRole});
}

void ClawListModel::releaseSources()
{
  m_sources = {};
}

} // namespace trelmane::screens
