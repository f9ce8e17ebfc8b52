// The user-interface texts by key, in 14 languages, with English as the fallback.
//
// Screens read the current table through the QML singleton Localizations:
//   text: Localizations.current.translate("nav.claws")
// A binding like that is evaluated again whenever the language changes, because a change of
// language puts a new AppLocalizations in place. Callers replace {placeholders} themselves.
#pragma once

#include "core/app_locale.h"

#include <QAnyStringView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QTranslator;
class QQmlEngine;
class QJSEngine;

namespace trelmane::core {

// One row of the language list: the locale, its flag and its name in its own language.
struct LocaleInfo {
  AppLocale locale;
  QString flag;
  QString nativeName;
};

// The 14 interface languages, in the order of the language list (English first).
const QList<LocaleInfo> &supportedLanguages();

class AppLocalizations : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QString localeTag READ localeTag CONSTANT)
  // For what lays itself out outside the root's mirroring (popups in the window's overlay).
  Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
  QML_ELEMENT
  QML_UNCREATABLE("made for the resolved locale by the application root")
public:
  explicit AppLocalizations(AppLocale locale, QObject *parent = nullptr);

  const AppLocale &locale() const { return m_locale; }
  QString localeTag() const { return m_locale.tag(); }
  bool rightToLeft() const;

  // The current language's text; else the English text; else the key itself.
  Q_INVOKABLE QString translate(const QString &key) const;

  // The supported locales, in table order.
  static QList<AppLocale> locales();
  // True when a row has the locale's language and either no country or the locale's country.
  static bool isSupported(const AppLocale &locale);

private:
  const QTranslator *translations() const;

  AppLocale m_locale;
  mutable const QTranslator *m_translations = nullptr; // chosen on first use, then kept
};

// Where screens find the table of the locale the root resolved.
class AppLocalizationsScope : public QObject
{
  Q_OBJECT
  Q_PROPERTY(trelmane::core::AppLocalizations *current READ current NOTIFY currentChanged)
  QML_NAMED_ELEMENT(Localizations)
  QML_SINGLETON
public:
  static AppLocalizationsScope &instance();
  static AppLocalizationsScope *create(QQmlEngine *, QJSEngine *);

  AppLocalizations *current() const { return m_current; }
  // The scope keeps the table; the previous one is released.
  void setCurrent(const AppLocale &locale);

signals:
  void currentChanged();

private:
  AppLocalizationsScope();
  AppLocalizations *m_current = nullptr;
};

// The key's text in the language the root resolved (English until it has), for C++ that builds
// texts to show.
QString translated(QAnyStringView key);

} // namespace trelmane::core
