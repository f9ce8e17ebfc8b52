/*
 * Tests a provider container and its helpers. Values are built on first read and cached in the
 * container, and invalidation rebuilds them and emits Element::changed. Watching a provider
 * subscribes to its changes, while reading it does not, and a family keeps one instance for each
 * key. Future and stream providers are checked through AsyncValue, which moves from loading to
 * data or error, keeps only the latest run's result and survives a run that ends after its
 * container is gone. Notifier holders and QML bindings are checked to react once for each state
 * replacement.
 */
#include "state/provider.h"

#include <QCoroTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <stdexcept>

using namespace trelmane::state;
using namespace std::chrono_literals;

namespace {

// A bare QObject, so a test can see through a QPointer when the container deletes what a provider
// made.
struct Counter : QObject {
  int value = 0;
};

struct Pair {
  int first = 0;
  int second = 0;
  // Each absent optional keeps the current field, so {1, 2}.copyWith(3, std::nullopt) gives {3,
  // 2}.
  Pair copyWith(std::optional<int> f, std::optional<int> s) const { return {f.value_or(first), s.value_or(second)}; }
};

// Exposes `first` to QML, notified by stateChanged. Each setter builds one new Pair and passes it
// to setState once, so setBoth changes both fields in a single replacement.
class PairNotifier : public StateNotifier<Pair>
{
  Q_OBJECT
  Q_PROPERTY(int first READ first NOTIFY stateChanged)
public:
  // Starts from a default Pair, {0, 0}.
  PairNotifier() : StateNotifier<Pair>({}) {}
  int first() const { return state().first; }
  void setFirst(int v) { setState(state().copyWith(v, std::nullopt)); }
  void setBoth(int f, int s) { setState(state().copyWith(f, s)); }
};

// Resolves with `value` once the timer first fires. The timer lives in the coroutine frame and
// goes with it.
QCoro::Task<int> afterDelay(std::chrono::milliseconds delay, int value)
{
  QTimer timer;
  timer.start(delay);
  co_await timer;
  co_return value;
}

} // namespace

class ProviderContainerTest : public QObject
{
  Q_OBJECT

private slots:
  // `made` counts builder calls. A second build would give 2 * 42 = 84, so two reads of 42 with
  // `made` at 1 show the value is cached. exists() is false until the first read.
  void madeOnFirstReadAndKept()
  {
    int made = 0;
    const Provider<int> answer{"answer", [&](Ref) { return ++made * 42; }};
    ProviderContainer container;
    QVERIFY(!container.exists(answer));
    QCOMPARE(container.read(answer), 42);
    QCOMPARE(container.read(answer), 42);
    QCOMPARE(made, 1);
  }

  // QTRY_VERIFY keeps the event loop turning, so the old Counter may be released after invalidate
  // returns rather than during it.
  void invalidateMakesAgainAndReleasesTheOldObject()
  {
    const Provider<Counter *> counter{"counter", [](Ref) { return new Counter; }};
    ProviderContainer container;
    QPointer<Counter> first = container.read(counter);
    QSignalSpy changed(&container.element(counter), &Element::changed);
    container.invalidate(counter);
    QCOMPARE(changed.count(), 1);
    QVERIFY(container.read(counter) != first.data());
    QTRY_VERIFY(first.isNull());
  }

  // The sum of 1 to 200 is 200 * 201 / 2 = 20100. The rebuilt leaf "7" yields 7 again, so sum is
  // notified once and still totals 20100.
  void aProviderMayWatchManyOthers()
  {
    // Building the watcher adds 200 elements while its own is being built.
    const Family<Provider<int>> leaf{"leaf", [](Ref, const QString &key) { return key.toInt(); }};
    const Provider<int> sum{"sum", [&](Ref ref) {
                              int total = 0;
                              for (int i = 1; i <= 200; ++i)
                                total += ref.watch(leaf(QString::number(i)));
                              return total;
                            }};
    ProviderContainer container;
    QCOMPARE(container.read(sum), 20100);
    QSignalSpy sumChanged(&container.element(sum), &Element::changed);
    container.invalidate(leaf("7"));
    QCOMPARE(sumChanged.count(), 1);
    QCOMPARE(container.read(sum), 20100);
  }

  // Invalidating a provider that has never been read does not build it.
  void invalidatingWhatWasNeverReadDoesNothing()
  {
    int made = 0;
    const Provider<int> lazy{"lazy", [&](Ref) { return ++made; }};
    ProviderContainer container;
    container.invalidate(lazy);
    QCOMPARE(made, 0);
  }

