#include "console.h"

#include <trelmane_engine.h>

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace trelmane::host {
namespace {

bool HasDestination(FILE *stream)
{
  const int descriptor = _fileno(stream);
  if (descriptor < 0)
    return false;
  const intptr_t handle = _get_osfhandle(descriptor);
  return handle != -1 && handle != -2 && handle != 0;
}

// Standard error falls back to standard output's descriptor when it cannot be reopened.
void ReopenOnConsole(FILE *stream, int descriptor)
{
  FILE *reopened = nullptr;
  if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
    _dup2(_fileno(stdout), descriptor);
}

// Both the buffered C++ streams and the engine's own follow the reopened ones.
void ResyncStreams()
{
  std::ios::sync_with_stdio();
  TrelmaneEngineResyncOutputStreams();
}

} // namespace

bool AttachParentConsole()
{
  if (!AttachConsole(ATTACH_PARENT_PROCESS))
    return false;
  // A stream the parent redirected (to a file or a pipe) stays where it was sent.
  const bool reopenOutput = !HasDestination(stdout);
  const bool reopenError = !HasDestination(stderr);
  if (reopenOutput)
    ReopenOnConsole(stdout, 1);
  if (reopenError)
    ReopenOnConsole(stderr, 2);
  if (reopenOutput || reopenError)
    ResyncStreams();
  return true;
}

void AttachDebugConsole()
{
  if (!AllocConsole())
    return;
  ReopenOnConsole(stdout, 1);
  ReopenOnConsole(stderr, 2);
  ResyncStreams();
}

} // namespace trelmane::host
