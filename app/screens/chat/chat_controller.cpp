#include "chat_controller.h"

#include "chat_image_provider.h"
#include "chat_markdown.h"
#include "core/fire_and_forget.h"
#include "providers/ai_model_provider.h"
#include "providers/chat_provider.h"
#include "providers/claw_provider.h"
#include "screens/logging.h"

#include <trelmane/platform/services.h>

#include <QQmlEngine>
#include <QtMath>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace trelmane::screens {

namespace {

constexpr int frameMs = 16;
constexpr qreal nearEndPx = 100;

// A streamed reply goes through thousands of short-lived copies of its growing text; glibc keeps
// the heap they leave behind unless asked to give it back.
void releaseStreamMemory()
{
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

} // namespace

ChatController::ChatController(QObject *parent) : ScreenController(parent)
{
  m_frame.setSingleShot(true);
  m_frame.setInterval(frameMs);
  connect(&m_frame, &QTimer::timeout, this, &ChatController::flush);
  connect(this, &ChatController::showScrollButtonChanged, this, &ChatController::scrollButtonVisibleChanged);
  connect(this, &ChatController::conversationChanged, this, &ChatController::scrollButtonVisibleChanged);
  connect(this, &ChatController::draftChanged, this, &ChatController::sendButtonChanged);
  connect(this, &ChatController::conversationChanged, this, &ChatController::sendButtonChanged);
}

void ChatController::attached()
{
  if (QQmlEngine *engine = qmlEngine(this)) {
    const QString images = QString::fromLatin1(chat::ChatImageProvider::providerName);
    if (!engine->imageProvider(images))
      engine->addImageProvider(images, new chat::ChatImageProvider);
    const QString fullImages = QString::fromLatin1(chat::ChatFullImageProvider::providerName);
    if (!engine->imageProvider(fullImages))
      engine->addImageProvider(fullImages, new chat::ChatFullImageProvider);
  }
  m_chat = container().read(providers::chatProvider(m_clawId));
  if (const auto *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull()) {
    for (const models::Claw &claw : *claws) {
      if (claw.id == m_clawId) {
        m_clawName = claw.name;
        m_chat->initWithClaw(claw.toChatClaw());
      }
    }
  }
  if (m_claw)
    m_chat->initWithClaw(*m_claw);
  if (m_clawName.isEmpty())
    m_clawName = m_chat->state().clawName;
  // A conversation opens where its list starts, unless a reply is streaming into it.
  m_following = m_chat->state().messages.isEmpty() || m_chat->state().isGenerating;
  watch(providers::chatProvider(m_clawId), [this] { stateChanged(); });
  watch(providers::aiConfigProvider, [this] { updateTitle(); });
  // The claw's name came in above: it is the title until a model names one.
  emit titleChanged();
  updateTitle();
  flush();
}

QString ChatController::title() const
{
  return m_modelName.isEmpty() ? m_clawName : m_modelName;
}

QString ChatController::subtitle() const
{
  return m_modelName.isEmpty() ? QString() : m_clawName;
}

void ChatController::updateTitle()
{
  // With no AI key anywhere no model answers: the claw's card then asks for one, and the title
  // names the claw alone.
  const providers::AIConfigState &ai = container().read(providers::aiConfigProvider)->state();
  const bool anyKey = std::any_of(ai.configs.cbegin(), ai.configs.cend(),
                                  [](const models::AIProviderConfig &config) { return config.hasApiKey(); });
  const QString modelName = anyKey ? ai.getEffectiveModelName(m_clawId) : QString();
  if (modelName == m_modelName)
    return;
  m_modelName = modelName;
  emit titleChanged();
}

void ChatController::stateChanged()
{
  if (!m_frame.isActive())
    m_frame.start();
}

void ChatController::flush()
{
  m_frame.stop();
  if (!m_chat)
    return;
  const models::ChatSession &session = m_chat->state();
  m_messages.setMessages(session.messages);
  if (m_messages.isBehind())
    m_frame.start();
  const bool hasMessages = !session.messages.isEmpty();
  const bool generating = session.isGenerating;
  if (m_isGenerating && !generating)
    releaseStreamMemory();
  if (hasMessages != m_hasMessages || generating != m_isGenerating) {
    m_hasMessages = hasMessages;
    m_isGenerating = generating;
    emit conversationChanged();
  }
  if (m_following)
    emit scrollToBottomRequested();
}

void ChatController::setDraft(const QString &draft)
{
  if (draft == m_draft)
    return;
  m_draft = draft;
  emit draftChanged();
}

void ChatController::send()
{
  if (!m_chat || m_draft.trimmed().isEmpty())
    return;
  std::optional<models::ChatClaw> claw = m_claw;
  if (const auto *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull()) {
    for (const models::Claw &candidate : *claws) {
      if (!m_claw && candidate.id == m_clawId)
        claw = candidate.toChatClaw();
    }
  }
  // A claw the fleet no longer lists: the holder reports the missing gateway address.
  const models::ChatClaw target = claw.value_or(models::ChatClaw{m_clawId, m_clawName, std::nullopt, std::nullopt});
  const QString text = m_draft;
  setDraft(QString());
  core::fireAndForget(m_chat->sendMessage(text, target));
  setFollowing(true);
  flush();
  QTimer::singleShot(100, this, &ChatController::scrollToBottomRequested);
}

void ChatController::stop()
{
  if (m_chat)
    m_chat->stopGenerating();
  flush();
}

void ChatController::sendOrStop()
{
  if (m_isGenerating)
    stop();
  else
    send();
}

void ChatController::newSession()
{
  if (m_chat)
    m_chat->newSession();
  setFollowing(true);
  flush();
}

void ChatController::listScrolled(qreal distanceFromEnd)
{
  setFollowing(distanceFromEnd <= nearEndPx);
}

void ChatController::listResized(qreal distanceFromEnd)
{
  // Half a pixel: what a fractional layout leaves between the position and the end.
  if (!m_following)
    setShowScrollButton(distanceFromEnd > nearEndPx);
  else if (distanceFromEnd > 0.5)
    emit scrollToBottomRequested();
}

void ChatController::scrollToBottom()
{
  setFollowing(true);
  emit scrollToBottomRequested();
}

void ChatController::setFollowing(bool following)
{
  m_following = following;
  setShowScrollButton(!following);
}

void ChatController::setShowScrollButton(bool show)
{
  if (show == m_showScrollButton)
    return;
  m_showScrollButton = show;
  emit showScrollButtonChanged();
}

QString ChatController::fullImageAddress(const QString &imageAddress, qreal width, qreal height) const
{
  return chat::ChatFullImageProvider::address(imageAddress, QSize(qFloor(width), qFloor(height)));
}

bool ChatController::openLink(const QString &link)
{
  const QUrl url(link);
  if (link.isEmpty())
    return false;
  if (!chat::isOpenableLink(url)) {
    qCWarning(lcChatScreen).noquote() << "Ignoring a link that is not a web address, scheme:" << url.scheme();
    return false;
  }
  return platform::urlLauncher().launch(url);
}

} // namespace trelmane::screens