  // `doubled` watches `source`, while `readOnly` only reads it. After base = 5, `doubled` is
  // rebuilt to 5 * 2 = 10, so madeDependent becomes 2. `readOnly` keeps its cached 1 * 10 rather
  // than 50.
  void watchersAreMadeAgainAfterTheirDependencyChanges()
  {
    int base = 1;
    int madeDependent = 0;
    const Provider<int> source{"source", [&](Ref) { return base; }};
    const Provider<int> doubled{"doubled", [&](Ref ref) {
                                  ++madeDependent;
                                  return ref.watch(source) * 2;
                                }};
    const Provider<int> readOnly{"readOnly", [&](Ref ref) { return ref.read(source) * 10; }};
    ProviderContainer container;
    QCOMPARE(container.read(doubled), 2);
    QCOMPARE(container.read(readOnly), 10);
    QSignalSpy doubledChanged(&container.element(doubled), &Element::changed);

    base = 5;
    container.invalidate(source);
    QCOMPARE(doubledChanged.count(), 1);
    QCOMPARE(container.read(doubled), 10);
    QCOMPARE(madeDependent, 2);
    QCOMPARE(container.read(readOnly), 10); // read does not subscribe
  }

  // The watcher first sees 0 from the default Pair. setState has no equality check, so two
  // setFirst(3) calls emit two stateChanged and two Element::changed signals.
  void aHolderReportsOneChangePerReplacement()
  {
    const NotifierProvider<PairNotifier> pair{"pair", [](Ref) { return new PairNotifier; }};
    int seenByWatcher = -1;
    const Provider<int> first{"first", [&](Ref ref) { return seenByWatcher = ref.watch(pair)->state().first; }};
    ProviderContainer container;
    PairNotifier *notifier = container.read(pair);
    QCOMPARE(container.read(first), 0);
    QSignalSpy stateChanged(notifier, &Notifier::stateChanged);
    QSignalSpy providerChanged(&container.element(pair), &Element::changed);

    notifier->setFirst(3);
    notifier->setFirst(3); // a replacement even when equal
    QCOMPARE(stateChanged.count(), 2);
    QCOMPARE(providerChanged.count(), 2);
    QCOMPARE(container.read(first), 3);
    QCOMPARE(container.read(pair), notifier); // the holder itself is kept
  }

  // `notifier` is declared first so that it outlives the QML object bound to it. `holder` is a
  // required property, so it must be given through createWithInitialProperties. `evaluations`
  // counts onFirstChanged runs.
  void qmlBindingsSeeEachWholeState()
  {
    PairNotifier notifier;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { required property QtObject holder; property int first: holder.first; "
                      "property int evaluations: 0; onFirstChanged: evaluations++ }",
                      QUrl());
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{"holder", QVariant::fromValue(&notifier)}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    notifier.setBoth(5, 6); // two fields, one replacement, one re-evaluation
    QCOMPARE(object->property("first").toInt(), 5);
    QCOMPARE(object->property("evaluations").toInt(), 1);
  }

  // The first read starts the run and reports loading. QTRY_VERIFY polls until the 10 ms timer
  // fires and 7 arrives.
  void futureGoesFromLoadingToData()
  {
    const FutureProvider<int> slow{"slow", [](Ref) { return afterDelay(10ms, 7); }};
    ProviderContainer container;
    QVERIFY(container.read(slow).isLoading());
    QTRY_VERIFY(container.read(slow).hasValue());
    QCOMPARE(*container.read(slow).valueOrNull(), 7);
  }

  // An exception thrown after an await turns into error state carrying the exception's what()
  // text, and no value is kept.
  void futureFailureBecomesErrorState()
  {
    const FutureProvider<int> failing{"failing", [](Ref) -> QCoro::Task<int> {
                                        co_await afterDelay(1ms, 0);
                                        throw std::runtime_error("backend unreachable");
                                      }};
    ProviderContainer container;
    // This first read starts the run.
    container.read(failing);
    QTRY_VERIFY(container.read(failing).hasError());
    QCOMPARE(container.read(failing).errorOrNull()->message, QStringLiteral("backend unreachable"));
    QVERIFY(!container.read(failing).valueOrNull());
  }

  // The first run takes 80 ms and resolves to 1, the second takes 5 ms and resolves to 2.
  // Invalidating starts the second run while the first is pending. Waiting 120 ms past that lets
  // the first run's timer fire, and the value stays 2.
  void theRunStartedLastWins()
  {
    int run = 0;
    // The first run is slow and the second fast: the first one's late answer must be dropped.
    const FutureProvider<int> load{"load", [&](Ref) { return ++run == 1 ? afterDelay(80ms, 1) : afterDelay(5ms, 2); }};
    ProviderContainer container;
    container.read(load);
    container.invalidate(load);
    QVERIFY(container.read(load).isLoading());
    QTRY_VERIFY(container.read(load).hasValue());
    QCOMPARE(*container.read(load).valueOrNull(), 2);
    QTest::qWait(120);
    QCOMPARE(*container.read(load).valueOrNull(), 2);
  }

