// Which container a QML engine's screens take their state from: the application's root scope,
// or a test's own.
#pragma once

class QQmlEngine;
class QObject;

namespace trelmane::state {
class ProviderContainer;
}

namespace trelmane::navigation::AppScope {

// The container stays the engine's until either goes.
void attach(QQmlEngine &engine, state::ProviderContainer &container);
state::ProviderContainer *container(QQmlEngine *engine);
// The container of the engine that made a QML object; null for an object QML did not make.
state::ProviderContainer *containerOf(const QObject *object);

} // namespace trelmane::navigation::AppScope
