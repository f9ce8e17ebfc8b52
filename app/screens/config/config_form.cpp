#include "screens/config/config_form.h"

#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "core/next_emission.h"
#include "navigation/navigator.h"
#include "providers/config_provider.h"
#include "screens/config/config_tables.h"
#include "screens/config/ovh_endpoint_detector.h"
#include "screens/keyring_texts.h"
#include "services/logging.h"

#include <trelmane/engine_binding.h>
#include <trelmane/platform/services.h>

#include <QPointer>

namespace trelmane::screens::config {
namespace {

const providers::ProviderKeys *rowOf(const QString &provider)
{
  for (const providers::ProviderKeys &row : providers::providerKeys()) {
    if (row.provider == provider)
      return &row;
  }
  return nullptr;
}

// What a save writes for a key: text without surrounding blanks, the two choices as they are.
QString stored(const QString &key, const QString &value)
{
  return isTextKey(key) ? value.trimmed() : value;
}

} // namespace

ConfigForm::ConfigForm(navigation::Navigator *navigator, providers::ProviderConfigNotifier *store, QObject *parent)
    : QObject(parent), geolocationTimeout(kGeolocationTimeout), m_navigator(navigator), m_store(store)
{
  for (const QString &key : saveOrder())
    m_values.insert(key, QString());
  m_values.insert(QLatin1String(kOvhEndpointKey), kDefaultOvhEndpoint);
  m_values.insert(QLatin1String(kAwsRegionKey), kDefaultAwsRegion);
  m_autosave.setSingleShot(true);
  m_autosave.setInterval(kAutosaveDelay);
  connect(&m_autosave, &QTimer::timeout, this, &ConfigForm::autosave);
  // The window may close within 800 ms of an edit: the application saves it before it exits.
  if (EngineBinding *binding = EngineBinding::instance())
    binding->addCloseWork(
        this, [this] { finishBeforeExit(); }, [this] { return isFinishingSaves(); });
  core::fireAndForget(load());
}

void ConfigForm::setValue(const QString &key, const QString &value)
{
  setValues({{key, value}});
}

void ConfigForm::setValues(const QHash<QString, QString> &values)
{
  QStringList changed;
  for (auto entry = values.begin(); entry != values.end(); ++entry) {
    if (!m_values.contains(entry.key()) || m_values.value(entry.key()) == entry.value())
      continue;
    m_values.insert(entry.key(), entry.value());
    // The user's choice wins over a guess still under way.
    if (entry.key() == QLatin1String(kOvhEndpointKey))
      ++m_endpointRound;
    changed.append(entry.key());
  }
  if (changed.isEmpty())
    return;
  emit valuesChanged();
  edited(changed);
}

void ConfigForm::clear(const QString &provider)
{
  if (const providers::ProviderKeys *row = rowOf(provider)) {
    QStringList cleared;
    for (const QString &key : row->keys) {
      if (isTextKey(key)) {
        m_values.insert(key, QString());
        cleared.append(key);
      }
    }
    emit valuesChanged();
    edited(cleared);
  }
  show(messages::cleared(provider));
}

QMap<QString, QString> ConfigForm::tokenMap(const QString &provider) const
{
  QMap<QString, QString> tokens;
  if (const providers::ProviderKeys *row = rowOf(provider)) {
    for (const QString &key : row->keys)
      tokens.insert(providers::keyEnvNames().value(key), stored(key, m_values.value(key)));
  }
  return tokens;
}

bool ConfigForm::isConfigured(const QString &provider) const
{
  const ProviderCard *card = cardOf(provider);
  return card && !m_values.value(card->mainKey).trimmed().isEmpty();
}

void ConfigForm::edited(const QStringList &keys)
{
  const bool had = hasChanges();
  ++m_edits;
  for (const QString &key : keys)
    m_unsaved.insert(key, m_edits);
  if (!had && hasChanges())
    emit changesChanged();
  m_autosave.start();
}

void ConfigForm::autosave()
{
  // A save under way saves again when it ends and edits are left, a hold's end likewise; values
  // not read yet are never written over (the screen says why, and its Try again reads them).
  if (!hasChanges() || m_saving || m_holds > 0 || !m_read)
    return;
  startSave();
}

void ConfigForm::resumeAutosave()
{
  if (hasChanges() && m_read && m_holds == 0 && !m_saving && !m_autosave.isActive())
    m_autosave.start();
}

void ConfigForm::flush()
{
  if (!m_autosave.isActive())
    return;
  m_autosave.stop();
  startSave();
}

QCoro::Task<std::optional<QString>> ConfigForm::settle()
{
  QPointer<ConfigForm> self(this);
  std::optional<QString> failure;
  // An edit made while a save writes starts the autosave again once that save ends.
  while (self) {
    if (m_saving) {
      if (!co_await core::nextEmission(this, &ConfigForm::savingChanged))
        break;
    } else if (m_autosave.isActive()) {
      m_autosave.stop();
      failure = co_await save();
    } else {
      break;
    }
  }
  co_return failure;
}

void ConfigForm::finishBeforeExit()
{
  // Also an edit whose save failed: the application tries once more before it goes.
  if (!hasChanges())
    return;
  m_autosave.stop();
  startSave();
}

void ConfigForm::startSave()
{
  // Its failure is shown by the save itself.
  core::fireAndForget(save());
}

QCoro::Task<std::optional<QString>> ConfigForm::save()
{
  QPointer<ConfigForm> self(this);
  ++m_saveCalls;
  std::optional<QString> failure = co_await saveOnce();
  if (self)
    --m_saveCalls;
  co_return failure;
}

QCoro::Task<std::optional<QString>> ConfigForm::saveOnce()
{
  QPointer<ConfigForm> self(this);
  const QString gone = QStringLiteral("the form went away");
  bool waited = false;
  bool triedReading = false;
  for (;;) {
    if (m_saving || m_holds > 0) {
      const bool emitted = m_saving ? co_await core::nextEmission(this, &ConfigForm::savingChanged)
                                    : co_await core::nextEmission(this, &ConfigForm::holdsChanged);
      if (!emitted || !self)
        co_return gone;
      waited = true;
      continue;
    }
    if (m_read)
      break;
    if (triedReading) {
      const QString why = keyringReason(m_readFailure == ReadFailure::KeyringLocked);
      show(messages::saveFailed(why));
      co_return why;
    }
    // Asked for before the stored values were read (the user's Save, Sync to Cloud): read them
    // first, and save only what the user typed over them.
    triedReading = true;
    co_await read();
    if (!self)
      co_return gone;
  }
  // The save waited for wrote everything there was.
  if (waited && !hasChanges())
    co_return std::nullopt;
  m_autosave.stop();
  std::optional<QString> failure = co_await write();
  co_return failure;
}

QCoro::Task<std::optional<QString>> ConfigForm::write()
{
  QPointer<ConfigForm> self(this);
  const quint64 edits = m_edits;
  const QHash<QString, QString> values = m_values;
  setSaving(true);
  try {
    for (const QString &key : saveOrder()) {
      co_await platform::secureStore().write(key, stored(key, values.value(key)));
      if (!self)
        co_return QString::fromLatin1("the form went away");
    }
  } catch (const platform::SecureStoreError &error) {
    // The store has logged what the system said; the user reads why in their words.
    const QString why = keyringReason(error.keyringLocked());
    if (self) {
      setSaving(false);
      show(messages::saveFailed(why));
    }
    co_return why;
  }
  m_endpointStored = true;
  markSaved(edits);
  setSaving(false);
  show(messages::saved());
  // An edit made while this save wrote: its timer may have fired meanwhile and done nothing.
  resumeAutosave();
  co_return std::nullopt;
}

QCoro::Task<> ConfigForm::load()
{
  QPointer<ConfigForm> self(this);
  const quint64 round = m_loadRound + 1;
  co_await read();
  if (!self || round != m_loadRound || !m_read || m_endpointStored ||
      m_unsaved.contains(QLatin1String(kOvhEndpointKey)))
    co_return;
  co_await detectEndpoint();
}

void ConfigForm::retryRead()
{
  if (m_reads > 0)
    return;
  // The store's own copy (what a deployment sends) is read again too; the fields read after it.
  if (m_store) {
    core::fireAndForget([](providers::ProviderConfigNotifier *store) -> QCoro::Task<> {
      try {
        co_await store->loadLocal();
      } catch (const platform::SecureStoreError &) {
        // The fields' own read meets it too, and the screen says so.
      }
    }(m_store));
  }
  core::fireAndForget(load());
}

QCoro::Task<> ConfigForm::read()
{
  QPointer<ConfigForm> self(this);
  const quint64 round = ++m_loadRound;
  ++m_endpointRound;
  if (m_reads++ == 0)
    emit readChanged();
  const auto ended = [this] {
    if (--m_reads == 0)
      emit readChanged();
  };
  // The store's load (started when it was made) first moves what an earlier version left in
  // the preferences into the secure store: read after it.
  while (m_store && m_store->state().isLoading) {
    // The store goes with the container, and this form with it.
    if (!co_await core::nextEmission(m_store.data(), &state::Notifier::stateChanged) || !self) {
      if (self)
        ended();
      co_return;
    }
  }

  QHash<QString, std::optional<QString>> found;
  try {
    for (const QString &key : saveOrder()) {
      std::optional<QString> value = co_await platform::secureStore().read(key);
      if (!self)
        co_return;
      found.insert(key, std::move(value));
    }
  } catch (const platform::SecureStoreError &error) {
    if (!self)
      co_return;
    ended();
    if (round != m_loadRound)
      co_return;
    qCWarning(lcConfig).noquote() << "Provider credentials could not be read:" << QString::fromUtf8(error.what());
    // What the fields show may no longer be what is stored: nothing is saved over it until a
    // read succeeds.
    m_read = false;
    setReadFailure(error.keyringLocked() ? ReadFailure::KeyringLocked : ReadFailure::StoreFailed);
    setLoading(false);
    co_return;
  }
  ended();
  if (round != m_loadRound)
    co_return;

  const QString endpointKey = QString::fromLatin1(kOvhEndpointKey);
  const QString regionKey = QString::fromLatin1(kAwsRegionKey);
  QHash<QString, QString> values;
  for (const QString &key : saveOrder())
    values.insert(key, found.value(key).value_or(QString()));
  // Absent, not empty: a slug the user emptied stays empty.
  if (!found.value(QString::fromLatin1(kFlyOrgSlugKey)))
    values.insert(QString::fromLatin1(kFlyOrgSlugKey), kDefaultFlyOrgSlug);
  const std::optional<QString> endpoint = found.value(endpointKey);
  m_endpointStored = endpoint && !endpoint->isEmpty();
  values.insert(endpointKey, m_endpointStored ? *endpoint : m_values.value(endpointKey));
  const std::optional<QString> region = found.value(regionKey);
  values.insert(regionKey, region && isAwsRegion(*region) ? *region : kDefaultAwsRegion);
  // What the user edited and has not saved yet stays, and is saved next.
  for (auto edit = m_unsaved.cbegin(); edit != m_unsaved.cend(); ++edit)
    values.insert(edit.key(), m_values.value(edit.key()));

  m_values = values;
  m_read = true;
  setReadFailure(std::nullopt);
  emit valuesChanged();
  setLoading(false);
  resumeAutosave();
}

QCoro::Task<> ConfigForm::detectEndpoint()
{
  QPointer<ConfigForm> self(this);
  const quint64 round = ++m_endpointRound;
  if (m_detecting++ == 0)
    emit detectingChanged();
  const QString endpoint = co_await detectOvhEndpoint(core::appSettings().geolocationUrl, geolocationTimeout);
  if (!self)
    co_return;
  if (--m_detecting == 0)
    emit detectingChanged();
  // The user chose one, or the form loaded again, while the service was asked.
  if (round != m_endpointRound)
    co_return;
  const QString key = QString::fromLatin1(kOvhEndpointKey);
  if (m_values.value(key) == endpoint)
    co_return;
  m_values.insert(key, endpoint);
  emit valuesChanged();
  // Before any save it is no edit: the next save writes it. A save that ran (or runs) while the
  // service was asked wrote the default in its place, not a choice: the guess is saved too, so
  // the store, and every action that reads it, holds what the card shows.
  if (m_saving || m_endpointStored)
    edited({key});
}

ConfigForm::SaveHold::SaveHold(ConfigForm *form) : m_form(form)
{
  if (m_form)
    ++m_form->m_holds;
}

ConfigForm::SaveHold::~SaveHold()
{
  if (!m_form || --m_form->m_holds > 0)
    return;
  emit m_form->holdsChanged();
  m_form->resumeAutosave();
}

void ConfigForm::show(const navigation::SnackBar &message)
{
  if (m_navigator)
    m_navigator->notify(message);
  emit messageShown(message);
}

void ConfigForm::setLoading(bool loading)
{
  if (m_loading == loading)
    return;
  m_loading = loading;
  emit loadingChanged();
}

void ConfigForm::setSaving(bool saving)
{
  if (m_saving == saving)
    return;
  m_saving = saving;
  emit savingChanged();
}

void ConfigForm::setReadFailure(std::optional<ReadFailure> failure)
{
  if (m_readFailure == failure)
    return;
  m_readFailure = failure;
  emit readChanged();
}

// Every key whose last edit the save wrote is saved; one edited again meanwhile is not.
void ConfigForm::markSaved(quint64 edits)
{
  const bool had = hasChanges();
  m_unsaved.removeIf([edits](const auto &edit) { return edit.value() <= edits; });
  if (had != hasChanges())
    emit changesChanged();
}

const state::Provider<ConfigForm *> configFormProvider{
    QStringLiteral("configFormProvider"), [](state::Ref ref) {
      return new ConfigForm(ref.read(navigation::navigatorProvider), ref.read(providers::providerConfigProvider));
    }};

} // namespace trelmane::screens::config
