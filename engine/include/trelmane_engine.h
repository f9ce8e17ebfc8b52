/*
 * The engine's embedding interface: what a host program uses to run the UI engine with an
 * application module inside a window it owns. Plain C, so that a host built with another
 * compiler (the Windows host is built with mingw-w64) links against it unchanged.
 *
 * Lifetime: a host creates one view controller for its window and destroys it when the window
 * goes. The controller owns the engine and the view; the engine and view handles stay valid
 * exactly as long as the controller. Everything is called on the thread that created the
 * controller, which runs the event loop.
 */
#ifndef TRELMANE_ENGINE_H
#define TRELMANE_ENGINE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#endif

#if defined(_WIN32)
#if defined(TRELMANE_ENGINE_BUILDING)
#define TRELMANE_ENGINE_EXPORT __declspec(dllexport)
#else
#define TRELMANE_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define TRELMANE_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Paths are wide texts on Windows and UTF-8 elsewhere, as each platform names its files. */
#ifdef _WIN32
typedef wchar_t TrelmanePathChar;
typedef HWND TrelmaneNativeWindow;
typedef HMONITOR TrelmaneMonitor;
#else
typedef char TrelmanePathChar;
/* Elsewhere the native window is the engine's own top-level QWindow (a QWindow pointer). */
typedef void *TrelmaneNativeWindow;
/* A QScreen pointer, or NULL for the primary screen. */
typedef void *TrelmaneMonitor;
#endif

typedef struct TrelmaneViewController_ *TrelmaneViewControllerRef;
typedef struct TrelmaneEngine_ *TrelmaneEngineRef;
typedef struct TrelmaneView_ *TrelmaneViewRef;
typedef struct TrelmanePluginRegistrar_ *TrelmanePluginRegistrarRef;

typedef void (*TrelmaneVoidCallback)(void *user_data);

/* Which graphics interface draws the view. */
typedef enum {
  kTrelmaneGraphicsDefault = 0, /* the platform's usual one; software where nothing else can draw */
  kTrelmaneGraphicsSoftware = 1,
  kTrelmaneGraphicsOpenGL = 2,
} TrelmaneGraphicsApi;

/* How fractional scale factors of a monitor are treated. */
typedef enum {
  kTrelmaneScaleDefault = 0, /* pass fractional factors through */
  kTrelmaneScaleRound = 1,   /* round them to whole factors */
} TrelmaneScaleRounding;

/* What the engine runs: the application module and the data it reads. Relative paths are
 * taken from the folder of the running program. */
typedef struct {
  const TrelmanePathChar *assets_path;
  const TrelmanePathChar *icu_data_path; /* accepted for hosts; the engine uses the system's ICU */
  const TrelmanePathChar *module_path;
  const char *entry_point; /* NULL or "" for the module's default entry point */
  int entry_point_argc;
  const char **entry_point_argv; /* UTF-8 texts, handed to the module as they are */
  TrelmaneGraphicsApi graphics_api;
  TrelmaneScaleRounding scale_rounding;
} TrelmaneProject;

/* Creates the engine, its view of width x height physical pixels, and loads the application
 * module. Fonts the module ships in its resources under :/fonts are registered before the view
 * exists. The module's entry point runs on the first turn of the event loop, so plugins
 * registered right after creation are there when it asks for them. Returns NULL, with a line on
 * standard error naming what is missing, when the module cannot be loaded or the view cannot be
 * created. */
TRELMANE_ENGINE_EXPORT TrelmaneViewControllerRef TrelmaneViewControllerCreate(int width, int height,
                                                                              const TrelmaneProject *project);

/* Ends the engine. The application module first finishes what it must not lose (an edit not
 * saved yet): the engine runs its event loop for that, for a few seconds at most, before it takes
 * the view and the module down. So a host calls this while its thread can still run the loop and
 * before it asks the loop to end: the Linux host once its loop has returned, the Windows host when
 * its window gets WM_DESTROY, before it posts the quit message. The window should be hidden by
 * then (destroying a window hides it first). */
TRELMANE_ENGINE_EXPORT void TrelmaneViewControllerDestroy(TrelmaneViewControllerRef controller);

TRELMANE_ENGINE_EXPORT TrelmaneEngineRef TrelmaneViewControllerGetEngine(TrelmaneViewControllerRef controller);

TRELMANE_ENGINE_EXPORT TrelmaneViewRef TrelmaneViewControllerGetView(TrelmaneViewControllerRef controller);

/* Draws the view again even if nothing changed. */
TRELMANE_ENGINE_EXPORT void TrelmaneViewControllerForceRedraw(TrelmaneViewControllerRef controller);

TRELMANE_ENGINE_EXPORT TrelmaneNativeWindow TrelmaneViewGetNativeWindow(TrelmaneViewRef view);

/* The registrar through which the plugin of that name publishes its services to the module.
 * Asking twice for one name gives the same registrar. */
TRELMANE_ENGINE_EXPORT TrelmanePluginRegistrarRef TrelmaneEngineGetPluginRegistrar(TrelmaneEngineRef engine,
                                                                                   const char *plugin_name);

/* Calls back once, when the view's next frame with the module's content is ready. A hidden view
 * does not present frames: for it, this is when the first frame's content is complete, and
 * showing the window draws that frame. */
TRELMANE_ENGINE_EXPORT void TrelmaneEngineSetNextFrameCallback(TrelmaneEngineRef engine, TrelmaneVoidCallback callback,
                                                               void *user_data);

TRELMANE_ENGINE_EXPORT void TrelmaneEngineReloadSystemFonts(TrelmaneEngineRef engine);

/* The DPI of a monitor (96 = 100 %). */
TRELMANE_ENGINE_EXPORT unsigned TrelmaneGetDpiForMonitor(TrelmaneMonitor monitor);

/* Runs the event loop until the view's window is closed; returns the loop's exit code. Hosts
 * that run a message loop of their own (Windows) do not call it. */
TRELMANE_ENGINE_EXPORT int TrelmaneEngineRunLoop(TrelmaneEngineRef engine);

/* Publishes a service under a name for the module to resolve. The service is a QObject; the
 * registrar's plugin keeps ownership and keeps it alive as long as the process. */
TRELMANE_ENGINE_EXPORT void TrelmanePluginRegistrarPublishService(TrelmanePluginRegistrarRef registrar,
                                                                  const char *service_name, void *service);

/* The registrar of a plugin without an engine: tests register plugins and doubles through it. */
TRELMANE_ENGINE_EXPORT TrelmanePluginRegistrarRef TrelmaneGetStandalonePluginRegistrar(const char *plugin_name);

#ifdef _WIN32
/* Offers a top-level window message to the engine. Returns true, with *result set, when the
 * engine handled it. */
TRELMANE_ENGINE_EXPORT bool TrelmaneViewControllerHandleTopLevelWindowProc(TrelmaneViewControllerRef controller,
                                                                           HWND hwnd, UINT message, WPARAM wparam,
                                                                           LPARAM lparam, LRESULT *result);

/* After the host reopened its standard streams on a new console. */
TRELMANE_ENGINE_EXPORT void TrelmaneEngineResyncOutputStreams(void);
#endif

#ifdef __cplusplus
}
#endif

#endif /* TRELMANE_ENGINE_H */
