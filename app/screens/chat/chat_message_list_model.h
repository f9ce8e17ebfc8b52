// The conversation as the chat screen's list shows it, oldest first. A new state is compared
// with the rows shown: a changed message is one dataChanged, new messages are inserted, so a
// streaming reply re-lays out only its own bubble.
#pragma once

#include "models/chat_message.h"

#include <QAbstractListModel>
#include <QStringList>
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
    TextRole, // a user's text as typed; a reply's Markdown as shown
    IsStreamingRole,
    IsErrorRole,
    ShowsDotsRole, // streaming with nothing yet
    ImagesRole,    // image addresses of the reply's images
    IsLastRole,
  };

  explicit ChatMessageListModel(QObject *parent = nullptr);
  ~ChatMessageListModel() override;

  void setMessages(const QList<models::ChatMessage> &messages);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

private:
  struct Row {
    models::ChatMessage message;
    QString text;
    QStringList images;
  };
  Row rowFor(const models::ChatMessage &message) const;
  void release(const Row &row);

  QList<Row> m_rows;
};

} // namespace trelmane::screens
