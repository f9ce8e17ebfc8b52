// Debug dumps cut at a bounded length: the same text as the whole dump up to the cut, secrets
// left out on both sides of it.
#include "core/secret_redaction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;

class SecretRedactionTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void aShortValueIsNotCut()
  {
    const QJsonObject claw{{"id", "c1"}, {"gatewayToken", "gw-secret"}, {"env", QJsonObject{{"API_KEY", "k"}}}};
    QCOMPARE(core::redactedJson(claw, 4000), core::redactedJson(claw));
    QVERIFY(!core::redactedJson(claw, 4000).contains(QLatin1String("gw-secret")));
  }

  void aLongValueIsCutWhereTheWholeDumpWouldBe()
  {
    QJsonArray fleet;
    for (int i = 0; i < 2000; ++i)
      fleet.append(QJsonObject{{"id", QString::number(i)}, {"gatewayToken", QStringLiteral("gw-secret-%1").arg(i)}});
    const QJsonObject body{{"data", fleet}, {"success", true}};
    const QString whole = core::redactedJson(body);
    const QString cut = core::redactedJson(body, 500);
    QVERIFY(cut.endsWith(QString::fromUtf8("… (cut)")));
    const QString kept = cut.chopped(int(QString::fromUtf8("… (cut)").size()));
    QCOMPARE(kept.size(), 500);
    QVERIFY(whole.startsWith(kept));
    QVERIFY(!cut.contains(QLatin1String("gw-secret")));
  }

  // A cut inside one long string (or a long member name) gives the whole dump's text up to the
  // limit, whichever character the cut falls on: a two- or three-byte one, an escape, a
  // surrogate pair.
  void aLongStringIsCutWhereTheWholeDumpWouldBe_data()
  {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("asName");
    QTest::newRow("plain") << QStringLiteral("abc") << false;
    QTest::newRow("escapes") << QStringLiteral("a\"\n\\\x01") << false;
    QTest::newRow("two and three bytes") << QStringLiteral("é日") << false;
    QTest::newRow("surrogate pairs") << QStringLiteral("x😀") << false;
    QTest::newRow("lone surrogates") << QString(QChar(0xD83D)) + QLatin1Char('a') + QChar(0xDE00) << false;
    QTest::newRow("member name") << QStringLiteral("é\"😀") << true;
  }

  void aLongStringIsCutWhereTheWholeDumpWouldBe()
  {
    QFETCH(QString, piece);
    QFETCH(bool, asName);
    const QString text = piece.repeated(5000);
    const QJsonObject claw = asName ? QJsonObject{{"id", "c1"}, {text, 1}} : QJsonObject{{"id", "c1"}, {"logs", text}};
    const QJsonObject body{{"data", QJsonArray{claw}}, {"gatewayToken", "gw-secret"}};
    const QByteArray whole = core::redactedJson(body).toUtf8();
    const QString mark = QString::fromUtf8("… (cut)");
    // Every byte of a few characters a little way into the string.
    const qsizetype start = whole.indexOf(",\"", whole.indexOf("\"id\"")) + 12;
    for (qsizetype limit = start; limit < start + 24; ++limit) {
      const QString cut = core::redactedJson(body, limit);
      QCOMPARE(cut, QString::fromUtf8(whole.left(limit)) + mark);
    }
    QCOMPARE(core::redactedJson(body, whole.size()), QString::fromUtf8(whole));
    QVERIFY(!core::redactedJson(body, whole.size()).contains(QLatin1String("gw-secret")));
  }
};

QTEST_GUILESS_MAIN(SecretRedactionTest)
#include "secret_redaction_test.moc"
