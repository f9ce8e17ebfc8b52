// One message of a conversation with a claw's agent, and the conversation itself. Both are
// immutable values; a change makes a new one through copyWith.
#pragma once

#include "models/message_content.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace trelmane::models {

enum class ChatRole { User, Assistant };

struct ChatMessage {
  QString id; // a random version-4 UUID, made with the message
  ChatRole role = ChatRole::User;
  QString content; // for the assistant: Markdown with image placeholders, or a failure text
  QList<ImageBlock> images;
  QDateTime timestamp;
  bool isStreaming = false;
  bool isError = false;

  // A new message with a fresh id, made now.
  static ChatMessage create(ChatRole role, QString content, bool isStreaming);

  // id, role and timestamp never change.
  ChatMessage copyWith(bool streaming, std::optional<QString> content = std::nullopt,
                       std::optional<QList<ImageBlock>> images = std::nullopt,
                       std::optional<bool> isError = std::nullopt) const;
};

struct ChatSession {
  QString clawId;
  QString clawName; // "" until the holder was initialised with its claw
  std::optional<QString> modelName;
  QList<ChatMessage> messages; // oldest first
  bool isGenerating = false;

  // An option not given, or given as none, keeps its value; clawId never changes.
  ChatSession copyWith(std::optional<QString> clawName = std::nullopt, std::optional<bool> isGenerating = std::nullopt,
                       std::optional<QList<ChatMessage>> messages = std::nullopt,
                       std::optional<QString> modelName = std::nullopt) const;
};

} // namespace trelmane::models
