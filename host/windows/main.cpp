// trelmane.exe, the Windows program.
#include "host_main.h"

// The wide-character Windows entry point; all of its work is done by HostMain.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previousInstance, PWSTR commandLine, int showCommand)
{
  return trelmane::host::HostMain(instance, previousInstance, commandLine, showCommand);
}
