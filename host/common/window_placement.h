// Where the main window goes: centred on a monitor's work area.
// Plain C++ with no platform headers, so the Windows and the Linux host share it.
#pragma once

namespace trelmane::host {

// A work area in physical pixels, as the platform reports it.
struct WorkArea {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
};

struct LogicalPoint {
  int x = 0;
  int y = 0;
};

inline constexpr int kMainWindowWidth = 1280;
inline constexpr int kMainWindowHeight = 720;

// The logical origin that centres a window of the given logical size in the work area of a
// monitor with the given DPI (96 = 100 %).
LogicalPoint centredWindowOrigin(const WorkArea &area, unsigned dpi, int width = kMainWindowWidth,
                                 int height = kMainWindowHeight);

} // namespace trelmane::host
