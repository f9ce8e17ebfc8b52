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
  case Notice: break;
  }
  return QColor::fromRgba(colors::border);
}

Navigator::Navigator(QObject *parent) : QObject(parent)
{
  m_snackBarTimer.setSingleShot(true);
  connect(&m_snackBarTimer, &QTimer::timeout, this, [this] { nextSnackBar(false); });
}

Navigator::~Navigator()
{
  // Whoever still waits hears "dismissed" rather than waiting for ever.
  const auto open = std::exchange(m_open, {});
  for (const auto &pending : open)
    pending->finish(std::nullopt);
  for (auto &queued : std::exchange(m_snackBars, {}))
    queued.pending->finish(false);
}

Navigator *Navigator::create(QQmlEngine *engine, QJSEngine *)
{
  state::ProviderContainer *container = AppScope::container(engine);
  Q_ASSERT_X(container, "Navigator", "the engine's container is attached before QML loads");
  Navigator *navigator = container->read(navigatorProvider);
  QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
  return navigator;
}

Navigator::Route Navigator::open(RouteKind kind, const QUrl &url, const QVariantMap &properties)
{
  const int id = m_nextId++;
  auto pending = std::make_shared<PendingResult>();
  m_open.insert(id, pending);
  if (kind == Page) {
    m_pages.append(id);
    emit pagesChanged();
  }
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
  while (!m_pages.isEmpty())
    dismiss(m_pages.last());
  emit tabRequested(index);
}

void Navigator::close(int routeId, Result result)
{
  const std::shared_ptr<PendingResult> pending = m_open.take(routeId);
  if (!pending)
    return;
  if (m_pages.removeOne(routeId))
    emit pagesChanged();
  emit routeClosed(routeId);
  // Last: whoever awaited it may open the next route at once.
  pending->finish(std::move(result));
}

QCoro::Task<bool> Navigator::showSnackBar(SnackBar bar)
{
  auto pending = std::make_shared<PendingResult>();
  m_snackBars.push_back({std::move(bar), pending});
  if (m_snackBars.size() == 1) {
    startSnackBarTimer();
    emit snackBarChanged();
  }
  const Result pressed = co_await PendingResult::wait(pending);
  co_return pressed && pressed->toBool();
}

void Navigator::notify(const SnackBar &bar)
{
  core::fireAndForget([](QCoro::Task<bool> shown) -> QCoro::Task<> { co_await std::move(shown); }(showSnackBar(bar)));
}

void Navigator::triggerSnackBarAction()
{
  if (!m_snackBars.empty())
    nextSnackBar(true);
}

void Navigator::dismissSnackBar()
{
  if (!m_snackBars.empty())
    nextSnackBar(false);
}

void Navigator::nextSnackBar(bool actionPressed)
{
  m_snackBarTimer.stop();
  QueuedSnackBar done = std::move(m_snackBars.front());
  m_snackBars.pop_front();
  startSnackBarTimer();
  emit snackBarChanged();
  done.pending->finish(actionPressed);
}

void Navigator::startSnackBarTimer()
{
  if (!m_snackBars.empty() && m_snackBars.front().bar.durationMs > 0)
    m_snackBarTimer.start(m_snackBars.front().bar.durationMs);
}

} // namespace trelmane::navigation
