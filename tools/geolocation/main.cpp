// The geolocation stand-in as a program, for the README's run command:
//   trelmane-geolocation --port 8788 --answer CA
// --answer takes a two-letter country code, no-code, not-object, refuse, stall or late:MS[:CODE].
#include "geolocation_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A local stand-in of the IP-geolocation service"));
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("port"), QStringLiteral("8788"));
  const QCommandLineOption answer(QStringLiteral("answer"),
                                  QStringLiteral("A country code (CA, US, FR, ...), no-code, not-object, refuse, "
                                                 "stall or late:MS[:CODE]."),
                                  QStringLiteral("answer"), QStringLiteral("DE"));
  parser.addOptions({port, answer});
  parser.process(app);

  // parse fills `why` only on failure. The answer is read before listening, so a bad --answer
  // exits with 2 and opens no port.
  QString why;
  const std::optional<trelmane::tools::GeolocationAnswer> parsed =
      trelmane::tools::GeolocationAnswer::parse(parser.value(answer), &why);
  if (!parsed) {
    QTextStream(stderr) << "--answer: " << why << "\n";
    return 2;
  }
  trelmane::tools::GeolocationServer server;
  // A port that is not a number reads as 0 and so takes any free one; url() then reports the port
  // actually taken.
  if (!server.listen(quint16(parser.value(port).toUInt()))) {
    QTextStream(stderr) << "the geolocation stand-in cannot listen on port " << parser.value(port) << "\n";
    return 1;
  }
  // Set after listen: setAnswer with refuse closes the listener, so if it were set first the later
  // listen would open it again.
  server.setAnswer(*parsed);
  // Printed even for refuse, since url() comes from the address and port saved at listen.
  QTextStream(stdout) << "geolocation stand-in listening on " << server.url().toString() << Qt::endl;
  return app.exec();
}
