/*
 * Loads libcurl by name at run time and fills a table of its function pointers, which
 * CurlLibrary::get hands out once loading and global initialisation have succeeded. A missing
 * symbol or a failed initialisation makes get() return null, so callers check that pointer instead
 * of calling curl directly.
 */
#include "curl_library.h"

#include "logging.h"

#include <QLibrary>

namespace trelmane::platform {
namespace {

// Resolves each function by its name; the whole set or nothing.
template <class Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
  // QLibrary::resolve returns an untyped function pointer; the cast to the exact signature taken
  // from curl.h by decltype is what lets later calls type-check.
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

const CurlLibrary *load()
{
  // Kept loaded for the life of the process, as a linked library would be.
  static QLibrary library(QStringLiteral("curl"), 4);
  static CurlLibrary curl;
  // The && chain stops at the first failure, so a table with any null entry is never handed out;
  // the version 4 asks QLibrary for libcurl.so.4 on Unix.
  const bool complete = library.load() && resolve(library, curl.global_init, "curl_global_init") &&
                        resolve(library, curl.multi_init, "curl_multi_init") &&
                        resolve(library, curl.multi_setopt, "curl_multi_setopt") &&
                        resolve(library, curl.multi_cleanup, "curl_multi_cleanup") &&
                        resolve(library, curl.multi_assign, "curl_multi_assign") &&
                        resolve(library, curl.multi_socket_action, "curl_multi_socket_action") &&
                        resolve(library, curl.multi_info_read, "curl_multi_info_read") &&
                        resolve(library, curl.multi_add_handle, "curl_multi_add_handle") &&
                        resolve(library, curl.multi_remove_handle, "curl_multi_remove_handle") &&
                        resolve(library, curl.multi_strerror, "curl_multi_strerror") &&
                        resolve(library, curl.easy_init, "curl_easy_init") &&
                        resolve(library, curl.easy_cleanup, "curl_easy_cleanup") &&
                        resolve(library, curl.easy_setopt, "curl_easy_setopt") &&
                        resolve(library, curl.easy_getinfo, "curl_easy_getinfo") &&
                        resolve(library, curl.easy_strerror, "curl_easy_strerror") &&
                        resolve(library, curl.slist_append, "curl_slist_append") &&
                        resolve(library, curl.slist_free_all, "curl_slist_free_all");
  if (!complete) {
    qCWarning(lcSignIn).noquote() << "libcurl cannot be loaded, so the account service cannot be reached:"
                                  << library.errorString();
    return nullptr;
  }
  // curl_global_init must run before any other curl call; reaching it only through get()'s static
  // runs it once.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    qCWarning(lcSignIn) << "libcurl could not be initialised, so the account service cannot be reached";
    return nullptr;
  }
  return &curl;
}

} // namespace

const CurlLibrary *CurlLibrary::get()
{
  // The static is initialised once, so a failure is not retried: a process that could not load
  // curl stays without it.
  static const CurlLibrary *const loaded = load();
  return loaded;
}

} // namespace trelmane::platform
