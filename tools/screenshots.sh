#!/usr/bin/env bash
# Makes the AppStream screenshots (packaging/screenshots/*.png) with the game's own screenshot
# command: a headless first start at 1280x720, the loading screen and the farm it opens on.
#   tools/screenshots.sh [BUILD_DIR]       (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=packaging/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cat > "$work/shots.olv" <<SCRIPT
wait 0.6
screenshot $PWD/$out/loading.png
wait 4.4
expect-visible Farm
screenshot $PWD/$out/farm.png
app quit
SCRIPT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/olvarin" --headless --size 1280x720 \
  --data-dir "$work/data" --clock 1798000000 --seed 7 --region us --script "$work/shots.olv" \
  2>/dev/null
echo "screenshots in $out: $(ls "$out" | tr '\n' ' ')"
