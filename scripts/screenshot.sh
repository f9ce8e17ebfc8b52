#!/usr/bin/env bash
# Renders the running application's window to a PNG, headless, in a chosen language:
#   scripts/screenshot.sh [--locale TAG] [--delay MS] [--click NAME]... OUT.png
# It starts the program with a scratch configuration whose stored language is TAG (en, de,
# zh_TW, ar, ...), waits for the first frame (and DELAY more), clicks the items with the given
# object names in order (navItem_nav.settings opens the settings tab), saves the window and quits.
set -euo pipefail
cd "$(dirname "$0")/.."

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

program=build/release/bin/trelmane
[ -x "$program" ] || { scripts/setup.sh; cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; cmake --build build/release --target trelmane; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config/trelmane"
printf '[General]\napp_locale=%s\n' "$locale" > "$scratch/config/trelmane/preferences.ini"

XDG_CONFIG_HOME="$scratch/config" HOME="$scratch" QT_QPA_PLATFORM=offscreen \
  TRELMANE_SCREENSHOT="$out" TRELMANE_SCREENSHOT_DELAY_MS="$delay" TRELMANE_SCREENSHOT_CLICKS="$clicks" \
  scripts/with-secret-service.sh "$program"
echo "$out"
