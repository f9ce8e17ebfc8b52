/*
 * Maps the conversation to flat list rows. Each message is an Entry, and m_firstRows holds each
 * entry's first row, so a row is traced back to its entry and piece by binary search.
 * setMessages() matches the new messages to the entries by id. If the ids diverge, it resets the
 * model. Otherwise it updates the changed entries, inserts or removes their trailing pieces, marks
 * changed rows, and appends new messages. A message's images are put into the image provider under
 * their own keys and removed once no row shows them. recount() must run after every change to
 * m_entries and before the matching end signal.
 */
#include "chat_message_list_model.h"

#include "chat_image_provider.h"

#include <algorithm>

namespace trelmane::screens {

using models::ChatMessage;
using models::ChatRole;

namespace {

// While a reply streams, its rows grow by at most this many blocks per update: a burst of text
// then never has the list make a page of new rows in one frame. Its final state shows them all.
constexpr int kBlocksPerUpdate = 6;

// The message id is not compared here; the caller has already matched entries by id.
bool sameShown(const ChatMessage &a, const ChatMessage &b)
{
  return a.content == b.content && a.images == b.images && a.isStreaming == b.isStreaming && a.isError == b.isError &&
         a.failure == b.failure;
}

bool isMarkdown(const ChatMessage &message)
{
  // Only a reply that did not fail is cut into Markdown blocks; a user's message and an error are
  // one row each.
  return message.role == ChatRole::Assistant && !message.isError;
}

bool showsDots(const ChatMessage &message)
{
  return isMarkdown(message) && message.isStreaming && message.content.isEmpty();
}

} // namespace

ChatMessageListModel::ChatMessageListModel(QObject *parent) : QAbstractListModel(parent) {}

ChatMessageListModel::~ChatMessageListModel()
{
  for (const Entry &entry : std::as_const(m_entries))
    release(entry);
}

int ChatMessageListModel::Entry::pieces() const
{
  // A reply with 3 revealed blocks and a failure has 4 pieces. A reply with no text yet still has
  // 1 piece, for its images or dots.
  return isMarkdown(message) ? std::max(1, revealed) + int(!message.failure.isEmpty()) : 1;
}

bool ChatMessageListModel::Entry::isFailure(int piece) const
{
  return isMarkdown(message) && !message.failure.isEmpty() && piece == pieces() - 1;
}

ChatMessageListModel::Entry ChatMessageListModel::entryFor(const ChatMessage &message) const
{
  Entry entry;
  // A new entry's message id is empty, so update() treats the look as changed and registers the
  // images.
  update(entry, message);
  return entry;
}

int ChatMessageListModel::update(Entry &entry, const ChatMessage &message) const
{
  // If the id, images and both flags are the same, only the text changed, and the rows to refresh
  // follow from the blocks alone.
  const bool sameLook = entry.message.id == message.id && entry.message.images == message.images &&
                        entry.message.isStreaming == message.isStreaming && entry.message.isError == message.isError;
  entry.message = message;
  int first = 0;
  if (isMarkdown(message)) {
    first = int(entry.blocks.update(message.content));
    const int blocks = int(entry.blocks.blocks().size());
    // While streaming, the revealed count grows by at most kBlocksPerUpdate: with 20 blocks and 6
    // revealed it becomes 12. Once the reply ends, all 20 are revealed.
    entry.revealed = message.isStreaming ? std::min(blocks, entry.revealed + kBlocksPerUpdate) : blocks;
  }
  if (!sameLook) {
    entry.images.clear();
    for (qsizetype i = 0; i < message.images.size(); ++i) {
      // The data's length keeps a key fresh when a later delta brings other bytes.
      const QString key =
          message.id + u'/' + QString::number(i) + u'/' + QString::number(message.images[i].data.size());
      chat::ChatImageProvider::put(key, message.images[i].data);
      entry.images << chat::ChatImageProvider::address(key);
    }
    // A changed look can alter every piece, so the change starts at the first one.
    first = 0;
  }
  return first;
}

void ChatMessageListModel::release(const Entry &entry, const QStringList &kept)
{
  for (const QString &address : entry.images) {
    // Addresses still in `kept` stay in the provider, so an update keeps the images it goes on
    // showing.
    if (!kept.contains(address))
      chat::ChatImageProvider::remove(chat::ChatImageProvider::keyOf(address));
  }
}

void ChatMessageListModel::recount()
{
  m_firstRows.resize(m_entries.size());
  m_rows = 0;
  // These are prefix sums: pieces of 1, 3 and 1 give first rows 0, 1 and 4, and 5 rows in all.
  for (qsizetype i = 0; i < m_entries.size(); ++i) {
    m_firstRows[i] = m_rows;
    m_rows += m_entries[i].pieces();
  }
}

void ChatMessageListModel::setMessages(const QList<ChatMessage> &messages)
{
  qsizetype same = 0;
  while (same < m_entries.size() && same < messages.size() && m_entries[same].message.id == messages[same].id)
    ++same;
  // Some old entry lies beyond the common run of ids, so messages were removed or replaced.
  if (same < m_entries.size()) {
    // Messages went (a new session): start again.
    beginResetModel();
    for (const Entry &entry : std::as_const(m_entries))
      release(entry);
    m_entries.clear();
    for (const ChatMessage &message : messages)
      m_entries << entryFor(message);
    recount();
    endResetModel();
    return;
  }
  // The old last row is kept so that its IsLastRole can be refreshed if rows are added after it.
  const int lastBefore = m_rows - 1;
  for (qsizetype i = 0; i < same; ++i) {
    // An entry that is behind is updated even when unchanged, so it reveals more blocks.
    if (sameShown(m_entries[i].message, messages[i]) && !m_entries[i].isBehind())
      continue;
    // The change is made on a copy, so the old piece count and images can be compared with the
    // new.
    Entry next = m_entries[i];
    int first = update(next, messages[i]);
    const int row = m_firstRows[i];
    const int before = m_entries[i].pieces();
    const int after = next.pieces();
    if (next.images != m_entries[i].images)
      release(m_entries[i], next.images);
    if (after > before) {
      // New pieces follow the old ones: an entry at row 10 going from 3 to 5 pieces inserts rows
      // 13 and 14.
      beginInsertRows({}, row + before, row + after - 1);
      m_entries[i] = std::move(next);
      recount();
      endInsertRows();
      first = std::min(first, before - 1); // that piece no longer ends the message
    } else if (after < before) {
      beginRemoveRows({}, row + after, row + before - 1);
      m_entries[i] = std::move(next);
      recount();
      endRemoveRows();
      first = std::min(first, after - 1);
    } else {
      m_entries[i] = std::move(next);
    }
    // Only rows present both before and after are marked changed. With first 1, before 3 and after
    // 5, rows row+1 and row+2 are marked.
    const int changedEnd = std::min(before, after);
    if (first < changedEnd)
      emit dataChanged(index(row + first), index(row + changedEnd - 1));
  }
  if (messages.size() > same) {
    QList<Entry> added;
    int pieces = 0;
    for (qsizetype i = same; i < messages.size(); ++i) {
      added << entryFor(messages[i]);
      pieces += added.last().pieces();
    }
    // Each entry has at least one piece, so this range is never empty.
    beginInsertRows({}, m_rows, m_rows + pieces - 1);
    m_entries += added;
    recount();
    endInsertRows();
  }
  // The row that was last is no longer.
  if (lastBefore >= 0 && lastBefore < m_rows - 1)
    emit dataChanged(index(lastBefore), index(lastBefore), {IsLastRole});
}

bool ChatMessageListModel::Entry::isBehind() const
{
  return isMarkdown(message) && revealed < blocks.blocks().size();
}

bool ChatMessageListModel::isBehind() const
{
  // Only the last message can still be streaming blocks in.
  return !m_entries.isEmpty() && m_entries.last().isBehind();
}

qsizetype ChatMessageListModel::entryAt(int row) const
{
  // The last first row not after `row`: with first rows 0, 1 and 4, row 3 maps to entry 1.
  return std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row) - m_firstRows.cbegin() - 1;
}

