/*
 * Holds one claw's chat as state and drives each send through a gateway client. sendMessage
 * appends the user's message and an empty, streaming assistant message, then send connects on
 * first use, resolves a session key and streams the reply through callbacks. Every write to a
 * reply goes through updateReply, which finds the assistant message by id and changes isGenerating
 * only for the newest Reply; failReply chooses how a failure shows. stopGenerating marks the
 * shared Reply stopped so late deltas are ignored. newSession drops the client, key and reply, so
 * the next send starts afresh.
 */
#include "providers/chat_provider.h"

#include "services/logging.h"

#include <algorithm>

namespace trelmane::providers {

using models::ChatMessage;
using models::ChatRole;
using services::ChatService;
using services::GatewayConnectionState;

namespace {

// The failure texts the user sees.
const QString noGatewayText = QStringLiteral("网关地址不可用");
const QString cannotConnectText = QStringLiteral("无法连接到网关");
const QString noReplyText = QStringLiteral("未收到回复");
const QString connectFailedText = QStringLiteral("连接失败: ");

// An already finished task, so sendMessage, which is not itself a coroutine, can return early with
// something awaitable.
QCoro::Task<> nothing()
{
  co_return;
}

} // namespace

// The session starts from the claw id with its other fields empty or unset and not generating;
// initWithClaw fills in the names later.
ChatNotifier::ChatNotifier(QString clawId, ModelNameLookup modelNameFor, services::ChatServiceSettings settings,
                           QObject *parent)
    : StateNotifier<models::ChatSession>(models::ChatSession{std::move(clawId), {}, std::nullopt, {}, false}, parent),
      m_modelNameFor(std::move(modelNameFor)), m_settings(settings)
{
}

ChatNotifier::~ChatNotifier()
{
  // The client is parented to this object, so it still exists here and the connection is closed
  // before the children are destroyed.
  if (m_service)
    m_service->disconnect();
}

void ChatNotifier::initWithClaw(const models::ChatClaw &claw)
{
  // A name already set means the session was initialised, so later opens keep the first name and
  // model name even if the configuration has changed since.
  if (!state().clawName.isEmpty())
    return;
  setState(state().copyWith({.clawName = claw.name, .modelName = m_modelNameFor(claw.id)}));
}

QCoro::Task<> ChatNotifier::sendMessage(const QString &text, const models::ChatClaw &claw)
{
  const QString trimmed = text.trimmed();
  // A reply still being generated blocks a second send, so this path streams at most one reply at
  // a time.
  if (trimmed.isEmpty() || state().isGenerating)
    return nothing();
  // The assistant message starts empty and streaming, and every later update finds it by this id.
  const ChatMessage assistant = ChatMessage::create(ChatRole::Assistant, {}, true);
  QList<ChatMessage> messages = state().messages;
  messages << ChatMessage::create(ChatRole::User, trimmed, false) << assistant;
  // Each send makes a fresh Reply; older ones live on only in the callbacks that captured them,
  // which is how updateReply tells a stale reply from the newest.
  m_reply = std::make_shared<Reply>(Reply{assistant.id});
  setState(state().copyWith({.messages = std::move(messages), .isGenerating = true}));
  // send takes the text and the claw by value, so the coroutine keeps its own copies after the
  // caller's references are gone.
  return send(m_reply, trimmed, claw);
}

QCoro::Task<> ChatNotifier::send(std::shared_ptr<Reply> reply, QString text, models::ChatClaw claw)
{
  // With no gateway address the message is still empty, so failReply makes the failure text its
  // content and marks it an error.
  if (!claw.gatewayUrl) {
    failReply(reply, noGatewayText);
    co_return;
  }
  // The client is built once, from the first claw's address and token; later sends reuse it even
  // when claw carries other values, until newSession clears it.
  if (!m_service)
    m_service = new ChatService(*claw.gatewayUrl, claw.gatewayToken, m_settings, this);
  QPointer self(this);
  const QPointer<ChatService> service = m_service;
  try {
    if (service->state() != GatewayConnectionState::Connected) {
      qCInfo(lcChatProvider).noquote() << "[ChatProvider] Connecting to gateway...";
      const bool connected = co_await service->connect();
      // Comparing with m_service catches newSession having replaced or dropped the client during
      // the wait.
      if (!self || service != m_service)
        co_return; // a new session began meanwhile
      if (!connected) {
        failReply(reply, cannotConnectText);
        co_return;
      }
      // The key is resolved only when connecting, so each reconnect fetches it again.
      const QString sessionKey = co_await service->resolveSessionKey();
      if (!self || service != m_service)
        co_return;
      m_sessionKey = sessionKey;
      qCInfo(lcChatProvider).noquote() << "[ChatProvider] Session key: " + sessionKey;
    }
    // Stopped before it left: it is not sent at all.
    if (reply->stopped)
      co_return;
    // Named before the co_await (GCC 12: see the README).
    services::ChatService::ContentCallback onDelta = [self, reply](const models::ParsedContent &content) {
      // Each delta replaces the message's content and images rather than appending to them.
      if (self && !reply->stopped)
        self->updateReply(reply, {.isStreaming = true, .content = content.text, .images = content.images});
    };
    // The end is applied even after a stop and clears isStreaming. An empty text shows the
    // no-reply text, but the message counts as an error only when the parsed content is empty as a
    // whole, so an image without text is not one.
    services::ChatService::ContentCallback onDone = [self, reply](const models::ParsedContent &content) {
      if (self)
        self->updateReply(reply, {.isStreaming = false,
                                  .content = content.text.isEmpty() ? noReplyText : content.text,
                                  .images = content.images,
                                  .isError = content.isEmpty()});
    };
    services::ChatService::ErrorCallback onError = [self, reply](const QString &failure) {
      if (self)
        self->failReply(reply, failure);
    };
    // Falls back to the service's default key when no key has been resolved.
    const QString sessionKey = m_sessionKey.value_or(QString::fromLatin1(ChatService::defaultSessionKey));
    co_await service->sendChatMessage(text, sessionKey, std::move(onDelta), std::move(onDone), std::move(onError));
  } catch (const std::exception &e) {
    // The holder is gone, so there is no state left to write the failure into.
    if (!self)
      co_return;
    const QString failure = QString::fromUtf8(e.what());
    qCWarning(lcChatProvider).noquote() << "[ChatProvider] sendMessage error: " + failure;
    // Failures in connecting, resolving the key or sending all end the reply, prefixed with the
    // connect-failure text.
    failReply(reply, connectFailedText + failure);
  }
}

void ChatNotifier::updateReply(const std::shared_ptr<Reply> &reply, ChatMessage::Changes changes)
{
  // Only the newest reply may change isGenerating, so a late callback from an older reply cannot
  // end or restart the current one.
  const bool newest = reply == m_reply;
  const bool streaming = changes.isStreaming;
  std::optional<QList<ChatMessage>> messages;
  const QList<ChatMessage> &current = state().messages;
  // Searches from the end, because a reply's message is normally among the last ones.
  for (qsizetype i = current.size() - 1; i >= 0; --i) {
    if (current[i].id == reply->messageId) {
      messages = current;
      (*messages)[i] = current[i].copyWith(std::move(changes));
      break;
    }
  }
  // The newest reply still updates isGenerating when its message is gone; for example, onDone
  // after the list was emptied still sets isGenerating to false.
  if (!messages && !newest)
    return; // a reply of a conversation that is gone
  setState(state().copyWith(
      {.messages = std::move(messages), .isGenerating = newest ? std::optional(streaming) : std::nullopt}));
}

void ChatNotifier::failReply(const std::shared_ptr<Reply> &reply, const QString &failure)
{
  const QList<ChatMessage> &current = state().messages;
  // Finds the reply's message, searching from the newest.
  const auto shown = std::find_if(current.crbegin(), current.crend(),
                                  [&reply](const ChatMessage &message) { return message.id == reply->messageId; });
  // Something has arrived when the message is not already an error and holds text or images. The
  // failure then goes into its own field and the content stays; otherwise the failure becomes the
  // content, marked as an error.
  const bool cameAlready =
      shown != current.crend() && !shown->isError && (!shown->content.isEmpty() || !shown->images.isEmpty());
  if (cameAlready)
    updateReply(reply, {.isStreaming = false, .failure = failure});
  else
    updateReply(reply, {.isStreaming = false, .content = failure, .isError = true});
}

void ChatNotifier::stopGenerating()
{
  // Aborting needs both a client and a resolved key; without them only the local state is ended.
  if (m_service && m_sessionKey)
    m_service->abortChat(*m_sessionKey);
  QList<ChatMessage> messages = state().messages;
  if (m_reply) {
    // The flag is shared with the callbacks, so later deltas are dropped and a send still waiting
    // to connect does not send.
    m_reply->stopped = true;
    for (ChatMessage &message : messages) {
      if (message.id == m_reply->messageId && message.isStreaming)
        message = message.copyWith({.isStreaming = false});
    }
  }
  // isGenerating is cleared at once, so a new send is accepted right after the stop.
  setState(state().copyWith({.messages = std::move(messages), .isGenerating = false}));
}

void ChatNotifier::newSession()
{
  // Disconnecting first stops the old client before it is released.
  if (m_service) {
    m_service->disconnect();
    m_service->deleteLater(); // it may be the one calling back right now
    m_service = nullptr;
  }
  m_sessionKey.reset();
  // With the reply reset, callbacks of the old send no longer count as the newest, and with the
  // messages emptied they find nothing and change nothing.
  m_reply.reset();
  setState(state().copyWith({.messages = QList<ChatMessage>{}, .isGenerating = false}));
}

namespace {

// The display name listed for the model id under the provider, or none when the provider or the
// model is not in the table.
std::optional<QString> tableName(models::AIProvider provider, const QString &modelId)
{
  const auto &table = models::modelOptionsByProvider();
  const auto rows = table.find(provider);
  if (rows == table.end())
    return std::nullopt;
  for (const models::AIModelOption &option : rows->second) {
    if (option.id == modelId)
      return option.displayName;
  }
  return std::nullopt;
}

} // namespace

std::optional<QString> chatModelName(const AIConfigState &config, const QString &clawId)
{
  // An assigned model that is not in the table falls back to its raw id; the active
  // configuration's model gets no such fallback.
  if (const auto assignment = config.getClawModel(clawId))
    return tableName(assignment->provider, assignment->modelId).value_or(assignment->modelId);
  const models::AIProviderConfig *active = config.activeConfig();
  if (!active)
    return std::nullopt;
  return tableName(active->provider, active->selectedModel);
}

const state::Provider<ChatNotifier::ModelNameLookup> chatModelNameProvider{
    QStringLiteral("chatModelNameProvider"), [](state::Ref ref) -> ChatNotifier::ModelNameLookup {
      // The configuration is read on each call, not when the lookup is made, so changes made later
      // are seen.
      return [ref](const QString &clawId) { return chatModelName(ref.read(aiConfigProvider)->state(), clawId); };
    }};

const state::Family<state::NotifierProvider<ChatNotifier>> chatProvider{
    QStringLiteral("chatProvider"),
    [](state::Ref ref, const QString &clawId) { return new ChatNotifier(clawId, ref.read(chatModelNameProvider)); }};

} // namespace trelmane::providers
