/*
 * Finds and drives items in a live QML window. Lookups walk the visual item tree depth first and
 * return the first match. Clicks and typing go to the window as synthetic QTest events. settled()
 * keeps the last scene centre seen for each name in a process-wide table, so it must be polled and
 * is true only once two looks agree. RootView loads the application QML from resources onto an
 * engine that also carries a TrelmaneApp built on the given container.
 */
#include "quick_test.h"

#include "trelmane_app.h"

#include <QHash>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTest>

// Statically linked QML modules must be imported by name so the engine finds them when the root
// QML loads.
Q_IMPORT_QML_PLUGIN(TrelmanePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WebPlugin)

namespace trelmane::test {

QQuickItem *findItem(QQuickItem *item, const QString &name, bool visibleOnly)
{
  if (item->objectName() == name && (!visibleOnly || item->isVisible()))
    return item;
  for (QQuickItem *child : item->childItems()) {
    if (QQuickItem *found = findItem(child, name, visibleOnly))
      return found;
  }
  return nullptr;
}

QQuickItem *findVisible(QQuickWindow &window, const QString &name)
{
  return findItem(window.contentItem(), name, true);
}

bool clickItem(QQuickWindow &window, const QString &name)
{
  QQuickItem *item = findVisible(window, name);
  if (!item) {
    qWarning("no visible item %s", qPrintable(name));
    return false;
  }
  // The bounding-rect centre is mapped to scene coordinates, which are window coordinates for the
  // click.
  QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
  return true;
}

QQuickItem *within(QQuickWindow &window, const QString &outer, const QString &inner)
{
  QQuickItem *parent = findVisible(window, outer);
  return parent ? findItem(parent, inner, true) : nullptr;
}

bool settled(QQuickWindow &window, const QString &name)
{
  static QHash<QString, QPointF> last;
  QQuickItem *item = findVisible(window, name);
  if (!item)
    return false;
  const QPointF centre = item->mapToScene(item->boundingRect().center());
  // The first look at a name compares against (-1, -1), so it is unsettled; a centre of (640, 360)
  // seen twice in a row makes it still.
  const bool still = last.value(name, QPointF(-1, -1)) == centre;
  last.insert(name, centre);
  // A page fading in takes no input yet.
  for (QQuickItem *up = item; up; up = up->parentItem()) {
    if (up->opacity() < 1)
      return false;
  }
  return still && QRectF(0, 0, window.width(), window.height()).contains(centre);
}

void typeText(QQuickWindow &window, const char *text)
{
  for (const char *c = text; *c; ++c)
    QTest::keyClick(&window, *c);
}

RootView::RootView(state::ProviderContainer &container) : m_view(std::make_unique<QQuickView>())
{
  // Once per process: the style cannot change after the first QML that imports the controls.
  static const bool styled = [] {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return true;
  }();
  Q_UNUSED(styled);
  m_app = std::make_unique<TrelmaneApp>(container, m_view->engine());
  m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
  m_view->setResizeMode(QQuickView::SizeRootObjectToView);
  m_view->resize(1280, 720);
  m_view->setSource(QUrl(QStringLiteral("qrc:/Trelmane/qml/TrelmaneApp.qml")));
  // On a load failure the view stays hidden and m_ready stays false; only the first error is
  // logged.
  if (m_view->status() != QQuickView::Ready) {
    qWarning("the root did not load: %s", qPrintable(m_view->errors().value(0).toString()));
    return;
  }
  m_view->show();
  m_ready = QTest::qWaitForWindowExposed(m_view.get());
}

RootView::~RootView() = default;

} // namespace trelmane::test
