#include "chat_message_list_model.h"

#include "chat_image_provider.h"
#include "chat_markdown.h"

namespace trelmane::screens {

using models::ChatMessage;
using models::ChatRole;

namespace {

bool sameShown(const ChatMessage &a, const ChatMessage &b)
{
  return a.content == b.content && a.images == b.images && a.isStreaming == b.isStreaming && a.isError == b.isError;
}

} // namespace

ChatMessageListModel::ChatMessageListModel(QObject *parent) : QAbstractListModel(parent) {}

ChatMessageListModel::~ChatMessageListModel()
{
  for (const Row &row : std::as_const(m_rows))
    release(row);
}

ChatMessageListModel::Row ChatMessageListModel::rowFor(const ChatMessage &message) const
{
  Row row{message, {}, {}};
  row.text =
      message.role == ChatRole::User || message.isError ? message.content : chat::displayMarkdown(message.content);
  for (qsizetype i = 0; i < message.images.size(); ++i) {
    // The data's length keeps a key fresh when a later delta brings other bytes.
    const QString key = message.id + u'/' + QString::number(i) + u'/' + QString::number(message.images[i].data.size());
    chat::ChatImageProvider::put(key, message.images[i].data);
    row.images << QStringLiteral("image://%1/%2").arg(QLatin1StringView(chat::ChatImageProvider::providerName), key);
  }
  return row;
}

void ChatMessageListModel::release(const Row &row)
{
  const QString prefix = QStringLiteral("image://%1/").arg(QLatin1StringView(chat::ChatImageProvider::providerName));
  for (const QString &address : row.images)
    chat::ChatImageProvider::remove(address.mid(prefix.size()));
}

void ChatMessageListModel::setMessages(const QList<ChatMessage> &messages)
{
  qsizetype same = 0;
  while (same < m_rows.size() && same < messages.size() && m_rows[same].message.id == messages[same].id)
    ++same;
  if (same < m_rows.size()) {
    // Messages went (a new session): start again.
    beginResetModel();
    for (const Row &row : std::as_const(m_rows))
      release(row);
    m_rows.clear();
    for (const ChatMessage &message : messages)
      m_rows << rowFor(message);
    endResetModel();
    return;
  }
  for (qsizetype i = 0; i < same; ++i) {
    if (sameShown(m_rows[i].message, messages[i]))
      continue;
    const Row old = m_rows[i];
    m_rows[i] = rowFor(messages[i]);
    if (old.images != m_rows[i].images)
      release(old);
    emit dataChanged(index(int(i)), index(int(i)));
  }
  if (messages.size() > same) {
    const int lastBefore = int(m_rows.size()) - 1;
    beginInsertRows({}, int(same), int(messages.size()) - 1);
    for (qsizetype i = same; i < messages.size(); ++i)
      m_rows << rowFor(messages[i]);
    endInsertRows();
    if (lastBefore >= 0)
      emit dataChanged(index(lastBefore), index(lastBefore), {IsLastRole});
  }
}

int ChatMessageListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatMessageListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const Row &row = m_rows[index.row()];
  const ChatMessage &message = row.message;
  switch (role) {
  case MessageIdRole: return message.id;
  case IsUserRole: return message.role == ChatRole::User;
  case TextRole: return row.text;
  case IsStreamingRole: return message.isStreaming;
  case IsErrorRole: return message.isError;
  case ShowsDotsRole:
    return message.role == ChatRole::Assistant && !message.isError && message.isStreaming && message.content.isEmpty();
  case ImagesRole: return row.images;
  case IsLastRole: return index.row() == m_rows.size() - 1;
  default: return {};
  }
}

QHash<int, QByteArray> ChatMessageListModel::roleNames() const
{
  return {{MessageIdRole, "messageId"},     {IsUserRole, "isUser"},   {TextRole, "text"},
          {IsStreamingRole, "isStreaming"}, {IsErrorRole, "isError"}, {ShowsDotsRole, "showsDots"},
          {ImagesRole, "images"},           {IsLastRole, "isLast"}};
}

} // namespace trelmane::screens
