// A holder's change started from a screen and followed to its end from outside the screen, which
// may close first: when a store refused the change, the user is told so and the holder reads
// again what is stored, so that nothing shows as saved that was not.
#pragma once

#include "navigation/navigator.h"
#include "state/notifier.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <optional>

namespace trelmane::screens {

// "Not saved: " and why, in the current language.
QString notSavedText(const std::exception &error);

// Before a sheet or dialog hands a change to the holder: waits until the holder has read its
// stores (a change made before would be refused), and reads them again when they could not be
// read, as the keyring may have been unlocked since.
template <class Holder>
QCoro::Task<> readStoresFirst(QPointer<Holder> holder)
{
  while (holder && holder->state().isLoading)
    co_await qCoro(static_cast<state::Notifier *>(holder.data()), &state::Notifier::stateChanged);
  if (holder && holder->state().storeError)
    co_await holder->reload();
}

// Awaits the change. When a store refused it, the holder reads its stores again (it must offer
// reload(), which never throws) and the text to tell is given; none when it was kept.
template <class Holder>
QCoro::Task<std::optional<QString>> saveOrReload(QPointer<Holder> holder, QCoro::Task<> change)
{
  std::optional<QString> failure;
  try {
    co_await change;
  } catch (const std::exception &error) {
    failure = notSavedText(error);
  }
  if (failure && holder)
    co_await holder->reload();
  co_return failure;
}

namespace detail {

template <class Holder>
QCoro::Task<> followSave(QPointer<navigation::Navigator> navigator, QPointer<Holder> holder, QCoro::Task<> change)
{
  const std::optional<QString> failure = co_await saveOrReload<Holder>(holder, std::move(change));
  if (failure && navigator)
    navigator->notify(navigation::SnackBar::failure(*failure));
}

} // namespace detail

template <class Holder>
void followSave(navigation::Navigator &navigator, Holder *holder, QCoro::Task<> change)
{
  QCoro::connect(detail::followSave<Holder>(&navigator, holder, std::move(change)), &navigator, [] {});
}

} // namespace trelmane::screens
