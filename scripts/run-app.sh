#!/usr/bin/env bash
# Builds trelmane and starts it against the local stand-ins: the account-service emulator, the
# backend stand-in, the OAuth stand-in, the geolocation stand-in and one gateway stand-in for
# every claw, all on loopback, each on a free port unless its TRELMANE_..._PORT names one (each
# says where it listens). Arguments are handed to the program. TRELMANE_ACCOUNT_RELAY (refuse,
# hang, delay:MS or pass) puts the account relay between the program and the emulator, to start
# with the account service away, hanging or slow (scripts/with-account-relay.sh says how to let
# it answer again).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target trelmane app trelmane-backend trelmane-oauth trelmane-geolocation \
  trelmane-gateway trelmane-account-relay

source scripts/peers.sh
secrets=$(mktemp -d)
peer_pid='' geolocation_pid='' gateway_pid=''
trap 'kill ${geolocation_pid:-} ${gateway_pid:-} ${peer_pid:-} 2>/dev/null || true; rm -rf "$secrets"' EXIT

# The OVHcloud endpoint is guessed from the country this stand-in reports (TRELMANE_GEOLOCATION_ANSWER:
# a country code, no-code, not-object, refuse, stall or late:MS[:CODE]; DE by default).
geolocation_port="${TRELMANE_GEOLOCATION_PORT:-$(scripts/free-ports.sh 1)}"
start_peer "geolocation stand-in" "$geolocation_port" build/release/bin/trelmane-geolocation \
  --port "$geolocation_port" --answer "${TRELMANE_GEOLOCATION_ANSWER:-DE}"
geolocation_pid=$peer_pid
export TRELMANE_GEOLOCATION_URL="http://127.0.0.1:$geolocation_port/"

# Every claw's gateway (chat and web page) is this stand-in, with the token the backend stand-in
# gives the claws; the token stays in a file only this run can read.
gateway_port="${TRELMANE_GATEWAY_PORT:-$(scripts/free-ports.sh 1)}"
gateway_token_file="$secrets/gateway-token"
(umask 077 && head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$gateway_token_file")
start_peer "gateway stand-in" "$gateway_port" build/release/tools/trelmane-gateway --port "$gateway_port" \
  --token-file "$gateway_token_file"
gateway_pid=$peer_pid
export TRELMANE_GATEWAY_URL="http://127.0.0.1:$gateway_port/"
export TRELMANE_BACKEND_ARGS="${TRELMANE_BACKEND_ARGS:-} --demo-gateway-token-file '$gateway_token_file'"
relay=()
if [ -n "${TRELMANE_ACCOUNT_RELAY:-}" ]; then
  relay=(scripts/with-account-relay.sh "$TRELMANE_ACCOUNT_RELAY")
fi
scripts/with-account-emulator.sh scripts/with-backend.sh scripts/with-oauth.sh ${relay[@]+"${relay[@]}"} \
  build/release/bin/trelmane "$@"
