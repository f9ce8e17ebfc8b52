/*
 * Keeps one registry for the process, made on first use: each plugin name maps to a single
 * registrar, and each service name to the plugin and object that published it last. The registry's
 * shared pointers keep every registrar alive, so the raw pointer handed out stays valid and is the
 * same one on every request for that name. Unknown service names give null and an empty publisher.
 */
#include "plugin_registry.h"

#include "logging.h"

#include "trelmane/engine_binding.h"

#include <QHash>
#include <QPointer>

#include <memory>

struct TrelmanePluginRegistrar_ {
  QByteArray pluginName;
};

namespace trelmane {
namespace {

struct PublishedService {
  QByteArray pluginName;
  QPointer<QObject> object;
};

struct Registry {
  QHash<QByteArray, std::shared_ptr<TrelmanePluginRegistrar_>> registrars;
  QHash<QByteArray, PublishedService> services;
};

Registry &registry()
{
  static Registry instance;
  return instance;
}

} // namespace

TrelmanePluginRegistrarRef PluginRegistry::registrar(const char *pluginName)
{
  // A null plugin name shares the registrar of the empty name.
  const QByteArray name(pluginName ? pluginName : "");
  auto &slot = registry().registrars[name];
  if (!slot)
    slot = std::make_shared<TrelmanePluginRegistrar_>(TrelmanePluginRegistrar_{name});
  return slot.get();
}

QObject *ServiceRegistry::service(const QByteArray &name)
{
  // A service object destroyed since it was published reads as null, though its entry remains.
  return registry().services.value(name).object.data();
}

QByteArray ServiceRegistry::publisher(const QByteArray &name)
{
  return registry().services.value(name).pluginName;
}

void ServiceRegistry::publish(const QByteArray &pluginName, const QByteArray &serviceName, QObject *service)
{
  auto &services = registry().services;
  if (services.contains(serviceName))
    qCDebug(lcPlugins) << "service" << serviceName << "of" << services[serviceName].pluginName << "replaced by"
                       << pluginName;
  services.insert(serviceName, {pluginName, service});
}

void ServiceRegistry::clear()
{
  registry().services.clear();
}

} // namespace trelmane

void TrelmanePluginRegistrarPublishService(TrelmanePluginRegistrarRef registrar, const char *service_name,
                                           void *service)
{
  if (!registrar || !service_name)
    return;
  trelmane::ServiceRegistry::publish(registrar->pluginName, service_name, static_cast<QObject *>(service));
}

TrelmanePluginRegistrarRef TrelmaneGetStandalonePluginRegistrar(const char *plugin_name)
{
  return trelmane::PluginRegistry::registrar(plugin_name);
}
