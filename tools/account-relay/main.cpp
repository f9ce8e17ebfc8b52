// The account relay as a program, for scripts/with-account-relay.sh and walking the app by hand:
//   trelmane-account-relay --port 9199 --target 127.0.0.1:9099 --mode refuse
// --mode takes pass, refuse, hang or delay:MS. SIGUSR1 lets everything pass from then on, as a
// service that comes back; SIGUSR2 returns to the mode the relay started in.
#include "account_relay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

namespace {

int signalPipe[2];

void onSignal(int number)
{
  const char which = number == SIGUSR1 ? '1' : '2';
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &which, 1);
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A loopback relay in front of the account-service emulator"));
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("port"), QStringLiteral("0"));
  const QCommandLineOption target(QStringLiteral("target"), QStringLiteral("The emulator's host:port."),
                                  QStringLiteral("host:port"));
  const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("pass, refuse, hang or delay:MS."),
                                QStringLiteral("mode"), QStringLiteral("pass"));
  parser.addOptions({port, target, mode});
  parser.process(app);

  QTextStream err(stderr);
  const QString targetText = parser.value(target);
  const qsizetype colon = targetText.lastIndexOf(QLatin1Char(':'));
  bool portOk = false;
  const quint16 targetPort = colon > 0 ? quint16(targetText.mid(colon + 1).toUInt(&portOk)) : 0;
  if (!portOk || targetPort == 0) {
    err << "--target: host:port of the emulator, e.g. 127.0.0.1:9099\n";
    return 2;
  }
  QString why;
  const std::optional<trelmane::tools::RelayMode> first = trelmane::tools::RelayMode::parse(parser.value(mode), &why);
  if (!first) {
    err << "--mode: " << why << "\n";
    return 2;
  }

  trelmane::tools::AccountRelay relay;
  relay.setTarget(targetText.left(colon), targetPort);
  if (!relay.listen(quint16(parser.value(port).toUInt()))) {
    err << "the account relay cannot listen on port " << parser.value(port) << "\n";
    return 1;
  }
  relay.setMode(*first);

  QTextStream out(stdout);
  // What it is asked and how it dealt with it goes to the terminal (standard output is the
  // starting script's, until the relay listens).
  QObject::connect(
      &relay, &trelmane::tools::AccountRelay::requestSeen, &app,
      [&err](const QString &line, const QString &how) { err << "relay: " << line << " (" << how << ")" << Qt::endl; });
  if (::pipe(signalPipe) != 0)
    return 1;
  QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [&] {
    char which = 0;
    if (::read(signalPipe[0], &which, 1) != 1)
      return;
    relay.setMode(which == '1' ? trelmane::tools::RelayMode{} : *first);
    err << "relay: now " << relay.mode().name() << Qt::endl;
  });
  std::signal(SIGUSR1, onSignal);
  std::signal(SIGUSR2, onSignal);

  out << "account relay listening on " << relay.hostAndPort() << " for " << targetText << " (" << first->name()
      << "; SIGUSR1: pass, SIGUSR2: " << first->name() << ")" << Qt::endl;
  return app.exec();
}
