#!/usr/bin/env bash
# Checks the C++ sources' layout, then builds everything and runs every test: a release build
# with qmllint over every QML module, with the Windows program cross-built and run under wine,
# then a Debug build with AddressSanitizer.
# Tests run headless, inside a private session bus with an unlocked Secret Service and beside the
# account-service emulator, each under a hard time-out.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

echo "== clang-format"
# Every tracked C++ file must be laid out as .clang-format says; the ones that are not are named.
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! report=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1); then
  echo "not laid out as .clang-format says (clang-format -i fixes them):" >&2
  grep -o '^[^:]*\.\(cpp\|h\):' <<<"$report" | tr -d : | sort -u | sed 's/^/  /' >&2
  exit 1
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export QT_QUICK_BACKEND=software

# Debug information as line tables only: a failure's backtrace and the sanitizers' reports still
# name each frame's function, file and line, and the full information took a third of every
# file's compile time.
line_tables=-g1

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELMANE_BUILD_BENCH=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $line_tables -DNDEBUG"
cmake --build build/release -j "$jobs"
echo "== qmllint"
cmake --build build/release --target all_qmllint
echo "== tests (release)"
scripts/with-secret-service.sh scripts/with-account-emulator.sh ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== AddressSanitizer build"
# The Windows program and its wine tests run in the release build only: none of their code is
# built with the sanitizers.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRELMANE_ASAN=ON -DTRELMANE_BUILD_BENCH=OFF \
  -DTRELMANE_WINDOWS_HOST=OFF -DCMAKE_CXX_FLAGS_DEBUG="$line_tables"
cmake --build build/asan -j "$jobs"
echo "== tests (AddressSanitizer)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/with-secret-service.sh scripts/with-account-emulator.sh ctest --test-dir build/asan --output-on-failure -j "$jobs"
