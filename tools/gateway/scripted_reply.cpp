#include "scripted_reply.h"

#include <QJsonArray>
#include <QJsonObject>

namespace trelmane::gateway {

ScriptedReply ScriptedReply::echo(const QString &message)
{
  return growing(QStringLiteral("You said: ") + message, 3);
}

ScriptedReply ScriptedReply::growing(QString text, int count)
{
  ScriptedReply reply;
  // The final is built before the text is moved into growingText, because `text` is empty after
  // the move.
  reply.finalMessage = textMessage(text);
  reply.growingText = std::move(text);
  reply.growingCount = count;
  return reply;
}

QJsonValue ScriptedReply::textMessage(const QString &text, const QJsonArray &images)
{
  // Images go first, so the text block is always the content's last element.
  QJsonArray content = images;
  content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), text}});
  return QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
}

QJsonObject ScriptedReply::imageBlock(const QByteArray &bytes, const QString &mediaType)
{
  return {{QStringLiteral("type"), QStringLiteral("image")},
          {QStringLiteral("source"), QJsonObject{{QStringLiteral("type"), QStringLiteral("base64")},
                                                 {QStringLiteral("media_type"), mediaType},
                                                 {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}}}};
}

void ScriptedReply::setImages(QJsonArray blocks)
{
  images = std::move(blocks);
  finalMessage = textMessage(growingText, images);
}

int ScriptedReply::deltaCount() const
{
  // An empty growingText selects the explicit deltas list, so growing with empty text yields
  // deltaCount() of 0 unless deltas were filled.
  return growingText.isEmpty() ? int(deltas.size()) : growingCount;
}

QJsonValue ScriptedReply::delta(int index) const
{
  if (growingText.isEmpty())
    return deltas.at(index);
  // Prefix lengths grow in equal steps and the last index gives the whole text: 10 characters over
  // 3 deltas give lengths 3, 6 and 10 (10*1/3, 10*2/3, 10*3/3).
  const qsizetype length = growingText.size() * (index + 1) / growingCount;
  return textMessage(growingText.left(length), images);
}

} // namespace trelmane::gateway
