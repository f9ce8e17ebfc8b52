// The chat holder of one claw against the gateway stand-in: what the conversation shows while
// a reply streams, stops, fails, or belongs to a conversation that is gone.
#include "providers/chat_provider.h"
#include "services/device_identity_service.h"

#include "fake_gateway.h"

#include "coro_test.h"
#include "memory_secure_store.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using namespace std::chrono_literals;
using gateway::FakeGateway;
using gateway::ScriptedReply;
using models::ChatClaw;
using models::ChatMessage;
using models::ChatRole;
using providers::ChatNotifier;

namespace {

// The fake gateway is set to expect this token in init, and claw() hands the same token to every
// send, so connections are accepted.
const QString token = QStringLiteral("tok-chat");

// A reply with no ending: the gateway sends its deltas but no final or error. The run stays open
// until the test stops it, drops the connection or sends events itself.
ScriptedReply quiet()
{
  ScriptedReply reply;
  reply.ending = ScriptedReply::Ending::None;
  return reply;
}

// Builds a chat event for the main session under a given run id. The message is left out when the
// text is empty. Used to push late or closing events for runs that quiet() replies leave open.
QJsonObject chatEvent(const QString &runId, const QString &state, const QString &text = {})
{
  QJsonObject payload{{"sessionKey", "agent:main:main"}, {"runId", runId}, {"state", state}};
  if (!text.isEmpty())
    payload.insert("message", text);
  return payload;
}

} // namespace

class ChatProviderTest : public QObject
{
  Q_OBJECT

  test::MemorySecureStore m_store;
  // Declared after m_store so that it is built after the store it reads through the lambda; every
  // notifier gets a pointer to it through its settings.
  services::DeviceIdentityService m_identities{[this]() -> platform::SecureStore & { return m_store; }};
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ChatNotifier> m_chat;
  // Each claw id the model-name lookup was asked for, so a test can check how often the lookup
  // ran.
  QStringList m_lookedUp;

  ChatClaw claw(std::optional<QString> address = std::nullopt) const
  {
    // Without an address, the claw points at the running fake gateway, so it may only be called
    // after init has created m_gateway. Passing an address lets a test aim at an unreachable one.
    return ChatClaw{"claw-1", "Claw One", address.value_or(m_gateway->httpUrl()), token};
  }
  const models::ChatSession &state() const { return m_chat->state(); }
  // Assumes at least one message; the tests call it only after a send has added the user and
  // assistant pair.
  const ChatMessage &last() const { return state().messages.last(); }

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init()
  {
    m_gateway = std::make_unique<FakeGateway>();
    m_gateway->setToken(token);
    QVERIFY(m_gateway->listen());
    m_lookedUp.clear();
    // A 60-second reply limit that no test reaches; the time-out case rebuilds the chat with 300
    // ms instead.
    makeChat(60s);
  }

  void makeChat(std::chrono::milliseconds replyTimeout)
  {
    // Only the last duration, the reply time-out, varies between tests; the four before it stay at
    // 60 seconds.
    services::ChatServiceSettings settings{60s, 60s, 60s, 60s, replyTimeout, &m_identities};
    m_chat = std::make_unique<ChatNotifier>(
        "claw-1",
        [this](const QString &clawId) -> std::optional<QString> {
          // The lookup records the id and always answers with the same model name, whatever claw
          // is asked for.
          m_lookedUp << clawId;
          return QStringLiteral("Claude Sonnet");
        },
        settings);
  }

  // What a test left waiting ends once its holder goes; a few turns of the loop let it finish.
  void cleanup()
  {
    m_chat.reset();
    m_gateway.reset();
    for (int turn = 0; turn < 10; ++turn)
      QCoreApplication::processEvents();
  }

  void initWithClawTakesNameAndModelOnce()
  {
    QCOMPARE(state().clawName, QString());
    m_chat->initWithClaw(claw());
    QCOMPARE(state().clawName, QStringLiteral("Claw One"));
    QCOMPARE(state().modelName, std::optional<QString>("Claude Sonnet"));
    m_chat->initWithClaw(ChatClaw{"claw-1", "Renamed", std::nullopt, std::nullopt});
    QCOMPARE(state().clawName, QStringLiteral("Claw One"));
    QCOMPARE(m_lookedUp, QStringList{"claw-1"});
  }

