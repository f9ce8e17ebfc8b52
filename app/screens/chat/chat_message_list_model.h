// The conversation as the chat screen's list shows it, oldest first, one row per piece: a user's
// message, an error, the typing dots, or one block of a reply's Markdown (its first block carries
// its images), and below a reply cut off by a failure, that failure. A new state is compared with the rows shown: a growing reply re-cuts only its last
// blocks, changes those rows and inserts the blocks that are new (a few per update while it
// streams), so the list lays out only what changed and makes only the pieces in view.
#pragma once

#include "chat_markdown.h"
#include "models/chat_message.h"

#include <QAbstractListModel>
#include <QStringList>

#include <optional>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ChatMessageListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ANONYMOUS
public:
  enum Role {
    MessageIdRole = Qt::UserRole + 1,
    IsUserRole,
    TextRole, // a user's text as typed; a block of a reply's Markdown as shown
    IsStreamingRole,
    IsErrorRole,
    ShowsDotsRole, // streaming with nothing yet
    ImagesRole,    // image addresses of the reply's images, on its first piece
    IsLastRole,
    EndsMessageRole, // the last piece of its message
    IsCodeBlockRole, // a block of a reply that is a fenced code block ...
    IsQuoteRole,     // ... or a block quote
  };

  explicit ChatMessageListModel(QObject *parent = nullptr);
  ~ChatMessageListModel() override;

  // The Markdown blocks of a reply: its message and the rows they are in.
  struct ReplyBlocks {
    QString messageId;
    int first = 0;
    int last = 0;
  };

  void setMessages(const QList<models::ChatMessage> &messages);
  // The reply whose block is in `row`; none for a row that is no such block (a user's message,
  // an error, the dots).
  std::optional<ReplyBlocks> replyBlocksAt(int row) const;
  // The blocks of the reply with this message id, where they are now; none once it has none.
  std::optional<ReplyBlocks> replyBlocks(const QString &messageId) const;
  // The blocks of the last reply.
  std::optional<ReplyBlocks> lastReplyBlocks() const;
  // The Markdown a block row shows.
  QString blockMarkdown(int row) const { return data(index(row), TextRole).toString(); }
  // A streaming reply has blocks not yet in rows: the next update brings more of them.
  bool isBehind() const;

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

private:
  struct Entry {
    models::ChatMessage message;
    chat::BlockSplitter blocks; // a reply's Markdown
    QStringList images;
    int revealed = 0; // of the reply's blocks, those in rows
    int pieces() const;
    bool isFailure(int piece) const; // the piece below the blocks that shows what cut them off
    bool isBehind() const;
  };
  Entry entryFor(const models::ChatMessage &message) const;
  // Brings an entry to a new state of its message; returns its first piece that changed.
  int update(Entry &entry, const models::ChatMessage &message) const;
  // Drops the entry's images from the provider, but for those still shown.
  void release(const Entry &entry, const QStringList &kept = {});
  void recount();
  qsizetype entryAt(int row) const;
  std::optional<ReplyBlocks> blocksOf(qsizetype entry) const;

  QList<Entry> m_entries;
  QList<int> m_firstRows; // each entry's first row
  int m_rows = 0;
};

} // namespace trelmane::screens
