#!/usr/bin/env bash
# with-backend.sh COMMAND [ARG...]
#
# Runs COMMAND while the backend stand-in (build/release/bin/trelmane-backend) serves on
# loopback, pointed at the account-service emulator of with-account-emulator.sh, and exports
# TRELMANE_BACKEND_URL for COMMAND once it answers. Port: TRELMANE_BACKEND_PORT (8787); further
# switches of the stand-in (say --seed-demo-fleet): TRELMANE_BACKEND_ARGS, quoted as in a shell.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${TRELMANE_BACKEND_PORT:-8787}"
: "${FIREBASE_AUTH_EMULATOR_HOST:?run inside scripts/with-account-emulator.sh}"
eval "extra=(${TRELMANE_BACKEND_ARGS:-})"

"$root/build/release/bin/trelmane-backend" --port "$port" --project "$TRELMANE_FIREBASE_PROJECT_ID" \
  --auth-emulator "$FIREBASE_AUTH_EMULATOR_HOST" --api-key "$TRELMANE_FIREBASE_API_KEY" \
  ${extra[@]+"${extra[@]}"} &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true' EXIT

export TRELMANE_BACKEND_URL="http://127.0.0.1:$port"
# Any answer will do (401 without a token): it is listening.
for _ in $(seq 100); do
  curl -s -o /dev/null "$TRELMANE_BACKEND_URL/claws" && break
  kill -0 "$backend_pid" 2>/dev/null || { echo "with-backend: the backend stand-in did not start" >&2; exit 1; }
  sleep 0.1
done
set +e
"$@"
status=$?
set -e
exit $status
