// The state container: named providers whose values are made on first read and then kept.
//
// A provider is a constant definition, usually at namespace scope:
//
//   inline const state::Provider<ApiClient *> apiClientProvider{
//       "apiClientProvider", [](state::Ref ref) { return new ApiClient; }};
//   inline const state::NotifierProvider<LocaleNotifier> localeProvider{
//       "localeProvider", [](state::Ref ref) { return new LocaleNotifier(...); }};
//   inline const state::FutureProvider<QList<Claw>> clawsProvider{
//       "clawsProvider", [](state::Ref ref) -> QCoro::Task<QList<Claw>> { ... }};
//   inline const state::StreamProvider<AppUser> authStateProvider{
//       "authStateProvider", [](state::Ref ref, state::StreamSink<AppUser> sink) {
//         QObject::connect(service, &AuthService::userChanged, ref.context(), [sink](...) { sink.add(...); });
//       }};
//   inline const state::Family<state::NotifierProvider<ChatNotifier>> chatProvider{
//       "chatProvider", [](state::Ref ref, const QString &clawId) { return new ChatNotifier(clawId); }};
//
// and a container (the root scope of the application, or one per test) holds what they made:
//
//   container.read(localeProvider)         // LocaleNotifier *, made on first read, kept
//   container.read(clawsProvider)          // AsyncValue<QList<Claw>>
//   container.read(chatProvider("claw-1")) // one ChatNotifier per key
//   container.invalidate(clawsProvider)    // made again at once: loading, then data or error
//
// Inside a create function, `ref.watch(other)` reads another provider and drops this one's
// value whenever the other changes, to be made again on the next read; `ref.read(other)` only
// reads. A value that is a QObject pointer without a parent becomes the container's and is
// deleted when it is made again or the container goes (hand out objects owned elsewhere as
// QPointer<T>). A holder (a state::Notifier) reports each whole-state replacement as one
// change of its provider. A future is made again from scratch when invalidated; only the run
// started last may set its state, so a slow earlier run can never overwrite a newer result.
//
// Everything runs on the container's thread. Create functions take `Ref` by value: it stays
// valid inside coroutines across co_await for as long as the container lives.
#pragma once

#include "state/async_value.h"
#include "state/notifier.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace trelmane::state {

class ProviderContainer;
class Element;

// Which instance of a provider: its definition plus, for a family member, the key.
struct ProviderKey {
  const void *definition = nullptr;
  QString argument;
  friend bool operator==(const ProviderKey &, const ProviderKey &) = default;
};
size_t qHash(const ProviderKey &key, size_t seed = 0);

class ProviderBase
{
public:
  virtual ~ProviderBase() = default;
  const QString &name() const { return m_name; }
  const ProviderKey &key() const { return m_key; }

protected:
  ProviderBase(QString name, ProviderKey key) : m_name(std::move(name)), m_key(std::move(key)) {}
  friend class ProviderContainer;
  virtual std::unique_ptr<Element> createElement(ProviderContainer &container) const = 0;

private:
  QString m_name;
  ProviderKey m_key;
};

// The living instance of one provider in one container.
class Element : public QObject
{
  Q_OBJECT
public:
  Element(ProviderContainer &container, QString name);
  ~Element() override;

  ProviderContainer &container() const { return m_container; }
  const QString &providerName() const { return m_name; }

  // Drops what was made and makes it again now; watchers hear one change.
  void rebuild();
  // Drops what was made; it is made again on the next read. Watchers hear one change.
  void markDirty();

signals:
  // The value was replaced (made again, or a holder replaced its state).
  void changed();

protected:
  virtual void build() = 0;
  virtual void dispose() {}
  // What lives exactly as long as the current value (see Ref::context).
  virtual QObject *runContext() { return this; }

private:
  friend class Ref;
  friend class ProviderContainer;
  void ensureBuilt();
  void reset();
  void dependOn(Element &dependency);

  ProviderContainer &m_container;
  QString m_name;
  bool m_built = false;
  bool m_building = false;
  QList<QMetaObject::Connection> m_dependencies;
};

// What a create function uses to reach other providers.
class Ref
{
public:
  template <class P>
  auto read(const P &provider) const;
  template <class P>
  auto watch(const P &provider) const;

