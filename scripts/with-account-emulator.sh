#!/usr/bin/env bash
# with-account-emulator.sh COMMAND [ARG...]
#
# Runs COMMAND while the official Firebase Authentication emulator (npm firebase-tools, from
# tools/account-emulator) serves a demo project on loopback, and exits with COMMAND's exit code.
# COMMAND finds it through the variables Firebase's own tools read, plus the project's options:
#   FIREBASE_AUTH_EMULATOR_HOST   127.0.0.1:<port>
#   TRELMANE_FIREBASE_PROJECT_ID, TRELMANE_FIREBASE_API_KEY, TRELMANE_FIREBASE_APP_ID,
#   TRELMANE_FIREBASE_SENDER_ID   a demo project ("demo-" projects need no login or network)
# Ports: TRELMANE_AUTH_EMULATOR_PORT, or else a free one; the emulator hub and its logging take
# two free ones, so that runs on this machine do not take each other's. Exits 1, saying so, when
# the emulator does not start.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
firebase="$root/tools/account-emulator/node_modules/.bin/firebase"
log() { echo "with-account-emulator: $*" >&2; }
if [ ! -x "$firebase" ]; then
  log "the emulator is not installed (run scripts/setup.sh)"
  exit 127
fi

port="${TRELMANE_AUTH_EMULATOR_PORT:-$("$root/scripts/free-ports.sh" 1)}"
hub_port="$("$root/scripts/free-ports.sh" 2)"
project="${TRELMANE_FIREBASE_PROJECT_ID:-demo-trelmane}"
scratch="$(mktemp -d)"
emulator_pid=""
cleanup() {
  if [ -n "$emulator_pid" ]; then
    kill -- "-$emulator_pid" 2>/dev/null || kill "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

cat > "$scratch/firebase.json" <<JSON
{
  "emulators": {
    "auth": {"host": "127.0.0.1", "port": $port},
    "hub": {"host": "127.0.0.1", "port": $hub_port},
    "logging": {"host": "127.0.0.1", "port": $((hub_port + 1))},
    "ui": {"enabled": false}
  }
}
JSON

# Its own process group, so that stopping it also stops the Node.js processes it starts.
(cd "$scratch" && CI=true NO_UPDATE_NOTIFIER=1 HOME="$scratch" exec setsid "$firebase" emulators:start \
  --only auth --project "$project" >"$scratch/emulator.log" 2>&1) &
emulator_pid=$!

# Ready once it says so: an answer on the port alone could come from another program there.
ready() { grep -q "All emulators ready" "$scratch/emulator.log" && curl -s -o /dev/null "http://127.0.0.1:$port/"; }
for _ in $(seq 1 120); do
  ready && break
  if ! kill -0 "$emulator_pid" 2>/dev/null; then
    log "the emulator did not start on port $port:"
    cat "$scratch/emulator.log" >&2
    exit 1
  fi
  sleep 0.5
done
if ! ready; then
  log "the emulator did not answer on port $port within 60 s:"
  cat "$scratch/emulator.log" >&2
  exit 1
fi

export FIREBASE_AUTH_EMULATOR_HOST="127.0.0.1:$port"
export TRELMANE_FIREBASE_PROJECT_ID="$project"
export TRELMANE_FIREBASE_API_KEY="${TRELMANE_FIREBASE_API_KEY:-demo-api-key-for-the-local-emulator-000}"
export TRELMANE_FIREBASE_APP_ID="${TRELMANE_FIREBASE_APP_ID:-1:1234567890123:android:0000000000000000000000}"
export TRELMANE_FIREBASE_SENDER_ID="${TRELMANE_FIREBASE_SENDER_ID:-1234567890123}"
set +e
"$@"
status=$?
set -e
exit $status
