// The chat page for one claw: its conversation from the claw's chat holder, the title from the
// AI configuration, the input's send/stop button, and the scroll-to-bottom pill. State changes
// reach the list at most once per frame, so a fast stream is laid out per frame, not per delta.
// A list the user keeps at its end follows what comes, to the last line of a reply, until the
// user scrolls away from the end.
#pragma once

#include "chat_message_list_model.h"
#include "chat_selection.h"
#include "models/chat_claw.h"
#include "screens/screen_controller.h"

#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace trelmane::providers {
class ChatNotifier;
}

namespace trelmane::screens {

class ChatController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(QString clawId MEMBER m_clawId NOTIFY clawIdChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  // The claw's name under the model name; empty when the title is the claw's name.
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY titleChanged)
  Q_PROPERTY(trelmane::screens::ChatMessageListModel *messages READ messages CONSTANT)
  // What is selected of a reply's text, across its blocks.
  Q_PROPERTY(trelmane::screens::ChatSelection *selection READ selection CONSTANT)
  Q_PROPERTY(bool hasMessages READ hasMessages NOTIFY conversationChanged)
  Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY conversationChanged)
  // What the input holds; QML writes it as the user types.
  Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
  // The send button is highlighted for a non-blank draft; while a reply streams it is a stop button.
  Q_PROPERTY(bool sendHighlighted READ sendHighlighted NOTIFY draftChanged)
  Q_PROPERTY(bool showScrollButton READ showScrollButton NOTIFY showScrollButtonChanged)
  // The pill shows only over a conversation.
  Q_PROPERTY(bool scrollButtonVisible READ scrollButtonVisible NOTIFY scrollButtonVisibleChanged)
  // The send/stop button: lit while a reply streams or a draft waits; named for what it does.
  Q_PROPERTY(bool sendButtonLit READ sendButtonLit NOTIFY sendButtonChanged)
  Q_PROPERTY(QString sendButtonName READ sendButtonName NOTIFY conversationChanged)
  QML_ELEMENT
public:
  explicit ChatController(QObject *parent = nullptr);

  QString title() const;
  QString subtitle() const;
  ChatMessageListModel *messages() { return &m_messages; }
  ChatSelection *selection() { return &m_selection; }
  bool hasMessages() const { return m_hasMessages; }
  bool isGenerating() const { return m_isGenerating; }
  QString draft() const { return m_draft; }
  void setDraft(const QString &draft);
  bool sendHighlighted() const { return !m_draft.trimmed().isEmpty(); }
  bool showScrollButton() const { return m_showScrollButton; }
  bool scrollButtonVisible() const { return m_showScrollButton && m_hasMessages; }
  bool sendButtonLit() const { return m_isGenerating || sendHighlighted(); }
  QString sendButtonName() const { return m_isGenerating ? QStringLiteral("Stop") : QStringLiteral("Send"); }

  // Sends the draft (blank: nothing) and clears it; the list then scrolls to its end.
  Q_INVOKABLE void send();
  Q_INVOKABLE void stop();
  // The send/stop button: stops a streaming reply, otherwise sends.
  Q_INVOKABLE void sendOrStop();
  Q_INVOKABLE void newSession();
  // The list's distance from its end as the user scrolls it: more than 100 px shows the pill and
  // stops the list following; back within 100 px it follows again.
  Q_INVOKABLE void listScrolled(qreal distanceFromEnd);
  // The list's distance from its end after its content or size changed: a list that follows is
  // brought to its end again; one that does not shows the pill more than 100 px above it.
  Q_INVOKABLE void listResized(qreal distanceFromEnd);
  // The pill: to the end, and following again.
  Q_INVOKABLE void scrollToBottom();
  // A link in a reply: web addresses open in the browser, other schemes are ignored.
  Q_INVOKABLE bool openLink(const QString &link);
  // What the full-image view shows of a reply image fitted into a box of the given size.
  Q_INVOKABLE QString fullImageAddress(const QString &imageAddress, qreal width, qreal height) const;

  // Applies the holder's newest state now rather than at the next frame.
  void flush();
  // The claw the page sends to, instead of the fleet's record of it (a gateway of a test's own).
  void setClaw(const models::ChatClaw &claw) { m_claw = claw; }

signals:
  void clawIdChanged();
  void titleChanged();
  void conversationChanged();
  void draftChanged();
  void showScrollButtonChanged();
  void scrollButtonVisibleChanged();
  void sendButtonChanged();
  // Animate the list to its end.
  void scrollToBottomRequested();

private:
  void attached() override;
  void stateChanged();
  void updateTitle();
  void setFollowing(bool following);
  void setShowScrollButton(bool show);

  QString m_clawId;
  std::optional<models::ChatClaw> m_claw;
  QPointer<providers::ChatNotifier> m_chat;
  ChatMessageListModel m_messages;
  ChatSelection m_selection{&m_messages};
  QTimer m_frame;
  QString m_modelName;
  QString m_clawName;
  bool m_hasMessages = false;
  bool m_isGenerating = false;
  QString m_draft;
  // The list shows its end and keeps it in view; the pill shows while it does not.
  bool m_following = true;
  bool m_showScrollButton = false;
};

} // namespace trelmane::screens
