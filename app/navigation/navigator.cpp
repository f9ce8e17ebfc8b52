/*
 * Keeps every open route as an id mapped to a shared completion, the pages' ids as a stack, and
 * the snack bars as a stack whose top one shows. Opening hands out an id and emits routeOpened for
 * the QML hosts. finish, dismiss, back and showTab all end in close(), which drops the closing
 * page's bars before it completes the route's awaiter. Two timers drive the bars: one times out
 * the top bar, and a zero-interval one marks the end of the event-loop turn in which bars were
 * raised.
 */
#include "navigation/navigator.h"

#include "core/app_theme.h"
#include "core/fire_and_forget.h"
#include "navigation/app_scope.h"
#include "navigation/intents.h"

#include <QQmlEngine>

namespace trelmane::navigation {

const state::Provider<Intents *> intentsProvider{"intentsProvider", [](state::Ref) { return new Intents; }};

const state::Provider<Navigator *> navigatorProvider{"navigatorProvider",
                                                     [](state::Ref) { return new Navigator(nullptr); }};

QColor SnackBar::color() const
{
  namespace colors = core::AppColors;
  switch (kind) {
  case Success: return QColor::fromRgba(colors::success);
  case Failure: return QColor::fromRgba(colors::accent);
  case Warning: return QColor::fromRgba(colors::warning);
  case Info: return QColor::fromRgba(colors::info);
  case Neutral: return QColor::fromRgba(colors::neutral);
  // Notice falls through to the fallback below and is drawn with the border colour.
  case Notice: break;
  }
  return QColor::fromRgba(colors::border);
}

Navigator::Navigator(QObject *parent) : QObject(parent)
{
  m_snackBarTimer.setSingleShot(true);
  // A timeout counts as a dismissal, so the bar's awaiter hears false.
  connect(&m_snackBarTimer, &QTimer::timeout, this, [this] { endSnackBar(false); });
  // Runs once the event loop takes over again: the bars raised until then are no page's
  // parting word any more.
  m_turnEnd.setSingleShot(true);
  m_turnEnd.setInterval(0);
  connect(&m_turnEnd, &QTimer::timeout, this, [this] {
    for (ShownSnackBar &shown : m_snackBars)
      shown.parting = false;
  });
}

Navigator::~Navigator()
{
  // Whoever still waits hears "dismissed" rather than waiting for ever.
  const auto open = std::exchange(m_open, {});
  for (const auto &pending : open)
    pending->complete(std::nullopt);
  for (auto &shown : std::exchange(m_snackBars, {}))
    shown.pending->complete(false);
}

Navigator *Navigator::create(QQmlEngine *engine, QJSEngine *)
{
  state::ProviderContainer *container = AppScope::container(engine);
  Q_ASSERT_X(container, "Navigator", "the engine's container is attached before QML loads");
  Navigator *navigator = container->read(navigatorProvider);
  // The container owns the navigator, so QML's garbage collector must never delete it.
  QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
  return navigator;
}

Navigator::Route Navigator::open(RouteKind kind, const QUrl &url, const QVariantMap &properties)
{
  // Ids start at 1 and only grow, so 0 stays free to mean the shell in ShownSnackBar::page.
  const int id = m_nextId++;
  auto pending = std::make_shared<Pending>();
  m_open.insert(id, pending);
  if (kind == Page) {
    m_pages.append(id);
    emit pagesChanged();
  }
  // Emitted after the bookkeeping, so a host reacting to it already sees the new page in
  // pageCount.
  emit routeOpened(id, kind, url, properties);
  return {id, pending};
}

Navigator::Route Navigator::openPage(const QUrl &page, const QVariantMap &properties)
{
  return open(Page, page, properties);
}

Navigator::Route Navigator::openPopup(const QUrl &popup, const QVariantMap &properties)
{
  return open(Popup, popup, properties);
}

QCoro::Task<Navigator::Result> Navigator::push(QUrl page, QVariantMap properties)
{
  return openPage(page, properties).result();
}

QCoro::Task<Navigator::Result> Navigator::show(QUrl popup, QVariantMap properties)
{
  return openPopup(popup, properties).result();
}

void Navigator::finish(int routeId, const QVariant &result)
{
  close(routeId, result);
}

void Navigator::dismiss(int routeId)
{
  close(routeId, std::nullopt);
}

void Navigator::back()
{
  if (!m_pages.isEmpty())
    dismiss(m_pages.last());
}

void Navigator::showTab(int index)
{
  // Each dismiss removes the top id through close(), so the loop ends; pages close top to bottom,
  // each taking its own bars along.
  while (!m_pages.isEmpty())
    dismiss(m_pages.last());
  emit tabRequested(index);
}

void Navigator::close(int routeId, Result result)
{
  // take() both finds and removes the route, so a second close of the same id finds nothing and
  // returns: a route completes only once.
  const std::shared_ptr<Pending> pending = m_open.take(routeId);
  if (!pending)
    return;
  Waiters dropped;
  // Only pages own snack bars; a popup's id is never in m_pages.
  if (m_pages.removeOne(routeId)) {
    dropped = dropSnackBarsOf(routeId);
    emit pagesChanged();
  }
  emit routeClosed(routeId);
  // Last: whoever awaited it may open the next route at once.
  for (const auto &bar : dropped)
    bar->complete(false);
  pending->complete(std::move(result));
}

QCoro::Task<bool> Navigator::showSnackBar(SnackBar bar)
{
  Waiters gaveWay;
  // Only the top of the stack can be a timed bar, because those beneath are always persistent, so
  // checking back() is enough.
  if (!m_snackBars.empty() && !m_snackBars.back().bar.persistent()) {
    gaveWay.push_back(std::move(m_snackBars.back().pending));
    m_snackBars.pop_back();
  }
  // The same bar raised again replaces the one waiting, which closing it would only bring back.
  std::erase_if(m_snackBars, [&bar, &gaveWay](const ShownSnackBar &shown) {
    if (!(shown.bar == bar))
      return false;
    gaveWay.push_back(shown.pending);
    return true;
  });
  auto pending = std::make_shared<Pending>();
  // The bar belongs to the page on top now. A bar raised over page 3 leaves when page 3 closes,
  // unless it is still parting.
  m_snackBars.push_back({std::move(bar), pending, topPage()});
  // Restarting the zero-interval timer keeps parting true until control returns to the event loop.
  m_turnEnd.start();
  snackBarOnTopChanged();
  for (const auto &waiter : gaveWay)
    waiter->complete(false);
  const Result pressed = co_await Pending::wait(pending);
  // A dismissal, a timeout or being displaced gives false; only triggerSnackBarAction completes
  // with true.
  co_return pressed && pressed->toBool();
}

void Navigator::notify(const SnackBar &bar)
{
  core::fireAndForget(showSnackBar(bar));
}

void Navigator::triggerSnackBarAction()
{
  endSnackBar(true);
}

void Navigator::dismissSnackBar()
{
  endSnackBar(false);
}

bool Navigator::escape()
{
  if (snackBarShown() && snackBar().persistent()) {
    dismissSnackBar();
    return true;
  }
  if (m_pages.isEmpty())
    return false;
  back();
  return true;
}

void Navigator::endSnackBar(bool actionPressed)
{
  if (m_snackBars.empty())
    return;
  // The completion is moved out before the pop, so the bar's awaiter is completed only after the
  // stack and timer are updated.
  const std::shared_ptr<Pending> done = std::move(m_snackBars.back().pending);
  m_snackBars.pop_back();
  snackBarOnTopChanged();
  done->complete(actionPressed);
}

Navigator::Waiters Navigator::dropSnackBarsOf(int page)
{
  // The bar showing now is remembered, to tell afterwards whether the top changed.
  const Pending *shown = m_snackBars.empty() ? nullptr : m_snackBars.back().pending.get();
  for (ShownSnackBar &bar : m_snackBars) {
    // close() has already removed the closing page from m_pages, so topPage() is the page beneath.
    // With pages [2, 5], a parting bar of page 5 moves to page 2 and survives the erase below.
    if (bar.page == page && bar.parting)
      bar.page = topPage();
  }
  Waiters dropped;
  std::erase_if(m_snackBars, [page, &dropped](const ShownSnackBar &bar) {
    if (bar.page != page)
      return false;
    dropped.push_back(bar.pending);
    return true;
  });
  // A bar that stays on top keeps the time it had left.
  if ((m_snackBars.empty() ? nullptr : m_snackBars.back().pending.get()) != shown)
    snackBarOnTopChanged();
  return dropped;
}

void Navigator::snackBarOnTopChanged()
{
  // The timer is stopped first, so a new top bar gets its full duration; for example, failure()
  // restarts at 4000 ms. A persistent top bar leaves the timer stopped.
  m_snackBarTimer.stop();
  if (!m_snackBars.empty() && !m_snackBars.back().bar.persistent())
    m_snackBarTimer.start(m_snackBars.back().bar.durationMs);
  emit snackBarChanged();
}

} // namespace trelmane::navigation
