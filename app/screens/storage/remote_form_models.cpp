/*
 * Backs the sheet's two QML lists. KindListModel holds the offered kinds and one selected kind,
 * and derives each chip's colours from whether its kind is the selected one. FieldListModel keeps
 * the chosen kind's field definitions alongside a parallel list of typed values. reset rebuilds
 * both lists, and config reads the values back as a key-to-value map. Both models report no rows
 * under a valid parent, so they are flat lists.
 */
#include "screens/storage/remote_form_models.h"

#include "core/app_theme.h"
#include "screens/storage/storage_kinds.h"

namespace trelmane::screens {
namespace {

QColor withAlpha(QColor color, qreal alpha)
{
  // Only the alpha channel is replaced; the colour arrives by value, so the caller's copy keeps
  // its opacity.
  color.setAlphaF(float(alpha));
  return color;
}

} // namespace

using models::CloudStorageType;

KindListModel::KindListModel(QObject *parent) : QAbstractListModel(parent), m_kinds(models::visibleCloudStorageTypes())
{
}

int KindListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_kinds.size());
}

QVariant KindListModel::data(const QModelIndex &index, int role) const
{
  // Invalid or child indexes are rejected here, before at() could read past the end of the list.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const CloudStorageType kind = m_kinds.at(index.row());
  const bool selected = kind == m_selected;
  switch (role) {
  case KindIdRole: return models::describe(kind).id;
  case NameRole:
  case Qt::DisplayRole: return models::describe(kind).displayName;
  case GlyphRole: return kindGlyph(kind);
  case SelectedRole: return selected;
  // An unselected chip gets a transparent fill, the theme border and secondary text, whatever its
  // kind.
  case FillColorRole: return selected ? withAlpha(kindColor(kind), 0.15) : QColor(Qt::transparent);
  case BorderColorRole: return selected ? withAlpha(kindColor(kind), 0.5) : QColor::fromRgba(core::AppColors::border);
  case ForegroundColorRole: return selected ? kindColor(kind) : QColor::fromRgba(core::AppColors::secondaryText);
  }
  return {};
}

QHash<int, QByteArray> KindListModel::roleNames() const
{
  return {{KindIdRole, "kindId"},
          {NameRole, "name"},
          {GlyphRole, "glyph"},
          // Named apart from the chip's own properties, which a delegate's of the same name would hide.
          {SelectedRole, "chosen"},
          {FillColorRole, "chipFill"},
          {BorderColorRole, "chipBorder"},
          {ForegroundColorRole, "chipForeground"}};
}

void KindListModel::setSelected(CloudStorageType kind)
{
  // std::exchange returns the old selection, so the loop can repaint both the row losing the mark
  // and the row gaining it.
  const CloudStorageType previous = std::exchange(m_selected, kind);
  for (CloudStorageType changed : {previous, kind}) {
    const qsizetype row = m_kinds.indexOf(changed);
    // Choosing the already selected kind emits nothing, and a kind absent from the offered list
    // (indexOf gives -1) has no row to repaint.
    if (row >= 0 && previous != kind)
      emit dataChanged(index(int(row)), index(int(row)),
                       {SelectedRole, FillColorRole, BorderColorRole, ForegroundColorRole});
  }
}

int FieldListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant FieldListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const models::StorageFieldDef &field = m_fields.at(index.row());
  switch (role) {
  case KeyRole: return field.key;
  case LabelRole:
  case Qt::DisplayRole: return field.label;
  case HintRole: return field.hint.value_or(QString());
  case OptionalRole: return field.isOptional;
  case SecretRole: return field.isSecret;
  case MultilineRole: return field.isMultiline;
  // reset keeps m_values exactly as long as m_fields, so a row that passed checkIndex indexes both
  // lists.
  case ValueRole: return m_values.at(index.row());
  }
  return {};
}

QHash<int, QByteArray> FieldListModel::roleNames() const
{
  return {{KeyRole, "fieldKey"},  {LabelRole, "label"},         {HintRole, "hint"},  {OptionalRole, "optional"},
          {SecretRole, "secret"}, {MultilineRole, "multiline"}, {ValueRole, "value"}};
}

void FieldListModel::reset(CloudStorageType kind, const QMap<QString, QString> &values)
{
  // A full reset is needed because the number and meaning of rows change with the kind.
  beginResetModel();
  m_fields = models::describe(kind).fields;
  m_values.clear();
  for (const models::StorageFieldDef &field : std::as_const(m_fields))
    m_values.append(values.value(field.key));
  endResetModel();
}

bool FieldListModel::setValue(int row, const QString &value)
{
  // Out-of-range rows return false without touching anything; the controller ignores the result.
  if (row < 0 || row >= m_values.size())
    return false;
  // Writing the same text again emits no dataChanged.
  if (m_values[row] != value) {
    m_values[row] = value;
    emit dataChanged(index(row), index(row), {ValueRole});
  }
  return true;
}

QMap<QString, QString> FieldListModel::config() const
{
  QMap<QString, QString> config;
  for (int row = 0; row < m_fields.size(); ++row) {
    // Whitespace-only input is left out entirely: "  " adds no key, while " abc " is stored as
    // "abc".
    const QString value = m_values[row].trimmed();
    if (!value.isEmpty())
      config.insert(m_fields[row].key, value);
  }
  return config;
}

} // namespace trelmane::screens
