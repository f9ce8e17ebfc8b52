// The test engine behind the embedding interface: a child view window that draws a flat colour,
// and a record of everything the host asked for.
#pragma once

#include <trelmane_engine.h>

#include <set>

struct TrelmaneEngine_ {
  TrelmaneVoidCallback nextFrameCallback = nullptr;
  void *nextFrameUserData = nullptr;
  long fontReloads = 0;
};

struct TrelmaneView_ {
  HWND window = nullptr;
  long framesDrawn = 0;
};

struct TrelmaneViewController_ {
  TrelmaneEngine_ engine;
  TrelmaneView_ view;
  bool hasView = true;
  std::set<UINT> offeredMessages; // top-level messages offered by the host
  bool loopProbeSeen = false;
};

namespace trelmane::test {

// Handled by the engine itself when the host offers it, answered with kEngineOwnedResult.
inline constexpr UINT kEngineOwnedMessage = WM_APP + 0x77;
inline constexpr LRESULT kEngineOwnedResult = 4242;

} // namespace trelmane::test
