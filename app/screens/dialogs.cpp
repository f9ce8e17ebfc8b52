/*
 * Opens the kit's confirmation and progress dialogs through the navigator, passing the
 * Confirmation fields to the dialog as properties. confirm() reuses ask() with an empty
 * alternative text and turns its three answers into a bool. showProgress() returns the popup's
 * route so that its owner can close it.
 */
#include "screens/dialogs.h"

namespace trelmane::screens {
namespace {

QUrl widgetUrl(const char *file)
{
  return QUrl(QStringLiteral("qrc:/Trelmane/Widgets/") + QLatin1String(file));
}

} // namespace

QCoro::Task<bool> confirm(navigation::Navigator &navigator, Confirmation confirmation)
{
  const Answer answer = co_await ask(navigator, std::move(confirmation), QString());
  co_return answer == Answer::confirmed;
}

QCoro::Task<Answer> ask(navigation::Navigator &navigator, Confirmation confirmation, QString alternativeText)
{
  QVariantMap properties{{QStringLiteral("title"), confirmation.title},
                         {QStringLiteral("message"), confirmation.message},
                         {QStringLiteral("confirmText"), confirmation.confirmText},
                         {QStringLiteral("cancelText"), confirmation.cancelText},
                         {QStringLiteral("dismissable"), confirmation.dismissable},
                         {QStringLiteral("alternativeText"), alternativeText}};
  // An invalid colour is left out of the properties altogether, so the dialog's own default
  // applies.
  if (confirmation.confirmColor.isValid())
    properties.insert(QStringLiteral("confirmColor"), confirmation.confirmColor);
  const navigation::Navigator::Result answer = co_await navigator.show(widgetUrl("ConfirmDialog.qml"), properties);
  // "alternative" is checked first because QVariant::toBool() is true for that string and would
  // otherwise read as confirmed.
  if (answer && answer->toString() == QLatin1String("alternative"))
    co_return Answer::alternative;
  // Any other result counts by its truth value, and no result at all counts as dismissed.
  co_return answer && answer->toBool() ? Answer::confirmed : Answer::dismissed;
}

navigation::Navigator::Route showProgress(navigation::Navigator &navigator, const QString &message)
{
  return navigator.openPopup(widgetUrl("ProgressDialog.qml"), {{QStringLiteral("message"), message}});
}

} // namespace trelmane::screens
