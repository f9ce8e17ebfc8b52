#include "window_placement.h"

namespace trelmane::host {

LogicalPoint centredWindowOrigin(const WorkArea &area, unsigned dpi, int width, int height)
{
  const double scale = (dpi == 0 ? 96u : dpi) / 96.0;
  // Integer division of the physical free space, then back to logical units; every step
  // truncates toward zero, as the Windows host has always placed its window.
  const long physicalWidth = static_cast<long>(width * scale);
  const long physicalHeight = static_cast<long>(height * scale);
  const long x = (area.right - physicalWidth - area.left) / 2 + area.left;
  const long y = (area.bottom - physicalHeight - area.top) / 2 + area.top;
  return {static_cast<int>(x / scale), static_cast<int>(y / scale)};
}

} // namespace trelmane::host
