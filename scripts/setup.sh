#!/usr/bin/env bash
# Installs everything the build, the app and the tests need on a fresh Debian 12 machine, and
# the packages named as arguments (run-bench.sh adds the browser it compares with).
# Safe to run again: apt and npm skip what is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchain, and the formatter run-tests.sh checks the sources with
  cmake ninja-build g++ pkg-config time clang-format
  # Qt 6.4 and the libraries we build on
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qcoro-qt6-dev qtkeychain-qt6-dev libgl-dev
  # the provider logos are SVG, drawn in C++
  qt6-svg-dev
  # the sign-in client: HTTP, gzip replies, its persisted user record
  zlib1g-dev libflatbuffers-dev flatbuffers-compiler
  # the agent chat: the gateway's WebSocket and the device key's Ed25519
  qt6-websockets-dev libssl-dev
  # QML modules loaded at run time
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window
  # in-app web pages: QtWebEngine's QML module, loaded with the first page (the program does not link it)
  qml6-module-qtwebengine
  # fonts: Inter ships in the app; Noto covers the 14 scripts and the flag emoji
  fonts-inter fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fontconfig
  # a real Secret Service for the secure store, and a session bus to reach it
  gnome-keyring dbus libsecret-tools
  # the account-service emulator runs on Node.js; its start-up is awaited with curl
  curl
  # the Windows program: cross compiler and resource compiler, and wine on a virtual screen to
  # run it in the tests
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 xvfb
  # the pictures of scripts/screens.sh, drawn as on a desktop: OpenGL (Mesa's) on a virtual X
  # screen that only holders of its cookie may reach
  xvfb xauth libgl1-mesa-dri
  "$@"
)
# npm fetches the icon font, the brands' logos, the web pages' polyfills and the account-service
# emulator; a machine whose Node.js came with its own npm keeps it
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -d node_modules/@phosphor-icons/web ] || [ ! -d node_modules/simple-icons ] || [ ! -d node_modules/core-js-bundle ] ||
  [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --omit=optional --no-audit --no-fund --loglevel=error
fi

# The official Firebase Authentication emulator (tests and the demo run sign in against it).
emulator=tools/account-emulator
if [ ! -x $emulator/node_modules/.bin/firebase ] || [ $emulator/package-lock.json -nt $emulator/node_modules/.package-lock.json ]; then
  (cd $emulator && npm ci --omit=optional --no-audit --no-fund --loglevel=error)
fi
