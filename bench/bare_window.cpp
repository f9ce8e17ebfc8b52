// The yardstick for start-up: a bare Qt Quick window with one label, built and drawn the same
// way as trelmane (same Qt, same flags, same renderer). It prints "first-frame" when its first
// frame is shown and quits.
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>
#include <QSGRendererInterface>

#include <cstdio>

int main(int argc, char **argv)
{
  QGuiApplication app(argc, argv);
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickStyle::setStyle(QStringLiteral("Material"));
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl(QStringLiteral("qrc:/bare/BareWindow.qml")));
  view.resize(1280, 720);
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &view,
      [&view] {
        std::puts("first-frame");
        std::fflush(stdout);
        view.close();
      },
      Qt::SingleShotConnection);
  view.show();
  return QGuiApplication::exec();
}
