// The process's command line as the engine takes it: UTF-8 texts.
#pragma once

#include <string>
#include <vector>

namespace trelmane::host {

// UTF-8 of a zero-terminated wide text. No text, and text that is not valid UTF-16 (an unpaired
// surrogate), give the empty text.
std::string WideToUtf8(const wchar_t *text);

// The arguments after the program name, split by the Windows quoting rules, each as UTF-8; one
// that cannot be converted stays in its place as an empty text.
std::vector<std::string> CommandLineArgumentsUtf8();

} // namespace trelmane::host
