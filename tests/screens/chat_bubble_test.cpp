// One row of the chat in a real window: a block of a reply shows its Markdown styled in the view,
// code blocks and block quotes get their box or bar, and a click on a link hands its address on.
#include "core/app_fonts.h"
#include "core/app_theme.h"
#include "quick_test.h"
#include "screens/chat/chat_markdown_style.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using trelmane::test::findItem;

namespace {

// Builds and shows one bubble in its own window, 600 wide, with every property the QML file is
// given set before it loads. The code-block box (600 × 0.85 = 510) and the user bubble's cap (600
// × 0.78 = 468) are worked from this width. A load failure is only logged, so the tests then fail
// at findItem.
std::unique_ptr<QQuickView> bubbleView(const QString &text, bool codeBlock, bool quote, const QStringList &images = {},
                                       bool isUser = false)
{
  auto view = std::make_unique<QQuickView>();
  // Lets the view resolve modules from the qrc:/ resources, where the bubble's QML is found.
  view->engine()->addImportPath(QStringLiteral("qrc:/"));
  // Initial properties must be set before setSource, because they are applied when the component
  // is created.
  view->setInitialProperties({{"messageId", "m1"},
                              {"isUser", isUser},
                              {"text", text},
                              {"isError", false},
                              {"showsDots", false},
                              {"images", images},
                              {"isLast", true},
                              {"endsMessage", true},
                              {"isCodeBlock", codeBlock},
                              {"isQuote", quote},
                              {"width", 600}});
  view->setSource(QUrl(QStringLiteral("qrc:/Trelmane/Screens/chat/ChatBubble.qml")));
  // Only the first error is printed; the view is returned either way.
  if (view->status() != QQuickView::Ready)
    qWarning("the bubble did not load: %s", qPrintable(view->errors().value(0).toString()));
  view->resize(600, 300);
  view->show();
  return view;
}

// Reads the item's textDocument property as a QQuickTextDocument and returns the QTextDocument
// behind it. It returns nullptr for a null item or a missing document, so callers QVERIFY the
// result.
QTextDocument *documentOf(QQuickItem *edit)
{
  auto *document = edit ? edit->property("textDocument").value<QQuickTextDocument *>() : nullptr;
  return document ? document->textDocument() : nullptr;
}

} // namespace

