// The application root: the title, the one dark theme and the interface language, resolved
// from the user's choice against the supported locales. QML sees it as the singleton App.
#pragma once

#include "core/app_locale.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;
class QTranslator;

namespace trelmane::state {
class ProviderContainer;
}

namespace trelmane {

class TrelmaneApp : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString localeTag READ localeTag NOTIFY localeChanged)
  Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY localeChanged)
  Q_PROPERTY(int themeAnimationDuration READ themeAnimationDuration CONSTANT)
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON
public:
  static constexpr const char *appTitle = "Trelmane";

  // Watches the locale in the container; the QML engine, when given, is retranslated on
  // every change so Qt's own controls follow.
  TrelmaneApp(state::ProviderContainer &container, QQmlEngine *engine = nullptr, QObject *parent = nullptr);
  ~TrelmaneApp() override;

  // The root QML's singleton; made by the entry point before the root loads.
  static TrelmaneApp *create(QQmlEngine *, QJSEngine *);

  QString title() const { return QString::fromLatin1(appTitle); }
  QString localeTag() const { return m_resolved.tag(); }
  Qt::LayoutDirection layoutDirection() const;
  int themeAnimationDuration() const;

  // Picks the supported locale for a requested one: the same language and country; else the
  // same language; else the first supported locale (English).
  static core::AppLocale resolveLocale(const std::optional<core::AppLocale> &requested,
                                       const QList<core::AppLocale> &supported);

signals:
  void localeChanged();

private:
  void applyLocale();
  void installQtTranslations(const core::AppLocale &locale);

  state::ProviderContainer &m_container;
  QPointer<QQmlEngine> m_engine;
  core::AppLocale m_resolved;
  std::vector<std::unique_ptr<QTranslator>> m_qtTranslations;
};

} // namespace trelmane
