#!/usr/bin/env bash
# Builds trelmane and starts it. Arguments are handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target trelmane
exec build/release/bin/trelmane "$@"
