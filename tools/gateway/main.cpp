// trelmane-gateway: the gateway stand-in as a program, for pointing the app or a benchmark at.
// Prints {"event":"listening","port":N,"pagePort":M} once it listens, then serves until killed:
// the WebSocket on N, its web page on M (each load of the page prints {"event":"page-loaded"}).
//   trelmane-gateway [--port N] [--token T] [--reply-file F --deltas N [--interval-ms MS]]
// Without a reply file every message is echoed; with one, each "chat.send" (and each
// connection to "/raw") gets the file's text streamed as N growing deltas then a final.
#include "control_page.h"
#include "fake_gateway.h"
#include "loopback_http_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using trelmane::gateway::FakeGateway;
using trelmane::gateway::ScriptedReply;
using trelmane::tools::HttpRequest;
using trelmane::tools::HttpResponse;
using trelmane::tools::LoopbackHttpServer;

namespace {

void printEvent(QJsonObject event)
{
  std::printf("%s\n", QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
  std::fflush(stdout);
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
  const QCommandLineOption replyFile(QStringLiteral("reply-file"), QStringLiteral("Text every reply streams."),
                                     QStringLiteral("file"));
  const QCommandLineOption deltas(QStringLiteral("deltas"), QStringLiteral("Deltas per reply."),
                                  QStringLiteral("count"), QStringLiteral("100"));
  const QCommandLineOption interval(QStringLiteral("interval-ms"), QStringLiteral("Pause between events."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
  parser.addOptions({port, token, replyFile, deltas, interval});
  parser.process(app);

  FakeGateway gateway;
  gateway.setToken(parser.value(token));
  if (parser.isSet(replyFile)) {
    QFile file(parser.value(replyFile));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
      return 2;
    }
    ScriptedReply reply =
        ScriptedReply::growing(QString::fromUtf8(file.readAll()), qMax(1, parser.value(deltas).toInt()));
    reply.interval = std::chrono::milliseconds(parser.value(interval).toInt());
    gateway.setDefaultReply([reply](const QString &) { return reply; });
    gateway.setRawReply(reply);
  }
  if (!gateway.listen(quint16(parser.value(port).toUInt()))) {
    std::fprintf(stderr, "cannot listen on port %s\n", qPrintable(parser.value(port)));
    return 1;
  }
  LoopbackHttpServer page([](HttpRequest request) -> QCoro::Task<HttpResponse> {
    if (request.path == "/loaded") {
      printEvent({{QStringLiteral("event"), QStringLiteral("page-loaded")}});
      co_return HttpResponse::text(204, {});
    }
    if (request.path != "/")
      co_return HttpResponse::text(404, "not found");
    HttpResponse response = HttpResponse::text(200, trelmane::gateway::controlPage());
    response.contentType = "text/html; charset=utf-8";
    co_return response;
  });
  if (!page.listen()) {
    std::fprintf(stderr, "cannot listen for the web page\n");
    return 1;
  }
  printEvent({{QStringLiteral("event"), QStringLiteral("listening")},
              {QStringLiteral("port"), gateway.port()},
              {QStringLiteral("pagePort"), page.port()}});
  return app.exec();
}
