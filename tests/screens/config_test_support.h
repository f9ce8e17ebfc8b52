// What the credentials screen's tests share: a secure store that forwards to the real Secret
// Service and keeps the order of the keys written, sign-in doubles, and an answerer for the
// dialogs and sheets the screen opens.
#pragma once

#include "navigation/navigator.h"
#include "services/azure_auth_service.h"
#include "services/gcp_auth_service.h"

#include <trelmane/platform/secure_store.h>

#include <QStringList>
#include <QTimer>

#include <functional>

namespace trelmane::test {

class RecordingSecureStore : public platform::SecureStore
{
public:
  explicit RecordingSecureStore(platform::SecureStore &inner) : m_inner(inner) {}

  QCoro::Task<std::optional<QString>> read(QString key) override { return m_inner.read(key); }
  QCoro::Task<> write(QString key, QString value) override
  {
    writes.append(key);
    return m_inner.write(key, value);
  }
  QCoro::Task<> remove(QString key) override { return m_inner.remove(key); }

  QStringList writes;

private:
  platform::SecureStore &m_inner;
};

// Answers the next popup whose address ends with `file` (a dialog or sheet) on the next turn
// of the loop, as a user would.
class PopupAnswerer : public QObject
{
public:
  PopupAnswerer(navigation::Navigator &navigator, QString file, QVariant answer) : m_navigator(navigator)
  {
    connect(&navigator, &navigation::Navigator::routeOpened, this,
            [this, file, answer](int routeId, int, const QUrl &url, const QVariantMap &properties) {
              if (!url.path().endsWith(file))
                return;
              ++opened;
              lastProperties = properties;
              QTimer::singleShot(0, this, [this, routeId, answer] {
                if (answer.isValid())
                  m_navigator.finish(routeId, answer);
                else
                  m_navigator.dismiss(routeId);
              });
            });
  }
  int opened = 0;
  QVariantMap lastProperties;

private:
  navigation::Navigator &m_navigator;
};

class AzureDouble : public services::AzureAuthService
{
public:
  std::optional<services::AzureCredentials> result;
  QString failure; // thrown when set
  QCoro::Task<std::optional<services::AzureCredentials>> signIn() override
  {
    if (!failure.isEmpty())
      throw services::CloudSignInError(failure.toStdString());
    co_return result;
  }
};

class GcpDouble : public services::GcpAuthService
{
public:
  QList<services::GcpProject> projects;
  QString failure;
  QCoro::Task<QList<services::GcpProject>> signInAndGetProjects() override
  {
    if (!failure.isEmpty())
      throw services::CloudSignInError(failure.toStdString());
    co_return projects;
  }
};

} // namespace trelmane::test
