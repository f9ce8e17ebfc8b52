// Frames as they go on the wire (members in the order written) and as they may stand in a log
// line (secrets out, then cut).
#include "services/log_text.h"
#include "core/ordered_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using trelmane::core::OrderedJson;
using trelmane::services::frameForLog;

// Checks that OrderedJson writes members in the order they were added and that frameForLog removes
// secrets from a frame before cutting it to a log-sized head.
class WireTextTest : public QObject
{
  Q_OBJECT

private slots:
  void membersKeepTheirOrder()
  {
    OrderedJson frame = OrderedJson::object({{"type", "req"}, {"id", "req-1"}});
    // add returns the frame, so calls chain; the nested object keeps z before a, which shows
    // members are not sorted.
    frame.add("method", "x").add("params", OrderedJson::object({{"z", 1}, {"a", OrderedJson::array({true, false})}}));
    QCOMPARE(
        frame.serialize(),
        QByteArray("{\"type\":\"req\",\"id\":\"req-1\",\"method\":\"x\",\"params\":{\"z\":1,\"a\":[true,false]}}"));
    // A 64-bit integer is written whole, with no exponent and no loss of digits.
    QCOMPARE(OrderedJson(qint64(1700000000123)).serialize(), QByteArray("1700000000123"));
    QCOMPARE(OrderedJson::object().serialize(), QByteArray("{}"));
  }

  void textsAreEscapedAndReadBackUnchanged_data()
  {
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and backslashes") << "say \"hi\" \\o/";
    QTest::newRow("line breaks and tabs") << "a\nb\r\tc\b\f";
    QTest::newRow("control characters") << QString("x") + QChar(0x01) + QChar(0x1f);
    QTest::newRow("chinese and emoji") << QStringLiteral("你好 ✅ 😀");
    // Unpaired surrogates must also come back as the same code units after QJsonDocument reads the
    // output.
    QTest::newRow("lone high surrogate") << QStringLiteral("key-") + QChar(0xD83D) + QStringLiteral("-end");
    QTest::newRow("lone low surrogate at the end") << QStringLiteral("claw-") + QChar(0xDE00);
    QTest::newRow("low before high") << QString(QChar(0xDE00)) + QChar(0xD83D);
  }

  void textsAreEscapedAndReadBackUnchanged()
  {
    QFETCH(QString, text);
    // The text is put into an object under k because that is where the read-back looks for it.
    const QByteArray written = OrderedJson::object({{"k", text}}).serialize();
    QJsonParseError error;
    const QJsonDocument read = QJsonDocument::fromJson(written, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(read.object().value("k").toString(), text);
  }

  void logTextHoldsNoSecret_data()
  {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("secrets");
    QTest::addColumn<QString>("logged");
    // A frame of 200 characters or fewer passes unchanged apart from redaction.
    QTest::newRow("short frame unchanged") << "{\"a\":1}" << QStringList{"tok"} << "{\"a\":1}";
    // Each listed secret is replaced by value wherever it appears.
    QTest::newRow("token first, by value")
        << "{\"x\":\"tok-123\",\"y\":2}" << QStringList{"tok-123"} << "{\"x\":\"[redacted]\",\"y\":2}";
    // Members named token, deviceToken, gatewayToken, password or api_key are redacted by name at
    // any depth, even when no secrets are listed.
    QTest::newRow("token members by name, whatever the value")
        << "{\"auth\":{\"token\":\"abc\"},\"deviceToken\":\"def\",\"gatewayToken\":\"g\",\"password\":\"p\",\"api_key\":\"k\"}"
        << QStringList{}
        << "{\"auth\":{\"token\":\"[redacted]\"},\"deviceToken\":\"[redacted]\",\"gatewayToken\":\"[redacted]\",\"password\":\"[redacted]\",\"api_key\":\"[redacted]\"}";
    // A secret holding a quote is matched in its escaped form, as it is written in the frame.
    QTest::newRow("escaped token") << "{\"t\":\"a\\\"b\"}" << QStringList{"a\"b"} << "{\"t\":\"[redacted]\"}";
    // Text that is not JSON still has its secrets replaced by value.
    QTest::newRow("not JSON") << "garbage tok-9 here" << QStringList{"tok-9"} << "garbage [redacted] here";
    // An empty secret is skipped, so it never matches everywhere.
    QTest::newRow("empty secret changes nothing") << "abc" << QStringList{""} << "abc";
    const QString longFrame = QString("{\"m\":\"") + QString(300, 'x') + "\",\"auth\":{\"token\":\"tok-long\"}}";
    // The token sits past character 300, so the head is the same whether or not it was redacted;
    // redaction comes first and the cut follows at 200 plus "...".
    QTest::newRow("cut at 200 after redacting") << longFrame << QStringList{"tok-long"} << longFrame.left(200) + "...";
    const QString tokenAcrossCut = QString(195, 'y') + "tok-ABCDEFGH";
    // Redaction comes before the cut: 195 y plus "[redacted]" cut at 200 leaves 195 y and "[reda",
    // and no leading part of the token.
    QTest::newRow("token across the cut")
        << tokenAcrossCut << QStringList{"tok-ABCDEFGH"} << (QString(195, 'y') + "[redacted]").left(200) + "...";
    // The 5000-character value becomes the marker, and the expected output stops right after it
    // with "...", without the closing brace.
    QTest::newRow("secret member whose value reaches far past the cut")
        << "{\"password\":\"" + QString(5000, 'p') + "\"}" << QStringList{} << "{\"password\":\"[redacted]\"...";
    // A value with no closing quote is still redacted through to the end of the frame, so none of
    // the z run remains.
    QTest::newRow("frame that ends inside a secret member")
        << "{\"auth\":{\"token\":\"" + QString(100000, 'z') << QStringList{}
        << "{\"auth\":{\"token\":\"[redacted]\"...";
    QString manySecrets;
    QString manyRedacted;
    for (int i = 0; i < 40; ++i) {
      manySecrets += "tok-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789 ";
      manyRedacted += "[redacted] ";
    }
    // Forty 41-character units shrink to 11 characters each, so the 200-character head holds 18
    // whole markers and "[r" (18 × 11 = 198, plus 2), which shows the head is taken after
    // redacting.
    QTest::newRow("secrets that shrink the head")
        << manySecrets << QStringList{"tok-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789"} << manyRedacted.left(200) + "...";
    const QString large = "{\"type\":\"event\",\"payload\":{\"token\":\"dev-secret\",\"text\":\"" +
                          QString(4 * 1024 * 1024, 'q') + "\",\"x\":\"gw-secret\"}";
    // In a 4 MiB frame the payload token is redacted by name, gw-secret lies beyond the cut, and
    // the output is the first 200 characters plus "...".
    QTest::newRow("a frame of megabytes")
        << large << QStringList{"gw-secret"}
        << ("{\"type\":\"event\",\"payload\":{\"token\":\"[redacted]\",\"text\":\"" + QString(200, 'q')).left(200) +
               "...";
  }

  void logTextHoldsNoSecret()
  {
    QFETCH(QString, frame);
    QFETCH(QStringList, secrets);
    QFETCH(QString, logged);
    QCOMPARE(frameForLog(frame, secrets), logged);
  }
};

QTEST_GUILESS_MAIN(WireTextTest)
#include "wire_text_test.moc"
