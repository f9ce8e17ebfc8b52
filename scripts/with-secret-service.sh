#!/usr/bin/env bash
# with-secret-service.sh COMMAND [ARG...]
#
# Runs COMMAND inside a private D-Bus session with its own unlocked Secret Service
# (gnome-keyring, secrets component only) and exits with COMMAND's exit code. HOME,
# XDG_DATA_HOME (where the keyring lives) and XDG_RUNTIME_DIR (its sockets) point into a scratch
# folder that is removed afterwards; XDG_CONFIG_HOME and XDG_CACHE_HOME are left as the caller
# set them (unset, they fall under the scratch HOME), so a caller can hand over a prepared
# configuration. Needs no desktop, no existing session bus and no terminal: works headless and
# as root, as in CI.
#
# The keyring's password is a fixed test one: nothing of the user's keyring is touched.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi

log() { echo "with-secret-service: $*" >&2; }

for tool in dbus-run-session dbus-send gnome-keyring-daemon secret-tool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    log "$tool is missing (install dbus, gnome-keyring and libsecret-tools: scripts/setup.sh)"
    exit 127
  fi
done

if [ "${TRELMANE_SECRET_SESSION_INNER:-}" != 1 ]; then
  # Outside: a scratch home and a private session bus, then this script again inside it.
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/trelmane-secrets.XXXXXXXX")
  cleanup() { rm -rf "$scratch"; }
  trap cleanup EXIT
  mkdir -p "$scratch/home" "$scratch/data" "$scratch/runtime"
  chmod 700 "$scratch/runtime"

  # Nothing of a surrounding session may leak in: the command must meet only this keyring.
  unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
  status=0
  env HOME="$scratch/home" \
    XDG_DATA_HOME="$scratch/data" \
    XDG_RUNTIME_DIR="$scratch/runtime" \
    TRELMANE_SECRET_SESSION_INNER=1 \
    dbus-run-session -- "$BASH" "$0" "$@" || status=$?
  exit "$status"
fi

# Inside the private session.
unset TRELMANE_SECRET_SESSION_INNER
keyring_password=trelmane-test

secret_service_running() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
    grep -q 'boolean true'
}

# --unlock reads the password from standard input and creates the "login" keyring with it,
# which becomes the default collection. --foreground keeps the daemon our own child, so it is
# stopped by its pid (and a separate --start call, which only forks a helper, is not needed).
printf '%s' "$keyring_password" |
  gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$HOME/gnome-keyring.out" 2>"$HOME/gnome-keyring.err" &
daemon_pid=$!

stop_daemon() {
  if kill -0 "$daemon_pid" 2>/dev/null; then
    kill "$daemon_pid" 2>/dev/null || true
    wait "$daemon_pid" 2>/dev/null || true
  fi
}
trap stop_daemon EXIT

for _ in $(seq 100); do
  secret_service_running && break
  kill -0 "$daemon_pid" 2>/dev/null || break
  sleep 0.1
done
if ! secret_service_running; then
  log "gnome-keyring-daemon did not come up on the session bus:"
  cat "$HOME/gnome-keyring.err" >&2 || true
  exit 1
fi

# Whatever the daemon printed for its clients (NAME=value lines; with the secrets component
# alone that is usually nothing, as its control socket sits at the default place).
while IFS= read -r line; do
  case "$line" in
    [A-Z_]*=*) export "${line?}" ;;
  esac
done <"$HOME/gnome-keyring.out"

# One round trip through the default collection proves it exists and is unlocked: a locked or
# missing one would ask for a password, which cannot happen here.
probe_value="probe-$$-$RANDOM"
if ! printf '%s' "$probe_value" |
  timeout 20 secret-tool store --label="trelmane probe" trelmane-probe "$$" 2>/dev/null ||
  [ "$(timeout 20 secret-tool lookup trelmane-probe "$$" 2>/dev/null)" != "$probe_value" ]; then
  log "the Secret Service does not store and return a secret"
  cat "$HOME/gnome-keyring.err" >&2 || true
  exit 1
fi
timeout 20 secret-tool clear trelmane-probe "$$" 2>/dev/null || true

status=0
"$@" || status=$?
exit "$status"
