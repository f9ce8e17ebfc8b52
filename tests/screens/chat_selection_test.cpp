// What a selection in the chat's replies takes, without pixels: a double click a word in any
// script, a triple click a paragraph, a drag after them whole words or paragraphs, clicks told
// apart by their time and place; a selection in a reply that streams keeps to its text while the
// reply's last blocks are cut again, or goes once that text is gone; Ctrl+C with nothing
// selected leaves the clipboard as it was.
#include "screens/chat/chat_message_list_model.h"
#include "screens/chat/chat_selection.h"
#include "screens/chat/chat_shown_text.h"

#include "test_doubles.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>

using trelmane::models::ChatMessage;
using trelmane::models::ChatRole;
using trelmane::screens::ChatMessageListModel;
using trelmane::screens::ChatSelection;
using trelmane::screens::chat::ShownText;

class ChatSelectionTest : public QObject
{
  Q_OBJECT

  std::unique_ptr<trelmane::test::TestDoubles> m_doubles;
  std::unique_ptr<ChatMessageListModel> m_model;
  std::unique_ptr<ChatSelection> m_selection;
  ChatMessage m_question;
  ChatMessage m_reply;
  double m_time = 0;

  // The conversation: the question, and the reply with this content (its blocks from row 1).
  void showReply(const QString &content, bool streaming = false)
  {
    m_reply = m_reply.copyWith({.isStreaming = streaming, .content = content});
    m_model->setMessages({m_question, m_reply});
  }

  QString rowText(int row) const { return ShownText(m_model->blockMarkdown(row)).text(); }

  // Presses at a character of a row, each soon after the one before; the first long after any
  // press before it.
  void click(int row, int character, int count = 1)
  {
    m_time += 10000;
    for (int i = 0; i < count; ++i)
      m_selection->press(row, character, character, {100, 100}, m_time + i * 100);
  }

  // What the rows show selected, by their own text and where the selection says it is in them.
  QString shownSelected() const
  {
    QStringList pieces;
    for (int row = 0; row < m_model->rowCount(); ++row) {
      const int start = m_selection->startIn(row, 0);
      if (start < 0)
        continue;
      const QString text = rowText(row);
      const int end = m_selection->endIn(row, 0);
      pieces << text.mid(start, (end < 0 ? text.size() : end) - start);
    }
    pieces.removeAll(QString());
    return pieces.join(QStringLiteral("\n\n"));
  }

  // Selects the last copy of `text` in the reply as a mouse would: pressed at its start and
  // dragged to its end.
  bool selectText(const QString &text)
  {
    QString reply;
    QList<int> starts;
    for (int row = 1; row < m_model->rowCount(); ++row) {
      if (row > 1)
        reply += QStringLiteral("\n\n");
      starts << int(reply.size());
      reply += rowText(row);
    }
    const int at = int(reply.lastIndexOf(text));
    if (at < 0)
      return false;
    const auto rowAt = [&starts](int offset) {
      return int(std::upper_bound(starts.cbegin(), starts.cend(), offset) - starts.cbegin());
    };
    const int from = rowAt(at);
    const int to = rowAt(at + int(text.size()));
    click(from, at - starts[from - 1]);
    const int end = at + int(text.size()) - starts[to - 1];
    m_selection->drag(to, end, end);
    return m_selection->text() == text;
  }

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init()
  {
    m_doubles = std::make_unique<trelmane::test::TestDoubles>();
    m_model = std::make_unique<ChatMessageListModel>();
    m_selection = std::make_unique<ChatSelection>(m_model.get());
    m_question = ChatMessage::create(ChatRole::User, QStringLiteral("Tell me"), false);
    m_reply = ChatMessage::create(ChatRole::Assistant, QString(), true);
  }

  void cleanup()
  {
    m_selection.reset();
    m_model.reset();
    m_doubles.reset();
  }

