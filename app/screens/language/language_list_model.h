// The rows of the language sheet: every supported language in table order, with the one that
// matches the current locale marked.
#pragma once

#include "core/app_locale.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class LanguageListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by LanguageSelectorController")
public:
  enum Role { FlagRole = Qt::UserRole + 1, NativeNameRole, TagRole, CurrentRole };

  explicit LanguageListModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Marks the row of this locale (or none); only the rows whose mark changed are reported.
  void setCurrentRow(int row);

private:
  int m_currentRow = -1;
};

} // namespace trelmane::screens
