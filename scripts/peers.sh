# shellcheck shell=bash
# Sourced by the scripts that start the stand-ins of tools/ (with-backend.sh, with-oauth.sh,
# run-app.sh, screens.sh).
#
# start_peer NAME PORT COMMAND [ARG...]
# Starts COMMAND in the background, sets peer_pid to it, and returns once it says it is listening
# (the stand-ins print a line with "listening" on standard output once they serve; that line is
# passed on). When it ends first, or is not listening within 10 s, says so naming NAME and PORT
# and exits 1: a port another program holds must never pass for the peer.
start_peer() {
  local name=$1 port=$2
  shift 2
  local said
  said=$(mktemp)
  "$@" > "$said" &
  peer_pid=$!
  for _ in $(seq 200); do
    if grep -q listening "$said"; then
      cat "$said"
      rm -f "$said"
      return 0
    fi
    kill -0 "$peer_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$said"
  local status=0
  if kill -0 "$peer_pid" 2>/dev/null; then
    kill "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
    echo "$(basename "$0" .sh): the $name did not start listening on port $port within 10 s" >&2
  else
    wait "$peer_pid" 2>/dev/null || status=$?
    echo "$(basename "$0" .sh): the $name did not start on port $port (it ended with status $status, saying why above)" >&2
  fi
  exit 1
}
