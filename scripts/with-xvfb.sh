#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARG...]
#
# Runs COMMAND on a virtual X screen of its own (Xvfb, 1600 × 900, 24-bit, with GLX, so that
# Qt's xcb platform draws through Mesa's OpenGL as on a desktop), and exits with COMMAND's exit
# code. The screen takes a free display number, listens on no TCP port and lets in only the
# holders of a cookie in a scratch XAUTHORITY file; DISPLAY and XAUTHORITY name them for COMMAND.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
log() { echo "with-xvfb: $*" >&2; }
for tool in Xvfb xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    log "$tool is missing (install xvfb, xauth and libgl1-mesa-dri: scripts/setup.sh)"
    exit 127
  fi
done

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server reads every cookie of its -auth file whatever display it is filed under; clients
# look theirs up by display, so the cookie is filed again under the number the server took.
cookie=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
export XAUTHORITY="$scratch/Xauthority"
(umask 077 && : > "$XAUTHORITY")
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -auth "$XAUTHORITY" +extension GLX \
  3> "$scratch/display" 2> "$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
display=$(head -n 1 "$scratch/display" 2>/dev/null || true)
if [ -z "$display" ]; then
  log "Xvfb did not start:"
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

status=0
"$@" || status=$?
exit "$status"
