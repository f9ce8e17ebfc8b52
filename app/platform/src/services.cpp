/*
 * Hands out each platform service. It returns the one a plugin published in the registry under the
 * interface's service name, or else a fallback that lives for the whole process. The sign-in and
 * secure store fallbacks throw from every operation. The URL launcher and web view fallbacks
 * report that they cannot do anything. The preferences and clipboard fallbacks keep their data in
 * memory only. Each fallback is created, and its absence logged, once, on the first call that
 * finds nothing published.
 */
#include "trelmane/platform/services.h"

#include "logging.h"
#include "trelmane/platform/memory_preferences.h"

#include <trelmane/engine_binding.h>

namespace trelmane::platform {
namespace {

class UnavailableSecureStore final : public SecureStore
{
public:
  // Coroutines, so the error surfaces where the call is awaited, as the real store's do.
  QCoro::Task<std::optional<QString>> read(QString) override
  {
    throw unavailable();
    co_return std::nullopt;
  }
  QCoro::Task<> write(QString, QString) override
  {
    throw unavailable();
    co_return;
  }
  QCoro::Task<> remove(QString) override
  {
    throw unavailable();
    co_return;
  }

private:
  static SecureStoreError unavailable() { return SecureStoreError("the secure store is not available"); }
};

class UnavailableSignInService final : public SignInService
{
public:
  QCoro::Task<> initialize(FirebaseOptions) override
  {
    throw unavailable();
    co_return;
  }
  // Answers false instead of throwing, so a caller can check first without catching.
  bool isInitialized() const override { return false; }
  // This one is not a coroutine, so it throws at the call itself rather than when a task is
  // awaited.
  std::optional<SignInUser> currentUser() const override { throw unavailable(); }
  QCoro::Task<SignInUser> signInAnonymously() override
  {
    throw unavailable();
    co_return {};
  }
  QCoro::Task<SignInUser> signInWithGoogle(GoogleCredential) override
  {
    throw unavailable();
    co_return {};
  }
  QCoro::Task<SignInUser> linkWithGoogle(GoogleCredential) override
  {
    throw unavailable();
    co_return {};
  }
  QCoro::Task<QString> getIdToken(bool) override
  {
    throw unavailable();
    co_return {};
  }
  QCoro::Task<> signOut() override
  {
    throw unavailable();
    co_return;
  }

private:
  static AuthError unavailable()
  {
    return AuthError(QStringLiteral("no-app"), QStringLiteral("the sign-in service is not available"));
  }
};

class UnavailableUrlLauncher final : public UrlLauncher
{
public:
  bool canLaunch(const QUrl &) const override { return false; }
  bool launch(const QUrl &) override { return false; }
};

class NoWebView final : public WebViewService
{
public:
  bool canShowPages() const override { return false; }
};

class InMemoryClipboard final : public Clipboard
{
public:
  // The text lives only in this object, for this process, and never reaches the system clipboard.
  void setText(const QString &text) override { m_text = text; }
  QString text() const override { return m_text; }

private:
  QString m_text;
};

// The stand-in lives as long as the process, like a published service; it is made, and its
// absence logged, the first time it is needed.
template <class Interface, class StandIn>
Interface &resolve(const char *behaviour)
{
  if (auto *published = ServiceRegistry::resolve<Interface>(Interface::serviceName))
    return *published;
  // The function-local static is built once for each Interface and StandIn pair, with C++
  // thread-safe initialisation, so the warning appears once per service; the object is never
  // deleted.
  static StandIn *const standIn = [behaviour] {
    qCWarning(lcServices).noquote() << "no plugin published" << Interface::serviceName << "-" << behaviour;
    return new StandIn;
  }();
  return *standIn;
}

} // namespace

SignInService &signInService()
{
  return resolve<SignInService, UnavailableSignInService>("nobody can sign in in this run");
}

SecureStore &secureStore()
{
  return resolve<SecureStore, UnavailableSecureStore>("secrets can be neither read nor saved in this run");
}

Preferences &preferences()
{
  return resolve<Preferences, MemoryPreferences>("preferences are kept in memory and not saved");
}

UrlLauncher &urlLauncher()
{
  return resolve<UrlLauncher, UnavailableUrlLauncher>("addresses cannot be opened");
}

Clipboard &clipboard()
{
  return resolve<Clipboard, InMemoryClipboard>("copied text stays inside the application");
}

bool isPublished(const char *serviceName)
{
  return ServiceRegistry::service(serviceName) != nullptr;
}

WebViewService &webView()
{
  return resolve<WebViewService, NoWebView>("web pages cannot be shown");
}

} // namespace trelmane::platform
