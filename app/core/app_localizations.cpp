#include "core/app_localizations.h"

#include "core/logging.h"

#include <QLocale>
#include <QCoreApplication>
#include <QHash>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>

namespace trelmane::core {
namespace {

constexpr const char *context = "AppLocalizations";

// The tags that have a table of their own; anything else reads the English one.
const QStringList &translatedTags()
{
  static const QStringList tags{"fr", "de", "es", "pt", "ja", "ko", "zh_CN", "zh_TW", "ru", "it", "tr", "ar", "vi"};
  return tags;
}

// Compiled tables stay loaded once read: a change of language costs one lookup.
const QTranslator *tableFor(const QString &tag)
{
  static QHash<QString, std::shared_ptr<QTranslator>> tables;
  auto &table = tables[tag];
  if (!table) {
    table = std::make_shared<QTranslator>();
    if (!table->load(QStringLiteral(":/i18n/trelmane_%1.qm").arg(tag)))
      qCWarning(lcLocalizations) << "the text table for" << tag << "is missing from the resources";
  }
  return table.get();
}

} // namespace

const QList<LocaleInfo> &supportedLanguages()
{
  static const QList<LocaleInfo> rows{
      {{"en", {}}, QStringLiteral("🇬🇧"), QStringLiteral("English")},
      {{"fr", {}}, QStringLiteral("🇫🇷"), QStringLiteral("Français")},
      {{"de", {}}, QStringLiteral("🇩🇪"), QStringLiteral("Deutsch")},
      {{"es", {}}, QStringLiteral("🇪🇸"), QStringLiteral("Español")},
      {{"pt", {}}, QStringLiteral("🇵🇹"), QStringLiteral("Português")},
      {{"ja", {}}, QStringLiteral("🇯🇵"), QStringLiteral("日本語")},
      {{"ko", {}}, QStringLiteral("🇰🇷"), QStringLiteral("한국어")},
      {{"zh", "CN"}, QStringLiteral("🇨🇳"), QStringLiteral("简体中文")},
      {{"zh", "TW"}, QStringLiteral("🇹🇼"), QStringLiteral("繁體中文")},
      {{"ru", {}}, QStringLiteral("🇷🇺"), QStringLiteral("Русский")},
      {{"it", {}}, QStringLiteral("🇮🇹"), QStringLiteral("Italiano")},
      {{"tr", {}}, QStringLiteral("🇹🇷"), QStringLiteral("Türkçe")},
      {{"ar", {}}, QStringLiteral("🇸🇦"), QStringLiteral("العربية")},
      {{"vi", {}}, QStringLiteral("🇻🇳"), QStringLiteral("Tiếng Việt")},
  };
  return rows;
}

AppLocalizations::AppLocalizations(AppLocale locale, QObject *parent) : QObject(parent), m_locale(std::move(locale)) {}

const QTranslator *AppLocalizations::translations() const
{
  if (!m_translations) {
    const QString tag = m_locale.tag();
    m_translations = tableFor(translatedTags().contains(tag) ? tag : QStringLiteral("en"));
  }
  return m_translations;
}

bool AppLocalizations::rightToLeft() const
{
  return QLocale(m_locale.tag()).textDirection() == Qt::RightToLeft;
}

QString AppLocalizations::translate(const QString &key) const
{
  const QByteArray utf8 = key.toUtf8();
  QString text = translations()->translate(context, utf8.constData());
  if (text.isEmpty())
    text = tableFor(QStringLiteral("en"))->translate(context, utf8.constData());
  return text.isEmpty() ? key : text;
}

QList<AppLocale> AppLocalizations::locales()
{
  QList<AppLocale> result;
  for (const LocaleInfo &row : supportedLanguages())
    result << row.locale;
  return result;
}

bool AppLocalizations::isSupported(const AppLocale &locale)
{
  for (const LocaleInfo &row : supportedLanguages()) {
    if (row.locale.languageCode == locale.languageCode &&
        (!row.locale.hasCountry() || row.locale.countryCode == locale.countryCode))
      return true;
  }
  return false;
}

AppLocalizationsScope::AppLocalizationsScope()
{
  setCurrent({QStringLiteral("en"), {}});
}

AppLocalizationsScope &AppLocalizationsScope::instance()
{
  static AppLocalizationsScope *scope = new AppLocalizationsScope; // lives as long as the process
  return *scope;
}

AppLocalizationsScope *AppLocalizationsScope::create(QQmlEngine *, QJSEngine *engine)
{
  AppLocalizationsScope *scope = &instance();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

void AppLocalizationsScope::setCurrent(const AppLocale &locale)
{
  AppLocalizations *previous = std::exchange(m_current, new AppLocalizations(locale, this));
  QJSEngine::setObjectOwnership(m_current, QJSEngine::CppOwnership);
  emit currentChanged();
  if (previous)
    previous->deleteLater();
}

QString translated(QAnyStringView key)
{
  return AppLocalizationsScope::instance().current()->translate(key.toString());
}

} // namespace trelmane::core
