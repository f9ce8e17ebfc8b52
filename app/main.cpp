// The application module's entry point, called by the engine once the host has registered
// its plugins. The arguments the host handed over are not read. Sign-in comes first; the root
// (and with it the first frame, which the host's window waits for) follows whether or not it
// succeeded, or after a couple of seconds while it goes on (the tabs show their loading states
// until it ends).
#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "core/app_theme.h"
#include "core/completion.h"
#include "core/fire_and_forget.h"
#include "core/font_warmup.h"
#include "services/app_startup.h"
#include "state/provider.h"
#include "trelmane_app.h"

#include <trelmane/engine_binding.h>

#include "services/logging.h"
#include <QCoroSignal>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(TrelmanePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Trelmane_WebPlugin)

namespace {

QUrl rootUrl()
{
  return QUrl(QStringLiteral("qrc:/Trelmane/qml/TrelmaneApp.qml"));
}

void runRoot(trelmane::EngineBinding &binding)
{
  // One root scope for the whole application; it goes with the engine.
  auto *container = new trelmane::state::ProviderContainer(binding.lifetimeRoot());
  new trelmane::TrelmaneApp(*container, binding.qmlEngine(), container);
  binding.window()->setTitle(QString::fromLatin1(trelmane::TrelmaneApp::appTitle));
  binding.runApp(rootUrl());
  // The emoji font is the one font the first frame can do without (the system's fonts draw its
  // flags meanwhile, where they can).
  QObject::connect(
      binding.window(), &QQuickWindow::frameSwapped, binding.lifetimeRoot(), [] { trelmane::core::loadEmojiFont(); },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Start-up's sign-in, to its end whenever that is.
QCoro::Task<> initialize(std::shared_ptr<trelmane::core::Completion<bool>> done)
{
  try {
    co_await trelmane::services::_initializeApp();
  } catch (const std::exception &error) {
    qCInfo(lcStartup).noquote() << QString::fromLatin1("App initialization error: ") + QString::fromUtf8(error.what());
  }
  done->complete(true);
}

QCoro::Task<> start(trelmane::EngineBinding &binding)
{
  // The root's QML is loaded on Qt's loader thread while sign-in waits for the keyring; the root
  // itself (and with it every provider) is made after sign-in, or once the wait for it is over.
  auto *preload =
      new QQmlComponent(binding.qmlEngine(), rootUrl(), QQmlComponent::Asynchronous, binding.lifetimeRoot());
  // The first frame's fonts are loaded meanwhile too, one per idle turn of the loop, so they no
  // longer cost the root's creation; the first turn comes after the keyring's request has left.
  trelmane::core::warmUpFonts(trelmane::core::AppTheme::firstFrameFonts(), binding.lifetimeRoot());
  // An account service that hangs or answers late must not keep the window hidden: whoever
  // needs the user meanwhile waits for the sign-in, not the window.
  auto signedIn = std::make_shared<trelmane::core::Completion<bool>>();
  trelmane::core::fireAndForget(initialize(signedIn));
  const std::chrono::milliseconds wait = trelmane::core::appSettings().startUpSignInWait;
  co_await trelmane::core::Completion<bool>::wait(signedIn, wait);
  // Sign-in is often done first. Made now, the root would block the loop until its QML is in;
  // waited for here, the loop goes on loading the first frame's fonts meanwhile.
  if (preload->isLoading())
    co_await qCoro(preload, &QQmlComponent::statusChanged);
  runRoot(binding);
  preload->deleteLater();
}

} // namespace

extern "C" __attribute__((visibility("default"))) void trelmane_main()
{
  trelmane::EngineBinding &binding = trelmane::EngineBinding::ensureInitialized();
  QQuickStyle::setStyle(QStringLiteral("Material"));
  // Text that Qt lays out before its own font binding has run uses the application's font; as
  // the theme's, it needs no look-up among the system's fonts.
  QGuiApplication::setFont(trelmane::core::AppTheme::defaultFont());
  trelmane::core::fireAndForget(start(binding));
  // The first look at the fonts fills the font database from the system's fonts. Done once the
  // root's QML is loading and the keyring has been asked, it overlaps with both.
  trelmane::core::loadAppFonts();
}
