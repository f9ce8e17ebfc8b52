// A holder's change started from a screen and followed to its end from outside the screen, which
// may close first: when a store refused the change, the user is told so and the holder reads
// again what is stored, so that nothing shows as saved that was not.
#pragma once

#include "navigation/navigator.h"

#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <optional>

namespace trelmane::screens {

// "Not saved: " and why.
QString notSavedText(const std::exception &error);

namespace detail {

template <class Holder>
QCoro::Task<> followSave(QPointer<navigation::Navigator> navigator, QPointer<Holder> holder, QCoro::Task<> change)
{
  std::optional<QString> failure;
  try {
    co_await change;
  } catch (const std::exception &error) {
    failure = notSavedText(error);
  }
  if (!failure)
    co_return;
  if (navigator)
    navigator->notify(navigation::SnackBar::failure(*failure));
  if (holder)
    co_await holder->reload();
}

} // namespace detail

// The holder must offer reload(), which reads the stores again and never throws.
template <class Holder>
void followSave(navigation::Navigator &navigator, Holder *holder, QCoro::Task<> change)
{
  QCoro::connect(detail::followSave<Holder>(&navigator, holder, std::move(change)), &navigator, [] {});
}

} // namespace trelmane::screens
