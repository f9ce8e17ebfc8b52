// The engine's embedding interface as the wine tests need it: it reports the project it was
// given, the registrars asked for, the services published and the window's state at each step,
// draws its first frame on the first turn of the message loop after the redraw request, and
// calls the next-frame callback after it. TRELMANE_TEST_ENGINE_FAIL=controller makes creation
// fail outright, =view yields a controller without a view.
#include "test_engine.h"

#include "dwm_spy.h"
#include "report.h"
#include "scenario.h"
#include "window_facts.h"

#include <shellscalingapi.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Registrar handed to plugins; only its name is kept, for the publish report.
struct TrelmanePluginRegistrar_ {
  std::string pluginName;
};

namespace trelmane::test {
namespace {

constexpr wchar_t kViewClassName[] = L"TRELMANE_TEST_ENGINE_VIEW";
// Private messages posted to the view: draw a frame, run the next scenario step, and mark that a
// loop delivered the destroy-time probe.
constexpr UINT kDrawFrame = WM_APP + 1;
constexpr UINT kScenarioStep = WM_APP + 2;
constexpr UINT kLoopProbe = WM_APP + 3;

// Controllers created but not yet destroyed; reported at process exit, where the test expects 0.
long liveControllers = 0;
std::wstring hostClassName; // seen while the host window existed

std::string failSwitch()
{
  // An unset variable leaves the zeroed buffer as it is, so the switch reads as empty.
  char value[32] = {};
  GetEnvironmentVariableA("TRELMANE_TEST_ENGINE_FAIL", value, sizeof value);
  return value;
}

std::map<std::string, std::unique_ptr<TrelmanePluginRegistrar_>> &registrars()
{
  // One registrar per plugin name for the life of the process; asking again for a name returns the
  // same object.
  static std::map<std::string, std::unique_ptr<TrelmanePluginRegistrar_>> byName;
  return byName;
}

void rememberHostClass()
{
  // Done at create, while the host window exists, because at process exit only the class name is
  // left to check.
  if (HWND host = programWindow())
    hostClassName = classNameOf(host);
}

// Runs on the loop turn after ForceRedraw posted kDrawFrame. The next-frame callback is one-shot:
// it is cleared before being called, so a later frame with no new callback returns early, and
// shown is reported once.
void drawFrame(TrelmaneViewController_ &controller)
{
  ++controller.view.framesDrawn;
  InvalidateRect(controller.view.window, nullptr, FALSE);
  report(
      JsonLine("frameDrawn").number("frame", controller.view.framesDrawn).flag("hostVisible", programWindowVisible()));
  TrelmaneVoidCallback callback = controller.engine.nextFrameCallback;
  if (!callback)
    return;
  controller.engine.nextFrameCallback = nullptr;
  // The host is expected to show its window in this callback, so shown is reported only after it.
  callback(controller.engine.nextFrameUserData);

  HWND host = GetParent(controller.view.window);
  report(JsonLine("shown")
             .raw("host", hostWindowJson(host, controller.view.window))
             .raw("resources", programResourcesJson()));
  // Starts the scenario at step 0 (wparam 0) from the message loop rather than from here.
  PostMessageW(controller.view.window, kScenarioStep, 0, 0);
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
  // Set right after creation in createView; the private messages arrive only after that.
  auto *controller = reinterpret_cast<TrelmaneViewController_ *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
  case kDrawFrame: drawFrame(*controller); return 0;
  case kLoopProbe: controller->loopProbeSeen = true; return 0;
  case kScenarioStep:
    // Each step is posted as its own message, so the host's loop handles one step's effects before
    // the next step runs.
    if (runScenarioStep(*controller, static_cast<int>(wparam)))
      PostMessageW(window, kScenarioStep, wparam + 1, 0);
    return 0;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // A brush is made and freed on every paint.
    HBRUSH brush = CreateSolidBrush(RGB(0x14, 0x14, 0x16));
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND createView(TrelmaneViewController_ *controller, int width, int height)
{
  // The class is registered once per process, with the engine DLL as its module; a failed
  // registration makes every later view fail too.
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &viewProc;
    windowClass.hInstance = GetModuleHandleW(L"trelmane_engine.dll");
    windowClass.lpszClassName = kViewClassName;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    return RegisterClassW(&windowClass) != 0;
  }();
  if (!registered)
    return nullptr;
  // A child waiting under the message-only parent until the host takes it in.
  HWND view = CreateWindowExW(0, kViewClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, width, height,
                              HWND_MESSAGE, nullptr, GetModuleHandleW(L"trelmane_engine.dll"), nullptr);
  // Lets viewProc find its controller.
  SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
  return view;
}

// Whether the quit message is already waiting: a loop run now would take it from the host's.
bool quitPosted()
{
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}

// Runs a loop of its own, as the real engine does to finish the application's last work, until a
// message posted to the view comes through (or two seconds pass).
bool loopRunsAtDestroy(TrelmaneViewController_ &controller)
{
  // A controller without a view has nothing to post the probe to, so it reports false.
  if (!controller.view.window || !IsWindow(controller.view.window))
    return false;
  controller.loopProbeSeen = false;
  PostMessageW(controller.view.window, kLoopProbe, 0, 0);
  const ULONGLONG deadline = GetTickCount64() + 2000;
  MSG message;
  while (!controller.loopProbeSeen && GetTickCount64() < deadline) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(1);
      continue;
    }
    // A quit taken out of the queue is posted again so that the host's own loop still ends, and
    // the probe counts as not seen.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return controller.loopProbeSeen;
}

std::string wideJson(const TrelmanePathChar *path)
{
  // Absent paths are written as JSON null.
  return path ? jsonQuoted(utf8Of(path)) : "null";
}

} // namespace
} // namespace trelmane::test

