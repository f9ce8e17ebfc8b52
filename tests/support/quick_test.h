// The real root in a real window, for tests of the QML seam: items found by object name and
// clicked with real mouse events.
#pragma once

#include <QQuickItem>
#include <QQuickView>

namespace trelmane::state {
class ProviderContainer;
}

namespace trelmane::test {

// Searches the visual tree (delegates and popups hang there, not under the QObject tree);
// only visible items when asked.
QQuickItem *findItem(QQuickItem *item, const QString &name, bool visibleOnly = false);
// The first visible item of that name anywhere in the window, popups included.
QQuickItem *findVisible(QQuickWindow &window, const QString &name);
// Clicks the centre of a visible item; false when there is none of that name.
bool clickItem(QQuickWindow &window, const QString &name);
// The visible item of the inner name inside the first visible one of the outer name.
QQuickItem *within(QQuickWindow &window, const QString &outer, const QString &inner);
// A visible, opaque item inside the window that stayed where it was since the last look: a page
// has come in, a sheet has risen.
bool settled(QQuickWindow &window, const QString &name);
// QTest types whole strings into widgets only; a window gets them key by key.
void typeText(QQuickWindow &window, const char *text);

// The application root on the container, 1280 × 720, shown and exposed; null and a warning when
// it does not load.
class RootView
{
public:
  explicit RootView(state::ProviderContainer &container);
  ~RootView();
  QQuickView &view() { return *m_view; }
  QQuickItem *root() const { return m_view->rootObject(); }
  bool ready() const { return m_ready; }

private:
  std::unique_ptr<QQuickView> m_view;
  std::unique_ptr<QObject> m_app;
  bool m_ready = false;
};

} // namespace trelmane::test
