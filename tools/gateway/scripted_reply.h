// What the stand-in answers to one "chat.send": the events of the run, and how its request is
// answered.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace trelmane::gateway {

struct ScriptedReply {
  enum class Answer { Accept, Reject, Never }; // the chat.send response: ok, ok false, none
  enum class Ending { Final, Error, None };    // the run's last event

  Answer answer = Answer::Accept;
  QString rejection = QStringLiteral("rejected by the stand-in");
  // Each delta's `message`, the whole reply so far ...
  QList<QJsonValue> deltas;
  // ... or, when `growingText` is set, `growingCount` deltas of growing prefixes of it.
  QString growingText;
  int growingCount = 0;
  Ending ending = Ending::Final;
  std::optional<QJsonValue> finalMessage; // none: a final without `message`
  QString errorMessage;                   // of an error ending; empty: no `errorMessage`
  QString runId;                          // empty: one the stand-in makes
  std::chrono::milliseconds interval{0};  // between events
  int dropAfterDeltas = -1;               // close the connection after this many deltas

  // "You said: <text>" in three deltas, then a final with the whole text.
  static ScriptedReply echo(const QString &message);
  // The text in `count` growing deltas, then a final with all of it.
  static ScriptedReply growing(QString text, int count);
  // A gateway's message object holding one text block.
  static QJsonValue textMessage(const QString &text);

  int deltaCount() const;
  QJsonValue delta(int index) const;
};

} // namespace trelmane::gateway
