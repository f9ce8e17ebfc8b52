// The chat page's controller against the gateway stand-in, without pixels: the greeting, a
// streamed Markdown reply block by block, how replies are cut into blocks, stop, a new session,
// an image reply through the image provider, the send button, the scroll pill, the title and
// which links open.
#include "screens/chat/chat_controller.h"
#include "screens/chat/chat_image_provider.h"
#include "screens/chat/chat_markdown.h"
#include "screens/chat/chat_markdown_style.h"
#include "screens/chat/chat_message_list_model.h"

#include "providers/ai_model_provider.h"

#include "coro_test.h"
#include "fake_gateway.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using trelmane::gateway::FakeGateway;
using trelmane::gateway::ScriptedReply;
using trelmane::screens::ChatController;
using trelmane::screens::ChatMessageListModel;
namespace chat = trelmane::screens::chat;

namespace {

// The gateway is given this token in init, and the controller gets the same token inside the claw,
// so both ends of each test's connection agree on it.
const QString token = QStringLiteral("tok-chat");

// Encodes a 4 by 3 solid red PNG as Base64 text. The image reply test checks that the picture
// decoded through the provider comes back at exactly these dimensions.
QString pngBase64()
{
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

// The format of the first character of `text` in the document.
QTextCharFormat formatAt(const QTextDocument &document, const QString &text)
{
  // find selects the first match of text. Moving the cursor to one past the selection start puts
  // it just after the match's first character, and charFormat reports the format of the character
  // before the cursor, which is that first character.
  QTextCursor cursor = document.find(text);
  cursor.setPosition(cursor.selectionStart() + 1);
  return cursor.charFormat();
}

// Builds an assistant message whose content array holds a text part followed by a Base64 image
// part. The image test queues it as both the streamed delta and the final message.
QJsonValue imageMessage(const QString &text, const QString &data)
{
  return QJsonObject{{"role", "assistant"},
                     {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}},
                                            QJsonObject{{"type", "image"},
                                                        {"source", QJsonObject{{"type", "base64"}, {"data", data}}}}}}};
}

} // namespace

// init gives each test a fresh set of doubles, provider container, gateway and controller, and
// cleanup drops them, so no queued reply or conversation carries into the next test.
class ChatScreenTest : public QObject
{
  Q_OBJECT

  std::unique_ptr<trelmane::test::TestDoubles> m_doubles;
  // Holds the providers the controller reads once attach is called; several tests also read the AI
  // configuration from it directly.
  std::unique_ptr<trelmane::state::ProviderContainer> m_container;
  // Listens on a local port and answers from the replies queued with queueReply; its request log
  // and connection count are what the stop and session tests check.
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ChatController> m_controller;

