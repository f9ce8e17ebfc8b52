// The conversation with one claw's agent, held in memory for the life of the application: the
// holder owns the claw's gateway client, turns the user's text into a user message and a
// streaming assistant message, and writes the reply into that assistant message.
#pragma once

#include "models/chat_claw.h"
#include "models/chat_message.h"
#include "providers/ai_model_provider.h"
#include "services/chat_service.h"
#include "state/notifier.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace trelmane::providers {

class ChatNotifier : public state::StateNotifier<models::ChatSession>
{
  Q_OBJECT
public:
  // The display name of the claw's model in the AI configuration, if any.
  using ModelNameLookup = std::function<std::optional<QString>(const QString &clawId)>;

  ChatNotifier(QString clawId, ModelNameLookup modelNameFor, services::ChatServiceSettings settings = {},
               QObject *parent = nullptr);
  // Closes the connection.
  ~ChatNotifier() override;

  // Takes the claw's name and model name once; opening the chat again changes nothing.
  void initWithClaw(const models::ChatClaw &claw);
  // Sends the trimmed text and streams the reply into the state. Blank text, or a reply still
  // awaited, changes nothing. The first send creates the gateway client from the claw's address
  // and token, which it keeps until newSession().
  QCoro::Task<> sendMessage(const QString &text, const models::ChatClaw &claw);
  // Stops the reply being received; the gateway's answer to the stop still ends the message.
  void stopGenerating();
  // Forgets the conversation and the connection; the next send connects afresh.
  void newSession();

private:
  // One reply: the assistant message it writes, and whether the user stopped it.
  struct Reply {
    QString messageId;
    bool stopped = false;
  };

  QCoro::Task<> send(std::shared_ptr<Reply> reply, QString text, models::ChatClaw claw);
  // The one writer of reply state: only the reply's own message, and `isGenerating` only for
  // the newest reply.
  void updateReply(const std::shared_ptr<Reply> &reply, models::ChatMessage::Changes changes);
  // A failure ends the reply: below what came of it, which stays, or as its content when
  // nothing came; its images stay either way.
  void failReply(const std::shared_ptr<Reply> &reply, const QString &failure);

  ModelNameLookup m_modelNameFor;
  services::ChatServiceSettings m_settings;
  QPointer<services::ChatService> m_service;
  std::optional<QString> m_sessionKey;
  std::shared_ptr<Reply> m_reply; // the newest
};

// The chat's model name for a claw from the AI configuration: the claw's assignment's table name
// (else its model id), or the active vendor's selected model's table name (none when unlisted).
std::optional<QString> chatModelName(const AIConfigState &config, const QString &clawId);
// The lookup on the application's AI configuration, read when asked.
extern const state::Provider<ChatNotifier::ModelNameLookup> chatModelNameProvider;

// One holder per claw identifier, kept for the life of the application.
extern const state::Family<state::NotifierProvider<ChatNotifier>> chatProvider;

} // namespace trelmane::providers
