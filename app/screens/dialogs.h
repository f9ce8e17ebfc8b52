// The kit's standard dialogs, opened from controllers through the navigator.
#pragma once

#include "navigation/navigator.h"

#include <QColor>
#include <QCoroTask>
#include <QString>

namespace trelmane::screens {

struct Confirmation {
  QString title;
  QString message;
  QString confirmText;
  QString cancelText;
  QColor confirmColor;     // the accent when invalid
  bool dismissable = true; // false: a tap outside or Escape does not close it
};

// True only when the user confirmed; cancelling or closing it otherwise is no.
QCoro::Task<bool> confirm(navigation::Navigator &navigator, Confirmation confirmation);

// The answers to a question with a third choice beside confirming and cancelling.
enum class Answer { dismissed, confirmed, alternative };
// The confirmation with one more button, alternativeText, between cancel and confirm.
QCoro::Task<Answer> ask(navigation::Navigator &navigator, Confirmation confirmation, QString alternativeText);

// A dialog with a spinner and a line that only its owner closes (navigator.dismiss(route.id)).
navigation::Navigator::Route showProgress(navigation::Navigator &navigator, const QString &message);

} // namespace trelmane::screens
