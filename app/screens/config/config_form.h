// The credentials the user is editing: the 26 stored values as the screens show them, one
// instance for the life of the application, so the settings tab and the page the deploy wizard
// opens edit the same values and no save of one writes older values over the other's.
//
// Edits are saved 800 ms after the last one. Edits are counted: a save marks as saved only the
// edits it wrote, so one made while it writes is saved by the next round.
#pragma once

#include "navigation/navigator.h"
#include "providers/config_provider.h"
#include "screens/config/config_message.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace trelmane::screens::config {

inline constexpr std::chrono::milliseconds kAutosaveDelay{800};

class ConfigForm : public QObject
{
  Q_OBJECT
public:
  ConfigForm(navigation::Navigator *navigator, providers::ProviderConfigNotifier *store, QObject *parent = nullptr);

  bool isLoading() const { return m_loading; }
  bool isSaving() const { return m_saving; }
  // The geolocation service is being asked for the OVHcloud endpoint.
  bool isDetectingEndpoint() const { return m_detecting > 0; }
  bool hasChanges() const { return m_edits != m_savedEdits; }
  // Whether a load found an endpoint stored; false sends the next load to the geolocation service.
  bool endpointStored() const { return m_endpointStored; }

  // A stored key's value as shown (text fields as typed, untrimmed).
  QString value(const QString &key) const { return m_values.value(key); }
  // An edit by the user, a sign-in or a choice; starts the autosave.
  void setValue(const QString &key, const QString &value);
  void setValues(const QHash<QString, QString> &values);
  // Empties the provider's text fields (its endpoint or region stays) and starts the autosave.
  void clear(const QString &provider);
  // The provider's variables as a card syncs them, each text trimmed as the save writes it.
  QMap<QString, QString> tokenMap(const QString &provider) const;
  // A card counts as configured while its main field holds more than blanks.
  bool isConfigured(const QString &provider) const;

  // Reads the 26 keys into the fields (after the store moved what an earlier version left in
  // the preferences) and, when no endpoint is stored, asks the geolocation service for one. Of
  // two loads under way only the later one fills the fields.
  QCoro::Task<> load();
  // Writes all 26 keys in the save order, then shows "saved". Absent on success, else why it
  // failed (shown as well). A save asked for while one runs waits for it and saves what is left.
  QCoro::Task<std::optional<QString>> save();
  // save() without waiting for it (the app bar's Save).
  void startSave();
  // Saves now what the autosave would save later (a screen closing).
  void flush();

  // Shows a message of the screen: the snack bar, and messageShown for whoever listens.
  void show(const navigation::SnackBar &message);

  // How long the geolocation service may take (tests shorten it).
  std::chrono::milliseconds geolocationTimeout;

signals:
  void valuesChanged();
  void loadingChanged();
  void detectingChanged();
  void savingChanged();
  void changesChanged();
  void messageShown(const trelmane::navigation::SnackBar &message);

private:
  void edited();
  void autosave();
  QCoro::Task<std::optional<QString>> write();
  QCoro::Task<> detectEndpoint();
  void setLoading(bool loading);
  void setSaving(bool saving);
  void setSavedEdits(quint64 edits);

  QPointer<navigation::Navigator> m_navigator;
  QPointer<providers::ProviderConfigNotifier> m_store;
  QHash<QString, QString> m_values;
  QTimer m_autosave;
  bool m_loading = true;
  bool m_saving = false;
  bool m_endpointStored = false;
  quint64 m_edits = 0;
  quint64 m_savedEdits = 0;
  // Bumped by every load and every choice of endpoint: a guess that comes back after either is stale.
  quint64 m_endpointRound = 0;
  quint64 m_loadRound = 0;
  int m_detecting = 0;
};

// The application's form, made with the settings tab at start.
extern const state::Provider<ConfigForm *> configFormProvider;

} // namespace trelmane::screens::config