std::optional<ChatMessageListModel::ReplyBlocks> ChatMessageListModel::blocksOf(qsizetype at) const
{
  const Entry &entry = m_entries[at];
  // A reply's first row without text holds only its pictures (or the dots).
  if (!isMarkdown(entry.message) || entry.revealed == 0)
    return std::nullopt;
  // The failure piece, if there is one, comes after `last` and is excluded.
  return ReplyBlocks{entry.message.id, m_firstRows[at], m_firstRows[at] + entry.revealed - 1};
}

std::optional<ChatMessageListModel::ReplyBlocks> ChatMessageListModel::replyBlocksAt(int row) const
{
  if (row < 0 || row >= m_rows)
    return std::nullopt;
  const std::optional<ReplyBlocks> blocks = blocksOf(entryAt(row));
  if (!blocks || row > blocks->last)
    return std::nullopt;
  return blocks;
}

std::optional<ChatMessageListModel::ReplyBlocks> ChatMessageListModel::replyBlocks(const QString &messageId) const
{
  // The reply looked for is most often the last, the one that streams.
  for (qsizetype at = m_entries.size() - 1; at >= 0; --at) {
    if (m_entries[at].message.id == messageId)
      return blocksOf(at);
  }
  return std::nullopt;
}

std::optional<ChatMessageListModel::ReplyBlocks> ChatMessageListModel::lastReplyBlocks() const
{
  for (qsizetype at = m_entries.size() - 1; at >= 0; --at) {
    // Goes back past user messages, errors and replies with no text, to the newest reply that has
    // blocks.
    if (const auto blocks = blocksOf(at))
      return blocks;
  }
  return std::nullopt;
}

int ChatMessageListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : m_rows;
}

QVariant ChatMessageListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const qsizetype at = entryAt(index.row());
  const Entry &entry = m_entries[at];
  const ChatMessage &message = entry.message;
  const int piece = index.row() - m_firstRows[at];
  // The failure that cut a reply off stands below its blocks, in the error box.
  const bool failure = entry.isFailure(piece);
  const bool block = isMarkdown(message) && !failure;
  switch (role) {
  case MessageIdRole: return message.id;
  case IsUserRole: return message.role == ChatRole::User;
  // value() gives an empty string for a piece beyond the split blocks.
  case TextRole: return failure ? message.failure : block ? entry.blocks.blocks().value(piece) : message.content;
  case IsStreamingRole: return message.isStreaming;
  case IsErrorRole: return message.isError || failure;
  case ShowsDotsRole: return showsDots(message) && !failure;
  // Images appear only on a message's first piece.
  case ImagesRole: return piece == 0 && !failure ? entry.images : QStringList();
  case IsLastRole: return index.row() == m_rows - 1;
  case EndsMessageRole: return piece == entry.pieces() - 1;
  case IsCodeBlockRole: return block && chat::isCodeBlock(entry.blocks.blocks().value(piece));
  case IsQuoteRole: return block && chat::isQuote(entry.blocks.blocks().value(piece));
  default: return {};
  }
}

QHash<int, QByteArray> ChatMessageListModel::roleNames() const
{
  return {{MessageIdRole, "messageId"},     {IsUserRole, "isUser"},   {TextRole, "text"},
          {IsStreamingRole, "isStreaming"}, {IsErrorRole, "isError"}, {ShowsDotsRole, "showsDots"},
          {ImagesRole, "images"},           {IsLastRole, "isLast"},   {EndsMessageRole, "endsMessage"},
          {IsCodeBlockRole, "isCodeBlock"}, {IsQuoteRole, "isQuote"}};
}

} // namespace trelmane::screens
