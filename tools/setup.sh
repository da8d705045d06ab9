#!/usr/bin/env bash
# Installs every Debian package Olvarin needs to build, test and play. Safe to run again.
# Extra packages named on the command line are installed too (the fuzzers and the instruction
# counter ask for theirs: tools/fuzz.sh, tools/bench-instr.sh).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git appstream dpkg-dev file
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-noto-core fonts-droid-fallback fonts-noto-color-emoji
  xvfb
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm only fetches packaged art; the machine image may already ship its own Node.js
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Packaged art sets, pinned by tools/assets/package-lock.json; reinstalled only when the lock
# file changed since the last install.
ASSETS_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/assets"
if cmp -s "$ASSETS_DIR/package-lock.json" "$ASSETS_DIR/node_modules/.olv-installed-lock" 2>/dev/null; then
  echo "setup: art packages present"
else
  (cd "$ASSETS_DIR" && npm ci --no-audit --no-fund &&
    cp package-lock.json node_modules/.olv-installed-lock)
fi
