/*
 * Supplies the SignInDialogs the provider hands out: by default an object that shows the QML
 * sign-in screens through the navigator and converts their results, or, when a factory was set,
 * that factory's object wrapped in a QObject holder. Either way the object is parented to the
 * provider's context, which owns and frees it.
 */
#include "services/oauth_dialogs.h"

#include "navigation/navigator.h"

#include <QPointer>
#include <QVariantMap>

namespace trelmane::services {
namespace {

QUrl screen(const char *path)
{
  return QUrl(QStringLiteral("qrc:/Trelmane/Screens/signin/") + QString::fromLatin1(path));
}

class NavigatorSignInDialogs : public QObject, public SignInDialogs
{
public:
  explicit NavigatorSignInDialogs(navigation::Navigator *navigator) : m_navigator(navigator) {}

  QCoro::Task<std::optional<QUrl>> authorize(SignInBrand brand, QUrl authorizationUrl, QString redirectUri) override
  {
    // m_navigator is a QPointer that clears when the navigator is destroyed, so a sign-in after
    // that gets no redirect instead of a dangling call.
    if (!m_navigator)
      co_return std::nullopt;
    const QUrl dialog = brand == SignInBrand::google ? screen("GoogleAuthDialog.qml") : screen("AzureLoginDialog.qml");
    const QVariantMap properties{{QStringLiteral("authorizationUrl"), authorizationUrl},
                                 {QStringLiteral("redirectUri"), redirectUri}};
    const auto result = co_await m_navigator->show(dialog, properties);
    // A result that is absent or cannot convert to a URL counts as a closed dialog.
    if (!result || !result->canConvert<QUrl>())
      co_return std::nullopt;
    co_return result->toUrl();
  }

  QCoro::Task<std::optional<int>> pickSubscription(QList<AzureSubscription> subscriptions) override
  {
    if (!m_navigator)
      co_return std::nullopt;
    QVariantList rows;
    for (const AzureSubscription &subscription : subscriptions)
      rows.append(QVariantMap{{QStringLiteral("subscriptionId"), subscription.subscriptionId},
                              {QStringLiteral("displayName"), subscription.displayName}});
    const QUrl sheet = screen("AzureSubscriptionSheet.qml");
    const QVariantMap properties{{QStringLiteral("subscriptions"), rows}};
    const auto result = co_await m_navigator->show(sheet, properties);
    bool isIndex = false;
    // toInt's flag rejects results that are not numbers; with the range check, an index of -1, or
    // of 3 among three subscriptions, also gives none.
    const int index = result ? result->toInt(&isIndex) : -1;
    if (!isIndex || index < 0 || index >= subscriptions.size())
      co_return std::nullopt;
    co_return index;
  }

private:
  QPointer<navigation::Navigator> m_navigator;
};

std::function<std::unique_ptr<SignInDialogs>()> &dialogsFactory()
{
  // A function-local static: one factory per process, empty until setSignInDialogsFactory fills
  // it.
  static std::function<std::unique_ptr<SignInDialogs>()> factory;
  return factory;
}

// The container owns QObjects only.
class DialogsHolder : public QObject
{
public:
  // The holder owns the factory's dialogs, which are freed when the context destroys the holder.
  explicit DialogsHolder(std::unique_ptr<SignInDialogs> dialogs) : m_dialogs(std::move(dialogs)) {}
  SignInDialogs *dialogs() const { return m_dialogs.get(); }

private:
  std::unique_ptr<SignInDialogs> m_dialogs;
};

} // namespace

const state::Provider<SignInDialogs *> signInDialogsProvider{
    "signInDialogsProvider", [](state::Ref ref) -> SignInDialogs * {
      // An empty std::function tests false, so the navigator's dialogs are built instead.
      if (const auto &factory = dialogsFactory()) {
        auto *holder = new DialogsHolder(factory());
        holder->setParent(ref.context());
        return holder->dialogs();
      }
      // The navigator is read once from its own provider; the dialogs keep only a QPointer to it.
      auto *dialogs = new NavigatorSignInDialogs(ref.read(navigation::navigatorProvider));
      dialogs->setParent(ref.context());
      return dialogs;
    }};

void setSignInDialogsFactory(std::function<std::unique_ptr<SignInDialogs>()> factory)
{
  dialogsFactory() = std::move(factory);
}

} // namespace trelmane::services
