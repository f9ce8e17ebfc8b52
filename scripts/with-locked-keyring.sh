#!/usr/bin/env bash
# with-locked-keyring.sh COMMAND [ARG...]
#
# Inside the private Secret Service of with-secret-service.sh: stores an AI key list and a
# storage remote list under the application's entries, locks the keyring with the service's own
# Lock call, then runs COMMAND. The application then meets entries it cannot read, as on a desktop
# whose keyring stayed locked (screens.sh takes its "store unreadable" pictures so:
# "app: scripts/with-locked-keyring.sh").
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi

store() {
  printf '%s' "$2" | secret-tool store --label="trelmane/$1" server trelmane user "$1" type plaintext \
    xdg:schema org.qt.keychain
}
store ai_config_claude_api_keys \
  '[{"id":"k1","name":"Work","key":"sk-ant-api03-locked-0123456789","createdAt":"2026-01-02T03:04:05.006"}]'
store cloud_storage_remotes \
  '[{"id":"r1","name":"team-archive","type":"dropbox","config":{"token":"sl.locked-0123"},"isEnabled":true,"autoSync":false,"createdAt":"2026-01-02T03:04:05.006"}]'
dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
  org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login >/dev/null
exec "$@"
