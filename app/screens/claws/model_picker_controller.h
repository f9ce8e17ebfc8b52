// The per-claw model picker: the model view (use the global default, or one model of a vendor
// that holds a key) and, for a vendor with two or more keys, the key view. It works on the AI
// configuration as it was when it opened. A choice is stored, closes the sheet and, for a
// running claw, is pushed to it.
#pragma once

#include "providers/ai_model_provider.h"
#include "screens/claws/picker_row_model.h"
#include "screens/screen_controller.h"

#include <QColor>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace trelmane::screens {

class ModelPickerController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(QString clawId MEMBER m_clawId NOTIFY clawChanged)
  Q_PROPERTY(QString clawName MEMBER m_clawName NOTIFY clawChanged)
  Q_PROPERTY(bool showKeySelection READ showKeySelection NOTIFY viewChanged)
  Q_PROPERTY(bool usesGlobal READ usesGlobal NOTIFY viewChanged)
  Q_PROPERTY(QString globalSubtitle READ globalSubtitle NOTIFY viewChanged)
  Q_PROPERTY(QString keyViewSubtitle READ keyViewSubtitle NOTIFY viewChanged)
  Q_PROPERTY(QColor keyViewColor READ keyViewColor NOTIFY viewChanged)
  Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY viewChanged)
  Q_PROPERTY(trelmane::screens::PickerModelListModel *modelRows READ modelRows CONSTANT)
  Q_PROPERTY(trelmane::screens::PickerKeyListModel *keyRows READ keyRows CONSTANT)
  QML_ELEMENT
public:
  explicit ModelPickerController(QObject *parent = nullptr);

  bool showKeySelection() const { return m_pendingProvider.has_value(); }
  bool usesGlobal() const { return !m_assignment; }
  QString globalSubtitle() const;
  QString keyViewSubtitle() const;
  QColor keyViewColor() const;
  bool canConfirm() const { return m_selectedKeyId.has_value(); }
  PickerModelListModel *modelRows() { return &m_modelRows; }
  PickerKeyListModel *keyRows() { return &m_keyRows; }

  // The vendors offered: those whose configuration holds a key, in vendor order.
  static QList<models::AIProvider> offeredProviders(const providers::AIConfigState &state);

  Q_INVOKABLE void useGlobal();
  // A model tile of the model view (header rows do nothing).
  Q_INVOKABLE void selectModel(int row);
  Q_INVOKABLE void selectKey(int row);
  Q_INVOKABLE void confirmKey();
  Q_INVOKABLE void back();

signals:
  void clawChanged();
  void viewChanged();
  // The choice was stored (and the sheet closed); tests wait for it.
  void chosen();

private:
  void attached() override;
  void updateModelRows();
  void updateKeyRows();
  const models::AIProviderConfig *config(models::AIProvider provider) const { return m_state.config(provider); }
  void choose(models::AIProvider provider, QString modelId, std::optional<QString> keyId);
  QCoro::Task<> runChoice(std::optional<models::ClawModelAssignment> choice);

  QString m_clawId;
  QString m_clawName;
  providers::AIConfigState m_state;
  std::optional<models::ClawModelAssignment> m_assignment;
  // Each model tile's vendor and model, by row (none for a header).
  QList<std::optional<std::pair<models::AIProvider, QString>>> m_tiles;
  std::optional<models::AIProvider> m_pendingProvider;
  QString m_pendingModelId;
  std::optional<QString> m_selectedKeyId;
  PickerModelListModel m_modelRows;
  PickerKeyListModel m_keyRows;
};

} // namespace trelmane::screens
