/*
 * Three list models serve the AI configuration screen. ApiKeyListModel lists one vendor's keys,
 * and ModelChipListModel lists one provider's fixed model options with one of them selected.
 * VendorListModel has one row per vendor: the static description and presentation of the provider
 * at that row, the flags of its VendorRow, and that row's key and chip models as object roles. It
 * creates and parents the sub-models itself. It and the chip model keep their row counts fixed and
 * report changes through dataChanged only, and only for rows that changed.
 */
#include "screens/ai/ai_list_models.h"

#include "screens/ai/vendor_presentation.h"

namespace trelmane::screens {

using models::AIProvider;

QVariant ApiKeyListModel::data(const QModelIndex &index, int role) const
{
  const ApiKeyRow *row = rowAt(index);
  // A null row gives an empty QVariant.
  if (!row)
    return {};
  switch (role) {
  case KeyIdRole: return row->id;
  case NameRole:
  // The display role shares the name so that plain views show it.
  case Qt::DisplayRole: return row->name;
  case MaskedKeyRole: return row->maskedKey;
  case DefaultRole: return row->isDefault;
  }
  return {};
}

QHash<int, QByteArray> ApiKeyListModel::roleNames() const
{
  return {{KeyIdRole, "keyId"}, {NameRole, "name"}, {MaskedKeyRole, "maskedKey"}, {DefaultRole, "isDefault"}};
}

ModelChipListModel::ModelChipListModel(AIProvider provider, QObject *parent)
    : QAbstractListModel(parent), m_options(models::modelOptionsByProvider().at(provider))
{
}

int ModelChipListModel::rowCount(const QModelIndex &parent) const
{
  // A flat list: a valid parent has no children.
  return parent.isValid() ? 0 : int(m_options.size());
}

QVariant ModelChipListModel::data(const QModelIndex &index, int role) const
{
  // checkIndex with IndexIsValid also checks that the row is in range, so the at below stays
  // within the options.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const models::AIModelOption &option = m_options.at(index.row());
  switch (role) {
  case ModelIdRole: return option.id;
  case NameRole:
  case Qt::DisplayRole: return option.displayName;
  case DescriptionRole: return option.description;
  case SelectedRole: return option.id == m_selected;
  }
  return {};
}

QHash<int, QByteArray> ModelChipListModel::roleNames() const
{
  return {{ModelIdRole, "modelId"}, {NameRole, "name"}, {DescriptionRole, "description"}, {SelectedRole, "selected"}};
}

void ModelChipListModel::setSelected(const QString &modelId)
{
  if (modelId == m_selected)
    return;
  // The previous id is kept so only two rows are signalled: a switch from "a" to "b" notifies the
  // rows of "a" and "b". An id matching no option notifies only the old row.
  const QString previous = std::exchange(m_selected, modelId);
  for (int row = 0; row < m_options.size(); ++row) {
    if (m_options[row].id == previous || m_options[row].id == modelId)
      emit dataChanged(index(row), index(row), {SelectedRole});
  }
}

VendorListModel::VendorListModel(QObject *parent) : QAbstractListModel(parent)
{
  // One key model and one chip model for each of four rows, parented to this model, which thereby
  // owns them.
  for (int row = 0; row < 4; ++row) {
    m_keys[row] = new ApiKeyListModel(this);
    m_chips[row] = new ModelChipListModel(models::aiProviders().at(row), this);
  }
}

int VendorListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VendorListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  // The provider comes from the row's position in aiProviders, the same order the controller uses.
  const AIProvider provider = models::aiProviders().at(index.row());
  const VendorRow &row = m_rows.at(index.row());
  switch (role) {
  case VendorIdRole: return models::describe(provider).id;
  case DisplayNameRole:
  case Qt::DisplayRole: return models::describe(provider).displayName;
  case SubtitleRole: return models::describe(provider).subtitle;
  case LabelRole: return present(provider).label;
  case DescriptionKeyRole: return present(provider).descriptionKey;
  case BrandColorRole: return present(provider).brandColor;
  case GlyphRole: return present(provider).glyph;
  case ActiveRole: return row.active;
  case ConfiguredRole: return row.configured;
  case OffersSetDefaultRole: return row.offersSetDefault;
  case HasKeysRole: return row.hasKeys;
  case SaysNoKeysRole: return row.saysNoKeys;
  // Passed as QObject pointers so that a QML delegate can use them as models.
  case KeysRole: return QVariant::fromValue(static_cast<QObject *>(m_keys.at(index.row())));
  case ModelsRole: return QVariant::fromValue(static_cast<QObject *>(m_chips.at(index.row())));
  }
  return {};
}

QHash<int, QByteArray> VendorListModel::roleNames() const
{
  return {{VendorIdRole, "vendorId"},
          {DisplayNameRole, "displayName"},
          {SubtitleRole, "subtitle"},
          {LabelRole, "label"},
          {DescriptionKeyRole, "descriptionKey"},
          {BrandColorRole, "brandColor"},
          {GlyphRole, "glyph"},
          {ActiveRole, "active"},
          {ConfiguredRole, "configured"},
          {OffersSetDefaultRole, "offersSetDefault"},
          {HasKeysRole, "hasKeys"},
          {SaysNoKeysRole, "saysNoKeys"},
          {KeysRole, "keys"},
          {ModelsRole, "modelChips"}};
}

void VendorListModel::setRow(int row, const VendorRow &value)
{
  // An unchanged row emits nothing.
  if (m_rows.at(row) == value)
    return;
  m_rows[row] = value;
  // No role list is given, so every role of the row counts as changed.
  emit dataChanged(index(row), index(row));
}

} // namespace trelmane::screens
