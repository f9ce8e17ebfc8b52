// The lists of the AI configuration screen: a vendor's key rows and model chips, and the four
// vendor cards that hold them.
#pragma once

#include "models/ai_model_config.h"
#include "screens/row_list_model.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace trelmane::screens {

struct ApiKeyRow {
  QString id;
  QString name;
  QString maskedKey;
  bool isDefault = false;

  friend bool operator==(const ApiKeyRow &, const ApiKeyRow &) = default;
};

class ApiKeyListModel : public RowListModel<ApiKeyRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by AIConfigController")
public:
  enum Role { KeyIdRole = Qt::UserRole + 1, NameRole, MaskedKeyRole, DefaultRole };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

// A vendor's rows of the model table, the chosen one marked.
class ModelChipListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by AIConfigController")
public:
  enum Role { ModelIdRole = Qt::UserRole + 1, NameRole, DescriptionRole, SelectedRole };

  ModelChipListModel(models::AIProvider provider, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setSelected(const QString &modelId);
  QString selected() const { return m_selected; }

private:
  QList<models::AIModelOption> m_options;
  QString m_selected;
};

struct VendorRow {
  bool active = false;
  bool configured = false;
  // The card's own "Set Default": configured and not the active vendor.
  bool offersSetDefault = false;
  bool hasKeys = false;
  // "No API keys configured yet": no keys, and the stored ones were read (none may be hidden).
  bool saysNoKeys = false;

  friend bool operator==(const VendorRow &, const VendorRow &) = default;
};

class VendorListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by AIConfigController")
public:
  enum Role {
    VendorIdRole = Qt::UserRole + 1,
    DisplayNameRole,
    SubtitleRole,
    LabelRole,
    DescriptionKeyRole,
    BrandColorRole,
    GlyphRole,
    ActiveRole,
    ConfiguredRole,
    OffersSetDefaultRole,
    HasKeysRole,
    SaysNoKeysRole,
    KeysRole,
    ModelsRole,
  };

  explicit VendorListModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Vendor by vendor in the vendor order; only cards that changed are reported.
  void setRow(int row, const VendorRow &value);
  const VendorRow &row(int row) const { return m_rows.at(row); }
  ApiKeyListModel *keys(int row) { return m_keys.at(row); }
  ModelChipListModel *chips(int row) { return m_chips.at(row); }

private:
  std::array<VendorRow, 4> m_rows;
  std::array<ApiKeyListModel *, 4> m_keys;
  std::array<ModelChipListModel *, 4> m_chips;
};

} // namespace trelmane::screens
