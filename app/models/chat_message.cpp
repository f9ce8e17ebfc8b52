#include "models/chat_message.h"

#include <QUuid>

namespace trelmane::models {

ChatMessage ChatMessage::create(ChatRole role, QString content, bool isStreaming)
{
  return ChatMessage{QUuid::createUuid().toString(QUuid::WithoutBraces),
                     role,
                     std::move(content),
                     {},
                     QDateTime::currentDateTime(),
                     isStreaming,
                     false};
}

ChatMessage ChatMessage::copyWith(bool streaming, std::optional<QString> content,
                                  std::optional<QList<ImageBlock>> images, std::optional<bool> isError) const
{
  return ChatMessage{id,
                     role,
                     content ? std::move(*content) : this->content,
                     images ? std::move(*images) : this->images,
                     timestamp,
                     streaming,
                     isError.value_or(this->isError)};
}

ChatSession ChatSession::copyWith(std::optional<QString> clawName, std::optional<bool> isGenerating,
                                  std::optional<QList<ChatMessage>> messages, std::optional<QString> modelName) const
{
  return ChatSession{clawId, clawName ? std::move(*clawName) : this->clawName,
                     modelName ? std::move(modelName) : this->modelName,
                     messages ? std::move(*messages) : this->messages, isGenerating.value_or(this->isGenerating)};
}

} // namespace trelmane::models
