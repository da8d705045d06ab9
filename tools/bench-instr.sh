#!/usr/bin/env bash
# Instructions per frame of the game's logic, counted by callgrind over a minute of frames
# (bench/frame_instr: the real game, headless, no drawing): the average and the worst frame.
# Usage: tools/bench-instr.sh [FRAMES] [DATA_DIR]   (defaults: 3600, a fresh farm past the
# tutorial). Needs valgrind and a build with the benchmarks (build/bench/frame_instr).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3600}
command -v valgrind >/dev/null 2>&1 || ./tools/setup.sh valgrind >/dev/null
data=${2:-}
bin=build/bench/frame_instr
[ -x "$bin" ] || { echo "bench-instr: build $bin first (cmake --build build --target frame_instr)" >&2; exit 2; }
out=$(mktemp -d "${TMPDIR:-/tmp}/olv-instr-XXXXXX")
trap 'rm -rf "$out"' EXIT
args=(--frames "$frames")
if [ -n "$data" ]; then
  # A copy, so the measured farm stays as it was written; it has no tutorial to skip.
  cp -r "$data" "$out/farm"
  args+=(--data-dir "$out/farm" --setup "wait 5")
fi
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --collect-atstart=no \
  --dump-line=no --compress-strings=no --callgrind-out-file="$out/cg.%p" "$bin" "${args[@]}" \
  >"$out/run.log" 2>&1 || { tail -5 "$out/run.log"; exit 1; }
# One dump per frame; its "summary:" line holds that frame's instructions.
for f in "$out"/cg.*.*; do grep -m1 '^summary:' "$f" | awk '{print $2}'; done | sort -n |
  awk -v frames="$frames" '{ s += $1; v[NR] = $1 } END {
    if (NR == 0) { print "bench-instr: no frames counted"; exit 1 }
    printf "bench-instr: %d frames: average %.0f instructions, median %d, worst %d (budgets: average <= 50000 on a quiet new farm, <= 300000 on the max farm, no frame above 1000000)\n",
      NR, s / NR, v[int((NR + 1) / 2)], v[NR] }'
