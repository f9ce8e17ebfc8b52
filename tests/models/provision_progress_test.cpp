// Provisioning progress as the backend reports it: defaults, strict types, the step table and
// the per-step view the claw card draws.
#include "models/json_fields.h"
#include "models/provision_progress.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::models;

namespace {

// For a malformed literal, QJsonDocument::fromJson returns a null document whose object() is
// empty, so a typo would read like "{}".
ProvisionProgress read(const char *text)
{
  return ProvisionProgress::fromJson(QJsonDocument::fromJson(text).object());
}

// Flattens the per-step view into its statuses, in allSteps' order, so a whole row can be compared
// at once.
QList<StepStatus> statuses(const ProvisionProgress &progress)
{
  QList<StepStatus> list;
  for (const ProvisionStepStatus &step : progress.allSteps())
    list.append(step.status);
  return list;
}

} // namespace

class ProvisionProgressTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // An empty report must read as the first of eight steps, with nothing logged and no failure.
  void anEmptyObjectReadsAsTheFirstStep()
  {
    const ProvisionProgress progress = read("{}");
    QCOMPARE(progress.currentStep, ProvisionStep::serverCreating);
    QCOMPARE(progress.currentStepOrder, 1);
    QCOMPARE(progress.totalSteps, 8);
    QCOMPARE(progress.percentComplete, 0);
    QVERIFY(progress.logEntries.isEmpty() && progress.logs.isEmpty() && progress.rawLogs.isEmpty());
    QVERIFY(!progress.isComplete && !progress.isFailed && !progress.errorMessage);
  }

  void everyMemberIsRead()
  {
    // 63.0 is a double with no fraction, so it is accepted as the integer 63. 12.5 in
    // wrongTypesFailTheReport is not.
    const ProvisionProgress progress = read(R"({"currentStep":"configuring_nginx","currentStepOrder":5,
        "totalSteps":8,"percentComplete":63.0,"logs":"a\nb","isComplete":false,"isFailed":true,
        "errorMessage":"disk full","logEntries":[{"timestamp":"t1","level":"step","message":"a","step":"x"}],
        "rawLogs":"raw"})");
    QCOMPARE(progress.currentStep, ProvisionStep::configuringNginx);
    QCOMPARE(progress.currentStepOrder, 5);
    QCOMPARE(progress.percentComplete, 63);
    QCOMPARE(progress.logs, QStringLiteral("a\nb"));
    QVERIFY(progress.isFailed);
    QCOMPARE(progress.errorMessage, std::optional(QStringLiteral("disk full")));
    QCOMPARE(progress.logEntries, QList<LogEntry>({{"t1", "step", "a"}}));
    QCOMPARE(progress.rawLogs, QStringLiteral("raw"));
  }

  // Each row gives a backend key and its expected step, order and label key. "failed" has order 0,
  // outside the 1 to 8 of the drawn steps.
  void stepsByKey_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<ProvisionStep>("step");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("labelKey");
    QTest::newRow("server_creating") << "server_creating" << ProvisionStep::serverCreating << 1
                                     << "provision.step.serverCreating";
    QTest::newRow("server_booting") << "server_booting" << ProvisionStep::serverBooting << 2
                                    << "provision.step.serverBooting";
    QTest::newRow("installing_nodejs") << "installing_nodejs" << ProvisionStep::installingNodejs << 3
                                       << "provision.step.installingNodejs";
    QTest::newRow("installing_openclaw") << "installing_openclaw" << ProvisionStep::installingOpenclaw << 4
                                         << "provision.step.installingOpenclaw";
    QTest::newRow("configuring_nginx") << "configuring_nginx" << ProvisionStep::configuringNginx << 5
                                       << "provision.step.configuringNginx";
    QTest::newRow("configuring_firewall")
        << "configuring_firewall" << ProvisionStep::configuringFirewall << 6 << "provision.step.configuringFirewall";
    QTest::newRow("starting_gateway") << "starting_gateway" << ProvisionStep::startingGateway << 7
                                      << "provision.step.startingGateway";
    QTest::newRow("ready") << "ready" << ProvisionStep::ready << 8 << "provision.step.ready";
    QTest::newRow("failed") << "failed" << ProvisionStep::failed << 0 << "provision.step.failed";
    // Keys are matched case-sensitively, and any key not in the table reads as serverCreating
    // rather than failing the report.
    QTest::newRow("wrong case falls back")
        << "SERVER_BOOTING" << ProvisionStep::serverCreating << 1 << "provision.step.serverCreating";
    QTest::newRow("unknown falls back") << "rebooting" << ProvisionStep::serverCreating << 1
                                        << "provision.step.serverCreating";
  }

  void stepsByKey()
  {
    QFETCH(QString, key);
    QFETCH(ProvisionStep, step);
    QFETCH(int, order);
    QFETCH(QString, labelKey);
    QCOMPARE(provision_step::fromString(key), step);
    QCOMPARE(provision_step::order(step), order);
    QCOMPARE(provision_step::labelKey(step), labelKey);
    // The reverse mapping is checked only where fromString did not fall back. A fallback row's
    // step maps back to "server_creating", not to the key it was read from.
    if (step != ProvisionStep::serverCreating || key == QLatin1String("server_creating"))
      QCOMPARE(provision_step::key(step), key);
  }

  // The step and its order are not reconciled: "ready" with order 3 keeps both values as sent.
  void reportedValuesAreKeptAsGiven()
  {
    const ProvisionProgress progress = read(R"({"currentStep":"ready","currentStepOrder":3})");
    QCOMPARE(progress.currentStep, ProvisionStep::ready);
    QCOMPARE(progress.currentStepOrder, 3);
  }

  // Steps before currentStepOrder are completed, the step at that order is inProgress or failed
  // according to isFailed, and later steps are pending.
  void stepView_data()
  {
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QList<StepStatus>>("expected");
    using S = StepStatus;
    // Order 4 with isFailed marks step 4 failed and leaves steps 5 to 8 pending.
    QTest::newRow("step 4 failed") << 4 << true << QList<S>{S::completed, S::completed, S::completed, S::failed,
                                                            S::pending,   S::pending,   S::pending,   S::pending};
    QTest::newRow("step 4 running") << 4 << false << QList<S>{S::completed, S::completed, S::completed, S::inProgress,
                                                              S::pending,   S::pending,   S::pending,   S::pending};
    // Even at order 8 the last step shows inProgress, not completed.
    QTest::newRow("ready: step 8 in progress")
        << 8 << false << QList<S>{S::completed, S::completed, S::completed, S::completed,
                                  S::completed, S::completed, S::completed, S::inProgress};
    // Order 0 matches no drawn step, so all eight stay pending.
    QTest::newRow("the failed step: all pending")
        << 0 << true
        << QList<S>{S::pending, S::pending, S::pending, S::pending, S::pending, S::pending, S::pending, S::pending};
  }

  void stepView()
  {
    QFETCH(int, order);
    QFETCH(bool, failed);
    QFETCH(QList<StepStatus>, expected);
    // Only the order and the failure flag are set, so the view depends on those two fields and not
    // on currentStep.
    ProvisionProgress progress;
    progress.currentStepOrder = order;
    progress.isFailed = failed;
    QCOMPARE(statuses(progress), expected);
    // Regardless of the order, the list runs from serverCreating to ready.
    QCOMPARE(progress.allSteps().first().step, ProvisionStep::serverCreating);
    QCOMPARE(progress.allSteps().last().step, ProvisionStep::ready);
  }

  void logEntryDefaults()
  {
    // One second back leaves room for the clock and the timestamp's precision when the fallback
    // time is compared below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const LogEntry entry = LogEntry::fromJson(QJsonDocument::fromJson(R"({"message":"x"})").object());
    QCOMPARE(entry.level, QStringLiteral("info"));
    QCOMPARE(entry.message, QStringLiteral("x"));
    // The reading time, local, without a zone designator.
    QVERIFY(!entry.timestamp.endsWith(u'Z') && !entry.timestamp.contains(u'+'));
    // A missing timestamp is filled with the time of reading, which must parse as ISO with
    // milliseconds.
    QVERIFY(QDateTime::fromString(entry.timestamp, Qt::ISODateWithMs) >= before);

    // A null level falls back to "info" like an absent one, while a null message becomes an empty
    // string.
    const LogEntry nulls = LogEntry::fromJson(QJsonDocument::fromJson(R"({"level":null,"message":null})").object());
    QCOMPARE(nulls.level, QStringLiteral("info"));
    QCOMPARE(nulls.message, QString());
    const LogEntry custom =
        LogEntry::fromJson(QJsonDocument::fromJson(R"({"level":"Weird","timestamp":"t"})").object());
    QCOMPARE(custom.level, QStringLiteral("Weird"));
    QCOMPARE(custom.timestamp, QStringLiteral("t"));
  }

  // Each row has one member of the wrong JSON type. The report must fail as a whole rather than
  // default that member.
  void wrongTypesFailTheReport_data()
  {
    QTest::addColumn<QString>("report");
    QTest::newRow("fractional percent") << R"({"percentComplete":12.5})";
    QTest::newRow("text isComplete") << R"({"isComplete":"true"})";
    QTest::newRow("entry that is not an object") << R"({"logEntries":["x"]})";
    QTest::newRow("entries not a list") << R"({"logEntries":{}})";
    QTest::newRow("numeric step of an entry") << R"({"logEntries":[{"step":3}]})";
    QTest::newRow("numeric message") << R"({"logEntries":[{"message":3}]})";
    QTest::newRow("numeric currentStep") << R"({"currentStep":1})";
    QTest::newRow("text order") << R"({"currentStepOrder":"2"})";
  }

  void wrongTypesFailTheReport()
  {
    QFETCH(QString, report);
    // fromJson must throw RecordError, not return a partly read progress.
    QVERIFY_THROWS_EXCEPTION(RecordError,
                             ProvisionProgress::fromJson(QJsonDocument::fromJson(report.toUtf8()).object()));
  }

  void textForm()
  {
    ProvisionProgress progress = read(R"({"currentStep":"server_booting","percentComplete":25,
        "logEntries":[{"message":"a"},{"message":"b"}]})");
    // The text uses the step's label key rather than translated text, and "logs" counts
    // logEntries: 2 here.
    QCOMPARE(progress.toString(), QStringLiteral("ProvisionProgress(step: provision.step.serverBooting, 25%, "
                                                 "complete: false, logs: 2)"));
    QCOMPARE(provision_step::text(progress.currentStep), QStringLiteral("ProvisionStep.serverBooting"));
  }
};

QTEST_GUILESS_MAIN(ProvisionProgressTest)
#include "provision_progress_test.moc"
