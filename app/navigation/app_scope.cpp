/*
 * Keeps a guarded pointer to the container in a dynamic property of the engine and reads it back,
 * either for the engine or for an object QML created.
 */
#include "navigation/app_scope.h"

#include "state/provider.h"

#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

namespace trelmane::navigation::AppScope {
namespace {

constexpr const char *containerProperty = "trelmaneContainer";

} // namespace

void attach(QQmlEngine &engine, state::ProviderContainer &container)
{
  // A QPointer turns null once the container is destroyed, so container() then returns null
  // instead of a dangling pointer.
  engine.setProperty(containerProperty, QVariant::fromValue(QPointer<QObject>(&container)));
}

state::ProviderContainer *container(QQmlEngine *engine)
{
  if (!engine)
    return nullptr;
  // An engine never attached has no such property: the empty variant yields a null QPointer, and
  // qobject_cast passes null through.
  return qobject_cast<state::ProviderContainer *>(engine->property(containerProperty).value<QPointer<QObject>>());
}

state::ProviderContainer *containerOf(const QObject *object)
{
  return container(qmlEngine(object));
}

} // namespace trelmane::navigation::AppScope
