// One list of choices of the deploy wizard (app types, methods, providers, plans, regions,
// storage remotes): what each row shows and whether it can be and is chosen.
#pragma once

#include "screens/row_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct DeployChoice {
  QString id; // empty for "none"
  QString name;
  // The description, or what stands in its place ("Coming Soon", a plan's price).
  QString detail;
  QString emoji;
  int codePoint = 0; // an icon-font glyph
  QString color;     // #RRGGBB tint of a provider's logo
  QString logo;      // a provider's id in the logo set
  bool enabled = true;
  bool selected = false;
  friend bool operator==(const DeployChoice &, const DeployChoice &) = default;
};

class DeployChoiceModel : public RowListModel<DeployChoice>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by TestDeployController")
public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    NameRole,
    DetailRole,
    EmojiRole,
    CodePointRole,
    ColorRole,
    LogoRole,
    EnabledRole,
    SelectedRole,
  };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int indexOf(const QString &id) const;
};

} // namespace trelmane::screens
