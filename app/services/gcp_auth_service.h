// Filling the Google Cloud project of the provider credentials by signing in with a Google
// account. The credentials screen calls it through its provider; tests put a double in its place.
#pragma once

#include "services/cloud_sign_in.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace trelmane::services {

struct GcpProject {
  QString projectId;
  QString name;
  friend bool operator==(const GcpProject &, const GcpProject &) = default;
};

class GcpAuthService
{
public:
  virtual ~GcpAuthService() = default;
  // The projects the signed-in account sees; possibly none.
  virtual QCoro::Task<QList<GcpProject>> signInAndGetProjects() = 0;
};

// Yields the application's service, made by its factory on first read; a test sets a factory of
// doubles before that.
extern const state::Provider<GcpAuthService *> gcpAuthServiceProvider;
void setGcpAuthServiceFactory(std::function<std::unique_ptr<GcpAuthService>()> factory);

} // namespace trelmane::services
