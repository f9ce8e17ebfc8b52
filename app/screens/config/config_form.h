// The credentials the user is editing: the 26 stored values as the screens show them, one
// instance for the life of the application, so the settings tab and the page the deploy wizard
// opens edit the same values and no save of one writes older values over the other's.
//
// Edits are saved 800 ms after the last one. A save writes all 26 keys, so it waits until the
// stored values have been read: a field shows, and a save writes, either what was read or what
// the user typed, never an empty value standing for one that could not be read. Each key edited
// and not yet saved is kept over what a later read finds, so an edit typed while the store could
// not be read, or while the backend's copies were being stored, is kept and saved afterwards.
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

// Why the stored values could not be read at the last try.
enum class ReadFailure { KeyringLocked, StoreFailed };

class ConfigForm : public QObject
{
  Q_OBJECT
public:
  ConfigForm(navigation::Navigator *navigator, providers::ProviderConfigNotifier *store, QObject *parent = nullptr);

  // The first read has not ended yet.
  bool isLoading() const { return m_loading; }
  bool isSaving() const { return m_saving; }
  // The geolocation service is being asked for the OVHcloud endpoint.
  bool isDetectingEndpoint() const { return m_detecting > 0; }
  bool hasChanges() const { return !m_unsaved.isEmpty(); }
  // Why the last read failed; none once the stored values are in the fields. Until then nothing
  // is saved.
  std::optional<ReadFailure> readFailure() const { return m_readFailure; }
  // A read is under way after the first (the user's Try again, a save waiting for the store).
  bool isRereading() const { return m_reads > 0 && !m_loading; }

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
  // the preferences), keeping what the user edited and has not saved yet, and, when no endpoint
  // is stored, asks the geolocation service for one. Of two loads under way only the later one
  // fills the fields.
  QCoro::Task<> load();
  // The store's credentials and the fields read again (Try again, after a failed read).
  void retryRead();
  // Writes all 26 keys in the save order, then shows "saved". Absent on success, else why it
  // failed (shown as well). A save asked for while one runs waits for it and saves what is left;
  // one asked for before the stored values were read reads them first; one asked for while saves
  // are held waits until they are released.
  QCoro::Task<std::optional<QString>> save();
  // save() without waiting for it (the app bar's Save).
  void startSave();
  // Saves now what the autosave would save later (a screen closing).
  void flush();
  // Puts what the user typed into the store before it is read (a deployment): carries out a
  // pending autosave now and waits for the saves under way. Absent when they wrote, else why
  // one failed (shown as well).
  QCoro::Task<std::optional<QString>> settle();
  // As the application closes: saves at once what is not saved yet. It then waits, a few seconds
  // at most, while isFinishingSaves() holds (a save under way or asked for) before it exits.
  void finishBeforeExit();
  bool isFinishingSaves() const { return m_saveCalls > 0; }

  // Keeps saves from writing while the backend's copies are stored: a save then would write the
  // values shown over the ones coming in. Edits go on; what is left unsaved when the last hold
  // goes is saved by the autosave.
  class SaveHold
  {
  public:
    explicit SaveHold(ConfigForm *form);
    ~SaveHold();
    SaveHold(const SaveHold &) = delete;
    SaveHold &operator=(const SaveHold &) = delete;

  private:
    QPointer<ConfigForm> m_form;
  };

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
  void readChanged();
  void holdsChanged();
  void messageShown(const trelmane::navigation::SnackBar &message);

private:
  void edited(const QStringList &keys);
  void autosave();
  void resumeAutosave();
  QCoro::Task<std::optional<QString>> saveOnce();
  QCoro::Task<std::optional<QString>> write();
  QCoro::Task<> read();
  QCoro::Task<> detectEndpoint();
  void setLoading(bool loading);
  void setSaving(bool saving);
  void setReadFailure(std::optional<ReadFailure> failure);
  void markSaved(quint64 edits);

  QPointer<navigation::Navigator> m_navigator;
  QPointer<providers::ProviderConfigNotifier> m_store;
  QHash<QString, QString> m_values;
  QTimer m_autosave;
  bool m_loading = true;
  bool m_saving = false;
  // Whether a load found an endpoint stored or a save wrote one; false sends the next load to
  // the geolocation service.
  bool m_endpointStored = false;
  // The 26 values have been read, and no read failed since.
  bool m_read = false;
  std::optional<ReadFailure> m_readFailure;
  // Each key edited and not saved yet, with the number of its last edit.
  QHash<QString, quint64> m_unsaved;
  quint64 m_edits = 0;
  // Bumped by every load and every choice of endpoint: a guess that comes back after either is stale.
  quint64 m_endpointRound = 0;
  quint64 m_loadRound = 0;
  int m_detecting = 0;
  int m_reads = 0;
  int m_holds = 0;
  int m_saveCalls = 0;
};

// The application's form, made with the settings tab at start.
extern const state::Provider<ConfigForm *> configFormProvider;

} // namespace trelmane::screens::config
