// What the stand-in answers to one "chat.send": the events of the run, and how its request is
// answered.
#pragma once

#include <QJsonArray>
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
  // ... or, when `growingText` is set, `growingCount` deltas of growing prefixes of it, each
  // (and the final) with `images` (content blocks) above the text.
  QString growingText;
  int growingCount = 0;
  QJsonArray images;
  Ending ending = Ending::Final;
  std::optional<QJsonValue> finalMessage;  // none: a final without `message`
  QString errorMessage;                    // of an error ending; empty: no `errorMessage`
  QString runId;                           // empty: one the stand-in makes
  std::chrono::milliseconds interval{0};   // between events
  std::chrono::milliseconds firstDelay{0}; // before the events begin
  int dropAfterDeltas = -1;                // close the connection after this many deltas

  // "You said: <text>" in three deltas, then a final with the whole text.
  static ScriptedReply echo(const QString &message);
  // The text in `count` growing deltas, then a final with all of it.
  static ScriptedReply growing(QString text, int count);
  // A gateway's message object holding the image blocks, then one text block.
  static QJsonValue textMessage(const QString &text, const QJsonArray &images = {});
  // An image content block of Base64 data.
  static QJsonObject imageBlock(const QByteArray &bytes, const QString &mediaType);
  // The growing text's final now holds these images too.
  void setImages(QJsonArray blocks);

  int deltaCount() const;
  QJsonValue delta(int index) const;
};

} // namespace trelmane::gateway
