// copyWith keeps what it is not given and never changes a record's identity.
#include "models/chat_message.h"

#include <QTest>
#include <QUuid>

using namespace trelmane::models;

class ChatMessageTest : public QObject
{
  Q_OBJECT

private slots:
  // Checks that create hands out random UUIDs, a new one on every call, and that a copy given only
  // isStreaming keeps the original's id, role, timestamp and content.
  void messageCopyKeepsIdentityAndWhatIsNotGiven()
  {
    const ChatMessage original = ChatMessage::create(ChatRole::Assistant, "so far", true);
    // The id must parse as a random (version 4) UUID, and a second message with the same role and
    // flag still gets a different id.
    QCOMPARE(QUuid::fromString(original.id).version(), QUuid::Random);
    QVERIFY(original.id != ChatMessage::create(ChatRole::Assistant, {}, true).id);

    const ChatMessage ended = original.copyWith({.isStreaming = false});
    QCOMPARE(ended.id, original.id);
    QCOMPARE(ended.role, ChatRole::Assistant);
    QCOMPARE(ended.timestamp, original.timestamp);
    QCOMPARE(ended.content, QStringLiteral("so far"));
    QVERIFY(!ended.isStreaming);
    QVERIFY(!ended.isError);

    // Each given member replaces the original's, images included.
    const ChatMessage failed = original.copyWith(
        {.isStreaming = false, .content = QStringLiteral("boom"), .images = QList<ImageBlock>{{"D"}}, .isError = true});
    QCOMPARE(failed.content, QStringLiteral("boom"));
    QCOMPARE(failed.images, (QList<ImageBlock>{{"D"}}));
    QVERIFY(failed.isError);
    // A later copy that leaves images out keeps them instead of clearing them.
    QCOMPARE(failed.copyWith({.isStreaming = false}).images, failed.images);
  }

  void sessionCopyKeepsWhatIsNotGiven()
  {
    const ChatSession session{
        "claw-1", "Claw", QStringLiteral("Model"), {ChatMessage::create(ChatRole::User, "hi", false)}, true};
    // An empty argument copies every member, the optional model name among them.
    const ChatSession same = session.copyWith({});
    QCOMPARE(same.clawId, QStringLiteral("claw-1"));
    QCOMPARE(same.clawName, QStringLiteral("Claw"));
    QCOMPARE(same.modelName, std::optional<QString>("Model"));
    QCOMPARE(same.messages.size(), 1);
    QVERIFY(same.isGenerating);

    // Giving an empty list clears the messages, so a given empty value differs from one that is
    // left out; clawId, not given, stays.
    const ChatSession changed = session.copyWith(
        {.clawName = QStringLiteral("Other"), .messages = QList<ChatMessage>{}, .isGenerating = false});
    QCOMPARE(changed.clawId, QStringLiteral("claw-1"));
    QCOMPARE(changed.clawName, QStringLiteral("Other"));
    QCOMPARE(changed.modelName, std::optional<QString>("Model"));
    QVERIFY(changed.messages.isEmpty());
    QVERIFY(!changed.isGenerating);
  }
};

QTEST_GUILESS_MAIN(ChatMessageTest)
#include "chat_message_test.moc"
