// The gateway's web page in a dialog, for a claw (its address and token) or for
// a given address and title. Loading, loaded or failed; Retry loads again. The
// page surface reports to pageProgress(), pageLoaded() and pageFailed(); the
// address it loads is `pageUrl`, which holds the token and is never logged or
// shown.
#pragma once

#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class GatewayDialogController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  // Either the claw whose gateway is shown ...
  Q_PROPERTY(QString clawId MEMBER m_clawId NOTIFY inputChanged)
  // ... or an address (a "token" in its query moves into the fragment) and its
  // header title.
  Q_PROPERTY(QString address MEMBER m_address NOTIFY inputChanged)
  Q_PROPERTY(QString givenTitle MEMBER m_givenTitle NOTIFY inputChanged)

  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY changed)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(qreal progress READ progress NOTIFY changed)
  // The bar runs indeterminate until the first report above 0.
  Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
  Q_PROPERTY(bool failed READ failed NOTIFY changed)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
  // The failure's technical name ("net::ERR_CONNECTION_REFUSED"), shown small below the
  // message; empty when there is none.
  Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY changed)
  QML_ELEMENT
public:
  explicit GatewayDialogController(QObject *parent = nullptr);

  QString title() const { return m_title; }
  QUrl pageUrl() const { return m_pageUrl; }
  bool isLoading() const { return m_isLoading; }
  qreal progress() const { return m_progress; }
  bool indeterminate() const { return m_progress <= 0; }
  bool failed() const { return m_errorMessage.has_value(); }
  QString errorMessage() const;
  QString errorDetail() const { return m_errorDetail; }

  Q_INVOKABLE void pageProgress(qreal fraction);
  Q_INVOKABLE void pageLoaded();
  // The page's sentence for the failure and the engine's code for it.
  Q_INVOKABLE void pageFailed(const QString &text, const QString &detail = {});
  Q_INVOKABLE void retry();

signals:
  void inputChanged();
  void changed();
  // Retry of a page that had an address: the surface loads it again.
  void reloadRequested();

private:
  void attached() override;
  void initWebView();

  QString m_clawId;
  QString m_address;
  QString m_givenTitle;

  QString m_title;
  QUrl m_pageUrl;
  bool m_isLoading = true;
  qreal m_progress = 0;
  std::optional<QString> m_errorMessage;
  QString m_errorDetail;
};

} // namespace trelmane::screens