  // Reads one role of one row of the controller's list. A row is a display block rather than a
  // whole message, so one reply can span many rows.
  QVariant row(int index, int role) const
  {
    const ChatMessageListModel *model = m_controller->messages();
    return model->data(model->index(index), role);
  }
  int rows() const { return m_controller->messages()->rowCount(); }

private slots:
  // Runs once before all tests. Test mode keeps QStandardPaths away from the user's real
  // locations, and the whole run fails if the backend cannot be pointed at a closed port.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(trelmane::test::pointBackendAtClosedPort());
  }

  // listen must succeed before the controller is built. The claw handed to setClaw carries the id,
  // the display name used as the title, the gateway's HTTP URL and the token.
  void init()
  {
    m_doubles = std::make_unique<trelmane::test::TestDoubles>();
    m_container = std::make_unique<trelmane::state::ProviderContainer>();
    m_gateway = std::make_unique<FakeGateway>();
    m_gateway->setToken(token);
    QVERIFY(m_gateway->listen());
    m_controller = std::make_unique<ChatController>();
    m_controller->setProperty("clawId", "claw-1");
    m_controller->setClaw({"claw-1", "Claw One", m_gateway->httpUrl(), token});
  }

  // The controller is released first, so it is gone before the container and the gateway it talks
  // to.
  void cleanup()
  {
    m_controller.reset();
    m_container.reset();
    m_gateway.reset();
    m_doubles.reset();
  }

  void aStreamedReplyChangesOnlyItsLastBlocks()
  {
    // For the whole test, the tester checks every signal the model emits against Qt's model rules
    // and reports any breach as a QtTest failure.
    QAbstractItemModelTester tester(m_controller->messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_controller->attach(*m_container);
    QVERIFY(!m_controller->hasMessages()); // the greeting
    QCOMPARE(m_controller->title(), QStringLiteral("Claw One"));
    QCOMPARE(m_controller->subtitle(), QString());

    // A heading whose paragraph has a soft break, a fenced block with a blank line inside it, and
    // a table, followed by 30 paragraphs that each have a two-item list after them.
    QString reply = "# Title\nfirst line\nsecond line\n\n```\ncode\n\nmore\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |";
    for (int i = 0; i < 30; ++i)
      reply += QStringLiteral("\n\nParagraph %1 with *some* words.\n\n- item\n- item").arg(i);
    // The queued script delivers the reply in growing pieces 2 ms apart, so many updates arrive
    // while the reply is still streaming.
    ScriptedReply script = ScriptedReply::growing(reply, 60);
    script.interval = std::chrono::milliseconds(2);
    m_gateway->queueReply(script);
    QSignalSpy inserted(m_controller->messages(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(m_controller->messages(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m_controller->messages(), &QAbstractItemModel::modelReset);
    // The rows each change touched while the reply was still streaming after it.
    QList<std::pair<int, int>> whileStreaming;
    // Records a change's row range only if some row still reports IsStreamingRole when the signal
    // fires; changes made after streaming ends are not recorded.
    connect(m_controller->messages(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &first, const QModelIndex &last) {
              for (int i = 0; i < rows(); ++i) {
                if (row(i, ChatMessageListModel::IsStreamingRole).toBool()) {
                  whileStreaming.append({first.row(), last.row()});
                  return;
                }
              }
            });

    // With an empty draft, and with a whitespace-only one, the send button is not highlighted, and
    // send adds no rows.
    QVERIFY(!m_controller->sendHighlighted());
    m_controller->setDraft("   ");
    QVERIFY(!m_controller->sendHighlighted());
    m_controller->send();
    QCOMPARE(rows(), 0);
    m_controller->setDraft("  hello  ");
    QVERIFY(m_controller->sendHighlighted());
    // send trims the draft to "hello", clears it, and adds two rows: the user's message and a dots
    // row that holds the reply's place.
    m_controller->send();
    QCOMPARE(m_controller->draft(), QString());
    QVERIFY(m_controller->hasMessages() && m_controller->isGenerating());
    QCOMPARE(rows(), 2);
    QCOMPARE(row(0, ChatMessageListModel::TextRole).toString(), QStringLiteral("hello"));
    QVERIFY(row(0, ChatMessageListModel::IsUserRole).toBool());
    QVERIFY(row(0, ChatMessageListModel::EndsMessageRole).toBool());
    QVERIFY(row(1, ChatMessageListModel::ShowsDotsRole).toBool());
    QVERIFY(row(1, ChatMessageListModel::IsLastRole).toBool());

    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isGenerating(), 10000);
    const QStringList blocks = chat::displayBlocks(reply);
    // Three blocks come from the opening part (heading with its lines, code, table) and one from
    // each paragraph together with its list, so 3 + 30 = 33 blocks and 34 rows.
    QCOMPARE(blocks.size(), 3 + 30); // each paragraph with the list after it
    QCOMPARE(rows(), 1 + blocks.size());
    for (int i = 0; i < blocks.size(); ++i) {
      QCOMPARE(row(1 + i, ChatMessageListModel::TextRole).toString(), blocks[i]);
      // Of the reply's rows, only the final block ends the message and is the list's last row.
      QCOMPARE(row(1 + i, ChatMessageListModel::EndsMessageRole).toBool(), i == blocks.size() - 1);
      QCOMPARE(row(1 + i, ChatMessageListModel::IsLastRole).toBool(), i == blocks.size() - 1);
      QVERIFY(!row(1 + i, ChatMessageListModel::IsStreamingRole).toBool());
    }
    QCOMPARE(blocks.join("\n\n"), chat::displayMarkdown(reply)); // nothing lost between the blocks
    // The soft break between the two lines became two trailing spaces and a newline, a Markdown
    // hard break.
    QVERIFY(blocks[0].contains("first line  \nsecond line"));
    QCOMPARE(blocks[1], QStringLiteral("```\ncode\n\nmore\n```")); // code untouched and whole
    QVERIFY(!row(1, ChatMessageListModel::ShowsDotsRole).toBool());
    // The list was never reset: every change during streaming was an insert or a data change.
    QCOMPARE(reset.count(), 0);
    // Growing, the reply re-cut only its last blocks and added the new ones at the end; only its
    // final state (no longer streaming) touched all of them.
    QVERIFY(inserted.count() > 2);
    // Each rowsInserted carries the parent, the first row and the last row. After the first
    // insertion (the message and the dots row), every insertion starts at row 2 or later, so new
    // blocks are only appended after the reply's first row.
    for (qsizetype i = 1; i < inserted.count(); ++i) // after the message and the dots
      QVERIFY(inserted[i][1].toInt() >= 2);
    QVERIFY(changed.count() > 1);
    QVERIFY(!whileStreaming.isEmpty());
    // During streaming, each change started at row 1 or later and covered at most three rows, so
    // only the trailing blocks were re-cut.
    for (const auto &[first, last] : std::as_const(whileStreaming))
      QVERIFY2(first >= 1 && last - first < 3, qPrintable(QStringLiteral("rows %1 to %2").arg(first).arg(last)));
  }

  // A burst of a streaming reply's blocks comes into rows a few per update, so that one frame
  // never lays out a page of new rows; the rest follow, and the reply's end shows them all.
  void aBurstOfBlocksComesIntoRowsAFewAtATime()
  {
    // Exercises the model without a controller, feeding it messages directly.
    ChatMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QString reply;
    for (int i = 0; i < 20; ++i)
      reply += QStringLiteral("Paragraph %1.\n\n").arg(i);
    const trelmane::models::ChatMessage question =
        trelmane::models::ChatMessage::create(trelmane::models::ChatRole::User, "hi", false);
    const trelmane::models::ChatMessage streaming =
        trelmane::models::ChatMessage::create(trelmane::models::ChatRole::Assistant, reply, true);

    // The first update for a streaming reply of 20 paragraphs shows more than two rows but fewer
    // than all 21, and isBehind reports that blocks are still held back.
    model.setMessages({question, streaming});
    const int first = model.rowCount();
    QVERIFY(first > 2 && first < 1 + 20);
    QVERIFY(model.isBehind());
    // Passing the same messages again shows more rows even though the text did not grow.
    model.setMessages({question, streaming}); // nothing new arrived: more of what did
    QVERIFY(model.rowCount() > first);
    // Row 0 is the question, so row first-1 holds paragraph first-2; for example, with 5 rows, row
    // 4 reads "Paragraph 3.".
    QCOMPARE(model.index(first - 1).data(ChatMessageListModel::TextRole).toString(),
             QStringLiteral("Paragraph %1.").arg(first - 2));

    // Once the reply stops streaming, every block shows at once: 21 rows, with "Paragraph 19."
    // last and ending the message.
    model.setMessages({question, streaming.copyWith({.isStreaming = false})});
    QVERIFY(!model.isBehind());
    QCOMPARE(model.rowCount(), 1 + 20);
    QCOMPARE(model.index(20).data(ChatMessageListModel::TextRole).toString(), QStringLiteral("Paragraph 19."));
    QVERIFY(model.index(20).data(ChatMessageListModel::EndsMessageRole).toBool());
  }

  // Rows say which of a reply's blocks is a code block or a block quote (each gets its box), and
  // the Markdown reader's document takes the chat's look.
  void codeAndQuoteBlocksAreRowsOfTheirOwn()
  {
    ChatMessageListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Four rows: the "Run:" paragraph, the fenced sh block, the quote, and a list whose item holds
    // a fence. That last row counts as neither a code block nor a quote.
    model.setMessages({trelmane::models::ChatMessage::create(
        trelmane::models::ChatRole::Assistant, "Run:\n```sh\nls\n```\n> said\n\n- ```\n  x\n  ```", false)});
    QCOMPARE(model.rowCount(), 4);
    // Each pair lists the expected IsCodeBlockRole and IsQuoteRole values for one row, in row
    // order.
    const QList<std::pair<bool, bool>> expected{{false, false}, {true, false}, {false, true}, {false, false}};
    for (int i = 0; i < model.rowCount(); ++i) {
      const QModelIndex index = model.index(i);
      QCOMPARE((std::pair{index.data(ChatMessageListModel::IsCodeBlockRole).toBool(),
                          index.data(ChatMessageListModel::IsQuoteRole).toBool()}),
               expected[i]);
    }
  }

  void markdownTakesTheChatsLook()
  {
    const chat::MarkdownLook look = chat::MarkdownLook::chat();
    QTextDocument document;
    document.setMarkdown("# One\n\n## Two\n\n### Three\n\n#### Four\n\n##### Five\n\n"
                         "Call `run()` or see [the docs](https://e.com/d) and https://e.com/bare.\n\n"
                         "```\nblock\n```\n\n> quoted\n>\n> > nested\n\n| a | b |\n|---|---|\n| 1 | 2 |\n",
                         QTextDocument::MarkdownDialectGitHub);
    // The document is parsed in the GitHub dialect first, then restyled in place with the chat
    // look.
    chat::styleMarkdown(document, look);

    // Pixel sizes for heading levels one to five; level five is shown at level four's size. The
    // size adjustment the Markdown reader puts on headings must be gone, so the pixel size alone
    // sets each size.
    const QList<std::pair<QString, int>> headings{{"One", 24}, {"Two", 20}, {"Three", 17}, {"Four", 15}, {"Five", 15}};
    for (const auto &[text, size] : headings) {
      const QTextCharFormat format = formatAt(document, text);
      QCOMPARE(format.intProperty(QTextFormat::FontPixelSize), size);
      QVERIFY(!format.hasProperty(QTextFormat::FontSizeAdjustment));
    }
    // Inline code gets the code background and code pixel size, and the reader's point size is
    // removed so it cannot override the pixel size.
    const QTextCharFormat code = formatAt(document, "run()");
    QCOMPARE(code.background().color(), look.codeGround);
    QCOMPARE(code.intProperty(QTextFormat::FontPixelSize), look.codePixelSize);
    QVERIFY(!code.hasProperty(QTextFormat::FontPointSize)); // the reader's own point size is gone
    // A code block's background is set on the block format, so its characters carry no background
    // brush of their own.
    const QTextCursor block = document.find("block");
    QCOMPARE(block.blockFormat().background().color(), look.codeBlockGround);
    QCOMPARE(formatAt(document, "block").intProperty(QTextFormat::FontPixelSize), look.codePixelSize);
    QVERIFY(!formatAt(document, "block").hasProperty(QTextFormat::BackgroundBrush));
    // Both the explicit link and the bare address, which the GitHub dialect turns into a link,
    // become anchors in the link colour with an underline; plain text stays without an underline.
    for (const QString link : {"the docs", "e.com/bare"}) {
      const QTextCharFormat format = formatAt(document, link);
      QVERIFY2(format.isAnchor(), qPrintable(link));
      QCOMPARE(format.foreground().color(), look.link);
      QVERIFY(format.fontUnderline());
    }
    QVERIFY(!formatAt(document, "Call").fontUnderline());
    // A quote is indented by quoteIndent on both sides, and a nested quote gets twice that on the
    // left.
    QCOMPARE(document.find("quoted").blockFormat().leftMargin(), look.quoteIndent);
    QCOMPARE(document.find("quoted").blockFormat().rightMargin(), look.quoteIndent);
    QCOMPARE(document.find("nested").blockFormat().leftMargin(), 2 * look.quoteIndent);

    // The table is looked up as the root frame's first child frame; qobject_cast yields null if
    // that frame is missing or is not a table, which fails the next check.
    const auto *table = qobject_cast<QTextTable *>(document.rootFrame()->childFrames().value(0));
    QVERIFY(table);
    // Tables get a collapsed one-pixel border in the look's table line colour.
    QCOMPARE(table->format().border(), 1);
    QCOMPARE(table->format().borderBrush().color(), look.tableLine);
    QVERIFY(table->format().borderCollapse());
  }

  // The AI configuration always has a selected model per vendor; with no key anywhere none of
  // them answers, and the title names the claw alone, as its card asks for a model.
  void theTitleNamesAModelOnlyOnceAKeyIsConfigured()
  {
    // The spy is attached before attach, so the title change that attach causes is caught.
    QSignalSpy titled(m_controller.get(), &ChatController::titleChanged);
    m_controller->attach(*m_container);
    QVERIFY(!titled.isEmpty()); // what the page read before is no longer the title
    auto *ai = m_container->read(trelmane::providers::aiConfigProvider);
    // Waits until the AI configuration has loaded and holds at least one config.
    QTRY_VERIFY(!ai->state().isLoading && !ai->state().configs.isEmpty());
    // Even with no key configured, a model is selected for claw-1, yet the title stays the claw's
    // name and the subtitle stays empty.
    const QString model = ai->state().getEffectiveModelName("claw-1");
    QVERIFY(!model.isEmpty());
    QCOMPARE(m_controller->title(), QStringLiteral("Claw One"));
    QCOMPARE(m_controller->subtitle(), QString());

    // After a Gemini key is added, the title becomes the effective model name and the claw's name
    // moves to the subtitle.
    TRELMANE_AWAIT_OK(added, ai->addApiKey(trelmane::models::AIProvider::gemini, "Work", "AIza-test-key"));
    QCOMPARE(m_controller->title(), model); // the active vendor's, whichever vendor has the key
    QCOMPARE(m_controller->subtitle(), QStringLiteral("Claw One"));
  }

  // A reply cut off by a failure keeps its blocks; the failure is a row of its own below them.
  void aCutOffReplyShowsItsFailureBelowItsBlocks()
  {
    QAbstractItemModelTester tester(m_controller->messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_controller->attach(*m_container);
    // Two deltas, the second extending the first with a second paragraph; the script has no ending
    // and the connection is dropped after the second delta.
    ScriptedReply reply;
    reply.deltas = {ScriptedReply::textMessage("First paragraph."),
                    ScriptedReply::textMessage("First paragraph.\n\nSecond paragraph")};
    reply.ending = ScriptedReply::Ending::None;
    reply.dropAfterDeltas = 2;
    m_gateway->queueReply(reply);
    m_controller->setDraft("tell me");
    m_controller->send();
    QTRY_VERIFY(!m_controller->isGenerating());
    // flush is called before rows are counted, since the model can hold blocks back, as the burst
    // test shows.
    m_controller->flush();
    // Four rows: the user's message, the two paragraph blocks, and the failure row.
    QCOMPARE(rows(), 4);
    QCOMPARE(row(1, ChatMessageListModel::TextRole).toString(), QStringLiteral("First paragraph."));
    QCOMPARE(row(2, ChatMessageListModel::TextRole).toString(), QStringLiteral("Second paragraph"));
    QVERIFY(!row(2, ChatMessageListModel::IsErrorRole).toBool());
    QVERIFY(!row(2, ChatMessageListModel::EndsMessageRole).toBool());
    QCOMPARE(row(3, ChatMessageListModel::TextRole).toString(), QStringLiteral("发送失败: 连接已断开"));
    QVERIFY(row(3, ChatMessageListModel::IsErrorRole).toBool());
    QVERIFY(row(3, ChatMessageListModel::EndsMessageRole).toBool());
    // The failure row carries the same message id as the reply's blocks, so it belongs to that
    // message rather than being a separate one.
    QCOMPARE(row(3, ChatMessageListModel::MessageIdRole), row(1, ChatMessageListModel::MessageIdRole));
  }

  void stopThenNewSession()
  {
    m_controller->attach(*m_container);
    // Sends one delta and never ends, so the reply stays generating until it is stopped.
    ScriptedReply quiet;
    quiet.deltas = {ScriptedReply::textMessage("partial")};
    quiet.ending = ScriptedReply::Ending::None;
    m_gateway->queueReply(quiet);
    m_controller->setDraft("long one");
    m_controller->send();
    QTRY_COMPARE(row(1, ChatMessageListModel::TextRole).toString(), QStringLiteral("partial"));
    QVERIFY(m_controller->isGenerating());
    // stop clears generating at once, while the chat.abort request reaches the gateway
    // asynchronously, hence the retrying comparison.
    m_controller->stop();
    QVERIFY(!m_controller->isGenerating());
    QTRY_COMPARE(m_gateway->requests("chat.abort").size(), 1);

    QSignalSpy reset(m_controller->messages(), &QAbstractItemModel::modelReset);
    // newSession resets the model exactly once and leaves it empty, bringing the greeting back.
    m_controller->newSession();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(rows(), 0);
    QVERIFY(!m_controller->hasMessages());
    m_controller->setDraft("again");
    // No reply is queued this time, so the gateway echoes the draft back; the count of 2 shows the
    // new session's send used a second gateway connection.
    m_controller->send();
    QTRY_VERIFY(!m_controller->isGenerating());
    QCOMPARE(m_gateway->connectionCount(), 2);
    QCOMPARE(row(1, ChatMessageListModel::TextRole).toString(), QStringLiteral("You said: again"));
  }

  // One button sends a draft and stops a streaming reply; it is lit and named for what it does.
  void theSendButtonSendsOrStops()
  {
    m_controller->attach(*m_container);
    ScriptedReply quiet;
    quiet.deltas = {ScriptedReply::textMessage("partial")};
    quiet.ending = ScriptedReply::Ending::None;
    m_gateway->queueReply(quiet);
    QSignalSpy relit(m_controller.get(), &ChatController::sendButtonChanged);
    // With an empty draft the button is unlit and named Send. Typing a draft lights it with
    // exactly one sendButtonChanged.
    QVERIFY(!m_controller->sendButtonLit());
    QCOMPARE(m_controller->sendButtonName(), QStringLiteral("Send"));
    m_controller->setDraft("long one");
    QVERIFY(m_controller->sendButtonLit());
    QCOMPARE(relit.count(), 1);
    // While a reply streams, the button stays lit and reads Stop, whatever the draft holds.
    m_controller->sendOrStop();
    QVERIFY(m_controller->isGenerating());
    QVERIFY(m_controller->sendButtonLit());
    QCOMPARE(m_controller->sendButtonName(), QStringLiteral("Stop"));
    QTRY_COMPARE(row(1, ChatMessageListModel::TextRole).toString(), QStringLiteral("partial"));
    m_controller->setDraft("next");
    // Pressed while generating, the button stops the reply and leaves the new draft unsent and
    // intact.
    m_controller->sendOrStop();
    QVERIFY(!m_controller->isGenerating());
    QTRY_COMPARE(m_gateway->requests("chat.abort").size(), 1);
    QCOMPARE(m_controller->draft(), QStringLiteral("next"));
    QCOMPARE(m_controller->sendButtonName(), QStringLiteral("Send"));
    // An empty draft with nothing generating leaves the button unlit.
    m_controller->setDraft(QString());
    QVERIFY(!m_controller->sendButtonLit());
  }

  void anImageReplyShowsThroughTheProvider()
  {
    m_controller->attach(*m_container);
    const QString data = pngBase64();
    ScriptedReply script;
    script.deltas = {imageMessage("Here it is", data)};
    script.finalMessage = imageMessage("Here it is", data);
    m_gateway->queueReply(script);
    m_controller->setDraft("draw");
    m_controller->send();
    QTRY_VERIFY(!m_controller->isGenerating());
    QCOMPARE(row(1, ChatMessageListModel::TextRole).toString(), QStringLiteral("Here it is"));
    const QStringList images = row(1, ChatMessageListModel::ImagesRole).toStringList();
    QCOMPARE(images.size(), 1);
    QVERIFY(images.first().startsWith("image://chatimages/"));
    // A newly created provider still resolves the id after the scheme prefix, and the picture
    // comes back at the 4 by 3 size it was encoded with.
    chat::ChatImageProvider provider;
    QSize size;
    const QImage image =
        provider.requestImage(images.first().mid(QStringLiteral("image://chatimages/").size()), &size, {});
    QCOMPARE(image.size(), QSize(4, 3));
    // decode gives a null image both for text that is not Base64 and for valid Base64 that is not
    // a picture.
    QVERIFY(chat::ChatImageProvider::decode("not base64!").isNull());
    QVERIFY(chat::ChatImageProvider::decode(QStringLiteral("aGVsbG8=")).isNull()); // Base64, not a picture
  }

  void theFullViewsAddressNamesItsBox()
  {
    using chat::ChatFullImageProvider;
    // With a 640 by 480 box, a chatimages address becomes a chatfullimages address with the box
    // size in front of the id. A zero-width box, or an address outside chatimages, comes back
    // unchanged.
    QCOMPARE(ChatFullImageProvider::address("image://chatimages/m1/0/88", QSize(640, 480)),
             QStringLiteral("image://chatfullimages/640x480/m1/0/88"));
    QCOMPARE(ChatFullImageProvider::address("image://chatimages/m1/0/88", QSize(0, 480)),
             QStringLiteral("image://chatimages/m1/0/88"));
    QCOMPARE(ChatFullImageProvider::address("file:///tmp/a.png", QSize(640, 480)), QStringLiteral("file:///tmp/a.png"));
  }

  // The corners show 12 px round on screen, so in the picture's own pixels they are cut round by
  // 12 divided by the scale that fits it into the box.
  void theFullViewRoundsThePicturesCornersAsShown_data()
  {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("shown");

    // The box matches the 300 by 200 picture, so the scale is 1 and the corner radius is 12. The
    // curve's centre is at (12, 12), and (2, 2) lies about 14.1 px from it, outside the radius, so
    // that pixel is cut.
    QTest::newRow("fitted as it is: the corner pixel is cut") << "300x200" << QPoint(0, 0) << false;
    QTest::newRow("fitted as it is: 2 px in lies outside a 12 px curve") << "300x200" << QPoint(2, 2) << false;
    QTest::newRow("fitted as it is: the top edge past the curve") << "300x200" << QPoint(12, 0) << true;
    QTest::newRow("the opposite corner") << "300x200" << QPoint(299, 199) << false;
    // A 600 by 400 box doubles the picture, giving a radius of 12 / 2 = 6. The point (3, 3) lies
    // about 4.2 px from the centre at (6, 6), inside the curve, so it shows.
    QTest::newRow("doubled: a 6 px curve leaves 3 px in") << "600x400" << QPoint(3, 3) << true;
    // A 150 by 100 box halves the picture, giving a radius of 24. The point (6, 6) lies about 25.5
    // px from the centre at (24, 24), outside the curve, so it is cut.
    QTest::newRow("halved: a 24 px curve cuts 6 px in") << "150x100" << QPoint(6, 6) << false;
    // The point (150, 100) is the middle of the 300 by 200 picture, far from every corner.
    QTest::newRow("the middle") << "150x100" << QPoint(150, 100) << true;
  }

  void theFullViewRoundsThePicturesCornersAsShown()
  {
    QFETCH(QString, box);
    QFETCH(QPoint, probe);
    QFETCH(bool, shown);
    QImage green(300, 200, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(green.save(&buffer, "PNG"));
    // put stores the picture under the key that the request names after the box. The key is
    // removed right after the request, so the shared store does not keep it for later tests.
    chat::ChatImageProvider::put(QStringLiteral("m9/0/1"), QString::fromLatin1(bytes.toBase64()));

    chat::ChatFullImageProvider provider;
    QSize size;
    const QImage picture = provider.requestImage(box + QStringLiteral("/m9/0/1"), &size, {});
    chat::ChatImageProvider::remove(QStringLiteral("m9/0/1"));
    // size reports the stored picture's full 300 by 200 whatever the box, and the probes are in
    // the picture's own pixels.
    QCOMPARE(size, QSize(300, 200)); // the whole picture, for zooming in
    QCOMPARE(picture.pixelColor(probe).alpha(), shown ? 255 : 0);
  }

  void theFullViewShowsNothingForAnUnknownPicture()
  {
    chat::ChatFullImageProvider provider;
    // An unknown key gives a null image, and so does an id with no box in front of it.
    QVERIFY(provider.requestImage(QStringLiteral("300x200/no-such-key"), nullptr, {}).isNull());
    QVERIFY(provider.requestImage(QStringLiteral("m1/0/88"), nullptr, {}).isNull());
  }

  void theScrollPillShowsMoreThan100PxAboveTheEnd()
  {
    m_controller->attach(*m_container);
    QSignalSpy toggled(m_controller.get(), &ChatController::showScrollButtonChanged);
    // The pill threshold is strict: 100 px from the end hides it and 101 shows it. Moving from 101
    // to 150 emits nothing, so only the show and the hide are counted.
    m_controller->listScrolled(100);
    QVERIFY(!m_controller->showScrollButton());
    m_controller->listScrolled(101);
    QVERIFY(m_controller->showScrollButton());
    m_controller->listScrolled(150);
    m_controller->listScrolled(20);
    QVERIFY(!m_controller->showScrollButton());
    QCOMPARE(toggled.count(), 2);
  }

  // The pill shows only over a conversation: a new session takes it away.
  void theScrollPillShowsOnlyOverMessages()
  {
    m_controller->attach(*m_container);
    QSignalSpy shown(m_controller.get(), &ChatController::scrollButtonVisibleChanged);
    // showScrollButton turns true, but the pill stays invisible until there are messages;
    // visibility needs both conditions.
    m_controller->listScrolled(150);
    QVERIFY(m_controller->showScrollButton());
    QVERIFY(!m_controller->scrollButtonVisible());
    m_controller->setDraft("hello");
    m_controller->send();
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isGenerating(), 10000);
    m_controller->listScrolled(150);
    QVERIFY(m_controller->scrollButtonVisible());
    m_controller->newSession();
    // After a new session and a flush, no messages remain and the pill is hidden again.
    m_controller->flush();
    QVERIFY(!m_controller->hasMessages());
    QVERIFY(!m_controller->scrollButtonVisible());
    QVERIFY(shown.count() >= 2);
  }

  // The list keeps its end in view as it grows, the reply's last state included, until the user
  // scrolls more than 100 px away from it; the pill or a message sent follows again.
  void theListFollowsUntilTheUserScrollsAway()
  {
    m_controller->attach(*m_container);
    QSignalSpy follow(m_controller.get(), &ChatController::scrollToBottomRequested);
    m_controller->listResized(300);
    // While following, a resize of the list asks for a scroll to the end.
    QCOMPARE(follow.count(), 1);
    m_controller->listResized(0);
    // 80 px is within 100 px of the end, so following continues; between the counts of one and
    // two, exactly one request came.
    m_controller->listScrolled(80); // within 100 px of the end: still following
    m_controller->listResized(200);
    QCOMPARE(follow.count(), 2);
    QVERIFY(!m_controller->showScrollButton());

    // 400 px away, the pill shows and following stops, so the 900 px resize asks for nothing.
    m_controller->listScrolled(400);
    QVERIFY(m_controller->showScrollButton());
    m_controller->listResized(900);
    QCOMPARE(follow.count(), 2);
    // scrollToBottom asks for the end once, hides the pill and resumes following, so the next
    // resize asks again.
    m_controller->scrollToBottom(); // the pill
    QCOMPARE(follow.count(), 3);
    QVERIFY(!m_controller->showScrollButton());
    m_controller->listResized(50);
    QCOMPARE(follow.count(), 4);

    m_controller->listScrolled(400);
    int afterTheEnd = 0;
    // Counts only the requests made once the reply has finished generating, which shows the
    // reply's final state is still followed after the send.
    connect(m_controller.get(), &ChatController::scrollToBottomRequested, this, [&] {
      if (!m_controller->isGenerating())
        ++afterTheEnd;
    });
    m_gateway->queueReply(ScriptedReply::growing(QStringLiteral("one\n\ntwo\n\nthree"), 2));
    m_controller->setDraft("go");
    m_controller->send(); // sending follows again
    // Sending resumes following at once, so the pill is hidden even though the list was 400 px
    // away.
    QVERIFY(!m_controller->showScrollButton());
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isGenerating(), 10000);
    QVERIFY(afterTheEnd > 0);

    // Opened again, the conversation shows from where its list starts.
    ChatController reopened;
    reopened.setProperty("clawId", "claw-1");
    reopened.attach(*m_container);
    QSignalSpy reopenedFollows(&reopened, &ChatController::scrollToBottomRequested);
    reopened.listResized(500);
    QCOMPARE(reopenedFollows.count(), 0);
    QVERIFY(reopened.showScrollButton());
  }

  void onlyWebLinksOpen_data()
  {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    // Only http and https addresses open; file, javascript, custom schemes and an empty string are
    // refused, and the launcher then records no launch.
    QTest::newRow("https") << "https://example.com/a" << true;
    QTest::newRow("http") << "http://example.com/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom handler") << "ms-settings:privacy" << false;
    QTest::newRow("no address") << "" << false;
  }

  void onlyWebLinksOpen()
  {
    QFETCH(QString, link);
    QFETCH(bool, opened);
    m_controller->attach(*m_container);
    QCOMPARE(m_controller->openLink(link), opened);
    QCOMPARE(m_doubles->urlLauncher.launched().size(), opened ? 1 : 0);
  }

  void placeholdersGoAndSoftBreaksStay_data()
  {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    // A single newline becomes a hard break with two trailing spaces; paragraphs and fenced blocks
    // pass through unchanged.
    QTest::newRow("a soft break") << "one\ntwo"
                                  << "one  \ntwo";
    QTest::newRow("paragraphs") << "one\n\ntwo"
                                << "one\n\ntwo";
    // The placeholder image's line is dropped together with the blank lines around it, so its
    // neighbours join directly: "see" and "above" make "seeabove".
    QTest::newRow("a placeholder") << "see\n\n![image](data:image/png;base64,IMG_PLACEHOLDER_0)\n\nabove"
                                   << "seeabove";
    QTest::newRow("a fenced block") << "```\na\nb\n```"
                                    << "```\na\nb\n```";
    QTest::newRow("an address image stays") << "![x](https://e.com/a.png)"
                                            << "![x](https://e.com/a.png)";
  }

  void placeholdersGoAndSoftBreaksStay()
  {
    QFETCH(QString, content);
    QFETCH(QString, shown);
    QCOMPARE(chat::displayMarkdown(content), shown);
  }
  void repliesAreCutIntoBlocks_data()
  {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("blocks");
    QTest::newRow("nothing") << "" << QStringList();
    QTest::newRow("paragraphs") << "one\n\ntwo" << QStringList{"one", "two"};
    // Inside a block, soft breaks become hard breaks; whitespace-only lines count as blank and
    // leading or trailing blank lines leave no empty blocks.
    QTest::newRow("a soft break stays in its block") << "one\ntwo\n\nthree" << QStringList{"one  \ntwo", "three"};
    QTest::newRow("blank lines around") << "\n\none\n\n\n \ntwo\n\n" << QStringList{"one", "two"};
    QTest::newRow("a fence keeps its blank lines")
        << "```\na\n\nb\n```\n\nafter" << QStringList{"```\na\n\nb\n```", "after"};
    // A fence that never closes takes every remaining line, blank ones included, into one block.
    QTest::newRow("an open fence takes the rest") << "text\n\n~~~\na\n\nb" << QStringList{"text", "~~~\na\n\nb"};
    QTest::newRow("a loose list stays whole")
        << "- a\n\n- b\n\n  more\n\nafter" << QStringList{"- a\n\n- b\n\n  more", "after"};
    QTest::newRow("an ordered list stays whole") << "1. a\n\n2) b\n\n10. c" << QStringList{"1. a\n\n2) b\n\n10. c"};
    // An indented code line after a blank line stays in the paragraph's block here.
    QTest::newRow("indented code stays") << "text\n\n    code\n\nnext" << QStringList{"text\n\n    code", "next"};
    // Table lines get hard breaks too, and "-1 point" is not a list item because no space follows
    // the dash.
    QTest::newRow("heading, quote, table, rule")
        << "# T\n\n> q\n> r\n\n| a |\n|---|\n| 1 |\n\n***\n\n-1 point"
        << QStringList{"# T", "> q  \n> r", "| a |  \n|---|  \n| 1 |", "***", "-1 point"};
    // A fence or quote that starts right under text, with no blank line, still becomes its own
    // block; lazy lines without the marker stay in the quote's block.
    QTest::newRow("a fence at the margin is a block of its own")
        << "see:\n```\nx\n```\nafter" << QStringList{"see:", "```\nx\n```", "after"};
    QTest::newRow("a quote at the margin is a block of its own, its lazy lines in it")
        << "text\n> q\nlazy\n> r\n\nnext" << QStringList{"text", "> q  \nlazy  \n> r", "next"};
    QTest::newRow("a blank line ends a quote's block")
        << "> q\n\n- a\n\n- b\n\n> r\n\n    code" << QStringList{"> q", "- a\n\n- b", "> r", "    code"};
    // A fence indented inside a list item does not split the list.
    QTest::newRow("a fence in a list item stays in it")
        << "- a\n  ```\n  x\n  ```\n- b" << QStringList{"- a  \n  ```\n  x\n  ```\n- b"};
    QTest::newRow("a placeholder joins its neighbours")
        << "see\n\n![image](data:image/png;base64,IMG_PLACEHOLDER_0)\n\nabove\n\nnext"
        << QStringList{"seeabove", "next"};
  }

  void repliesAreCutIntoBlocks()
  {
    QFETCH(QString, content);
    QFETCH(QStringList, blocks);
    QCOMPARE(chat::displayBlocks(content), blocks);
    // A fresh splitter fed the whole text once returns 0, the first changed block, and ends up
    // with the same blocks as displayBlocks.
    chat::BlockSplitter splitter;
    QCOMPARE(splitter.update(content), 0);
    QCOMPARE(splitter.blocks(), blocks);
  }

  // Cut as it grows, a reply ends up as the whole text cut at once, whatever the step; the blocks
  // before the index it returns are those it had.
  void aGrowingReplyIsCutAsTheWhole_data()
  {
    QTest::addColumn<int>("step");
    QTest::newRow("a character at a time") << 1;
    QTest::newRow("a few") << 7;
    QTest::newRow("many") << 61;
  }

  void aGrowingReplyIsCutAsTheWhole()
  {
    QFETCH(int, step);
    QString text;
    for (int i = 0; i < 6; ++i)
      text += QStringLiteral("## Part %1\n\nWords\nand more.\n\n- a\n\n- b\n  c\n\n1. one\n\n```\nx\n\ny\n```\n\n"
                             "> quote\n\n    indented\n\n| k | v |\n|---|---|\nsee:\n~~~\nz\n~~~\nthen\n> q\nlazy\n\n")
                  .arg(i);
    chat::BlockSplitter splitter;
    // The size advances by step but is capped at the full length; once it equals the length it
    // becomes one more, so the full text is cut exactly once and the loop ends. For example, with
    // a step of 61 the sizes run 0, 61, 122 and so on up to the full length.
    for (qsizetype size = 0; size <= text.size();
         size = size == text.size() ? size + 1 : std::min(size + step, text.size())) {
      const QStringList before = splitter.blocks();
      const QString prefix = text.left(size);
      // update returns the index of the first block that may differ from before.
      const qsizetype first = splitter.update(prefix);
      // Blocks before the returned index are unchanged, and the block at the index really differs
      // from the old one, or lies past the old or new end, so the index is never lower than it
      // needs to be.
      QCOMPARE(splitter.blocks(), chat::displayBlocks(prefix));
      QCOMPARE(splitter.blocks().mid(0, first), before.mid(0, first));
      QVERIFY(first == splitter.blocks().size() || first >= before.size() || splitter.blocks()[first] != before[first]);
    }
    // A text that does not extend the one before (a final message of its own) is cut afresh.
    QCOMPARE(splitter.update(QStringLiteral("other\n\ntext")), 0);
    QCOMPARE(splitter.blocks(), (QStringList{"other", "text"}));
  }
};

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around each
// one and each _data row feeding its test once; the moc include is needed because this Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(ChatScreenTest)
#include "chat_screen_test.moc"
