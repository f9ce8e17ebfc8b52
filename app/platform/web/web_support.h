// What the web page surface asks of the platform: whether pages can be shown at all, and which
// addresses it may open (only http and https; the page never reaches other handlers).
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace trelmane::web {

class WebSupport : public QObject
{
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool available READ available CONSTANT)
public:
  using QObject::QObject;

  bool available() const;
  // An http or https address with a host.
  Q_INVOKABLE static bool isWebAddress(const QUrl &url);
  // Whether the address starts with one of the prefixes, compared as the address's full text.
  Q_INVOKABLE static bool matchesPrefix(const QUrl &url, const QStringList &prefixes);
};

} // namespace trelmane::web
