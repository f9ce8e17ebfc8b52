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
};

QTEST_GUILESS_MAIN(SecretRedactionTest)
#include "secret_redaction_test.moc"