  void sendingTrimsAndStreamsIntoTheAssistantMessage()
  {
    ScriptedReply reply;
    // Each delta carries the whole text so far, not an increment, so each one replaces the
    // assistant message's content.
    reply.deltas = {QJsonValue("One"), QJsonValue("One two"), QJsonValue("One two three")};
    m_gateway->queueReply(reply); // and a final without content
    QList<std::pair<QString, bool>> seen;
    // The handler records content and streaming flag on each state change. The first entry, from
    // the empty placeholder added at send time, is skipped by mid(1) below.
    connect(m_chat.get(), &ChatNotifier::stateChanged, this, [&] {
      if (!state().messages.isEmpty())
        seen.append({last().content, last().isStreaming});
    });
    // The send is not awaited yet; the user message, already trimmed, and an empty streaming
    // assistant message are in the state before the gateway answers.
    auto sending = m_chat->sendMessage("  hello there \n", claw());
    QCOMPARE(state().messages.size(), 2); // at once, before any answer
    QCOMPARE(state().messages[0].role, ChatRole::User);
    QCOMPARE(state().messages[0].content, QStringLiteral("hello there"));
    QCOMPARE(last().role, ChatRole::Assistant);
    QVERIFY(last().isStreaming);
    QVERIFY(state().isGenerating);

    TRELMANE_AWAIT_OK(sent, std::move(sending));
    // The final event brings no content, so the last entry keeps the full text and only the
    // streaming flag turns false.
    QCOMPARE(seen.mid(1), (QList<std::pair<QString, bool>>{
                              {"One", true}, {"One two", true}, {"One two three", true}, {"One two three", false}}));
    QVERIFY(!last().isError);
    QVERIFY(!state().isGenerating);
  }

  void blankTextOrAReplyInProgressChangesNothing()
  {
    QSignalSpy changed(m_chat.get(), &ChatNotifier::stateChanged);
    // Whitespace-only text returns at once, without a single state change.
    TRELMANE_AWAIT_OK(blank, m_chat->sendMessage(" \n\t ", claw()));
    QCOMPARE(changed.count(), 0);
    m_gateway->queueReply(quiet());
    auto first = m_chat->sendMessage("first", claw());
    // The first reply is quiet, so the chat is still generating; the second send is dropped and
    // the message count stays at two. The first task is left pending for cleanup to end.
    TRELMANE_AWAIT_OK(second, m_chat->sendMessage("second", claw()));
    QCOMPARE(state().messages.size(), 2);
  }