  // The 50 ms wait outlasts the 20 ms run, so the run completes after the container's destructor
  // has run.
  void aFutureOutlivedByItsRunIsSafe()
  {
    const FutureProvider<int> slow{"slow", [](Ref) { return afterDelay(20ms, 1); }};
    {
      ProviderContainer container;
      container.read(slow);
    }
    QTest::qWait(50); // the run finishes after its container went: nothing to touch, no crash
  }

  // Three reads over two keys build twice. The element is named from the family name and its key,
  // "perClaw(a)". Invalidating "a" leaves "b" untouched.
  void familyKeepsOneInstancePerKey()
  {
    int made = 0;
    const Family<Provider<Counter *>> perClaw{"perClaw", [&](Ref, const QString &) {
                                                ++made;
                                                return new Counter;
                                              }};
    ProviderContainer container;
    Counter *a = container.read(perClaw("a"));
    Counter *b = container.read(perClaw("b"));
    QVERIFY(a != b);
    QCOMPARE(container.read(perClaw("a")), a);
    QCOMPARE(made, 2);
    QCOMPARE(container.element(perClaw("a")).providerName(), QStringLiteral("perClaw(a)"));
    container.invalidate(perClaw("a"));
    QCOMPARE(container.read(perClaw("b")), b);
  }

  // The stream builder adds synchronously, so streamed("b") has "b!" on its first read without
  // waiting. The future family needs QTRY_VERIFY for its 1 ms delay.
  void everyKindComesInFamilies()
  {
    const Family<FutureProvider<QString>> loaded{"loaded", [](Ref, const QString &key) -> QCoro::Task<QString> {
                                                   co_await afterDelay(1ms, 0);
                                                   co_return key.toUpper();
                                                 }};
    const Family<StreamProvider<QString>> streamed{
        "streamed", [](Ref, StreamSink<QString> sink, const QString &key) { sink.add(key + "!"); }};
    ProviderContainer container;
    container.read(loaded("a"));
    QTRY_VERIFY(container.read(loaded("a")).hasValue());
    QCOMPARE(*container.read(loaded("a")).valueOrNull(), QStringLiteral("A"));
    QCOMPARE(*container.read(streamed("b")).valueOrNull(), QStringLiteral("b!"));
  }

  // A plain QVERIFY with no waiting checks that the container deletes the objects it made within
  // its destructor.
  void containerReleasesWhatItMade()
  {
    const Provider<Counter *> counter{"counter", [](Ref) { return new Counter; }};
    QPointer<Counter> made;
    {
      ProviderContainer container;
      made = container.read(counter);
    }
    QVERIFY(made.isNull());
  }

  // Each setObjectName delivers a value synchronously through the sink, which the spy counts at
  // once. The connection uses ref.context() as its receiver. After invalidate, the builder runs
  // again, the state returns to loading, and a new name fires only the second run's connection.
  void streamDeliversEachValueAndStopsWhenMadeAgain()
  {
    QObject emitter; // stands for a service emitting changes
    int connectedRuns = 0;
    const StreamProvider<int> values{"values", [&](Ref ref, StreamSink<int> sink) {
                                       ++connectedRuns;
                                       QObject::connect(&emitter, &QObject::objectNameChanged, ref.context(),
                                                        [sink](const QString &name) { sink.add(name.toInt()); });
                                     }};
    ProviderContainer container;
    QVERIFY(container.read(values).isLoading());
    QSignalSpy changed(&container.element(values), &Element::changed);
    emitter.setObjectName("1");
    emitter.setObjectName("2");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(*container.read(values).valueOrNull(), 2);

    container.invalidate(values);
    QCOMPARE(connectedRuns, 2);
    QVERIFY(container.read(values).isLoading());
    changed.clear();
    emitter.setObjectName("3");
    QCOMPARE(changed.count(), 1); // only the new run's connection is left
    QCOMPARE(*container.read(values).valueOrNull(), 3);
  }

  // when() takes a data, an error and a loading callback. Each factory case below selects one of
  // them.
  void asyncValueWhenCallsExactlyOneBranch()
  {
    auto describe = [](const AsyncValue<int> &v) {
      return v.when([](int x) { return QString::number(x); }, [](const AsyncError &e) { return e.message; },
                    [] { return QStringLiteral("loading"); });
    };
    QCOMPARE(describe(AsyncValue<int>::loading()), QStringLiteral("loading"));
    QCOMPARE(describe(AsyncValue<int>::data(4)), QStringLiteral("4"));
    QCOMPARE(describe(AsyncValue<int>::error(QStringLiteral("boom"))), QStringLiteral("boom"));
  }
};

// Runs the slots under a QCoreApplication event loop, which the timers and the QTRY waits need.
QTEST_GUILESS_MAIN(ProviderContainerTest)
#include "provider_container_test.moc"