class ChatBubbleTest : public QObject
{
  Q_OBJECT

private slots:
  // Standard paths are put in test mode and the fonts and Material style are set up before any
  // view is made, so every measured width and height comes from the app's own fonts and controls.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    trelmane::core::loadAppFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
  }

  // The shown column is the plain text left once the Markdown marks are taken off. A boxWidth of 0
  // means the box must be hidden, 510 is a code block's box and 3 is a quote's bar.
  void aBlockShowsStyledWithItsBox_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("codeBlock");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qreal>("boxWidth"); // 0: no box
    QTest::newRow("heading") << "# Big" << false << false << "Big" << 0.0;
    QTest::newRow("code block") << "```\nint x;\n```" << true << false << "int x;" << 600.0 * 0.85;
    QTest::newRow("quote") << "> said" << false << true << "said" << 3.0;
  }

  // A quote's bar stands at the start of its text.
  void aQuotesBarStandsWhereItsTextBegins_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atRight");
    QTest::newRow("left to right") << "> said" << false;
    QTest::newRow("right to left") << "> \u0642\u0627\u0644" << true;
  }

  void aQuotesBarStandsWhereItsTextBegins()
  {
    QFETCH(QString, text);
    QFETCH(bool, atRight);
    // The check reads only the items' geometry, so there is no wait for the window to be exposed.
    auto view = bubbleView(text, false, true);
    QQuickItem *edit = findItem(view->rootObject(), QStringLiteral("chatMarkdown"));
    QQuickItem *box = findItem(view->rootObject(), QStringLiteral("chatBlockBox"));
    QVERIFY(edit && box);
    // For the right-to-left row, a 3-wide bar in an edit 600 wide must stand at x 597; for left to
    // right it stands at 0.
    QCOMPARE(box->x(), atRight ? edit->width() - box->width() : 0.0);
  }

  void aBlockShowsStyledWithItsBox()
  {
    QFETCH(QString, text);
    QFETCH(bool, codeBlock);
    QFETCH(bool, quote);
    QFETCH(QString, shown);
    QFETCH(qreal, boxWidth);
    auto view = bubbleView(text, codeBlock, quote);
    // The test waits for the window to be exposed so that the text has been laid out before its
    // height is read.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QQuickItem *edit = findItem(view->rootObject(), QStringLiteral("chatMarkdown"));
    QTextDocument *document = documentOf(edit);
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), shown);
    // Block formats come along too, the first block's included.
    QCOMPARE(document->firstBlock().blockFormat().hasProperty(QTextFormat::BackgroundBrush), codeBlock);
    // The view lays out what was put into its document: a heading's line is taller than a body line.
    QTRY_VERIFY(edit->implicitHeight() > (text.startsWith('#') ? 24 : 15));
    // The box is looked up whether it is visible or not, so that its visibility can be compared
    // below.
    QQuickItem *box = findItem(view->rootObject(), QStringLiteral("chatBlockBox"));
    QVERIFY(box);
    QCOMPARE(box->isVisible(), boxWidth > 0);
    if (boxWidth > 0) {
      QCOMPARE(box->width(), boxWidth);
      // The box or bar runs the full height of the text beside it.
      QCOMPARE(box->height(), edit->height());
    }
  }

  // A user's bubble is as wide as its widest line, and no wider than 78 % of the view.
  void aUsersBubbleIsAsWideAsItsWidestLine_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest");
    QTest::newRow("one line") << "the widest line of all"
                              << "the widest line of all";
    QTest::newRow("a short line first") << "hi\nthe widest line of all"
                                        << "the widest line of all";
    QTest::newRow("three lines") << "one\nthe widest line of all\nthree"
                                 << "the widest line of all";
    QTest::newRow("a blank line between") << "the widest line of all\n\nok"
                                          << "the widest line of all";
    QTest::newRow("wrapped at the most") << QString("word ").repeated(40) + "\nhi" << QString("word ").repeated(40);
  }

  // Each measure builds its own bubble, so the expected width comes from a bubble holding only the
  // widest line. The "wrapped at the most" row's line of 200 characters is wider than 468, so the
  // expected width there is 468.
  void aUsersBubbleIsAsWideAsItsWidestLine()
  {
    QFETCH(QString, text);
    QFETCH(QString, widest);
    const auto bubbleWidth = [](const QString &shown) {
      auto view = bubbleView(shown, false, false, {}, true);
      QQuickItem *bubble = findItem(view->rootObject(), QStringLiteral("userBubble"));
      // A missing bubble gives -1, which fails the check that the width is above 0.
      return bubble ? bubble->width() : -1.0;
    };
    const qreal width = bubbleWidth(text);
    QVERIFY(width > 0);
    QCOMPARE(width, std::min(bubbleWidth(widest), 600 * 0.78));
  }

  // A reply stands at the side its own text starts from, on a screen of either direction; the
  // user's bubble stands at the screen's end.
  void aPieceStandsWhereItsTextBegins_data()
  {
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("isUser");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atRight");
    const QString arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0643");
    QTest::newRow("English reply") << false << false << "Here is last week." << false;
    QTest::newRow("English reply, right-to-left screen") << true << false << "Here is last week." << false;
    // A reply's side follows its own text's direction: Arabic stands at the right on a screen of
    // either direction.
    QTest::newRow("Arabic reply, right-to-left screen") << true << false << arabic << true;
    QTest::newRow("Arabic reply, left-to-right screen") << false << false << arabic << true;
    QTest::newRow("user") << false << true << "Draft it." << true;
    // On a mirrored screen the user's bubble moves from the right edge to the left edge.
    QTest::newRow("user, right-to-left screen") << true << true << "Draft it." << false;
  }

  void aPieceStandsWhereItsTextBegins()
  {
    QFETCH(bool, mirrored);
    QFETCH(bool, isUser);
    QFETCH(QString, text);
    QFETCH(bool, atRight);
    // The bubble is wrapped in an Item made inline here, because LayoutMirroring must be set on a
    // parent and inherited by the bubble, which bubbleView cannot do.
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport Trelmane.Screens\n"
                      "Item { property bool mirrored; property bool isUser; property string shown\n"
                      "  width: 600; height: 300\n"
                      "  LayoutMirroring.enabled: mirrored; LayoutMirroring.childrenInherit: true\n"
                      "  ChatBubble { width: 600; messageId: \"m1\"; isUser: parent.isUser; text: parent.shown\n"
                      "    isError: false; showsDots: false; images: []; isLast: true; endsMessage: true\n"
                      "    isCodeBlock: false; isQuote: false } }",
                      QUrl());
    // made owns the wrapper and is destroyed before the component and the view, which were
    // declared before it.
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"mirrored", mirrored}, {"isUser", isUser}, {"shown", text}}));
    auto *root = qobject_cast<QQuickItem *>(made.get());
    QVERIFY2(root, qPrintable(component.errorString()));
    // Setting the parent item only puts the wrapper in the window; ownership stays with made.
    root->setParentItem(view.contentItem());
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QQuickItem *piece = findItem(root, isUser ? QStringLiteral("userBubble") : QStringLiteral("chatMarkdown"));
    QVERIFY(piece);
    // The scene rectangle is worked out again on each retry, so the QTRY checks see the layout
    // once it settles.
    const auto shown = [piece] { return piece->mapRectToScene(QRectF(0, 0, piece->width(), piece->height())); };
    if (atRight)
      QTRY_COMPARE(shown().right(), 600.0);
    else
      QTRY_COMPARE(shown().left(), 0.0);
  }

  // The Markdown table has a header row and one body row, and the dashes line makes no row, so the
  // table must have 2 rows. Its border colour must be the chat look's table line.
  void aTableKeepsItsLines()
  {
    auto view = bubbleView(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |"), false, false);
    QTextDocument *document = documentOf(findItem(view->rootObject(), QStringLiteral("chatMarkdown")));
    QVERIFY(document);
    // value(0) gives nullptr when there is no child frame, so the QVERIFY below fails rather than
    // crashes.
    const auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().value(0));
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->format().borderBrush().color(), trelmane::screens::chat::MarkdownLook::chat().tableLine);
  }

  void aClickOnALinkHandsItsAddressOn()
  {
    auto view = bubbleView(QStringLiteral("Read [the docs](https://e.com/d) first."), false, false);
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QSignalSpy activated(view->rootObject(), SIGNAL(linkActivated(QString)));
    QQuickItem *edit = findItem(view->rootObject(), QStringLiteral("chatMarkdown"));
    // In "Read the docs first." the word "docs" starts at index 9.
    const int at = documentOf(edit)->toPlainText().indexOf(QStringLiteral("docs"));
    QRectF character;
    // positionToRectangle is a QML method of the text item, so it is reached through the
    // meta-object.
    QVERIFY(QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, character), Q_ARG(int, at)));
    // The rectangle is a cursor's, standing at the start of the "d", so 2 pixels to the right of
    // its centre falls inside the link's text.
    const QPoint point = edit->mapToScene(character.center() + QPointF(2, 0)).toPoint();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, point);
    // QTRY is used because the signal may come only after the click's events are processed.
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("https://e.com/d"));
  }

  // A reply's picture has corners rounded by 12: its corner shows the page, its middle the picture.
  void aPicturesCornersAreRounded()
  {
    // The scratch folder and the PNG saved in it are removed when the test ends.
    QTemporaryDir scratch;
    QImage green(300, 200, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString file = scratch.filePath(QStringLiteral("green.png"));
    QVERIFY(green.save(file));
    // The bubble has no text, only the one picture.
    auto view = bubbleView(QString(), false, false, {QUrl::fromLocalFile(file).toString()});
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QQuickItem *image = findItem(view->rootObject(), QStringLiteral("chatImage"));
    QVERIFY(image);
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The test waits for the picture to be laid out at its size, not just loaded, before reading
    // its box.
    QTRY_VERIFY(image->height() > 100);
    const QRect box = image->mapRectToScene(image->boundingRect()).toRect();
    const QImage shown = view->grabWindow();
    // One pixel in from a corner lies outside the 12-pixel rounding, so the page's dark background
    // shows there.
    QCOMPARE(shown.pixelColor(box.topLeft() + QPoint(1, 1)), trelmane::core::AppTheme::darkTheme().background);
    QCOMPARE(shown.pixelColor(box.bottomRight() - QPoint(1, 1)), trelmane::core::AppTheme::darkTheme().background);
    QCOMPARE(shown.pixelColor(box.center()), QColor(Qt::green));
    // At 12 along the top and 1 down, the point is 11 from the rounding's centre at (12, 12),
    // inside the radius, so the picture shows.
    QCOMPARE(shown.pixelColor(box.left() + 12, box.top() + 1), QColor(Qt::green));
  }
};

QTEST_MAIN(ChatBubbleTest)
#include "chat_bubble_test.moc"
