#include "state/provider.h"

#include "state/logging.h"

namespace trelmane::state {

size_t qHash(const ProviderKey &key, size_t seed)
{
  return qHashMulti(seed, key.definition, key.argument);
}

QString describeException(const std::exception_ptr &exception)
{
  try {
    if (exception)
      std::rethrow_exception(exception);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
  }
  return QStringLiteral("unknown error");
}

Element::Element(ProviderContainer &container, QString name)
    : QObject(&container), m_container(container), m_name(std::move(name))
{
}

Element::~Element() = default;

void Element::ensureBuilt()
{
  if (m_built)
    return;
  if (m_building)
    qFatal("provider %s depends on itself", qPrintable(m_name));
  m_building = true;
  build();
  m_building = false;
  m_built = true;
}

void Element::reset()
{
  for (const auto &connection : std::as_const(m_dependencies))
    disconnect(connection);
  m_dependencies.clear();
  if (m_built)
    dispose();
  m_built = false;
}

void Element::rebuild()
{
  reset();
  ensureBuilt();
  emit changed();
}

void Element::markDirty()
{
  if (!m_built)
    return;
  reset();
  emit changed();
}

void Element::dependOn(Element &dependency)
{
  if (&dependency == this)
    qFatal("provider %s watches itself", qPrintable(m_name));
  // Only marked: it is made again when next read, so a chain of changes costs one rebuild.
  m_dependencies << connect(&dependency, &Element::changed, this, &Element::markDirty, Qt::UniqueConnection);
}

ProviderContainer::ProviderContainer(QObject *parent) : QObject(parent) {}

ProviderContainer::~ProviderContainer()
{
  m_destroying = true;
  // Dependents first: the element made last may use those made before it.
  const auto elements = children();
  for (auto it = elements.crbegin(); it != elements.crend(); ++it)
    delete *it;
}

Element &ProviderContainer::element(const ProviderBase &provider)
{
  Q_ASSERT(!m_destroying);
  // The element, not a reference into the table: building it may add the providers it watches,
  // and the table may move its entries as it grows.
  Element *element = m_elements.value(provider.key());
  if (!element) {
    element = provider.createElement(*this).release();
    m_elements.insert(provider.key(), element);
    qCDebug(lcState) << "created" << provider.name();
  }
  element->ensureBuilt();
  return *element;
}

void ProviderContainer::invalidate(const ProviderBase &provider)
{
  if (Element *element = m_elements.value(provider.key()))
    element->rebuild();
}

bool ProviderContainer::exists(const ProviderBase &provider) const
{
  return m_elements.contains(provider.key());
}

} // namespace trelmane::state
