// trelmane-gateway: the gateway stand-in as a program, for pointing the app or a benchmark at.
// Prints {"event":"listening","port":N} once it listens, then serves until killed, and
// {"event":"page-loaded"} whenever its page is asked for.
//   trelmane-gateway [--port N] [--token T | --token-file F]
//                    [--reply-file F --deltas N [--interval-ms MS] [--first-delay-ms MS] [--reply-image PNG]]
//                    [--page-answers ANSWER,...] [--protocol N] [--default-agent ID]
//                    [--sessions-first cron|group] [--drop-after-deltas N]
// Without a reply file every message is echoed; with one, each "chat.send" (and each
// connection to "/raw") gets the file's text streamed as N growing deltas then a final, below
// the image when one is given. Its page (plain HTTP on the same port) answers each load in turn
// as --page-answers lists (page, drop, stall:MS or drop-after:MS), then at once. --protocol 4
// makes it a gateway of a newer protocol, which refuses this application's connect.
// --default-agent plays a gateway whose default agent has another id than "main" (its
// "hello-ok" names the main session "agent:ID:main", where messages to "agent:main:main" run);
// --sessions-first lists a scheduled job's or a group chat's session before the main one;
// --drop-after-deltas drops the connection after that many deltas of every reply.
#include "fake_gateway.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

using trelmane::gateway::FakeGateway;
using trelmane::gateway::ScriptedReply;

namespace {

std::optional<QByteArray> readFile(const QString &name)
{
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
    return std::nullopt;
  }
  return file.readAll();
}