  void aDoubleClickSelectsTheWordUnderThePointer_data()
  {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("under"); // the first character of its first copy is clicked
    QTest::addColumn<QString>("word");
    QTest::newRow("a word") << "Select a word, please."
                            << "ord"
                            << "word";
    QTest::newRow("its first letter") << "Select a word, please."
                                      << "word"
                                      << "word";
    QTest::newRow("an apostrophe") << "Don't stop"
                                   << "'"
                                   << "Don't";
    QTest::newRow("a number") << "Pi is 3.14 today"
                              << ".14"
                              << "3.14";
    QTest::newRow("a sign") << "Stop, now"
                            << ","
                            << ",";
    QTest::newRow("a word in bold") << "Some **bold** words"
                                    << "ld"
                                    << "bold";
    QTest::newRow("code") << "Run `make test` now"
                          << "ake"
                          << "make";
    QTest::newRow("a line after a line break") << "first line\nsecond line"
                                               << "cond"
                                               << "second";
    QTest::newRow("katakana") << "日本語のテキストを選択"
                              << "キ"
                              << "テキスト";
    QTest::newRow("an ideograph") << "日本語のテキスト"
                                  << "本"
                                  << "本";
    QTest::newRow("chinese") << "中文文本选择"
                             << "本"
                             << "本";
    QTest::newRow("arabic") << "مرحبا بالعالم، هذا نص"
                            << "عالم"
                            << "بالعالم";
    QTest::newRow("an arabic comma") << "مرحبا بالعالم، هذا نص"
                                     << "،"
                                     << "،";
    QTest::newRow("a list item") << "- one item\n- two items"
                                 << "wo"
                                 << "two";
  }

  void aDoubleClickSelectsTheWordUnderThePointer()
  {
    QFETCH(QString, markdown);
    QFETCH(QString, under);
    QFETCH(QString, word);
    showReply(markdown);
    const int at = int(rowText(1).indexOf(under));
    QVERIFY(at >= 0);
    click(1, at, 2);
    QCOMPARE(m_selection->text(), word);
    QCOMPARE(shownSelected(), word);
  }

  // Beside the text, over no character: the word the position is at, or before the line's end
  // the one it ends.
  void aDoubleClickBesideTheTextSelectsTheWordNearest()
  {
    showReply(QStringLiteral("first line\nsecond"));
    m_time += 10000;
    for (int i = 0; i < 2; ++i)
      m_selection->press(1, 10, -1, {100, 100}, m_time + i * 100);
    QCOMPARE(m_selection->text(), QStringLiteral("line"));
  }

  void aTripleClickSelectsTheParagraph_data()
  {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("a paragraph") << "One paragraph here.\n\nAnother paragraph"
                                 << "graph"
                                 << "One paragraph here.";
    QTest::newRow("a line after a line break") << "First line\nsecond line\n\nAnother paragraph"
                                               << "cond"
                                               << "second line";
    QTest::newRow("a list item") << "- one\n- two\n- three"
                                 << "wo"
                                 << "two";
    QTest::newRow("a heading") << "# The title"
                               << "tit"
                               << "The title";
    QTest::newRow("a line of code") << "```\nfirst()\nsecond()\n```"
                                    << "cond"
                                    << "second()";
    QTest::newRow("japanese") << "日本語の文です。次の文。"
                              << "次"
                              << "日本語の文です。次の文。";
    QTest::newRow("arabic") << "مرحبا بالعالم، هذا نص"
                            << "هذا"
                            << "مرحبا بالعالم، هذا نص";
  }

  void aTripleClickSelectsTheParagraph()
  {
    QFETCH(QString, markdown);
    QFETCH(QString, under);
    QFETCH(QString, paragraph);
    showReply(markdown);
    const int row = rowText(1).contains(under) ? 1 : 2;
    const int at = int(rowText(row).indexOf(under));
    click(row, at, 3);
    QCOMPARE(m_selection->text(), paragraph);
    QCOMPARE(shownSelected(), paragraph);
    // A fourth click keeps it.
    m_selection->press(row, at, at, {100, 100}, m_time + 300);
    QCOMPARE(m_selection->text(), paragraph);
  }

  void clicksAreToldApartByTimeAndPlace_data()
  {
    const QStyleHints *hints = QGuiApplication::styleHints();
    QTest::addColumn<double>("later"); // ms after the first press
    QTest::addColumn<qreal>("moved");  // px from it, across and down
    QTest::addColumn<QString>("selected");
    QTest::newRow("soon, in its place") << 100.0 << 0.0 << "word";
    QTest::newRow("soon, a little aside") << 100.0 << qreal(hints->mouseDoubleClickDistance()) << "word";
    QTest::newRow("soon, further off") << 100.0 << qreal(hints->mouseDoubleClickDistance() + 1) << "";
    QTest::newRow("late") << double(hints->mouseDoubleClickInterval()) << 0.0 << "";
    QTest::newRow("before it") << -100.0 << 0.0 << "";
  }

