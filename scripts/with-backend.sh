#!/usr/bin/env bash
# with-backend.sh COMMAND [ARG...]
#
# Runs COMMAND while the backend stand-in (build/release/bin/trelmane-backend) serves on
# loopback, pointed at the account-service emulator of with-account-emulator.sh, and exports
# TRELMANE_BACKEND_URL for COMMAND. Port: TRELMANE_BACKEND_PORT (8787).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${TRELMANE_BACKEND_PORT:-8787}"
: "${FIREBASE_AUTH_EMULATOR_HOST:?run inside scripts/with-account-emulator.sh}"

"$root/build/release/bin/trelmane-backend" --port "$port" --project "$TRELMANE_FIREBASE_PROJECT_ID" \
  --auth-emulator "$FIREBASE_AUTH_EMULATOR_HOST" --api-key "$TRELMANE_FIREBASE_API_KEY" &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true' EXIT

export TRELMANE_BACKEND_URL="http://127.0.0.1:$port"
set +e
"$@"
status=$?
set -e
exit $status
