// The fourteen provider cards in the order shown: each card's constant texts and colour, and
// what changes: configured, shown in clear, and its Sync or Delete Cloud running.
#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace trelmane::screens::config {

class ProviderCardModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the credentials screen's controller")
public:
  enum Role {
    ProviderRole = Qt::UserRole + 1,
    TitleRole,
    DescriptionRole,
    BrandColorRole,
    HintRole,
    MainKeyRole,
    ConfiguredRole,
    RevealedRole,
    SyncingRole,
    DeletingRole,
    // The Sync and Delete Cloud actions: "Syncing..." and "Deleting..." while they run.
    SyncTextRole,
    SyncEnabledRole,
    DeleteTextRole,
    DeleteEnabledRole,
  };

  struct Live {
    bool configured = false;
    bool syncing = false;
    bool deleting = false;
    friend bool operator==(const Live &, const Live &) = default;
  };
  using LiveState = std::function<Live(const QString &provider)>;

  explicit ProviderCardModel(QObject *parent = nullptr);

  // Where the changing state comes from; refresh() asks it again.
  void setLiveState(LiveState state);
  void refresh();
  void toggleRevealed(const QString &provider);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

private:
  int rowOf(const QString &provider) const;

  LiveState m_state;
  QList<Live> m_live;
  QSet<QString> m_revealed;
};

} // namespace trelmane::screens::config
