// What the web page surface asks of the platform: whether pages can be shown at all, which
// navigations it intercepts, what a failed load tells the user, and where a page's errors go.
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
  // Where a load's failure came from, as the web engine reports it (its own numbering).
  enum class ErrorDomain {
    None,
    Internal,
    Connection,
    Certificate,
    Http,
    Ftp,
    Dns,
    HttpStatus,
  };

  using QObject::QObject;

  bool available() const;
  // Whether the address starts with one of the prefixes, compared as the address's full text.
  Q_INVOKABLE static bool matchesPrefix(const QUrl &url, const QStringList &prefixes);

  // Whether the failure is the server's answer with an error status, not a failed connection.
  Q_INVOKABLE static bool isHttpStatus(int domain, int code);
  // A sentence a user understands for why the page did not load, from the engine's domain and
  // code (a network error's negative code, or an HTTP status).
  Q_INVOKABLE static QString failureMessage(int domain, int code);
  // The engine's own name for the failure ("net::ERR_CONNECTION_REFUSED", "HTTP 502"), shown
  // small below the sentence.
  Q_INVOKABLE static QString failureDetail(int domain, int code, const QString &errorString);
  // A page's script error, at debug level; addresses lose their query and fragment first, since
  // a gateway's token travels there.
  Q_INVOKABLE static void logPageError(const QString &message, const QString &source, int line);
  // The text with every address in it cut down to scheme, host, port and path.
  static QString withoutAddressSecrets(const QString &text);
};

} // namespace trelmane::web
