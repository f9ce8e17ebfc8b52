// A wait on an object's signal ends both ways: with the signal, on a later turn, or with the
// object's end, at once. Under LeakSanitizer a wait left suspended fails the run at exit.
#include "core/next_emission.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace trelmane;

namespace {

class Emitter : public QObject
{
  Q_OBJECT
signals:
  void ping(int value);
};

// Records what the wait said and whether the emitter still read as alive then.
QCoro::Task<> waitFor(Emitter *emitter, std::optional<bool> *said, bool *emitterSeen)
{
  QPointer<Emitter> watched(emitter);
  *said = co_await core::nextEmission(emitter, &Emitter::ping);
  *emitterSeen = !watched.isNull();
}

} // namespace

class NextEmissionTest : public QObject
{
  Q_OBJECT

private slots:
  void theSignalResumesOnALaterTurn()
  {
    Emitter emitter;
    std::optional<bool> said;
    bool emitterSeen = false;
    waitFor(&emitter, &said, &emitterSeen);
    emit emitter.ping(1);
    QVERIFY(!said); // not from inside the emission
    QTRY_VERIFY(said.has_value());
    QCOMPARE(*said, true);
    QVERIFY(emitterSeen);
    emit emitter.ping(2); // the wait is over: nothing to resume
    QCoreApplication::processEvents();
  }

  // The end of the emitter, before it emitted, or after it emitted and before the later turn
  // (the queued resumption goes with the object).
  void theEmittersEndResumesAtOnce_data()
  {
    QTest::addColumn<bool>("emittedFirst");
    QTest::newRow("never emitted") << false;
    QTest::newRow("emitted, gone before the turn") << true;
  }

  void theEmittersEndResumesAtOnce()
  {
    QFETCH(bool, emittedFirst);
    auto emitter = std::make_unique<Emitter>();
    std::optional<bool> said;
    bool emitterSeen = true;
    waitFor(emitter.get(), &said, &emitterSeen);
    if (emittedFirst)
      emit emitter->ping(1);
    emitter.reset();
    QVERIFY(said.has_value());
    QCOMPARE(*said, emittedFirst);
    QVERIFY(!emitterSeen);
    QCoreApplication::processEvents();
  }

  void anEmitterGoneAlreadyDoesNotSuspend()
  {
    std::optional<bool> said;
    bool emitterSeen = true;
    waitFor(nullptr, &said, &emitterSeen);
    QCOMPARE(said, std::optional(false));
  }
};

QTEST_GUILESS_MAIN(NextEmissionTest)
#include "next_emission_test.moc"
