// The backend stand-in as a program, for the README's run command:
//   trelmane-backend --port 8787 --project demo-trelmane --auth-emulator 127.0.0.1:9099
#include "backend_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
  parser.addOptions({port, project, emulator, apiKey});
  parser.process(app);

  trelmane::tools::BackendSettings settings;
  settings.idTokens.projectId = parser.value(project);
  settings.idTokens.identityToolkitBase =
      QUrl(QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1").arg(parser.value(emulator)));
  settings.idTokens.apiKey = parser.value(apiKey);
  trelmane::tools::BackendServer server(settings);
  if (!server.listen(quint16(parser.value(port).toUInt()))) {
    QTextStream(stderr) << "the backend stand-in cannot listen on port " << parser.value(port) << "\n";
    return 1;
  }
  QTextStream(stdout) << "backend stand-in listening on " << server.url().toString() << Qt::endl;
  return app.exec();
}
