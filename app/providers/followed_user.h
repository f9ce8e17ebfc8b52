// Whose work a holder does: the signed-in user it follows (followSignedInUser hands them over),
// and how often that user changed, so that work begun for one user can tell, when it resumes,
// that it would now end in another's account.
#pragma once

#include <QString>

#include <optional>

namespace trelmane::providers {

class FollowedUser
{
public:
  // Follows the signed-in user's identifier (none while nobody is signed in): true when it is a
  // change, another user or nobody after the first one followed.
  bool follow(const std::optional<QString> &userId)
  {
    const bool changed = m_user && *m_user != userId;
    m_user = userId;
    if (changed)
      ++m_changes;
    return changed;
  }
  // How often the user changed: work that ends with another count than it began with was the
  // previous user's.
  quint64 changes() const { return m_changes; }
  bool stillFor(quint64 owner) const { return owner == m_changes; }

private:
  // Set by the first follow.
  std::optional<std::optional<QString>> m_user;
  quint64 m_changes = 0;
};

} // namespace trelmane::providers
