/*
 * Implements the controller base. A controller gets its provider container once, either from
 * attach() or, when QML built it, from its engine in componentComplete(), and attached() runs only
 * after that.
 */
#include "screens/screen_controller.h"

#include "navigation/app_scope.h"

namespace trelmane::screens {

ScreenController::ScreenController(QObject *parent) : QObject(parent) {}

void ScreenController::attach(state::ProviderContainer &container)
{
  // While the first container lives, a second attach is ignored, so attached() runs at most once.
  if (m_container)
    return;
  m_container = &container;
  attached();
}

void ScreenController::setRouteId(int routeId)
{
  if (m_routeId == routeId)
    return;
  m_routeId = routeId;
  emit routeIdChanged();
}

QUrl ScreenController::screenUrl(const QString &path)
{
  return QUrl(QStringLiteral("qrc:/Trelmane/Screens/") + path);
}

void ScreenController::watch(const state::ProviderBase &provider, std::function<void()> changed)
{
  connect(&m_container->element(provider), &state::Element::changed, this, std::move(changed));
}

void ScreenController::componentComplete()
{
  // This runs after QML has set every property, so attached() already sees routeId and the
  // screen's own properties.
  if (state::ProviderContainer *container = navigation::AppScope::containerOf(this))
    attach(*container);
  else
    qWarning("%s was made outside the application's engine", metaObject()->className());
}

} // namespace trelmane::screens
