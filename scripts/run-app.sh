#!/usr/bin/env bash
# Builds trelmane and starts it against the local stand-ins: the account-service emulator, the
# backend stand-in and the OAuth stand-in, all on loopback. Arguments are handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target trelmane app trelmane-backend trelmane-oauth trelmane-geolocation

# The OVHcloud endpoint is guessed from the country this stand-in reports (TRELMANE_GEOLOCATION_ANSWER:
# a country code, no-code, not-object, refuse, stall or late:MS[:CODE]; DE by default).
geolocation_port="${TRELMANE_GEOLOCATION_PORT:-8788}"
build/release/bin/trelmane-geolocation --port "$geolocation_port" --answer "${TRELMANE_GEOLOCATION_ANSWER:-DE}" &
geolocation_pid=$!
trap 'kill "$geolocation_pid" 2>/dev/null || true' EXIT
export TRELMANE_GEOLOCATION_URL="http://127.0.0.1:$geolocation_port/"
scripts/with-account-emulator.sh scripts/with-backend.sh scripts/with-oauth.sh build/release/bin/trelmane "$@"
