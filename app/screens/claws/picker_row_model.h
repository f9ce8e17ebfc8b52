// The rows of the model picker's two lists: the providers' headers with their models, and the
// keys of the provider being confirmed.
#pragma once

#include "screens/row_list_model.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct PickerModelRow {
  QString id;   // the provider's, for a header; the provider's and the model's, for a model
  QString kind; // "header" or "model"
  QString title;
  QString subtitle;
  QColor color;
  // A header's badge, shown for more than one key: "3 keys"; empty otherwise.
  QString keyCountText;
  bool selected = false;
  friend bool operator==(const PickerModelRow &, const PickerModelRow &) = default;
};

class PickerModelListModel : public RowListModel<PickerModelRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ModelPickerController")
public:
  enum Role { KindRole = Qt::UserRole + 1, TitleRole, SubtitleRole, ColorRole, KeyCountTextRole, SelectedRole };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

struct PickerKeyRow {
  QString id; // the key's
  QString name;
  QString masked;
  bool isDefault = false;
  bool selected = false;
  friend bool operator==(const PickerKeyRow &, const PickerKeyRow &) = default;
};

class PickerKeyListModel : public RowListModel<PickerKeyRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ModelPickerController")
public:
  enum Role { NameRole = Qt::UserRole + 1, MaskedRole, IsDefaultRole, SelectedRole };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens
