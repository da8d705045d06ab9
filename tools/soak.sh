#!/usr/bin/env bash
# The soak player for many days: tools/soak.sh DAYS [SEED] [TEST_BINARY]
# (defaults: 30 days, seed 20270101, build/tests/olv_tests). A failure prints its seed, day and
# step; the same seed plays the same game again.
# tools/soak.sh --model DAYS [SEED] [TEST_BINARY] plays through the model's calls alone (no game
# booted, no scene), a year in well under a minute (defaults: 365 days, the same seed).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=game
if [ "${1:-}" = --model ]; then
  mode=model
  shift
fi
days=${1:-$([ "$mode" = model ] && echo 365 || echo 30)}
seed=${2:-20270101}
bin=${3:-build/tests/olv_tests}
[ -x "$bin" ] || { echo "soak: no test binary at $bin" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy OLV_SOAK_SEED="$seed"
if [ "$mode" = model ]; then
  export OLV_MODEL_SOAK_DAYS="$days"
  exec "$bin" --gtest_filter='ModelSoak.*'
fi
export OLV_SOAK_DAYS="$days"
exec "$bin" --gtest_filter='Soak.*'
