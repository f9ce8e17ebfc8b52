#!/usr/bin/env bash
# Builds and runs the benchmarks (release build, headless). trelmane signs in against the
# account-service emulator, as it does in the demo run: the first run makes a guest, the others
# restore it from the secure store. Then first starts whose account service accepts connections
# and never answers (the account relay in front of the emulator): no guest is ever made, so every
# run is a first start.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh chromium libgl1-mesa-dri
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELMANE_BUILD_BENCH=ON
cmake --build build/release -j "$(nproc)" --target trelmane bench_startup bench_bare_window bench_chat_stream trelmane-gateway \
  bench_chat_screen bench_chat_memory bench_fleet trelmane-backend bench_claws_tab bench_idle bench_reply_dump trelmane-account-relay
export QT_QPA_PLATFORM=offscreen
# Nothing reaches past this machine: every outside address is a closed loopback port.
for variable in BACKEND WEBSITE GOOGLE_ACCOUNTS GOOGLE_OAUTH2 MICROSOFT_LOGIN AZURE_RESOURCE_MANAGER \
  GOOGLE_CLOUD_RESOURCE_MANAGER GEOLOCATION; do
  export "TRELMANE_${variable}_URL=http://127.0.0.1:9"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
  scripts/with-secret-service.sh scripts/with-account-emulator.sh build/release/bench/bench_startup build/release/bin/trelmane build/release/bench/bench_bare_window "${RUNS:-15}"
mkdir -p "$scratch/hanging"
HOME="$scratch/hanging" XDG_CONFIG_HOME="$scratch/hanging/config" \
  scripts/with-secret-service.sh scripts/with-account-emulator.sh scripts/with-account-relay.sh hang \
  build/release/bench/bench_startup build/release/bin/trelmane build/release/bench/bench_bare_window "${RUNS:-15}" \
  "sign-in hangs"
build/release/bench/bench_chat_stream build/release/tools/trelmane-gateway "${RUNS:-3}"
# Web pages as the headless tests run them: no sandbox (this may run as root), caches in scratch.
mkdir -m 700 "$scratch/runtime"
QTWEBENGINE_DISABLE_SANDBOX=1 XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
  build/release/bench/bench_chat_memory build/release/tools/trelmane-gateway /usr/bin/chromium "${RUNS:-3}"
build/release/bench/bench_reply_dump "${RUNS:-5}"
scripts/with-account-emulator.sh build/release/bench/bench_fleet build/release/bin/trelmane-backend "${RUNS:-5}"
scripts/with-account-emulator.sh build/release/bench/bench_claws_tab build/release/bin/trelmane-backend "${RUNS:-9}"
# The idle claws tab, on an Xvfb screen of its own with Mesa's software OpenGL, then with Qt
# Quick's software renderer.
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
  scripts/with-secret-service.sh scripts/with-account-emulator.sh build/release/bench/bench_idle build/release/bin/trelmane \
  build/release/bin/trelmane-backend "${RUNS:-3}"