  void clicksAreToldApartByTimeAndPlace()
  {
    QFETCH(double, later);
    QFETCH(qreal, moved);
    QFETCH(QString, selected);
    showReply(QStringLiteral("Select a word, please."));
    const int at = int(rowText(1).indexOf(QStringLiteral("word")));
    m_selection->press(1, at, at, {100, 100}, 10000);
    m_selection->press(1, at, at, QPointF(100 + moved, 100 + moved), 10000 + later);
    QCOMPARE(m_selection->text(), selected);
    QCOMPARE(m_selection->hasText(), !selected.isEmpty());
  }

  // A drag after a double click takes whole words, forward across blocks and back; after a
  // triple click, whole paragraphs.
  void aDragAfterADoubleClickGoesOnByWords()
  {
    showReply(QStringLiteral("Alpha beta gamma\n\nDelta epsilon zeta"));
    click(1, int(rowText(1).indexOf(QStringLiteral("eta"))), 2);
    QCOMPARE(m_selection->text(), QStringLiteral("beta"));
    const int inEpsilon = int(rowText(2).indexOf(QStringLiteral("psi")));
    m_selection->drag(2, inEpsilon, inEpsilon);
    QCOMPARE(m_selection->text(), QStringLiteral("beta gamma\n\nDelta epsilon"));
    QCOMPARE(shownSelected(), m_selection->text());
    m_selection->drag(1, 2, 2);
    QCOMPARE(m_selection->text(), QStringLiteral("Alpha beta"));
    QCOMPARE(shownSelected(), m_selection->text());

    click(1, 3, 3);
    m_selection->drag(2, 1, 1);
    QCOMPARE(m_selection->text(), QStringLiteral("Alpha beta gamma\n\nDelta epsilon zeta"));
  }

  // A press over a reply's pictures, or on a user's message, selects nothing, and a drag from it
  // selects nothing either; Ctrl+A then still selects the reply pressed last.
  void aPressBesideTheTextSelectsNothing()
  {
    showReply(QStringLiteral("Alpha beta\n\nGamma"));
    click(1, 1, 2);
    QCOMPARE(m_selection->text(), QStringLiteral("Alpha"));
    m_time += 10000;
    m_selection->press(1, -1, -1, {100, 100}, m_time);
    QVERIFY(!m_selection->hasText());
    m_selection->drag(2, 3, 3);
    QVERIFY(!m_selection->hasText());
    click(0, 2, 2);
    QVERIFY(!m_selection->hasText());
    m_selection->selectAll();
    QCOMPARE(m_selection->text(), QStringLiteral("Alpha beta\n\nGamma"));
  }

  void copyingNothingLeavesTheClipboard()
  {
    showReply(QStringLiteral("Alpha beta"));
    m_doubles->clipboard.setText(QStringLiteral("kept"));
    QVERIFY(!m_selection->copy());
    click(1, 3);
    QVERIFY(!m_selection->copy());
    QCOMPARE(m_doubles->clipboard.text(), QStringLiteral("kept"));
    QCOMPARE(m_doubles->clipboard.setCount(), 1);
    click(1, 3, 2);
    QVERIFY(m_selection->copy());
    QCOMPARE(m_doubles->clipboard.text(), QStringLiteral("Alpha"));
  }