std::optional<FakeGateway::PageAnswer> pageAnswer(const QString &text)
{
  using Kind = FakeGateway::PageAnswer::Kind;
  const QString word = text.section(u':', 0, 0);
  bool ok = true;
  const int ms = text.contains(u':') ? text.section(u':', 1).toInt(&ok) : 0;
  if (!ok || ms < 0)
    return std::nullopt;
  if (word == QLatin1StringView("page") && ms == 0)
    return FakeGateway::PageAnswer{Kind::Page, {}};
  if (word == QLatin1StringView("stall") && ms > 0)
    return FakeGateway::PageAnswer{Kind::Page, std::chrono::milliseconds(ms)};
  if (word == QLatin1StringView("drop") || word == QLatin1StringView("drop-after"))
    return FakeGateway::PageAnswer{Kind::Drop, std::chrono::milliseconds(ms)};
  return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("port"), QStringLiteral("0"));
  const QCommandLineOption token(QStringLiteral("token"), QStringLiteral("The gateway token a connect must carry."),
                                 QStringLiteral("token"));
  const QCommandLineOption tokenFile(QStringLiteral("token-file"),
                                     QStringLiteral("A file holding the token (kept off the command line)."),
                                     QStringLiteral("file"));
  const QCommandLineOption replyFile(QStringLiteral("reply-file"), QStringLiteral("Text every reply streams."),
                                     QStringLiteral("file"));
  const QCommandLineOption deltas(QStringLiteral("deltas"), QStringLiteral("Deltas per reply."),
                                  QStringLiteral("count"), QStringLiteral("100"));
  const QCommandLineOption interval(QStringLiteral("interval-ms"), QStringLiteral("Pause between events."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
  const QCommandLineOption firstDelay(QStringLiteral("first-delay-ms"),
                                      QStringLiteral("Pause before a reply's first event."), QStringLiteral("ms"),
                                      QStringLiteral("0"));
  const QCommandLineOption replyImage(
      QStringLiteral("reply-image"), QStringLiteral("A PNG every reply shows above its text."), QStringLiteral("file"));
  const QCommandLineOption pageAnswers(QStringLiteral("page-answers"),
                                       QStringLiteral("How the page's first loads are answered, in turn: page, "
                                                      "stall:MS, drop or drop-after:MS, separated by commas."),
                                       QStringLiteral("answers"));
  const QCommandLineOption protocol(QStringLiteral("protocol"), QStringLiteral("The protocol version it speaks."),
                                    QStringLiteral("version"), QStringLiteral("3"));
  const QCommandLineOption defaultAgent(QStringLiteral("default-agent"),
                                        QStringLiteral("The id of the gateway's default agent (main: as older ones)."),
                                        QStringLiteral("id"));
  const QCommandLineOption sessionsFirst(
      QStringLiteral("sessions-first"),
      QStringLiteral("List a scheduled job's (cron) or a group chat's (group) session before the main one."),
      QStringLiteral("kind"));
  const QCommandLineOption dropAfter(QStringLiteral("drop-after-deltas"),
                                     QStringLiteral("Drop the connection after this many deltas of a reply."),
                                     QStringLiteral("count"));
  parser.addOptions({port, token, tokenFile, replyFile, deltas, interval, firstDelay, replyImage, pageAnswers, protocol,
                     defaultAgent, sessionsFirst, dropAfter});
  parser.process(app);

  FakeGateway gateway;
  gateway.setToken(parser.value(token));
  gateway.setProtocol(parser.value(protocol).toInt());
  if (parser.isSet(tokenFile)) {
    const std::optional<QByteArray> given = readFile(parser.value(tokenFile));
    if (!given)
      return 2;
    gateway.setToken(QString::fromUtf8(given->trimmed()));
  }
  if (parser.isSet(replyFile)) {
    const std::optional<QByteArray> text = readFile(parser.value(replyFile));
    if (!text)
      return 2;
    ScriptedReply reply = ScriptedReply::growing(QString::fromUtf8(*text), qMax(1, parser.value(deltas).toInt()));
    reply.interval = std::chrono::milliseconds(parser.value(interval).toInt());
    reply.firstDelay = std::chrono::milliseconds(parser.value(firstDelay).toInt());
    if (parser.isSet(replyImage)) {
      const std::optional<QByteArray> image = readFile(parser.value(replyImage));
      if (!image)
        return 2;
      reply.setImages({ScriptedReply::imageBlock(*image, QStringLiteral("image/png"))});
    }
    gateway.setDefaultReply([reply](const QString &) { return reply; });
    gateway.setRawReply(reply);
  }
  if (parser.isSet(defaultAgent))
    gateway.setDefaultAgent(parser.value(defaultAgent));
  if (parser.isSet(sessionsFirst)) {
    const QString kind = parser.value(sessionsFirst);
    const QString agent = parser.isSet(defaultAgent) ? parser.value(defaultAgent) : QStringLiteral("main");
    QString first;
    if (kind == QLatin1StringView("cron"))
      first = QStringLiteral("agent:main:cron:nightly-digest");
    else if (kind == QLatin1StringView("group"))
      first = QStringLiteral("agent:main:telegram:group:-1001234567890");
    else {
      std::fprintf(stderr, "--sessions-first: %s is not cron or group\n", qPrintable(kind));
      return 2;
    }
    gateway.setSessionsPayload(
        QJsonObject{{QStringLiteral("sessions"),
                     QJsonArray{QJsonObject{{QStringLiteral("key"), first}},
                                QJsonObject{{QStringLiteral("key"), QStringLiteral("agent:%1:main").arg(agent)}}}}});
  }
  if (parser.isSet(dropAfter)) {
    const int count = parser.value(dropAfter).toInt();
    if (count <= 0) {
      std::fprintf(stderr, "--drop-after-deltas: %s is not a positive count\n", qPrintable(parser.value(dropAfter)));
      return 2;
    }
    gateway.setDropAfterDeltas(count);
  }
  for (const QString &text : parser.value(pageAnswers).split(u',', Qt::SkipEmptyParts)) {
    const std::optional<FakeGateway::PageAnswer> answer = pageAnswer(text.trimmed());
    if (!answer) {
      std::fprintf(stderr, "--page-answers: %s is not page, stall:MS, drop or drop-after:MS\n", qPrintable(text));
      return 2;
    }
    gateway.queuePageAnswer(*answer);
  }
  if (!gateway.listen(quint16(parser.value(port).toUInt()))) {
    std::fprintf(stderr, "cannot listen on port %s\n", qPrintable(parser.value(port)));
    return 1;
  }
  const QJsonObject listening{{QStringLiteral("event"), QStringLiteral("listening")},
                              {QStringLiteral("port"), gateway.port()}};
  std::printf("%s\n", QJsonDocument(listening).toJson(QJsonDocument::Compact).constData());
  std::fflush(stdout);
  QObject::connect(&gateway, &FakeGateway::pageRequested, [] {
    std::printf("{\"event\":\"page-loaded\"}\n");
    std::fflush(stdout);
  });
  return app.exec();
}
