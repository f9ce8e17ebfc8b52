// The backend stand-in as a program, for the README's run command:
//   trelmane-backend --port 8787 --project demo-trelmane --auth-emulator 127.0.0.1:9099
// A new claw provisions one step every --provision-step-seconds (0: one step per progress poll)
// and ends as --provision-outcome says. Each --fault ROUTE=KIND[,KIND...] switches a fault on
// for good, e.g. --fault 'GET /claws=delay:4000' or --fault '*=503', to show loading and error
// states. With --seed-demo-fleet each user starts with a fleet of six claws, one in each status.
// With --require-provider-token a deployment without the provider's token (sent, or kept in the
// user's account) is refused as the real backend refuses it, to show how the wizard asks for one.
// The demo fleet's and every provisioned claw's gateway token is --demo-gateway-token-file's (a
// gateway stand-in's) when one is named.
#include "backend_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A local stand-in of the Trelmane backend"));
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("port"), QStringLiteral("8787"));
  const QCommandLineOption project(QStringLiteral("project"), QStringLiteral("Project whose ID tokens are accepted."),
                                   QStringLiteral("id"), QStringLiteral("demo-trelmane"));
  const QCommandLineOption emulator(QStringLiteral("auth-emulator"),
                                    QStringLiteral("host:port of the account-service emulator."),
                                    QStringLiteral("address"), QStringLiteral("127.0.0.1:9099"));
  const QCommandLineOption apiKey(QStringLiteral("api-key"), QStringLiteral("API key for the account service."),
                                  QStringLiteral("key"), QStringLiteral("demo-api-key-for-the-local-emulator-000"));
  const QCommandLineOption stepSeconds(QStringLiteral("provision-step-seconds"),
                                       QStringLiteral("Seconds per provisioning step (0: one step per poll)."),
                                       QStringLiteral("seconds"), QStringLiteral("5"));
  const QCommandLineOption outcome(QStringLiteral("provision-outcome"),
                                   QStringLiteral("completes, fails (at a step) or fails-on-failed-step."),
                                   QStringLiteral("outcome"), QStringLiteral("completes"));
  const QCommandLineOption failAtStep(QStringLiteral("fail-at-step"),
                                      QStringLiteral("The step (1 to 7) a failing provisioning breaks at."),
                                      QStringLiteral("step"), QStringLiteral("5"));
  const QCommandLineOption fault(QStringLiteral("fault"),
                                 QStringLiteral("ROUTE=KIND[,KIND...]: ROUTE as \"GET /claws\" or \"*\" (every "
                                                "route), KIND a status, delay:MS, text, not-json, null-data or "
                                                "malformed-record[:N] (N: which list element, from 0). May be "
                                                "repeated."),
                                 QStringLiteral("fault"));
  const QCommandLineOption demoFleet(QStringLiteral("seed-demo-fleet"),
                                     QStringLiteral("Give each user a fleet with a claw in each status."));
  const QCommandLineOption providerToken(
      QStringLiteral("require-provider-token"),
      QStringLiteral("Refuse a deployment without the provider's token, sent or kept in the user's account "
                     "(400, \"No API token configured for PROVIDER\")."));
  const QCommandLineOption demoGatewayToken(
      QStringLiteral("demo-gateway-token-file"),
      QStringLiteral(
          "A file holding the gateway token (a gateway stand-in's) of the demo fleet and of every claw provisioned."),
      QStringLiteral("file"));
  parser.addOptions({port, project, emulator, apiKey, stepSeconds, outcome, failAtStep, fault, demoFleet, providerToken,
                     demoGatewayToken});
  parser.process(app);

  const QMap<QString, trelmane::tools::ProvisioningOutcome> outcomes = {
      {QStringLiteral("completes"), trelmane::tools::ProvisioningOutcome::completes},
      {QStringLiteral("fails"), trelmane::tools::ProvisioningOutcome::failsAtStep},
      {QStringLiteral("fails-on-failed-step"), trelmane::tools::ProvisioningOutcome::failsOnFailedStep}};
  const int failingStep = parser.value(failAtStep).toInt();
  if (!outcomes.contains(parser.value(outcome)) || failingStep < 1 || failingStep > 7) {
    QTextStream(stderr) << "unknown --provision-outcome or --fail-at-step out of 1 to 7\n";
    return 2;
  }

  trelmane::tools::BackendSettings settings;
  settings.idTokens.projectId = parser.value(project);
  settings.idTokens.identityToolkitBase =
      QUrl(QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1").arg(parser.value(emulator)));
  settings.idTokens.apiKey = parser.value(apiKey);
  settings.provisioning.stepMs = int(parser.value(stepSeconds).toDouble() * 1000);
  settings.provisioning.outcome = outcomes.value(parser.value(outcome));
  settings.provisioning.failAtStep = failingStep;
  settings.demoFleet = parser.isSet(demoFleet);
  settings.requireProviderToken = parser.isSet(providerToken);
  if (parser.isSet(demoGatewayToken)) {
    QFile file(parser.value(demoGatewayToken));
    if (!file.open(QIODevice::ReadOnly)) {
      QTextStream(stderr) << "cannot read " << file.fileName() << "\n";
      return 2;
    }
    settings.demoGatewayToken = QString::fromUtf8(file.readAll().trimmed());
    settings.provisioning.gatewayToken = settings.demoGatewayToken;
  }
  trelmane::tools::BackendServer server(settings);
  for (const QString &text : parser.values(fault)) {
    QString why;
    const auto parsed = trelmane::tools::parseFault(text, &why);
    if (!parsed) {
      QTextStream(stderr) << "--fault: " << why << "\n";
      return 2;
    }
    server.setFault(parsed->first, parsed->second);
  }
  if (!server.listen(quint16(parser.value(port).toUInt()))) {
    QTextStream(stderr) << "the backend stand-in cannot listen on port " << parser.value(port) << "\n";
    return 1;
  }
  QTextStream(stdout) << "backend stand-in listening on " << server.url().toString() << Qt::endl;
  return app.exec();
}