  void aSelectionKeepsToItsTextWhileTheReplyIsCutAgain_data()
  {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("streaming"); // after
    QTest::addColumn<int>("row");        // where the selection starts after, -1 for gone ...
    QTest::addColumn<int>("position");   // ... and at which position of that row
    QTest::newRow("the text grows after it") << "Hello world"
                                             << "world"
                                             << "Hello world, and more" << true << 1 << 6;
    QTest::newRow("a block comes after it") << "First para\n\nSecond par"
                                            << "para\n\nSecond"
                                            << "First para\n\nSecond paragraph\n\nThird" << true << 1 << 6;
    QTest::newRow("a line break follows it") << "line one"
                                             << "one"
                                             << "line one\nline two" << true << 1 << 5;
    QTest::newRow("bold closes before it") << "the **cat and the"
                                           << "the"
                                           << "the **cat** and the dog" << true << 1 << 12;
    QTest::newRow("a link closes around it") << "See [the docs](https://e.com/d"
                                             << "the docs"
                                             << "See [the docs](https://e.com/d) now" << true << 1 << 4;
    QTest::newRow("the whole reply in its final form") << "Short **answer"
                                                       << "Short"
                                                       << "Short **answer**." << false << 1 << 0;
    QTest::newRow("blocks before the streaming one") << "Kept text\n\nStreaming"
                                                     << "Kept"
                                                     << "Kept text\n\nStreaming more\n\nand more" << true << 1 << 0;
    QTest::newRow("its paragraph becomes a table") << "| a | b |"
                                                   << "| a"
                                                   << "| a | b |\n|---|---|\n| 1 | 2 |" << true << -1 << 0;
    QTest::newRow("its blocks become one list") << "Intro\n\n1"
                                                << "tro\n\n1"
                                                << "Intro\n\n1. item" << true << -1 << 0;
    QTest::newRow("the block before a merge") << "Intro\n\n1"
                                              << "Intro"
                                              << "Intro\n\n1. item" << true << 1 << 0;
    QTest::newRow("a final reply of other text") << "Working on it"
                                                 << "on it"
                                                 << "Here is the answer." << false << -1 << 0;
  }

  void aSelectionKeepsToItsTextWhileTheReplyIsCutAgain()
  {
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QFETCH(bool, streaming);
    QFETCH(int, row);
    QFETCH(int, position);
    showReply(before, true);
    QVERIFY(selectText(selected));
    showReply(after, streaming);
    QCOMPARE(m_selection->text(), row < 0 ? QString() : selected);
    QCOMPARE(m_selection->hasText(), row >= 0);
    QCOMPARE(shownSelected(), m_selection->text());
    QCOMPARE(m_selection->startIn(row < 0 ? 1 : row, 0), row < 0 ? -1 : position);
  }

  // Pressed in a reply that streams, then cut again before the drag: the drag goes on from the
  // character pressed, where it is now.
  void aDragGoesOnFromItsPressAfterACut()
  {
    showReply(QStringLiteral("**Bold start of it"), true);
    click(1, int(rowText(1).indexOf(QStringLiteral("start"))));
    showReply(QStringLiteral("**Bold** start of it"), true);
    const int end = int(rowText(1).indexOf(QStringLiteral(" it")));
    m_selection->drag(1, end, end);
    QCOMPARE(m_selection->text(), QStringLiteral("start of"));
  }

  // Ctrl+A while a reply streams selects what has come; what comes after is not taken in.
  void selectingAllOfAStreamingReplyTakesWhatCame()
  {
    showReply(QStringLiteral("One\n\nTwo"), true);
    m_selection->selectAll();
    QCOMPARE(m_selection->text(), QStringLiteral("One\n\nTwo"));
    showReply(QStringLiteral("One\n\nTwo three\n\nFour"), true);
    QCOMPARE(m_selection->text(), QStringLiteral("One\n\nTwo"));
    QCOMPARE(shownSelected(), m_selection->text());
  }

  // A selection in one reply stays as it is while the next reply streams, and a new session
  // lets it go.
  void aSelectionInAnEarlierReplyStaysWhileTheNextStreams()
  {
    showReply(QStringLiteral("Alpha beta\n\nGamma"));
    const ChatMessage first = m_reply;
    const ChatMessage next = ChatMessage::create(ChatRole::User, QStringLiteral("More"), false);
    QVERIFY(selectText(QStringLiteral("beta\n\nGam")));
    const int revision = m_selection->revision();
    m_reply = ChatMessage::create(ChatRole::Assistant, QString(), true);
    for (const QString &content :
         {QStringLiteral("De"), QStringLiteral("Delta\n\nEps"), QStringLiteral("Delta\n\nEpsilon")})
      m_model->setMessages({m_question, first, next, m_reply.copyWith({.isStreaming = true, .content = content})});
    QCOMPARE(m_selection->text(), QStringLiteral("beta\n\nGam"));
    QCOMPARE(shownSelected(), m_selection->text());
    QCOMPARE(m_selection->revision(), revision);

    m_model->setMessages({});
    QVERIFY(!m_selection->hasText());
  }
};

QTEST_MAIN(ChatSelectionTest)
#include "chat_selection_test.moc"
