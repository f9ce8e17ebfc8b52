#!/usr/bin/env bash
# with-backend.sh COMMAND [ARG...]
#
# Runs COMMAND while the backend stand-in (build/release/bin/trelmane-backend) serves on
# loopback, pointed at the account-service emulator of with-account-emulator.sh, and exports
# TRELMANE_BACKEND_URL for COMMAND once it listens; exits 1, saying so, when it does not start.
# Port: TRELMANE_BACKEND_PORT, or else a free one; further switches of the stand-in (say --seed-demo-fleet):
# TRELMANE_BACKEND_ARGS, quoted as in a shell.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${TRELMANE_BACKEND_PORT:-$("$root/scripts/free-ports.sh" 1)}"
: "${FIREBASE_AUTH_EMULATOR_HOST:?run inside scripts/with-account-emulator.sh}"
eval "extra=(${TRELMANE_BACKEND_ARGS:-})"

source "$root/scripts/peers.sh"
peer_pid=
trap 'kill ${peer_pid:-} 2>/dev/null || true; wait ${peer_pid:-} 2>/dev/null || true' EXIT
start_peer "backend stand-in" "$port" "$root/build/release/bin/trelmane-backend" --port "$port" \
  --project "$TRELMANE_FIREBASE_PROJECT_ID" --auth-emulator "$FIREBASE_AUTH_EMULATOR_HOST" \
  --api-key "$TRELMANE_FIREBASE_API_KEY" ${extra[@]+"${extra[@]}"}
export TRELMANE_BACKEND_URL="http://127.0.0.1:$port"
set +e
"$@"
status=$?
set -e
exit $status
