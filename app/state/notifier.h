// State holders: a QObject whose state is an immutable value replaced whole.
//
//   struct LocaleState { ... };                      // value type with copyWith
//   class LocaleNotifier : public state::StateNotifier<QLocale> {
//     Q_OBJECT
//     Q_PROPERTY(QLocale state READ state NOTIFY stateChanged)
//   };
//
// Every replacement emits stateChanged exactly once, so QML bindings and watchers see each
// whole new state and never a half-made one.
#pragma once

#include <QObject>

#include <utility>

namespace trelmane::state {

class Notifier : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

signals:
  void stateChanged();
};

template <class State>
class StateNotifier : public Notifier
{
public:
  explicit StateNotifier(State initial, QObject *parent = nullptr) : Notifier(parent), m_state(std::move(initial)) {}

  const State &state() const { return m_state; }

protected:
  void setState(State next)
  {
    m_state = std::move(next);
    emit stateChanged();
  }

private:
  State m_state;
};

} // namespace trelmane::state
