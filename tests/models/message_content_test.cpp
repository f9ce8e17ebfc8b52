// Every content shape the gateway sends, as a table: the text and images it gives, or that it
// cannot be read.
#include "models/message_content.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using trelmane::models::ContentError;
using trelmane::models::imagePlaceholder;
using trelmane::models::parseMessageContent;

namespace {

// Runs parseMessageContent over a table of JSON values and checks the joined text and the image
// data it returns. A second table holds image fields of the wrong JSON type, and each of those
// must throw ContentError. json parses a literal by wrapping it in brackets and taking the first
// element, so bare scalars such as null or 5 can be tested too. address builds the text expected
// for an image that is given only by a URL.
QJsonValue json(const char *text)
{
  return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

QString address(const QString &url)
{
  return "\n\n![image](" + url + ")\n\n";
}

} // namespace

class MessageContentTest : public QObject
{
  Q_OBJECT

private slots:
  void parses_data()
  {
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("images");

    // Any value that is not a string, an object or an array gives empty text and no images.
    QTest::newRow("absent") << QJsonValue() << "" << QStringList();
    QTest::newRow("null") << json("null") << "" << QStringList();
    QTest::newRow("text") << json(R"("hello")") << "hello" << QStringList();
    QTest::newRow("number") << json("5") << "" << QStringList();
    QTest::newRow("boolean") << json("true") << "" << QStringList();
    // In an object, content wins over text. Null content falls through to text, and a text that is
    // not a string gives nothing.
    QTest::newRow("object with content text") << json(R"({"content":"hi","text":"no"})") << "hi" << QStringList();
    QTest::newRow("object with null content falls to text")
        << json(R"({"content":null,"text":"t"})") << "t" << QStringList();
    QTest::newRow("object with only text") << json(R"({"text":"t"})") << "t" << QStringList();
    QTest::newRow("object whose text is a number") << json(R"({"text":5})") << "" << QStringList();
    // content is read again with the same rules, so nested objects and arrays resolve to their
    // text.
    QTest::newRow("nested content") << json(R"({"content":{"content":[{"type":"text","text":"deep"}]}})") << "deep"
                                    << QStringList();
    // Array pieces are joined with no separator, and bare strings count the same as text blocks.
    QTest::newRow("two text blocks join with nothing")
        << json(R"([{"type":"text","text":"a"},{"type":"text","text":"b"}])") << "ab" << QStringList();
    QTest::newRow("plain text elements and blocks")
        << json(R"(["a",{"type":"text","text":"b"},"c"])") << "abc" << QStringList();
    // A text block whose text is not a string is turned into text: numbers keep their written
    // form, 1e19 prints as 1e+19, and a flag prints as true.
    QTest::newRow("block text that is a number") << json(R"([{"type":"text","text":42}])") << "42" << QStringList();
    QTest::newRow("block text beyond 64 bits")
        << json(R"([{"type":"text","text":1e19},{"type":"text","text":-1e19}])") << "1e+19-1e+19" << QStringList();
    // 9007199254740993 is 2^53 plus 1, which a double cannot hold exactly, so these expected
    // digits show the integer is kept as an integer.
    QTest::newRow("block text that is an exact large integer")
        << json(R"([{"type":"text","text":9007199254740993}])") << "9007199254740993" << QStringList();
    QTest::newRow("block text that is a fraction or a flag")
        << json(R"([{"type":"text","text":1.5},{"type":"text","text":true}])") << "1.5true" << QStringList();
    // Objects and lists are written as compact JSON, and object keys come out sorted, the order
    // QJsonObject keeps them in.
    QTest::newRow("block text that is an object or a list")
        << json(R"([{"type":"text","text":{"b":1,"a":"x"}},{"type":"text","text":[1,"y"]}])")
        << R"({"a":"x","b":1}[1,"y"])" << QStringList();
    QTest::newRow("block without text") << json(R"([{"type":"text"}])") << "" << QStringList();
    // Inside an array, numbers, null, nested arrays, objects without a type and blocks of any
    // other type are skipped.
    QTest::newRow("others skipped") << json(R"([3,null,[1],{"text":"x"},{"type":"tool_use","text":"y"},"z"])") << "z"
                                    << QStringList();
    // The placeholder takes its mime type from the element and not from source, and falls back to
    // image/png. Images are numbered from 0 in the order they appear.
    QTest::newRow("text then source image: the element's mime type")
        << json(R"([{"type":"text","text":"T"},{"type":"image","source":{"data":"D","media_type":"image/jpeg"}}])")
        << "T" + imagePlaceholder("image/png", 0) << QStringList{"D"};
    QTest::newRow("mime type from media_type") << json(R"([{"type":"image","media_type":"image/gif","data":"D"}])")
                                               << imagePlaceholder("image/gif", 0) << QStringList{"D"};
    // mimeType wins over media_type, and mediaType is also read.
    QTest::newRow("mimeType before media_type")
        << json(R"([{"type":"image","mimeType":"image/webp","media_type":"image/gif","data":"D"}])")
        << imagePlaceholder("image/webp", 0) << QStringList{"D"};
    QTest::newRow("mime type from mediaType") << json(R"([{"type":"image","mediaType":"image/jpeg","data":"D"}])")
                                              << imagePlaceholder("image/jpeg", 0) << QStringList{"D"};
    QTest::newRow("two images numbered in order")
        << json(R"([{"type":"image","data":"A"},{"type":"text","text":"-"},{"type":"image","source":{"data":"B"}}])")
        << imagePlaceholder("image/png", 0) + "-" + imagePlaceholder("image/png", 1) << QStringList{"A", "B"};
    // An image given only by a URL adds the address text and no image data.
    QTest::newRow("url only") << json(R"([{"type":"image","url":"https:\/\/x/a.png"}])") << address("https://x/a.png")
                              << QStringList();
    QTest::newRow("source url") << json(R"([{"type":"image","source":{"url":"https:\/\/x/s.png"}}])")
                                << address("https://x/s.png") << QStringList();
    // bytes marked as omitted add nothing; when not omitted, they count as image data.
    QTest::newRow("bytes omitted") << json(R"([{"type":"image","bytes":"B","omitted":true}])") << "" << QStringList();
    QTest::newRow("bytes not omitted") << json(R"([{"type":"image","bytes":"B","omitted":false}])")
                                       << imagePlaceholder("image/png", 0) << QStringList{"B"};
    // bytes and a URL together give both the placeholder and the address.
    QTest::newRow("bytes then url") << json(R"([{"type":"image","bytes":"B","url":"https:\/\/x/u.png"}])")
                                    << imagePlaceholder("image/png", 0) + address("https://x/u.png")
                                    << QStringList{"B"};
    // An empty data string ends the handling of its element. Empty source data skips the element's
    // data and both URLs, and empty element data skips bytes and url.
    QTest::newRow("empty source data stops everything")
        << json(
               R"([{"type":"image","source":{"data":"","url":"https:\/\/x/s.png"},"data":"E","url":"https:\/\/x/u.png"}])")
        << "" << QStringList();
    QTest::newRow("empty element data stops bytes and url")
        << json(R"([{"type":"image","data":"","bytes":"B","url":"https:\/\/x/u.png"}])") << "" << QStringList();
    // Non-empty source data wins over element data, and a source without data falls back to the
    // element's data.
    QTest::newRow("source data wins over element data")
        << json(R"([{"type":"image","source":{"data":"S"},"data":"E"}])") << imagePlaceholder("image/png", 0)
        << QStringList{"S"};
    QTest::newRow("source without data: element data")
        << json(R"([{"type":"image","source":{"type":"base64"},"data":"E"}])") << imagePlaceholder("image/png", 0)
        << QStringList{"E"};
  }

