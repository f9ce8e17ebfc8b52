#include "screens/dialogs.h"

namespace trelmane::screens {
namespace {

QUrl widgetUrl(const char *file)
{
  return QUrl(QStringLiteral("qrc:/Trelmane/Widgets/") + QLatin1String(file));
}

QVariantMap confirmationProperties(const Confirmation &confirmation)
{
  QVariantMap properties{{QStringLiteral("title"), confirmation.title},
                         {QStringLiteral("message"), confirmation.message},
                         {QStringLiteral("confirmText"), confirmation.confirmText},
                         {QStringLiteral("cancelText"), confirmation.cancelText},
                         {QStringLiteral("dismissable"), confirmation.dismissable}};
  if (confirmation.confirmColor.isValid())
    properties.insert(QStringLiteral("confirmColor"), confirmation.confirmColor);
  return properties;
}

bool isAlternative(const navigation::Navigator::Result &answer)
{
  return answer && answer->toString() == QLatin1String("alternative");
}

} // namespace

QCoro::Task<bool> confirm(navigation::Navigator &navigator, Confirmation confirmation)
{
  QVariantMap properties = confirmationProperties(confirmation);
  const navigation::Navigator::Result answer = co_await navigator.show(widgetUrl("ConfirmDialog.qml"), properties);
  co_return answer && answer->toBool();
}

QCoro::Task<Answer> ask(navigation::Navigator &navigator, Confirmation confirmation, QString alternativeText)
{
  QVariantMap properties = confirmationProperties(confirmation);
  properties.insert(QString::fromLatin1("alternativeText"), alternativeText);
  const navigation::Navigator::Result answer = co_await navigator.show(widgetUrl("ConfirmDialog.qml"), properties);
  if (isAlternative(answer))
    co_return Answer::alternative;
  co_return answer && answer->toBool() ? Answer::confirmed : Answer::dismissed;
}

navigation::Navigator::Route showProgress(navigation::Navigator &navigator, const QString &message)
{
  return navigator.openPopup(widgetUrl("ProgressDialog.qml"), {{QStringLiteral("message"), message}});
}

} // namespace trelmane::screens
