#include "trelmane/platform/settings_preferences.h"

#include "logging.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <array>

namespace trelmane::platform {
namespace {

// Values are plain INI text, as a person (or a script) would write them: a key without a record
// in this group is text. Other types record theirs here, so that a flag written as true does
// not read back as the text "true", nor a number as text.
constexpr const char *kTypesGroup = "_types";
constexpr std::array kTypeNames = {"", "bool", "int", "stringlist"};

QString encodeList(const QStringList &list)
{
  return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> decodeList(const QString &text)
{
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray())
    return std::nullopt;
  QStringList list;
  for (const auto &item : document.array()) {
    if (!item.isString())
      return std::nullopt;
    list.append(item.toString());
  }
  return list;
}

// What QSettings lets through: it reads bytes that are no text (a binary, a truncated write)
// without complaint, replacing them. Everything this class writes is UTF-8 without NULs.
bool holdsNonText(const QString &filePath)
{
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly))
    return false; // absent, or for QSettings to report
  const QByteArray bytes = file.readAll();
  if (bytes.contains('\0'))
    return true;
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes); // decodes (and so finds errors) on conversion
  return decoder.hasError();
}

// A name beside the unreadable file that does not replace an earlier kept copy.
QString keptCopyPath(const QString &filePath)
{
  const QString base = filePath + QStringLiteral(".unreadable");
  QString candidate = base;
  for (int n = 1; QFileInfo::exists(candidate); ++n)
    candidate = QStringLiteral("%1.%2").arg(base).arg(n);
  return candidate;
}

} // namespace

SettingsPreferences::SettingsPreferences(QString filePath, QObject *parent)
    : Preferences(parent), m_filePath(std::move(filePath))
{
  open();
}

SettingsPreferences::~SettingsPreferences() = default;

QString SettingsPreferences::defaultFilePath()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.ini");
}

void SettingsPreferences::open()
{
  if (!holdsNonText(m_filePath)) {
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // QSettings reads on first access; status() only says how the file parsed after that.
    m_settings->allKeys();
    if (m_settings->status() != QSettings::FormatError)
      return;
    // Nothing was changed, so dropping it writes nothing over the file.
    m_settings.reset();
  }
  const QString copy = keptCopyPath(m_filePath);
  if (QFile::rename(m_filePath, copy)) {
    m_keptCopy = copy;
    qCWarning(lcPreferences).noquote() << "preferences file" << m_filePath << "could not be read; kept it as" << copy
                                       << "and starting with empty preferences";
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
  } else {
    // Writing would destroy the only copy: read empty, refuse to write.
    qCWarning(lcPreferences).noquote()
        << "preferences file" << m_filePath
        << "could not be read, nor kept aside; starting with empty preferences that are not saved";
  }
}

QString SettingsPreferences::typeKey(const QString &key)
{
  return QLatin1String(kTypesGroup) + u'/' + key;
}

bool SettingsPreferences::usable(const QString &key) const
{
  return m_settings && !key.isEmpty() && key != QLatin1String(kTypesGroup) &&
         !key.startsWith(QLatin1String(kTypesGroup) + u'/');
}

std::optional<QString> SettingsPreferences::stored(Type type, const QString &key) const
{
  if (!usable(key))
    return std::nullopt;
  const QVariant recorded = m_settings->value(typeKey(key));
  const QString typeName = recorded.typeId() == QMetaType::QString ? recorded.toString() : QString();
  if (typeName != QLatin1String(kTypeNames[size_t(type)]))
    return std::nullopt;
  const QVariant value = m_settings->value(key);
  // Written as text; anything else was written by hand.
  if (value.typeId() != QMetaType::QString)
    return std::nullopt;
  return value.toString();
}

std::optional<QString> SettingsPreferences::getString(const QString &key) const
{
  return stored(Type::String, key);
}

std::optional<bool> SettingsPreferences::getBool(const QString &key) const
{
  const auto text = stored(Type::Bool, key);
  if (text == u"true")
    return true;
  if (text == u"false")
    return false;
  return std::nullopt;
}

std::optional<qint64> SettingsPreferences::getInt(const QString &key) const
{
  const auto text = stored(Type::Int, key);
  if (!text)
    return std::nullopt;
  bool ok = false;
  const qint64 value = text->toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<QStringList> SettingsPreferences::getStringList(const QString &key) const
{
  const auto text = stored(Type::StringList, key);
  return text ? decodeList(*text) : std::nullopt;
}

bool SettingsPreferences::contains(const QString &key) const
{
  return usable(key) && m_settings->contains(key);
}

QStringList SettingsPreferences::keys() const
{
  QStringList held;
  if (!m_settings)
    return held;
  for (const QString &key : m_settings->allKeys()) {
    if (usable(key))
      held.append(key);
  }
  return held;
}

// QSettings::remove() takes the keys below with it ("a" takes "a/b"); this forgets one key.
void SettingsPreferences::removeExactly(const QString &key)
{
  m_settings->beginGroup(key);
  const QStringList below = m_settings->allKeys();
  m_settings->endGroup();
  QList<std::pair<QString, QVariant>> kept;
  for (const QString &sub : below)
    kept.append({key + u'/' + sub, m_settings->value(key + u'/' + sub)});
  m_settings->remove(key);
  for (const auto &[path, value] : std::as_const(kept))
    m_settings->setValue(path, value);
}

bool SettingsPreferences::store(Type type, const QString &key, const QString &encoded)
{
  if (!usable(key))
    return false;
  clearError();
  m_settings->setValue(key, encoded);
  // Text carries no record, as in a file written by hand; a key has one type at a time.
  if (type == Type::String)
    removeExactly(typeKey(key));
  else
    m_settings->setValue(typeKey(key), QLatin1String(kTypeNames[size_t(type)]));
  return commit(key);
}

void SettingsPreferences::clearError()
{
  // QSettings keeps its first error for good, so its status would not tell about this write.
  // A new one starts clean; the old must go first, or the new one shares its state.
  if (m_settings->status() == QSettings::NoError)
    return;
  m_settings.reset();
  m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

bool SettingsPreferences::commit(const QString &key)
{
  m_settings->sync();
  if (m_settings->status() == QSettings::NoError)
    return true;
  qCWarning(lcPreferences).noquote() << "could not save preference" << key << "to" << m_filePath << "(status"
                                     << m_settings->status() << ")";
  return false;
}

bool SettingsPreferences::setString(const QString &key, const QString &value)
{
  return store(Type::String, key, value);
}

bool SettingsPreferences::setBool(const QString &key, bool value)
{
  return store(Type::Bool, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool SettingsPreferences::setInt(const QString &key, qint64 value)
{
  return store(Type::Int, key, QString::number(value));
}

bool SettingsPreferences::setStringList(const QString &key, const QStringList &value)
{
  return store(Type::StringList, key, encodeList(value));
}

bool SettingsPreferences::remove(const QString &key)
{
  if (!usable(key))
    return false;
  clearError();
  removeExactly(key);
  removeExactly(typeKey(key));
  return commit(key);
}

} // namespace trelmane::platform
