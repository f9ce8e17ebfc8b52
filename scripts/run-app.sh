#!/usr/bin/env bash
# Builds trelmane and starts it against the local stand-ins: the account-service emulator, the
# backend stand-in and the OAuth stand-in, all on loopback. Arguments are handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target trelmane app trelmane-backend trelmane-oauth
exec scripts/with-account-emulator.sh scripts/with-backend.sh scripts/with-oauth.sh build/release/bin/trelmane "$@"
