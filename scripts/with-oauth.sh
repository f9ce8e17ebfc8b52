#!/usr/bin/env bash
# with-oauth.sh COMMAND [ARG...]
#
# Runs COMMAND while the OAuth stand-in (build/release/tools/trelmane-oauth) serves the Google-
# and Microsoft-like authorities and both resource managers on loopback, and exports the
# addresses that point the application's sign-ins at it once it listens; exits 1, saying so, when
# it does not start. Port: TRELMANE_OAUTH_PORT, or else a free one.
# TRELMANE_OAUTH_ARGS is handed to the stand-in (e.g. "--subscriptions 1 --fault projects=empty").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${TRELMANE_OAUTH_PORT:-$("$root/scripts/free-ports.sh" 1)}"

source "$root/scripts/peers.sh"
peer_pid=
trap 'kill ${peer_pid:-} 2>/dev/null || true; wait ${peer_pid:-} 2>/dev/null || true' EXIT
# shellcheck disable=SC2086 # the extra arguments are words on purpose
start_peer "OAuth stand-in" "$port" "$root/build/release/tools/trelmane-oauth" --port "$port" ${TRELMANE_OAUTH_ARGS:-}

url="http://127.0.0.1:$port"
export TRELMANE_GOOGLE_ACCOUNTS_URL="$url" TRELMANE_GOOGLE_OAUTH2_URL="$url" TRELMANE_MICROSOFT_LOGIN_URL="$url"
export TRELMANE_AZURE_RESOURCE_MANAGER_URL="$url" TRELMANE_GOOGLE_CLOUD_RESOURCE_MANAGER_URL="$url"
# The account screen's help, privacy and terms pages open in the browser; on loopback they are
# the stand-in's (it answers 404), so nothing leaves the machine.
export TRELMANE_WEBSITE_URL="${TRELMANE_WEBSITE_URL:-$url/website}"
set +e
"$@"
status=$?
set -e
exit $status