  void failuresShowInTheAssistantMessage_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("errorMessage");
    QTest::addColumn<QString>("shown");
    // The address column is a code: empty means a claw without an address, "gateway" the fake
    // gateway, "protocol 4" the fake gateway speaking protocol 4, and anything else a literal URL.
    QTest::newRow("no gateway address") << ""
                                        << ""
                                        << "网关地址不可用";
    // Port 1 on the loopback address has no listener, so the connection fails.
    QTest::newRow("gateway unreachable") << "http://127.0.0.1:1/"
                                         << ""
                                         << "无法连接到网关";
    // Refused at once, well within the hello's time limit.
    QTest::newRow("a gateway of a newer protocol") << "protocol 4"
                                                   << ""
                                                   << "无法连接到网关";
    // The gateway's own error message is shown as it came, in place of a fixed text.
    QTest::newRow("error event") << "gateway"
                                 << "model overloaded"
                                 << "model overloaded";
  }

  void failuresShowInTheAssistantMessage()
  {
    QFETCH(QString, address);
    QFETCH(QString, errorMessage);
    QFETCH(QString, shown);
    ScriptedReply reply;
    reply.ending = ScriptedReply::Ending::Error;
    reply.errorMessage = errorMessage;
    m_gateway->queueReply(reply);
    if (address == "protocol 4")
      m_gateway->setProtocol(4);
    const ChatClaw target = address.isEmpty() ? ChatClaw{"claw-1", "Claw One", std::nullopt, token}
                            : address == "gateway" || address == "protocol 4" ? claw()
                                                                              : claw(address);
    TRELMANE_AWAIT_OK(sent, m_chat->sendMessage("hi", target));
    QCOMPARE(state().messages.size(), 2);
    QCOMPARE(last().content, shown);
    QVERIFY(last().isError);
    QVERIFY(!last().isStreaming);
    QVERIFY(!state().isGenerating);
    // Only the newer-protocol row gets as far as the gateway and is refused there, which the
    // gateway records as one rejection.
    QCOMPARE(m_gateway->rejections().size(), address == "protocol 4" ? 1 : 0);
    m_gateway->queueReply(ScriptedReply::growing("fine again", 1));
    // After any failure the chat is no longer generating, so the next send is taken at once; two
    // messages per send make four.
    TRELMANE_AWAIT_OK(again, m_chat->sendMessage("again", claw())); // accepted at once
    QCOMPARE(state().messages.size(), 4);
  }

  // What came of a reply stays when a failure cuts it off; the failure shows below it.
  void aReplyCutOffKeepsWhatCame_data()
  {
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("failure");
    QTest::newRow("connection dropped after two deltas") << "drop"
                                                         << "发送失败: 连接已断开";
    QTest::newRow("the gateway's error") << "error"
                                         << "model overloaded";
    QTest::newRow("the reply time-out") << "time-out"
                                        << "发送失败: 请求超时: chat.send";
    QTest::newRow("stopped, then the connection dropped") << "stop"
                                                          << "发送失败: 连接已断开";
  }

  void aReplyCutOffKeepsWhatCame()
  {
    QFETCH(QString, cut);
    QFETCH(QString, failure);
    if (cut == "time-out")
      makeChat(300ms);
    // Image data in the reply is base64 text, as the gateway sends it.
    const QString picture = QString::fromLatin1(QByteArray("png bytes").toBase64());
    const QString arrived = QStringLiteral("First paragraph.\n\nSecond one");
    ScriptedReply reply = quiet();
    // The first delta holds text only; the second holds an image plus the longer text, so the
    // content is expected to end with the arrived text, and one image is kept.
    reply.deltas = {ScriptedReply::textMessage("First paragraph."),
                    QJsonArray{QJsonObject{{"type", "image"}, {"data", picture}},
                               QJsonObject{{"type", "text"}, {"text", arrived}}}};
    // With no ending, the time-out row fails only because its reply limit of 300 ms runs out; the
    // drop row loses the connection after both deltas.
    if (cut == "drop")
      reply.dropAfterDeltas = 2;
    if (cut == "error") {
      reply.ending = ScriptedReply::Ending::Error;
      reply.errorMessage = failure;
    }
    m_gateway->queueReply(reply);
    auto sending = m_chat->sendMessage("hi", claw());
    if (cut == "stop") {
      QTRY_VERIFY(last().content.endsWith(arrived));
      m_chat->stopGenerating();
      // Dropping the connection before the abort answer arrives means the stopped run still
      // records the dropped-connection failure.
      m_gateway->dropConnections(); // before its "aborted" came
    }
    TRELMANE_AWAIT_OK(sent, std::move(sending));
    QVERIFY(last().content.endsWith(arrived));
    QCOMPARE(last().images.size(), 1);
    // The failure is kept in its own field, and isError stays false, because text had already
    // arrived before the cut.
    QCOMPARE(last().failure, failure);
    QVERIFY(!last().isError);
    QVERIFY(!last().isStreaming);
    QVERIFY(!state().isGenerating);
  }

  // The chat talks in the gateway's main session, and its reply arrives there.
  void theReplyComesFromTheMainSession_data()
  {
    QTest::addColumn<QString>("defaultAgent");
    QTest::addColumn<QString>("listedFirst");
    QTest::addColumn<QString>("session");
    // A different default agent moves the session key to that agent's main session.
    QTest::newRow("another default agent") << "dev"
                                           << ""
                                           << "agent:dev:main";
    // Although another session is listed first, the chat still picks the main session from the
    // sessions list.
    QTest::newRow("a scheduled job's listed first") << ""
                                                    << "agent:main:cron:nightly"
                                                    << "agent:main:main";
    QTest::newRow("a group's listed first") << ""
                                            << "agent:main:telegram:group:-100123"
                                            << "agent:main:main";
  }

  void theReplyComesFromTheMainSession()
  {
    QFETCH(QString, defaultAgent);
    QFETCH(QString, listedFirst);
    QFETCH(QString, session);
    m_gateway->setDefaultAgent(defaultAgent);
    if (!listedFirst.isEmpty())
      m_gateway->setSessionsPayload(QJsonObject{
          {"sessions", QJsonArray{QJsonObject{{"key", listedFirst}}, QJsonObject{{"key", "agent:main:main"}}}}});
    m_gateway->queueReply(ScriptedReply::growing("Hello from the main session", 3));
    TRELMANE_AWAIT_OK(sent, m_chat->sendMessage("hi", claw()));
    // The session key is read from the first chat.send request the gateway received.
    QCOMPARE(m_gateway->requests("chat.send").first().value("params")["sessionKey"].toString(), session);
    QCOMPARE(last().content, QStringLiteral("Hello from the main session"));
    QVERIFY(!last().isError);
  }

  void whatAReplyWithoutWordsShows_data()
  {
    QTest::addColumn<QJsonValue>("finalMessage");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("isError");
    QTest::newRow("nothing at all") << QJsonValue() << "未收到回复" << true;
    // QJsonValue() is null, not undefined, so both rows set finalMessage: the first row sets it to
    // a JSON null.
    QTest::newRow("an image only") << QJsonValue(QJsonArray{QJsonObject{{"type", "image"}, {"data", "iVBOR"}}})
                                   << models::imagePlaceholder("image/png", 0) << false;
  }

  void whatAReplyWithoutWordsShows()
  {
    QFETCH(QJsonValue, finalMessage);
    QFETCH(QString, shown);
    QFETCH(bool, isError);
    ScriptedReply reply;
    if (!finalMessage.isUndefined())
      reply.finalMessage = finalMessage;
    m_gateway->queueReply(reply);
    TRELMANE_AWAIT_OK(sent, m_chat->sendMessage("hi", claw()));
    QCOMPARE(last().content, shown);
    QCOMPARE(last().isError, isError);
    // The error case keeps no image. The image-only case keeps one, and its content is the
    // placeholder for a PNG with a size of 0.
    QCOMPARE(last().images.size(), isError ? 0 : 1);
  }

  void stopBeforeAnyDeltaThenTheAbortEndsIt()
  {
    m_gateway->queueReply(quiet());
    auto sending = m_chat->sendMessage("hi", claw());
    // Waits until chat.send has reached the gateway, so the stop has to abort a run that has
    // already started.
    QTRY_COMPARE(m_gateway->requests("chat.send").size(), 1);
    m_chat->stopGenerating();
    // Stopping clears the generating and streaming flags at once, before the gateway answers the
    // abort.
    QVERIFY(!state().isGenerating);
    QVERIFY(!last().isStreaming);
    QCOMPARE(last().content, QString());
    TRELMANE_AWAIT_OK(sent, std::move(sending)); // the gateway's "aborted" ends the run
    // The run ends with no content, so it shows the fixed no-reply text as an error.
    QCOMPARE(last().content, QStringLiteral("未收到回复"));
    QVERIFY(last().isError);
    QCOMPARE(m_gateway->requests("chat.abort").size(), 1);
  }

  void stoppedBeforeItLeftItIsNotSent()
  {
    auto sending = m_chat->sendMessage("hi", claw());
    // The send is still connecting: the connect request goes out, but no chat.send follows.
    m_chat->stopGenerating(); // still connecting
    TRELMANE_AWAIT_OK(sent, std::move(sending));
    QCOMPARE(m_gateway->requests("connect").size(), 1);
    QVERIFY(m_gateway->requests("chat.send").isEmpty());
    QCOMPARE(last().content, QString());
    // An empty assistant message that is neither streaming nor an error is all that remains.
    QVERIFY(!last().isStreaming && !last().isError);
  }

  void aStoppedRunNeverTouchesTheNextOne()
  {
    ScriptedReply first = quiet();
    first.runId = "run-1";
    first.deltas = {QJsonValue("first so far")};
    m_gateway->queueReply(first);
    ScriptedReply second = quiet();
    second.runId = "run-2";
    // Run ids are set so that events belonging to each run can be told apart.
    m_gateway->queueReply(second);

    auto firstSend = m_chat->sendMessage("one", claw());
    QTRY_COMPARE(last().content, QStringLiteral("first so far"));
    // Stop and send again at once: the first run's abort answer and late events come after.
    m_chat->stopGenerating();
    auto secondSend = m_chat->sendMessage("two", claw());
    // The second send is taken right after the stop, before the first run's abort answer arrives,
    // giving four messages.
    QCOMPARE(state().messages.size(), 4);
    TRELMANE_AWAIT_OK(firstDone, std::move(firstSend));
    // A delta for run-1 after its task has ended must be ignored, leaving message 1 as it was.
    m_gateway->sendChatEvent(chatEvent("run-1", "delta", "late words of the first"));
    // Waits until the second chat.send has actually gone out, before checking that its message is
    // still untouched.
    QTRY_COMPARE(m_gateway->requests("chat.send").size(), 2);

    QCOMPARE(state().messages[1].content, QStringLiteral("first so far"));
    QVERIFY(!state().messages[1].isStreaming);
    QCOMPARE(last().content, QString()); // the second's own message, untouched
    QVERIFY(last().isStreaming);
    QVERIFY(state().isGenerating);

    // The second reply is quiet, so this final event for run-2 is what ends the second send.
    m_gateway->sendChatEvent(chatEvent("run-2", "final", "second"));
    TRELMANE_AWAIT_OK(secondDone, std::move(secondSend));
    QCOMPARE(last().content, QStringLiteral("second"));
    QVERIFY(!state().isGenerating);
  }

  void aNewSessionDropsTheConversationAndTheConnection()
  {
    m_gateway->queueReply(quiet());
    auto waiting = m_chat->sendMessage("left waiting", claw());
    QTRY_COMPARE(m_gateway->requests("chat.send").size(), 1);
    m_chat->newSession();
    QVERIFY(state().messages.isEmpty());
    QVERIFY(!state().isGenerating);
    // The pending send is ended by newSession and adds nothing to the cleared conversation.
    TRELMANE_AWAIT_OK(dropped, std::move(waiting)); // ends at once and writes nothing
    QVERIFY(state().messages.isEmpty());
    QTRY_COMPARE(m_gateway->openConnectionCount(), 0);

    // With no reply queued, the fake gateway echoes the text after "You said: ".
    TRELMANE_AWAIT_OK(sent, m_chat->sendMessage("new", claw()));
    QCOMPARE(state().messages.size(), 2);
    QCOMPARE(last().content, QStringLiteral("You said: new"));
    // The dropped connection is not reused; this send opens a second one, whose requests are
    // numbered again from req-1.
    QCOMPARE(m_gateway->connectionCount(), 2);
    QCOMPARE(m_gateway->requests("connect").last().value("id").toString(), QStringLiteral("req-1"));
  }

  void theConnectionIsKeptBetweenMessages()
  {
    TRELMANE_AWAIT_OK(first, m_chat->sendMessage("one", claw()));
    TRELMANE_AWAIT_OK(second, m_chat->sendMessage("two", claw()));
    QCOMPARE(state().messages.size(), 4);
    QCOMPARE(state().messages[3].content, QStringLiteral("You said: two"));
    // Both sends share one connection, and the session list is fetched only once for it.
    QCOMPARE(m_gateway->connectionCount(), 1);
    QCOMPARE(m_gateway->requests("sessions.list").size(), 1);
  }

  // The gateway queues a message that comes right after a reply as a follow-up: its own run
  // ends empty and the answer streams under a run id the gateway made. Each message still gets
  // its own answer in its own bubble, and never the one before.
  void aMessageRightAfterAReplyGetsItsOwnAnswer()
  {
    for (const char *text : {"one", "two", "three"}) {
      TRELMANE_AWAIT_OK(sent, m_chat->sendMessage(text, claw()));
    }
    // The second and third messages arrive right after a reply, so the gateway handles both as
    // follow-ups.
    QCOMPARE(m_gateway->followUpCount(), 2);
    QCOMPARE(state().messages.size(), 6);
    for (int i = 0; i < 3; ++i) {
      const ChatMessage &answer = state().messages[2 * i + 1];
      // Messages alternate: the user's at even indexes, the answer right after it.
      QCOMPARE(answer.content, QStringLiteral("You said: ") + state().messages[2 * i].content);
      QVERIFY(!answer.isError && !answer.isStreaming);
    }
  }

  void stopDuringAFollowUpAbortsTheFollowUp()
  {
    TRELMANE_AWAIT_OK(first, m_chat->sendMessage("one", claw()));
    ScriptedReply followUp = quiet();
    followUp.deltas = {QJsonValue("so far")};
    m_gateway->queueReply(followUp);
    auto second = m_chat->sendMessage("two", claw());
    QTRY_COMPARE(last().content, QStringLiteral("so far"));
    m_chat->stopGenerating();
    TRELMANE_AWAIT_OK(stopped, std::move(second));
    // QTRY is needed because the abort may reach the gateway after the send task has already
    // ended.
    QTRY_COMPARE(m_gateway->requests("chat.abort").size(), 1);
    // The abort names the run id the gateway made for the follow-up, not the run id of the
    // client's own send.
    QVERIFY(m_gateway->requests("chat.abort").first().value("params")["runId"].toString().startsWith("followup-"));
    QCOMPARE(last().content, QStringLiteral("so far"));
    QVERIFY(!state().isGenerating);
  }

  void chatProviderKeepsOneHolderPerClaw()
  {
    state::ProviderContainer container;
    // Holders are keyed by claw id: the same id gives the same pointer, and another id gives a new
    // holder that starts empty with that id.
    ChatNotifier *one = container.read(providers::chatProvider("claw-1"));
    QCOMPARE(container.read(providers::chatProvider("claw-1")), one);
    ChatNotifier *two = container.read(providers::chatProvider("claw-2"));
    QVERIFY(two != one);
    QCOMPARE(two->state().clawId, QStringLiteral("claw-2"));
    QVERIFY(two->state().messages.isEmpty());
    two->initWithClaw(ChatClaw{"claw-2", "Two", std::nullopt, std::nullopt});
    // In the container, the model name comes from chatModelName over the AI configuration, not
    // from the lookup used by makeChat.
    QCOMPARE(two->state().modelName,
             providers::chatModelName(container.read(providers::aiConfigProvider)->state(), "claw-2"));
  }

  void theModelNameComesFromTheAiConfiguration_data()
  {
    QTest::addColumn<QString>("assigned"); // a model id assigned to the claw, or none
    QTest::addColumn<QString>("selected"); // the active vendor's selected model, or none
    QTest::addColumn<QString>("name");     // none: no model name

    // A model assigned to the claw takes priority over the active vendor's selection; listed ids
    // are shown by their display names.
    QTest::newRow("an assigned listed model") << "claude-sonnet-4.5"
                                              << "claude-opus-4.6"
                                              << "Claude Sonnet 4.5";
    // An assigned id that is not listed is shown as the id itself.
    QTest::newRow("an assigned unlisted model: its id") << "my-model"
                                                        << "claude-opus-4.6"
                                                        << "my-model";
    QTest::newRow("the active vendor's listed model") << QString() << "claude-haiku-4.5"
                                                      << "Claude Haiku 4.5";
    // An unlisted selected model gives no name, unlike an unlisted assigned one.
    QTest::newRow("the active vendor's unlisted model: none") << QString() << "my-model" << QString();
    QTest::newRow("no configuration: none") << QString() << QString() << QString();
  }

  void theModelNameComesFromTheAiConfiguration()
  {
    QFETCH(QString, assigned);
    QFETCH(QString, selected);
    QFETCH(QString, name);
    providers::AIConfigState config;
    config.activeProvider = models::AIProvider::claude;
    // A null QString marks "none" in the data rows. That is why they use QString() rather than an
    // empty literal: an empty literal is not null.
    if (!selected.isNull()) {
      models::AIProviderConfig active;
      active.provider = models::AIProvider::claude;
      active.selectedModel = selected;
      config.configs = {active};
    }
    if (!assigned.isNull())
      config.clawModels.insert("claw-1",
                               models::ClawModelAssignment{models::AIProvider::claude, assigned, std::nullopt});
    // A null name is expected as std::nullopt; any other value is wrapped in an optional.
    QCOMPARE(providers::chatModelName(config, "claw-1"), name.isNull() ? std::nullopt : std::optional(name));
  }
};

// Runs the tests on a QCoreApplication event loop, with no GUI.
QTEST_GUILESS_MAIN(ChatProviderTest)
#include "chat_provider_test.moc"
