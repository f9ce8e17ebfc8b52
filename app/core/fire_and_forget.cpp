/*
 * Writes a dropped task's failure as one warning in the tasks category.
 */
#include "core/fire_and_forget.h"

#include "core/logging.h"

namespace trelmane::core::detail {

void logDropped(std::exception_ptr failure)
{
  try {
    // Rethrown, so the catch clauses can read its type and text.
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception &error) {
    qCWarning(lcTasks).noquote() << "A task nobody awaits failed:" << QString::fromUtf8(error.what());
  } catch (...) {
    qCWarning(lcTasks).noquote() << "A task nobody awaits failed";
  }
}

} // namespace trelmane::core::detail