  // An object that lives exactly as long as this provider's current value: the context for
  // connections and work that must stop when the value is made again.
  QObject *context() const;
  bool alive() const { return !m_element.isNull(); }
  ProviderContainer &container() const { return *m_container; }

private:
  friend class ProviderContainer;
  template <class>
  friend class ValueElement;
  template <class>
  friend class FutureElement;
  template <class>
  friend class StreamElement;
  Ref(ProviderContainer &container, Element &element) : m_container(&container), m_element(&element) {}
  ProviderContainer *m_container;
  QPointer<Element> m_element;
};

class ProviderContainer : public QObject
{
  Q_OBJECT
public:
  explicit ProviderContainer(QObject *parent = nullptr);
  ~ProviderContainer() override;

  template <class P>
  auto read(const P &provider)
  {
    return provider.valueOf(element(provider));
  }

  // Makes the provider again at once if it was made already; otherwise nothing happens and
  // it will be made on first read.
  void invalidate(const ProviderBase &provider);
  bool exists(const ProviderBase &provider) const;

  // The element of a provider, made on first use; for watching its `changed` signal.
  Element &element(const ProviderBase &provider);

private:
  QHash<ProviderKey, Element *> m_elements;
  bool m_destroying = false;
};

// Value elements -----------------------------------------------------------------------------

template <class T>
inline constexpr bool isOwnedObject = std::is_pointer_v<T> &&std::is_base_of_v<QObject, std::remove_pointer_t<T>>;

template <class T>
class ValueElement : public Element
{
public:
  ValueElement(ProviderContainer &container, QString name, std::function<T(Ref)> create)
      : Element(container, std::move(name)), m_create(std::move(create))
  {
  }

  const T &value() const { return *m_value; }

protected:
  void build() override
  {
    m_value.emplace(m_create(Ref(container(), *this)));
    if constexpr (isOwnedObject<T>) {
      if (*m_value) {
        if (!(*m_value)->parent())
          (*m_value)->setParent(this);
        if constexpr (std::is_base_of_v<Notifier, std::remove_pointer_t<T>>)
          connect(*m_value, &Notifier::stateChanged, this, &Element::changed);
      }
    }
  }
  void dispose() override
  {
    if constexpr (isOwnedObject<T>) {
      // Later, not now: the old value may be the very object whose signal led here.
      if (m_value && *m_value && (*m_value)->parent() == this) {
        QObject *old = *m_value;
        QObject::disconnect(old, nullptr, this, nullptr);
        old->setParent(nullptr);
        old->deleteLater();
      }
    }
    m_value.reset();
  }

private:
  std::function<T(Ref)> m_create;
  std::optional<T> m_value;
};

template <class T>
class FutureElement : public Element
{
public:
  FutureElement(ProviderContainer &container, QString name, std::function<QCoro::Task<T>(Ref)> create)
      : Element(container, std::move(name)), m_create(std::move(create))
  {
  }

  const AsyncValue<T> &value() const { return m_value; }

protected:
  void build() override
  {
    const quint64 run = ++m_run;
    m_value = AsyncValue<T>::loading();
    follow(m_create(Ref(container(), *this)), run);
  }

private:
  QCoro::Task<> follow(QCoro::Task<T> task, quint64 run)
  {
    QPointer<FutureElement> self(this);
    std::optional<AsyncValue<T>> outcome;
    try {
      outcome = AsyncValue<T>::data(co_await std::move(task));
    } catch (...) {
      outcome = AsyncValue<T>::error(std::current_exception());
    }
    // Made again, or the container went, while this run was under way: its result is stale.
    if (!self || run != m_run)
      co_return;
    m_value = std::move(*outcome);
    emit changed();
  }

  std::function<QCoro::Task<T>(Ref)> m_create;
  AsyncValue<T> m_value = AsyncValue<T>::loading();
  quint64 m_run = 0;
};

template <class T>
class StreamElement;

// Where a stream provider's create function puts each value as it comes. Values put by a run
// that has since been replaced are dropped.
template <class T>
class StreamSink
{
public:
  void add(T value) const { deliver(AsyncValue<T>::data(std::move(value))); }

private:
  friend class StreamElement<T>;
  StreamSink(StreamElement<T> &element, quint64 run) : m_element(&element), m_run(run) {}
  void deliver(AsyncValue<T> value) const
  {
    if (m_element)
      m_element->deliver(m_run, std::move(value));
  }
  QPointer<StreamElement<T>> m_element;
  quint64 m_run;
};

template <class T>
class StreamElement : public Element
{
public:
  StreamElement(ProviderContainer &container, QString name, std::function<void(Ref, StreamSink<T>)> create)
      : Element(container, std::move(name)), m_create(std::move(create))
  {
  }

