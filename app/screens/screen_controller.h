// The base of every screen's, sheet's and dialog's controller: the C++ object its QML binds to.
//
// A controller made in QML finds the application's container through its engine once QML has
// set its properties; one made in C++ (a test, another controller) is attached by hand:
//
//   LanguageSelectorController controller;
//   controller.attach(container);
//
// Either way `attached()` runs once, with the container known: read and watch holders there.
#pragma once

#include "navigation/navigator.h"
#include "state/provider.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>

namespace trelmane::screens {

class ScreenController : public QObject, public QQmlParserStatus
{
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS
  // The page, sheet or dialog this controller serves, which it closes when its work is done.
  Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
public:
  explicit ScreenController(QObject *parent = nullptr);

  void attach(state::ProviderContainer &container);
  bool isAttached() const { return !m_container.isNull(); }

  // A QML file of the screens module by its path below app/screens ("language/LanguageSheet.qml").
  static QUrl screenUrl(const QString &path);

  int routeId() const { return m_routeId; }
  void setRouteId(int routeId);

signals:
  void routeIdChanged();

protected:
  virtual void attached() {}

  state::ProviderContainer &container() const { return *m_container; }
  navigation::Navigator &navigator() const { return *m_container->read(navigation::navigatorProvider); }
  // Calls `changed` after every change of the provider's value while this controller lives.
  void watch(const state::ProviderBase &provider, std::function<void()> changed);
  // Closes this controller's route with a result, or with none.
  void finish(const QVariant &result) { navigator().finish(m_routeId, result); }
  void dismiss() { navigator().dismiss(m_routeId); }

private:
  void classBegin() override {}
  void componentComplete() override;

  QPointer<state::ProviderContainer> m_container;
  int m_routeId = -1;
};

} // namespace trelmane::screens
