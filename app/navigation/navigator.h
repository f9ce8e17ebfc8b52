// Where the user is: full pages stacked over the three-tab shell, sheets and dialogs above them,
// and one snack bar at a time. Controllers open things here and await what the user chose;
// the QML hosts only show what this says is open and report what the user did.
#pragma once

#include "core/completion.h"
#include "navigation/snack_bar.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace trelmane::navigation {

class Navigator : public QObject
{
  Q_OBJECT
  Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
  Q_PROPERTY(bool snackBarShown READ snackBarShown NOTIFY snackBarChanged)
  Q_PROPERTY(trelmane::navigation::SnackBar snackBar READ snackBar NOTIFY snackBarChanged)
  QML_ELEMENT
  QML_SINGLETON
public:
  // What a page, sheet or dialog closed with; nothing when it was dismissed.
  using Result = std::optional<QVariant>;
  using Pending = core::Completion<Result>;

  enum RouteKind { Page, Popup };
  Q_ENUM(RouteKind)

  // An open page, sheet or dialog: its id for closing it, and what it closes with.
  struct Route {
    int id = 0;
    std::shared_ptr<Pending> pending;
    // The result it closed with, or nothing when it was dismissed.
    QCoro::Task<Result> result() const { return Pending::wait(pending); }
  };

  // No default: QML would make an instance of its own instead of asking create().
  explicit Navigator(QObject *parent);
  ~Navigator() override;

  // The application's navigator, for QML (the one in the engine's container).
  static Navigator *create(QQmlEngine *engine, QJSEngine *);

  // A full page over the shell (the deploy wizard, the chat, the storage screen). Back closes
  // it without a result; the page may close itself with one.
  Route openPage(const QUrl &page, const QVariantMap &properties = {});
  QCoro::Task<Result> push(QUrl page, QVariantMap properties = {});
  // A sheet or dialog: a QML file whose root is a popup of the widget kit.
  Route openPopup(const QUrl &popup, const QVariantMap &properties = {});
  QCoro::Task<Result> show(QUrl popup, QVariantMap properties = {});

  // Closes an open route with a result, or without one; an id that is not open is ignored.
  Q_INVOKABLE void finish(int routeId, const QVariant &result);
  Q_INVOKABLE void dismiss(int routeId);
  // Closes the topmost page without a result.
  Q_INVOKABLE void back();
  // Closes every page and shows a tab of the shell.
  void showTab(int index);

  int pageCount() const { return int(m_pages.size()); }
  bool isOpen(int routeId) const { return m_open.contains(routeId); }

  // Snack bars. A new bar shows at once: a timed bar showing gives way to it, a persistent one
  // waits beneath it and shows again once the bars above it are gone. A bar belongs to the page
  // on top when it is raised (or to the shell) and leaves when that page closes; one raised in
  // the very turn its page closes is the page's parting word ("Deployment started") and stays
  // for what lies beneath. The task says whether the user pressed its action.
  QCoro::Task<bool> showSnackBar(SnackBar bar);
  void notify(const SnackBar &bar);
  bool snackBarShown() const { return !m_snackBars.empty(); }
  SnackBar snackBar() const { return m_snackBars.empty() ? SnackBar{} : m_snackBars.back().bar; }
  Q_INVOKABLE void triggerSnackBarAction();
  // The bar's close control.
  Q_INVOKABLE void dismissSnackBar();
  // Escape: closes the persistent bar showing, else the topmost page. False when it did neither,
  // so that the key goes on.
  Q_INVOKABLE bool escape();

signals:
  // kind: a RouteKind
  void routeOpened(int routeId, int kind, const QUrl &url, const QVariantMap &properties);
  void routeClosed(int routeId);
  void tabRequested(int index);
  void pagesChanged();
  void snackBarChanged();

private:
  struct ShownSnackBar {
    SnackBar bar;
    std::shared_ptr<Pending> pending;
    int page = 0;        // the page it was raised over; 0 for the shell
    bool parting = true; // raised in this turn of the event loop
  };
  using Waiters = std::vector<std::shared_ptr<Pending>>;

  Route open(RouteKind kind, const QUrl &url, const QVariantMap &properties);
  void close(int routeId, Result result);
  int topPage() const { return m_pages.isEmpty() ? 0 : m_pages.last(); }
  void endSnackBar(bool actionPressed);
  Waiters dropSnackBarsOf(int page);
  void snackBarOnTopChanged();

  int m_nextId = 1;
  QHash<int, std::shared_ptr<Pending>> m_open;
  QList<int> m_pages; // bottom to top
  // Bottom to top; the top one shows. Beneath it wait only persistent ones.
  std::vector<ShownSnackBar> m_snackBars;
  QTimer m_snackBarTimer;
  QTimer m_turnEnd; // ends the turn in which bars were raised
};

// The application's navigator, one per container.
extern const state::Provider<Navigator *> navigatorProvider;

} // namespace trelmane::navigation
