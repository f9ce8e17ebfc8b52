/*
 * Installs a spy on the program's title-bar calls. It finds the real DwmSetWindowAttribute, walks
 * the executable's import descriptors for dwmapi.dll, and swaps each slot holding that address for
 * a function that reports the call and then forwards it. The number of swapped slots is reported
 * as dwmSpy, so the test can tell a spy that saw no calls from one that was never in place.
 */
#include "dwm_spy.h"

#include "report.h"

#include <windows.h>

#include <cstring>

namespace trelmane::test {
namespace {

using SetWindowAttribute = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);
// Set once by spyOnWindowAttributes; every reported call is forwarded through it.
SetWindowAttribute realSetWindowAttribute = nullptr;

HRESULT WINAPI reportedSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
  JsonLine line("dwmAttribute");
  line.number("attribute", static_cast<long>(attribute)).number("size", static_cast<long>(size));
  // The value is read only when its size is that of a BOOL.
  if (value && size == sizeof(BOOL))
    line.number("value", *static_cast<const BOOL *>(value));
  // A window counts as the program's when its instance handle is the executable's module.
  line.flag("programWindow",
            GetWindowLongPtrW(window, GWLP_HINSTANCE) == reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)));
  report(line);
  return realSetWindowAttribute(window, attribute, value, size);
}

} // namespace

void spyOnWindowAttributes()
{
  realSetWindowAttribute = reinterpret_cast<SetWindowAttribute>(
      reinterpret_cast<void *>(GetProcAddress(LoadLibraryW(L"dwmapi.dll"), "DwmSetWindowAttribute")));
  auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
  const auto *headers =
      reinterpret_cast<const IMAGE_NT_HEADERS *>(base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY &imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  long replaced = 0;
  // The descriptor list ends at an entry with no name, and nothing is walked when the real
  // function could not be found.
  for (auto *library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
       realSetWindowAttribute && library->Name; ++library) {
    if (_stricmp(reinterpret_cast<const char *>(base + library->Name), "dwmapi.dll") != 0)
      continue;
    for (auto *entry = reinterpret_cast<IMAGE_THUNK_DATA *>(base + library->FirstThunk); entry->u1.Function; ++entry) {
      if (entry->u1.Function != reinterpret_cast<ULONG_PTR>(realSetWindowAttribute))
        continue;
      DWORD protection = 0;
      // Import slots may be read-only, so the slot is made writable for the swap and its old
      // protection is restored afterwards.
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection);
      entry->u1.Function = reinterpret_cast<ULONG_PTR>(&reportedSetWindowAttribute);
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
      ++replaced;
    }
  }
  report(JsonLine("dwmSpy").number("replaced", replaced));
}

} // namespace trelmane::test
