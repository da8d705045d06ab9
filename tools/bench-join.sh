#!/usr/bin/env bash
# Instructions of one join of the draw list (a walker-like sprite appearing), counted by
# callgrind (bench/join_instr), on a new farm, on the max farm (DATA_DIR, written by
# bench/max_farm) and on that farm stacked with ten times its items; each figure is the median
# of five joins. The growth from the new farm is set against n log n of the list's sizes:
# "MISSED" when a join grows faster than that.
# Usage: tools/bench-join.sh MAX_FARM_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
max=${1:?usage: tools/bench-join.sh MAX_FARM_DIR}
bin=build/bench/join_instr
[ -x "$bin" ] || { echo "bench-join: build $bin first" >&2; exit 2; }
command -v valgrind >/dev/null 2>&1 || ./tools/setup.sh valgrind >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/olv-join-XXXXXX")
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# One run: "ITEMS MEDIAN_INSTRUCTIONS".
run() {
  local key=$1; shift
  mkdir -p "$out/$key"
  valgrind --tool=callgrind --collect-atstart=no --dump-line=no --compress-strings=no \
    --callgrind-out-file="$out/$key/cg.%p" "$bin" "$@" >"$out/$key.log" 2>&1 ||
    { tail -5 "$out/$key.log" >&2; exit 1; }
  local items med
  items=$(sed -n 's/^join_instr: \([0-9]*\) items$/\1/p' "$out/$key.log")
  med=$(for f in "$out/$key"/cg.*.*; do grep -m1 '^summary:' "$f" | awk '{print $2}'; done |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$items $med"
}
cp -r "$max" "$out/maxfarm"
cp -r "$max" "$out/stacked"
read -r newN newI < <(run new)
read -r maxN maxI < <(run max --data-dir "$out/maxfarm")
read -r stkN stkI < <(run stacked --data-dir "$out/stacked" --stack 9)
awk -v n0="$newN" -v i0="$newI" -v n1="$maxN" -v i1="$maxI" -v n2="$stkN" -v i2="$stkI" 'BEGIN {
  printf "%-34s %10d instr  %8d items\n", "join, new farm", i0, n0
  split(n1 " " n2, ns, " "); split(i1 " " i2, is, " "); split("max farm|stacked farm (10x items)", names, "|")
  for (k = 1; k <= 2; ++k) {
    growth = is[k] / i0; nlogn = (ns[k] * log(ns[k])) / (n0 * log(n0))
    printf "%-34s %10d instr  %8d items  growth %7.2fx  n log n %7.2fx  ratio %5.2f  %s\n",
      "join, " names[k], is[k], ns[k], growth, nlogn, growth / nlogn, growth <= nlogn ? "ok" : "MISSED"
  }
}'
