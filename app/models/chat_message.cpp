/*
 * Makes chat messages and derives changed copies of messages and sessions; create stamps a fresh
 * id and the current time, and each copyWith copies the whole value before overwriting the named
 * fields.
 */
#include "models/chat_message.h"

#include <QUuid>

namespace trelmane::models {

ChatMessage ChatMessage::create(ChatRole role, QString content, bool isStreaming)
{
  // The aggregate order must follow the member order: images start empty, isError false and
  // failure empty; the id has no braces.
  return ChatMessage{QUuid::createUuid().toString(QUuid::WithoutBraces),
                     role,
                     std::move(content),
                     {},
                     QDateTime::currentDateTime(),
                     isStreaming,
                     false,
                     {}};
}

ChatMessage ChatMessage::copyWith(Changes changes) const
{
  ChatMessage copy = *this;
  // Assigned unconditionally because Changes holds this as a plain bool: every copy states whether
  // it is still streaming.
  copy.isStreaming = changes.isStreaming;
  if (changes.content)
    copy.content = std::move(*changes.content);
  if (changes.images)
    copy.images = std::move(*changes.images);
  if (changes.isError)
    copy.isError = *changes.isError;
  if (changes.failure)
    copy.failure = std::move(*changes.failure);
  return copy;
}

ChatSession ChatSession::copyWith(Changes changes) const
{
  ChatSession copy = *this;
  if (changes.clawName)
    copy.clawName = std::move(*changes.clawName);
  // The whole optional is moved only when it holds a name, so an unnamed modelName keeps the old
  // one.
  if (changes.modelName)
    copy.modelName = std::move(changes.modelName);
  if (changes.messages)
    copy.messages = std::move(*changes.messages);
  if (changes.isGenerating)
    copy.isGenerating = *changes.isGenerating;
  return copy;
}

} // namespace trelmane::models
