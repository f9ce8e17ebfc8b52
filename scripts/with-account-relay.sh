#!/usr/bin/env bash
# with-account-relay.sh MODE COMMAND [ARG...]
#
# Runs COMMAND with the account relay (build/release/tools/trelmane-account-relay) between it and
# the account-service emulator of with-account-emulator.sh, whose FIREBASE_AUTH_EMULATOR_HOST it
# then names for COMMAND, and exits with COMMAND's exit code. MODE is how the relay starts: pass,
# refuse (the service away), hang (connections accepted and never answered) or delay:MS (every
# connection passed on MS late). `kill -USR1 $TRELMANE_ACCOUNT_RELAY_PID` lets everything pass from
# then on (the service is back); -USR2 returns to MODE. Port: TRELMANE_ACCOUNT_RELAY_PORT, or else a
# free one. Peers started before this script (the backend stand-in) reach the emulator directly.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 pass|refuse|hang|delay:MS COMMAND [ARG...]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=$1
shift
: "${FIREBASE_AUTH_EMULATOR_HOST:?run inside scripts/with-account-emulator.sh}"
port="${TRELMANE_ACCOUNT_RELAY_PORT:-$("$root/scripts/free-ports.sh" 1)}"

source "$root/scripts/peers.sh"
peer_pid=
trap 'kill ${peer_pid:-} 2>/dev/null || true; wait ${peer_pid:-} 2>/dev/null || true' EXIT
start_peer "account relay" "$port" "$root/build/release/tools/trelmane-account-relay" --port "$port" \
  --target "$FIREBASE_AUTH_EMULATOR_HOST" --mode "$mode"
export FIREBASE_AUTH_EMULATOR_HOST="127.0.0.1:$port"
export TRELMANE_ACCOUNT_RELAY_PID=$peer_pid
echo "with-account-relay: kill -USR1 $peer_pid lets the account service answer again"
set +e
"$@"
status=$?
set -e
exit $status
