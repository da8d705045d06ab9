#!/usr/bin/env bash
# The soak player for many days: tools/soak.sh DAYS [SEED] [TEST_BINARY]
# (defaults: 30 days, seed 20270101, build/tests/olv_tests). A failure prints its seed, day and
# step; the same seed plays the same game again.
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-30}
seed=${2:-20270101}
bin=${3:-build/tests/olv_tests}
[ -x "$bin" ] || { echo "soak: no test binary at $bin" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy OLV_SOAK_DAYS="$days" OLV_SOAK_SEED="$seed"
exec "$bin" --gtest_filter='Soak.*'