using namespace trelmane::test;

extern "C" {

TrelmaneViewControllerRef TrelmaneViewControllerCreate(int width, int height, const TrelmaneProject *project)
{
  // Recorded first, while the host window exists.
  rememberHostClass();
  std::vector<std::string> arguments;
  for (int i = 0; i < project->entry_point_argc; ++i)
    arguments.emplace_back(project->entry_point_argv[i] ? project->entry_point_argv[i] : "(null)");
  const std::string fail = failSwitch();
  report(JsonLine("create")
             .number("width", width)
             .number("height", height)
             .raw("assetsPath", wideJson(project->assets_path))
             .raw("icuDataPath", wideJson(project->icu_data_path))
             .raw("modulePath", wideJson(project->module_path))
             .raw("entryPoint", project->entry_point ? jsonQuoted(project->entry_point) : "null")
             .raw("arguments", jsonArrayOfTexts(arguments))
             .number("graphicsApi", project->graphics_api)
             .number("scaleRounding", project->scale_rounding)
             .raw("programWindows", programWindowsJson())
             .text("fail", fail));
  // The controller case fails before anything is counted. The view case still creates and counts a
  // controller, which the host must then destroy.
  if (fail == "controller")
    return nullptr;

  auto *controller = new TrelmaneViewController_;
  ++liveControllers;
  if (fail == "view")
    controller->hasView = false;
  else
    controller->view.window = createView(controller, width, height);
  return controller;
}

void TrelmaneViewControllerDestroy(TrelmaneViewControllerRef controller)
{
  if (!controller)
    return;
  // Checked before the loop runs, since the loop would take a pending quit; when a quit is
  // pending, the short-circuit skips the loop entirely.
  const bool posted = quitPosted();
  report(JsonLine("destroyed")
             .flag("hostVisible", programWindowVisible())
             .flag("quitPosted", posted)
             .flag("loopRuns", !posted && loopRunsAtDestroy(*controller)));
  // The view is destroyed only after the probe loop, which needed it, and only if it still exists.
  if (controller->view.window && IsWindow(controller->view.window))
    DestroyWindow(controller->view.window);
  --liveControllers;
  delete controller;
}

TrelmaneEngineRef TrelmaneViewControllerGetEngine(TrelmaneViewControllerRef controller)
{
  return controller ? &controller->engine : nullptr;
}

TrelmaneViewRef TrelmaneViewControllerGetView(TrelmaneViewControllerRef controller)
{
  return controller && controller->hasView ? &controller->view : nullptr;
}

void TrelmaneViewControllerForceRedraw(TrelmaneViewControllerRef controller)
{
  report(JsonLine("forceRedraw").flag("hostVisible", programWindowVisible()));
  // The frame is only posted, so it is drawn on a later turn of the host's loop.
  PostMessageW(controller->view.window, kDrawFrame, 0, 0);
}

TrelmaneNativeWindow TrelmaneViewGetNativeWindow(TrelmaneViewRef view)
{
  return view->window;
}

bool TrelmaneViewControllerHandleTopLevelWindowProc(TrelmaneViewControllerRef controller, HWND, UINT message, WPARAM,
                                                    LPARAM, LRESULT *result)
{
  // Every offered message is recorded. Only the engine-owned message is claimed, with its fixed
  // result; the rest are left to the host.
  controller->offeredMessages.insert(message);
  if (message != kEngineOwnedMessage)
    return false;
  *result = kEngineOwnedResult;
  return true;
}

TrelmanePluginRegistrarRef TrelmaneEngineGetPluginRegistrar(TrelmaneEngineRef, const char *plugin_name)
{
  // A null name is treated as empty, and every request is reported, repeats included.
  const std::string name = plugin_name ? plugin_name : "";
  report(JsonLine("registrar").text("name", name));
  auto &slot = registrars()[name];
  if (!slot)
    slot.reset(new TrelmanePluginRegistrar_{name});
  return slot.get();
}

void TrelmanePluginRegistrarPublishService(TrelmanePluginRegistrarRef registrar, const char *service_name, void *)
{
  report(JsonLine("publish")
             .text("registrar", registrar ? registrar->pluginName : "(none)")
             .text("service", service_name ? service_name : ""));
}

void TrelmaneEngineSetNextFrameCallback(TrelmaneEngineRef engine, TrelmaneVoidCallback callback, void *user_data)
{
  // Reports whether the host was visible when it registered the callback; drawFrame later consumes
  // the callback.
  report(JsonLine("nextFrameCallback").flag("hostVisible", programWindowVisible()));
  engine->nextFrameCallback = callback;
  engine->nextFrameUserData = user_data;
}

void TrelmaneEngineReloadSystemFonts(TrelmaneEngineRef engine)
{
  // Counted for the scenario's font-change report.
  ++engine->fontReloads;
}

unsigned TrelmaneGetDpiForMonitor(TrelmaneMonitor monitor)
{
  UINT dpiX = 96, dpiY = 96;
  // Falls back to 96 when the query fails; only the horizontal value is returned.
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
    return 96;
  return dpiX;
}

void TrelmaneEngineResyncOutputStreams(void)
{
  report(JsonLine("resyncOutputStreams"));
}

} // extern "C"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
  // The spy is installed at load. At unload, the exit facts are reported using the class name
  // remembered at create.
  if (reason == DLL_PROCESS_ATTACH)
    spyOnWindowAttributes();
  if (reason == DLL_PROCESS_DETACH)
    report(JsonLine("exit")
               .flag("hostClassRegistered", programClassRegistered(hostClassName))
               .number("liveControllers", liveControllers));
  return TRUE;
}
