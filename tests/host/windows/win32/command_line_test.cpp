// WideToUtf8 case by case, run under wine; prints one line per failed case and a closing count,
// and exits with the number of failures.
#include "command_line.h"

#include <cstdio>
#include <string>

namespace {

struct Case {
  const char *name;
  const wchar_t *wide;
  std::string utf8;
};

const Case kCases[] = {
    {"no text", nullptr, ""},
    {"empty text", L"", ""},
    {"ASCII", L"a b", "a b"},
    {"Latin and a symbol", L"Gr\u00fc\u00dfe \u2713",
     "Gr\xc3\xbc\xc3\x9f"
     "e \xe2\x9c\x93"},
    {"a surrogate pair", L"\U0001F980", "\xf0\x9f\xa6\x80"},
    {"an unpaired high surrogate", L"a\xd83e", ""},
    {"an unpaired low surrogate", L"\xdd80z", ""},
};

} // namespace

int main()
{
  int failed = 0;
  for (const Case &c : kCases) {
    const std::string got = trelmane::host::WideToUtf8(c.wide);
    if (got != c.utf8) {
      ++failed;
      std::printf("FAIL: %s: got %zu bytes, expected %zu\n", c.name, got.size(), c.utf8.size());
    }
  }
  const int total = static_cast<int>(sizeof kCases / sizeof kCases[0]);
  std::printf("%d passed, %d failed\n", total - failed, failed);
  return failed;
}