  void parses()
  {
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    QFETCH(QStringList, images);
    const auto content = parseMessageContent(value);
    QCOMPARE(content.text, text);
    QStringList data;
    for (const auto &image : content.images)
      data << image.data;
    QCOMPARE(data, images);
    // Placeholder text may appear only when some image data was collected.
    QVERIFY(!content.text.contains("IMG_PLACEHOLDER_") || !images.isEmpty());
  }

  // Unlike text blocks, image fields of the wrong JSON type are neither skipped nor converted:
  // each one makes the parse throw ContentError.
  void wrongKindsFail_data()
  {
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("source not an object") << json(R"([{"type":"image","source":"x"}])");
    QTest::newRow("data a number") << json(R"([{"type":"image","data":1}])");
    QTest::newRow("source data a list") << json(R"([{"type":"image","source":{"data":[]}}])");
    QTest::newRow("mime type a number") << json(R"([{"type":"image","mimeType":5,"data":"D"}])");
    QTest::newRow("url an object") << json(R"([{"type":"image","url":{}}])");
    QTest::newRow("bytes a boolean") << json(R"([{"type":"image","bytes":true}])");
  }

  void wrongKindsFail()
  {
    QFETCH(QJsonValue, value);
    QVERIFY_THROWS_EXCEPTION(ContentError, parseMessageContent(value));
  }
};

QTEST_GUILESS_MAIN(MessageContentTest)
#include "message_content_test.moc"
