// The AI configuration screen: the default-vendor tiles, one card per vendor with its keys and
// model chips, and the key dialogs and delete confirmation it opens. Every action is the
// holder's; what shows follows the holder's state.
#pragma once

#include "providers/ai_model_provider.h"
#include "screens/ai/ai_list_models.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class AIConfigController : public ScreenController
{
  Q_OBJECT
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  // That stored API keys could not be read, and what to do; empty when they were.
  Q_PROPERTY(QString storeErrorText READ storeErrorText NOTIFY changed)
  Q_PROPERTY(trelmane::screens::VendorListModel *vendors READ vendors CONSTANT)
  QML_ELEMENT
public:
  explicit AIConfigController(QObject *parent = nullptr);

  bool loading() const { return m_loading; }
  QString storeErrorText() const;
  VendorListModel *vendors() { return &m_vendors; }

  // Vendors by their row in the vendor order.
  Q_INVOKABLE void setActiveProvider(int vendor);
  Q_INVOKABLE void selectModel(int vendor, const QString &modelId);
  Q_INVOKABLE void setDefaultKey(int vendor, const QString &keyId);
  Q_INVOKABLE void openAddKey(int vendor);
  Q_INVOKABLE void openEditKey(int vendor, const QString &keyId);
  // Asks first.
  Q_INVOKABLE void deleteKey(int vendor, const QString &keyId);
  // Reads the stored configuration again after keys could not be read.
  Q_INVOKABLE void retryLoad();

signals:
  void changed();

private:
  void attached() override;
  void update();
  providers::AIConfigNotifier &holder() const;
  QCoro::Task<> confirmDelete(models::AIProvider provider, QString keyId, QString name);

  bool m_loading = false;
  bool m_storeFailed = false;
  VendorListModel m_vendors;
};

} // namespace trelmane::screens
