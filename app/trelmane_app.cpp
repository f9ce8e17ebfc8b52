/*
 * Keeps the interface language in step with the container's locale holder. The constructor
 * registers itself as the instance QML's singleton factory returns, listens to the locale
 * element's changed signal and applies the locale once. applyLocale resolves the holder's state
 * against the supported locales and, when that differs from what is applied, sets the default
 * QLocale, swaps Qt's catalogues, layout direction and the localisations scope, then retranslates
 * the engine.
 */
#include "trelmane_app.h"

#include "core/app_localizations.h"
#include "core/app_theme.h"
#include "navigation/app_scope.h"
#include "providers/locale_provider.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace trelmane {
namespace {

TrelmaneApp *s_instance = nullptr;

} // namespace

TrelmaneApp::TrelmaneApp(state::ProviderContainer &container, QQmlEngine *engine, QObject *parent)
    : QObject(parent), m_container(container), m_engine(engine)
{
  // A later instance replaces this one as what create() hands to QML.
  s_instance = this;
  if (engine)
    navigation::AppScope::attach(*engine, container);
  // Asking for the element builds the locale provider if needed; it fires on each whole-state
  // replacement of the holder.
  connect(&container.element(providers::localeProvider), &state::Element::changed, this, &TrelmaneApp::applyLocale);
  applyLocale();
}

TrelmaneApp::~TrelmaneApp()
{
  // Removed before the unique pointers delete them, so the application keeps no dangling
  // translator.
  for (const auto &translator : m_qtTranslations)
    QCoreApplication::removeTranslator(translator.get());
  // Cleared only if no newer instance has taken the slot.
  if (s_instance == this)
    s_instance = nullptr;
}

TrelmaneApp *TrelmaneApp::create(QQmlEngine *, QJSEngine *)
{
  Q_ASSERT_X(s_instance, "TrelmaneApp", "the entry point makes the root before QML asks for it");
  // Keeps the QML engine from deleting the root when it collects garbage.
  QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
  return s_instance;
}

Qt::LayoutDirection TrelmaneApp::layoutDirection() const
{
  return QLocale(m_resolved.tag()).textDirection();
}

int TrelmaneApp::themeAnimationDuration() const
{
  return core::AppTheme::darkTheme().animationDuration;
}

core::AppLocale TrelmaneApp::resolveLocale(const std::optional<core::AppLocale> &requested,
                                           const QList<core::AppLocale> &supported)
{
  // With nothing supported, a bare "en" locale is used.
  if (supported.isEmpty())
    return {QStringLiteral("en"), {}};
  if (requested) {
    const core::AppLocale wanted = requested->canonical();
    for (const core::AppLocale &candidate : supported) {
      if (candidate.canonical() == wanted)
        return candidate;
    }
    // No exact match: the first supported locale of the same language wins, so a requested pt_BR
    // picks pt_PT from {en, pt_PT}.
    for (const core::AppLocale &candidate : supported) {
      if (candidate.canonical().languageCode == wanted.languageCode)
        return candidate;
    }
  }
  return supported.first();
}

void TrelmaneApp::applyLocale()
{
  const core::AppLocale chosen = m_container.read(providers::localeProvider)->state();
  const core::AppLocale resolved = resolveLocale(chosen, core::AppLocalizations::locales());
  // Compared with the scope too, so a scope set elsewhere is brought back in line even when the
  // resolved locale is unchanged.
  if (resolved == m_resolved && core::AppLocalizationsScope::instance().current()->locale() == resolved)
    return;
  m_resolved = resolved;
  QLocale::setDefault(QLocale(resolved.tag()));
  // Catalogues and scope are set before retranslate so the engine picks up the new texts.
  installQtTranslations(resolved);
  QGuiApplication::setLayoutDirection(layoutDirection());
  core::AppLocalizationsScope::instance().setCurrent(resolved);
  if (m_engine)
    m_engine->retranslate();
  emit localeChanged();
}

void TrelmaneApp::installQtTranslations(const core::AppLocale &locale)
{
  for (const auto &translator : m_qtTranslations)
    QCoreApplication::removeTranslator(translator.get());
  m_qtTranslations.clear();
  // English needs no Qt catalogue; the old ones stay removed.
  if (locale.languageCode == QLatin1String("en"))
    return;
  // Qt's own texts for its controls (standard buttons, context menus, dialogs).
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char *catalogue : {"qtbase", "qtdeclarative"}) {
    auto translator = std::make_unique<QTranslator>();
    // Looks for files such as qtbase_de.qm; a catalogue that fails to load is skipped and not
    // kept.
    if (translator->load(QLocale(locale.tag()), QString::fromLatin1(catalogue), QStringLiteral("_"), directory)) {
      QCoreApplication::installTranslator(translator.get());
      m_qtTranslations.push_back(std::move(translator));
    }
  }
}

} // namespace trelmane
