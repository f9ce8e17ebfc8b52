#!/usr/bin/env bash
# Renders the running application's window to a PNG, headless, in a chosen language:
#   scripts/screenshot.sh [--locale TAG] [--delay MS] [--click NAME]... OUT.png
# It starts the program with a scratch configuration whose stored language is TAG (en, de,
# zh_TW, ar, ...), waits for the first frame (and DELAY more), clicks the items with the given
# object names in order (navItem_nav.settings opens the settings tab), saves the window and quits.
# It talks to local peers only: the ones the caller's FIREBASE_AUTH_EMULATOR_HOST and
# TRELMANE_BACKEND_URL name, which must be on loopback, or else an account-service emulator and
# a backend stand-in (with the demo fleet) of its own on free ports.
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/release/bin/trelmane
if [ ! -x "$program" ] || [ ! -x build/release/bin/trelmane-backend ]; then
  scripts/setup.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build/release --target trelmane app trelmane-backend
fi

loopback() { [[ "$1" =~ ^(https?://)?(127\.[0-9.]+|localhost|\[::1\])(:[0-9]+)?(/.*)?$ ]]; }
if [ -n "${FIREBASE_AUTH_EMULATOR_HOST:-}" ] || [ -n "${TRELMANE_BACKEND_URL:-}" ]; then
  if ! loopback "${FIREBASE_AUTH_EMULATOR_HOST:-}" || ! loopback "${TRELMANE_BACKEND_URL:-}"; then
    echo "$0: FIREBASE_AUTH_EMULATOR_HOST and TRELMANE_BACKEND_URL must both name loopback peers" >&2
    exit 2
  fi
else
  exec env TRELMANE_AUTH_EMULATOR_PORT="$(scripts/free-ports.sh 1)" \
    TRELMANE_BACKEND_PORT="$(scripts/free-ports.sh 1)" TRELMANE_BACKEND_ARGS=--seed-demo-fleet \
    scripts/with-account-emulator.sh scripts/with-backend.sh "$0" "$@"
fi

locale=en
delay=500
clicks=""
while [ $# -gt 1 ]; do
  case "$1" in
    --locale) locale=$2; shift 2 ;;
    --delay) delay=$2; shift 2 ;;
    --click) clicks="${clicks:+$clicks,}$2"; shift 2 ;;
    *) echo "usage: $0 [--locale TAG] [--delay MS] [--click NAME]... OUT.png" >&2; exit 2 ;;
  esac
done
[ $# -eq 1 ] || { echo "usage: $0 [--locale TAG] [--delay MS] [--click NAME]... OUT.png" >&2; exit 2; }
out=$(realpath -m "$1")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config/trelmane"
printf '[General]\napp_locale=%s\n' "$locale" > "$scratch/config/trelmane/preferences.ini"

XDG_CONFIG_HOME="$scratch/config" HOME="$scratch" QT_QPA_PLATFORM=offscreen \
  TRELMANE_SCREENSHOT="$out" TRELMANE_SCREENSHOT_DELAY_MS="$delay" TRELMANE_SCREENSHOT_CLICKS="$clicks" \
  scripts/with-secret-service.sh "$program"
echo "$out"
