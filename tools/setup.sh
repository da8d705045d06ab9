#!/usr/bin/env bash
# Installs every Debian package Olvarin needs to build, test and play. Safe to run again.
# Extra packages named on the command line are installed too (the fuzzers and the instruction
# counter ask for theirs: tools/fuzz.sh, tools/bench-instr.sh).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git dpkg-dev file gzip python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libfontconfig-dev libdbus-1-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-noto-core fonts-droid-fallback fonts-noto-color-emoji fonts-ipafont-gothic
  # the packagers' checks of the .deb and its metainfo (tests/install)
  lintian appstream
  # the real window's tests (tests/desktop): a virtual X server, a mouse, a screenshot, a bus
  xvfb xdotool x11-apps dbus-daemon
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The packaged art sets are not fetched: the build reads their extraction kept in
# tools/assets/extracted. After a change of tools/assets/package-lock.json, refresh it with
#   (cd tools/assets && npm ci) && cmake --build build --target olv_refresh_art