  const AsyncValue<T> &value() const { return m_value; }

protected:
  void build() override
  {
    const quint64 run = ++m_run;
    m_value = AsyncValue<T>::loading();
    // Connections the create function makes with context() end when the value is made again.
    m_context = std::make_unique<QObject>();
    m_create(Ref(container(), *this), StreamSink<T>(*this, run));
  }
  void dispose() override { m_context.reset(); }
  QObject *runContext() override { return m_context.get(); }

private:
  friend class StreamSink<T>;
  friend class Ref;
  void deliver(quint64 run, AsyncValue<T> value)
  {
    if (run != m_run)
      return;
    m_value = std::move(value);
    emit changed();
  }

  std::function<void(Ref, StreamSink<T>)> m_create;
  AsyncValue<T> m_value = AsyncValue<T>::loading();
  std::unique_ptr<QObject> m_context;
  quint64 m_run = 0;
};

// Provider kinds -----------------------------------------------------------------------------

// What every provider kind shares: a create function of its kind, an element of its kind made
// from it, and the value that element holds.
template <class ElementT, class CreateT>
class ProviderOf : public ProviderBase
{
public:
  using Create = CreateT;
  ProviderOf(QString name, Create create, ProviderKey key = {})
      : ProviderBase(name, key.definition ? key : ProviderKey{this, {}}), m_create(std::move(create))
  {
  }

  const auto &valueOf(Element &element) const { return static_cast<ElementT &>(element).value(); }

protected:
  std::unique_ptr<Element> createElement(ProviderContainer &container) const override
  {
    return std::make_unique<ElementT>(container, name(), m_create);
  }

private:
  Create m_create;
};

// A value made by a function. QObject pointers become the container's.
template <class T>
class Provider : public ProviderOf<ValueElement<T>, std::function<T(Ref)>>
{
public:
  using ProviderOf<ValueElement<T>, std::function<T(Ref)>>::ProviderOf;
};

// A state holder; its provider changes whenever the holder replaces its state.
template <class N>
class NotifierProvider : public Provider<N *>
{
  static_assert(std::is_base_of_v<Notifier, N>, "a holder derives from state::Notifier");

public:
  using Provider<N *>::Provider;
};

// A value that arrives later, seen as loading / data / error.
template <class T>
class FutureProvider : public ProviderOf<FutureElement<T>, std::function<QCoro::Task<T>(Ref)>>
{
public:
  using ProviderOf<FutureElement<T>, std::function<QCoro::Task<T>(Ref)>>::ProviderOf;
};

// Values that keep coming (sign-in state changes, say), seen as loading until the first one.
template <class T>
class StreamProvider : public ProviderOf<StreamElement<T>, std::function<void(Ref, StreamSink<T>)>>
{
public:
  using ProviderOf<StreamElement<T>, std::function<void(Ref, StreamSink<T>)>>::ProviderOf;
};

// A create function that also takes the family key, and the binding of a key into it.
template <class F>
struct KeyedCreate;
template <class R, class... Args>
struct KeyedCreate<std::function<R(Args...)>> {
  using type = std::function<R(Args..., const QString &)>;
  static std::function<R(Args...)> bind(type create, QString key)
  {
    return [create = std::move(create), key = std::move(key)](Args... args) { return create(std::move(args)..., key); };
  }
};

// One provider per key (a claw identifier, say): `family(key)` names the instance for that key.
template <class P>
class Family
{
public:
  using Create = typename KeyedCreate<typename P::Create>::type;

  Family(QString name, Create create) : m_name(std::move(name)), m_create(std::move(create)) {}

  P operator()(const QString &key) const
  {
    return P(m_name + QLatin1Char('(') + key + QLatin1Char(')'), KeyedCreate<typename P::Create>::bind(m_create, key),
             ProviderKey{this, key});
  }

private:
  QString m_name;
  Create m_create;
};

// Ref ----------------------------------------------------------------------------------------

inline QObject *Ref::context() const
{
  return m_element ? m_element->runContext() : nullptr;
}

template <class P>
auto Ref::read(const P &provider) const
{
  return m_container->read(provider);
}

template <class P>
auto Ref::watch(const P &provider) const
{
  Element &dependency = m_container->element(provider);
  if (m_element)
    m_element->dependOn(dependency);
  return provider.valueOf(dependency);
}

} // namespace trelmane::state
