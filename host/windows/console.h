// Where the program's standard output and error go.
#pragma once

namespace trelmane::host {

// Started from a console, the program writes to it: attaches to the parent's console and points
// the standard streams that have no destination of their own at it. False when there is none.
bool AttachParentConsole();

// Under a debugger with no console to attach to: opens a console of its own for the output.
void AttachDebugConsole();

} // namespace trelmane::host
