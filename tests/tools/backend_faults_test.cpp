// The backend stand-in's fault switches themselves: how the command line names them, and which
// one a request meets. Status faults answer before the token is checked, so no user is needed.
#include "backend_fixture.h"
#include "coro_test.h"

#include "core/app_settings.h"
#include "services/api_client.h"

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using services::ApiClient;
using services::ApiError;

namespace {

// The status the request's failure carried, or -1 when it did not fail.
template <class T>
int failedStatus(QCoro::Task<T> task)
{
  // Runs the task to its end. If the failure is not an ApiError, the exception escapes the helper
  // and fails the slot.
  const auto outcome = test::runTask(std::move(task));
  try {
    if (outcome.error)
      std::rethrow_exception(outcome.error);
  } catch (const ApiError &error) {
    return error.status();
  }
  return -1;
}

} // namespace

class BackendFaultsTest : public QObject
{
  Q_OBJECT

private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  // Each row gives the fault text to parse, then the route, status, delay and switch names the
  // parse should yield. An empty route marks text that must be rejected.
  void theCommandLineNamesFaults_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("switches");
    QTest::newRow("a status") << "GET /claws=503"
                              << "GET /claws" << 503 << 0 << "";
    // The kinds after '=' are separated by commas, so one fault can carry both a delay of 1500 ms
    // and the status 401.
    QTest::newRow("every route, slow and unauthorized") << "*=delay:1500,401"
                                                        << "*" << 401 << 1500 << "";
    QTest::newRow("bodies") << "POST /claws/{id}/provision-progress=text,not-json,null-data,malformed-record"
                            << "POST /claws/{id}/provision-progress" << 0 << 0
                            << "text not-json null-data malformed-record";
    QTest::newRow("answers cut short") << "POST /claws=cut-body,drop"
                                       << "POST /claws" << 0 << 0 << "cut-body drop";
    // The row's name calls index 1 the list's second record, so the index counts from zero.
    QTest::newRow("a list's second record") << "GET /provider-configs=malformed-record:1"
                                            << "GET /provider-configs" << 0 << 0 << "malformed-record:1";
    QTest::newRow("a record that is no number") << "GET /provider-configs=malformed-record:x"
                                                << "" << 0 << 0 << "";
    QTest::newRow("no such route") << "GET /claw=503"
                                   << "" << 0 << 0 << "";
    QTest::newRow("no fault named") << "GET /claws="
                                    << "" << 0 << 0 << "";
    QTest::newRow("no route named") << "503"
                                    << "" << 0 << 0 << "";
    QTest::newRow("an unknown kind") << "GET /claws=slow"
                                     << "" << 0 << 0 << "";
    QTest::newRow("a status out of range") << "GET /claws=700"
                                           << "" << 0 << 0 << "";
    QTest::newRow("a delay that is no number") << "GET /claws=delay:soon"
                                               << "" << 0 << 0 << "";
  }

  void theCommandLineNamesFaults()
  {
    QFETCH(QString, text);
    QFETCH(QString, route);
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(QString, switches);
    QString why;
    const auto parsed = tools::parseFault(text, &why);
    // Parsing succeeds exactly when the row names a route. A rejection must come with a reason in
    // why.
    QCOMPARE(parsed.has_value(), !route.isEmpty());
    if (!parsed) {
      QVERIFY(!why.isEmpty());
      return;
    }
    QCOMPARE(parsed->first, route);
    const tools::BackendFault &fault = parsed->second;
    QCOMPARE(fault.status, status);
    QCOMPARE(fault.delayMs, delayMs);
    // The switch names are rebuilt in a fixed order and joined by spaces. A row's switch list must
    // follow that order: text, not-json, null-data, malformed-record, cut-body, drop.
    QStringList on;
    if (fault.textContentType)
      on << QStringLiteral("text");
    if (fault.malformedBody)
      on << QStringLiteral("not-json");
    if (fault.nullData)
      on << QStringLiteral("null-data");
    // A malformedElement of 0 is written as the bare name; a positive one gets its index appended
    // after ':'.
    if (fault.malformedRecord)
      on << (fault.malformedElement > 0 ? QStringLiteral("malformed-record:%1").arg(fault.malformedElement)
                                        : QStringLiteral("malformed-record"));
    if (fault.cutBody)
      on << QStringLiteral("cut-body");
    if (fault.dropConnection)
      on << QStringLiteral("drop");
    QCOMPARE(on.join(u' '), switches);
  }

  void aRoutesOwnFaultTakesThePlaceOfEveryRoutes()
  {
    test::Backend backend;
    // The client reads its base URL from the app settings, so they are set before the client is
    // built.
    core::appSettings().backendBaseUrl = backend.server->url();
    ApiClient client;
    // With 503 on every route and 500 on GET /claws, the claws list gets 500, while the progress
    // route, which has no fault of its own, gets 503.
    backend.server->setFault(QString(tools::kEveryRoute), {503});
    backend.server->setFault(QStringLiteral("GET /claws"), {500});
    QCOMPARE(failedStatus(client.fetchClaws()), 500);
    QCOMPARE(failedStatus(client.fetchProvisionProgress(QStringLiteral("c1"))), 503);

    // Refused connections come before any fault; the faults are still there after them.
    backend.server->setRefusingConnections(true);
    // failedStatus gives 0 for a refused connection, which has no status.
    QCOMPARE(failedStatus(client.fetchClaws()), 0);
    backend.server->setRefusingConnections(false);
    QCOMPARE(failedStatus(client.fetchClaws()), 500);
    QCOMPARE(client.baseUrl(), backend.server->url());

    backend.server->clearFaults();
    QCOMPARE(failedStatus(client.fetchClaws()), 401);
  }

  // An answer cut short is no status the client could read.
  void anAnswerCutShortIsNoAnswer_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::newRow("the body cut half-way") << "cut-body";
    QTest::newRow("no answer at all") << "drop";
  }

  void anAnswerCutShortIsNoAnswer()
  {
    QFETCH(QString, kind);
    test::Backend backend;
    core::appSettings().backendBaseUrl = backend.server->url();
    ApiClient client;
    QString why;
    // The fault is built from the same text form the command line uses, so this slot also
    // exercises parseFault.
    const auto fault = tools::parseFault(QStringLiteral("GET /claws=") + kind, &why);
    QVERIFY(fault);
    backend.server->setFault(fault->first, fault->second);
    // Both a cut body and a dropped connection give 0. Once they are cleared, the unauthenticated
    // client gets 401 again.
    QCOMPARE(failedStatus(client.fetchClaws()), 0);
    backend.server->clearFaults();
    QCOMPARE(failedStatus(client.fetchClaws()), 401);
  }
};

QTEST_GUILESS_MAIN(BackendFaultsTest)
#include "backend_faults_test.moc"
