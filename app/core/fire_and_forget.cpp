#include "core/fire_and_forget.h"

#include "core/logging.h"

#include <exception>

namespace trelmane::core {
namespace {

QCoro::Task<> reportingFailure(QCoro::Task<> task)
{
  try {
    co_await std::move(task);
  } catch (const std::exception &error) {
    qCWarning(lcTasks).noquote() << "A task nobody awaits failed:" << QString::fromUtf8(error.what());
  } catch (...) {
    qCWarning(lcTasks).noquote() << "A task nobody awaits failed";
  }
}

} // namespace

void fireAndForget(QCoro::Task<> task)
{
  // Dropped at once: it frees itself when it ends.
  reportingFailure(std::move(task));
}

} // namespace trelmane::core
