// Owning a QObject that must be deleted on a later turn of the event loop: a network reply, and
// the manager it came from, whose events may still be queued when the coroutine holding them
// moves on. Deleting either at once can let such an event reach a deleted object.
#pragma once

#include <QObject>

#include <memory>

namespace trelmane::core {

struct DeleteLater {
  void operator()(QObject *object) const { object->deleteLater(); }
};

template <class T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

} // namespace trelmane::core
