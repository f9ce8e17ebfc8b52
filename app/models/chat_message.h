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
  // What cut a reply off after some of it came (a lost connection, a time-out, the gateway's
  // error): shown below what came, which stays. Empty for a whole reply, and when nothing came
  // (the failure is then the content, as an error).
  QString failure;

  // A new message with a fresh id, made now.
  static ChatMessage create(ChatRole role, QString content, bool isStreaming);

  // What a change names; the streaming flag is always named.
  struct Changes {
    bool isStreaming;
    std::optional<QString> content{};
    std::optional<QList<ImageBlock>> images{};
    std::optional<bool> isError{};
    std::optional<QString> failure{};
  };
  // Named fields take the named value, the others keep theirs; id, role and timestamp never change.
  ChatMessage copyWith(Changes changes) const;
};

struct ChatSession {
  QString clawId;
  QString clawName; // "" until the holder was initialised with its claw
  std::optional<QString> modelName;
  QList<ChatMessage> messages; // oldest first
  bool isGenerating = false;

  // What a change names.
  struct Changes {
    std::optional<QString> clawName{};
    std::optional<QString> modelName{};
    std::optional<QList<ChatMessage>> messages{};
    std::optional<bool> isGenerating{};
  };
  // A field named with a value takes it, the others keep theirs (so modelName cannot be cleared
  // this way); clawId never changes.
  ChatSession copyWith(Changes changes) const;
};

} // namespace trelmane::models
