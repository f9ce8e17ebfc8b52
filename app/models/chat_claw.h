// What the chat reads of a claw: its identifier, name, gateway address and gateway token.
// The claw record fills it in one line where it is opened.
#pragma once

#include <QString>

#include <optional>

namespace trelmane::models {

struct ChatClaw {
  QString id;
  QString name;
  std::optional<QString> gatewayUrl; // "https://..." or "http://..."; none when the claw has none
  std::optional<QString> gatewayToken;
};

} // namespace trelmane::models
