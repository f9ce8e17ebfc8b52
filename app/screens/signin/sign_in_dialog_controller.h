// The sign-in dialog of Google and of Microsoft: a header bar in the brand's colour with the
// lock, the title and the close button, a thin progress bar while the page loads, and the web
// view. The web view never loads the redirect address: the first navigation there ends the
// dialog with that address (its code, or the error in its place, is the caller's to read).
// Closing ends it with nothing.
#pragma once

#include "screens/screen_controller.h"

#include <QColor>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class SignInDialogController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(Brand brand MEMBER m_brand NOTIFY brandChanged)
  Q_PROPERTY(QString title READ title NOTIFY brandChanged)
  Q_PROPERTY(QColor brandColor READ brandColor NOTIFY brandChanged)
  Q_PROPERTY(QUrl authorizationUrl MEMBER m_authorizationUrl NOTIFY requestChanged)
  Q_PROPERTY(QString redirectUri MEMBER m_redirectUri NOTIFY requestChanged)
  // What the web page must not load: the redirect address.
  Q_PROPERTY(QStringList interceptPrefixes READ interceptPrefixes NOTIFY requestChanged)
  QML_ELEMENT
public:
  enum Brand { Google, Microsoft };
  Q_ENUM(Brand)

  explicit SignInDialogController(QObject *parent = nullptr);

  QString title() const;
  QColor brandColor() const;
  QStringList interceptPrefixes() const { return {m_redirectUri}; }

  // The web view was sent to an address it does not load; one that is the redirect address
  // ends the dialog with it.
  Q_INVOKABLE void redirectCaught(const QUrl &url);
  Q_INVOKABLE void close();

signals:
  void brandChanged();
  void requestChanged();

private:
  Brand m_brand = Google;
  QUrl m_authorizationUrl;
  QString m_redirectUri;
};

} // namespace trelmane::screens
