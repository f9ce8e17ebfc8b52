/*
 * Drives the gateway dialog's state. initWebView() resets error, loading and progress, then takes
 * the page address and title either from a given address or from the claw found in the claw
 * provider. The page surface then raises progress, ends loading or records a failure, and each of
 * these emits changed(). retry() runs the setup again.
 */
#include "gateway_dialog_controller.h"

#include "gateway_address.h"
#include "providers/claw_provider.h"

namespace trelmane::screens {

namespace {

const QString noGatewayText = QStringLiteral("Gateway URL not available");
const QString unableToConnectText = QStringLiteral("Unable to connect");

} // namespace

GatewayDialogController::GatewayDialogController(QObject *parent) : ScreenController(parent) {}

QString GatewayDialogController::errorMessage() const
{
  // With no failure the text is empty; a failure recorded with empty text shows the generic
  // connection message.
  if (!m_errorMessage)
    return {};
  return m_errorMessage->isEmpty() ? unableToConnectText : *m_errorMessage;
}

void GatewayDialogController::attached()
{
  initWebView();
}

void GatewayDialogController::initWebView()
{
  m_errorMessage.reset();
  m_errorDetail.clear();
  m_isLoading = true;
  m_progress = 0;
  if (!m_address.isEmpty()) {
    m_title = m_givenTitle;
    m_pageUrl = gateway::withTokenInFragment(QUrl(m_address));
    emit changed();
    return;
  }
  std::optional<models::Claw> claw;
  // If the claw list has no value yet, or holds no claw with this id, the dialog falls through to
  // the missing-gateway error.
  if (const auto *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull()) {
    for (const models::Claw &candidate : *claws) {
      if (candidate.id == m_clawId)
        claw = candidate;
    }
  }
  const std::optional<QString> gatewayUrl = claw ? claw->gatewayUrl() : std::nullopt;
  m_title = gateway::dialogTitle(gatewayUrl, claw ? claw->name : QString());
  if (!gatewayUrl) {
    m_pageUrl = QUrl();
    m_errorMessage = noGatewayText;
    m_isLoading = false;
  } else {
    m_pageUrl = gateway::tokenisedAddress(*gatewayUrl, claw->gatewayToken);
  }
  emit changed();
}

void GatewayDialogController::pageProgress(qreal fraction)
{
  // Reports that arrive after loading ends, or that are not above the current value, are ignored
  // so the bar never moves back; values above 1 are clamped.
  if (!m_isLoading || fraction <= m_progress)
    return;
  m_progress = qMin<qreal>(fraction, 1);
  emit changed();
}

void GatewayDialogController::pageLoaded()
{
  m_isLoading = false;
  emit changed();
}

void GatewayDialogController::pageFailed(const QString &text, const QString &detail)
{
  m_errorMessage = text;
  m_errorDetail = detail;
  m_isLoading = false;
  emit changed();
}

void GatewayDialogController::retry()
{
  const QUrl before = m_pageUrl;
  initWebView();
  // Setting the same URL again would not reload the surface, so an unchanged address is asked for
  // explicitly.
  if (!m_pageUrl.isEmpty() && m_pageUrl == before)
    emit reloadRequested();
}

} // namespace trelmane::screens
