#!/usr/bin/env bash
# The kill loop: plays the real game headless through a script that buys, builds, plants,
# harvests, sells and ships an order on the truck, then keeps playing for a while with a save
# every few seconds of play (so the run lasts seconds, not a blink), kills it with SIGKILL at a
# moment drawn over the play's real length,
# starts it again on the same data folder and checks that
#   - the store opens and the document loads whole (no read error, no member reset, no backup
#     made, so nothing of the farm was found broken), and
#   - the farm that loads is no older than the last save the killed game had finished (at most
#     the progress since that save is lost, which the minute's autosave bounds).
# Each round then kills a `store import` (odd rounds) or a `store restore 1` (even rounds, when
# there is a copy) on the same folder at a random moment of its short run, and checks that the
# store is still whole (the game starts on it without setting it aside, and a farm it held is
# still there and reads whole) and that every copy `store backups` lists is readable.
# Usage: tools/kill-test.sh [ROUNDS] [OLVARIN_BINARY]   (defaults: 20, build/olvarin)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
bin=${2:-build/olvarin}
[ -x "$bin" ] || { echo "kill-test: no game binary at $bin" >&2; exit 2; }
bin=$(realpath "$bin")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d "${TMPDIR:-/tmp}/olv-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each "app focus-lost" saves; the dump right after it records that save's moment (mTimeOnline)
# as a checkpoint the killed game is known to have finished.
cat >"$work/play.olv" <<'SCRIPT'
wait 5
tap btnSkip
wait 1.5
app focus-lost
dump ck/01.json
app focus-gained
tap btnShop
tap odat
tap btnBuyUsd
wait 1
press ct0i0
drag -1 -6
release
tap DialogDiChuyen/btnYes
wait 1
expect-item Usd 750
app focus-lost
dump ck/02.json
app focus-gained
wait 10
tap ct0i0
wait 2.5
expect-visible ct0i0/empty
app focus-lost
dump ck/03.json
app focus-gained
tap ct0i0
tap DialogTrongNongSan/Detail/btnTrong
wait 1
expect-item Usd 748
app focus-lost
dump ck/04.json
app focus-gained
tap ct0i0
wait 1.1
tap DialogXemTime/bg/bg/btnDungVang
wait 1.5
app pause
dump ck/05.json
app resume
tap ct0i0
wait 1.5
expect-visible ct0i0/empty
app focus-lost
dump ck/06.json
app focus-gained
tap NhaKho
tap dialogKho/dialogDepot/detail/quantity/btnTru
tap dialogKho/dialogDepot/detail/mGoSell/btnBan
expect-item Usd 766
app focus-lost
dump ck/07.json
app focus-gained
tap dialogKho/dialogDepot/btnClose
# The first order (2 corn) with corn from the produce shop, shipped on the truck.
tap btnShop
tap tab1
tap entry1
tap ShopNongSan/offer/quantity/btnCong
tap ShopNongSan/offer/quantity/btnCong
tap ShopNongSan/offer/btnBuy
tap DialogShop/window/btnClose
wait 0.5
tap NhaCho
wait 0.5
tap DialogDonHang/board/btnShipping
wait 1
expect-item Usd 756
app focus-lost
dump ck/08.json
app focus-gained
# Two minutes of play: the autosave alone keeps the farm.
wait 125
dump ck/09.json
SCRIPT
# Then a long stretch of play with a save every two seconds of it (the checkpoints ck/1NN sort
# after the ones above): most of the real time is saves, so many kills land inside one.
for ((k = 100; k < 100 + ${OLV_KILL_CYCLES:-150}; k++)); do
  printf 'tap NhaKho\ntap dialogKho/dialogDepot/btnClose\napp focus-lost\n' >>"$work/play.olv"
  if ((k % 10 == 0)); then printf 'dump ck/%d.json\n' "$k" >>"$work/play.olv"; fi
  printf 'app focus-gained\nwait 2\n' >>"$work/play.olv"
done
printf 'wait 6\ndump after.json\n' >"$work/check.olv"

play() {  # play DIR SEED: the play script on DIR's data folder, from DIR as working folder
  cd "$1" && exec "$bin" --headless --data-dir data --clock 1798000000 --seed "$2" \
      --script ../play.olv >play.log 2>&1
}
number() {  # number FILE: the mTimeOnline of the player document in a dump
  { grep -o '"mTimeOnline": *[-0-9.eE+]*' "$1" || true; } | head -1 | sed 's/.*: *//'
}

# One unkilled run: the script must pass as it stands, and its time sets the kill window.
mkdir -p "$work/whole"
t0=$(date +%s%N)
(play "$work/whole" 1) &
whole=$!
first_ms=""
while kill -0 "$whole" 2>/dev/null; do  # when the first checkpoint (the first save) appears
  if [ -z "$first_ms" ] && [ -e "$work/whole/ck/01.json" ]; then first_ms=$(( ($(date +%s%N) - t0) / 1000000 )); fi
  sleep 0.005
done
wait "$whole" || { echo "kill-test: the play script fails unkilled:"; tail -5 "$work/whole/play.log"; exit 1; }
window_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
first_ms=${first_ms:-0}
# The farm the store commands bring in, and how long one takes (their kill window).
"$bin" --data-dir "$work/whole/data" store export "$work/import.json" >/dev/null
mkdir -p "$work/timing" && cp -r "$work/whole/data" "$work/timing/data"
store_ms=1000
for _ in 1 2 3; do  # the quickest of three: the first runs from a cold cache
  t0=$(date +%s%N)
  "$bin" --data-dir "$work/timing/data" store import "$work/import.json" >/dev/null
  t=$(( ($(date +%s%N) - t0) / 1000000 + 1 ))
  ((t < store_ms)) && store_ms=$t
done
echo "kill-test: one whole play takes ${window_ms} ms, its first save after ${first_ms} ms; $rounds rounds," \
  "each killed at a random moment (four in five after the first save)"

# storeKill DIR: a store import or restore on DIR's folder, killed at a random moment, then the
# store and the copies are checked.
storeKill() {
  local d=$1 verb wait_ms spid had_farm
  if ((r % 2 == 1)) || ! "$bin" --data-dir "$d/data" store backups | grep -q '^1 '; then
    verb=(store import "$work/import.json")
  else
    verb=(store restore 1)
  fi
  grep -q "mmmPlayerInfoGet Error ---- 3" "$d/check.log" && had_farm=0 || had_farm=1
  wait_ms=$(( (RANDOM * 32768 + RANDOM) % (store_ms + 1) ))
  (exec "$bin" --data-dir "$d/data" "${verb[@]}" >"$d/store.log" 2>&1) &
  spid=$!
  sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
  kill -KILL "$spid" 2>/dev/null || true
  local status=0
  wait "$spid" 2>/dev/null || status=$?
  if ((status == 137)); then store_killed=$((store_killed + 1)); fi
  local what="after a ${verb[*]:0:2} killed after ${wait_ms} ms"
  if ! (cd "$d" && "$bin" --headless --data-dir data --clock 1798200000 --seed 98 \
          --script ../check.olv >check2.log 2>&1); then
    fail "$what: the game does not start again: $(tail -2 "$d/check2.log")"
    return
  fi
  if grep -q "a new store is started" "$d/check2.log"; then fail "$what: the store was damaged"; fi
  if grep -q "Error mmmPlayerInfoGet\|GameData document member" "$d/check2.log"; then
    fail "$what: the farm did not load whole"
  fi
  if ((had_farm)) && grep -q "mmmPlayerInfoGet Error ---- 3" "$d/check2.log"; then
    fail "$what: the farm is gone"
  fi
  if "$bin" --data-dir "$d/data" store backups | grep -q '  damaged  '; then
    fail "$what: a copy is damaged: $("$bin" --data-dir "$d/data" store backups | grep '  damaged  ')"
  fi
}

failures=0 before_save=0 finished=0 in_save=0 mid_play=0 store_killed=0
for ((r = 1; r <= rounds; r++)); do
  dir="$work/r$r"
  rm -rf "$dir" && mkdir -p "$dir"
  from=$(( r % 5 == 0 ? 0 : first_ms ))
  delay=$(( RANDOM * 32768 + RANDOM ))
  # Over the play's length, short of its last tenth (a round may run a little faster).
  span=$(( window_ms * 9 / 10 - from ))
  delay=$(( from + delay % (span > 1 ? span : 1) ))
  (play "$dir" "$r") &
  pid=$!  # the game itself: play ends in exec
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    mid_play=$((mid_play + 1))
  else
    # A warm machine plays faster than the first whole run: narrow the window.
    finished=$((finished + 1))
    window_ms=$(( window_ms * 9 / 10 > first_ms + 20 ? window_ms * 9 / 10 : first_ms + 20 ))
  fi
  wait "$pid" 2>/dev/null || true

  fail() { echo "kill-test: round $r (killed after ${delay} ms): $*"; failures=$((failures + 1)); }
  if ! (cd "$dir" && "$bin" --headless --data-dir data --clock 1798100000 --seed 99 \
          --script ../check.olv >check.log 2>&1); then
    fail "the game does not start again: $(tail -2 "$dir/check.log")"
    continue
  fi
  grep -q "GameData mmmSave " "$dir/play.log" || before_save=$((before_save + 1))
  # A save's transaction is framed by two log lines: an unmatched first one is a kill inside it.
  begun=$(grep -c "GameData save begins" "$dir/play.log" || true)
  committed=$(grep -c "GameData save committed" "$dir/play.log" || true)
  [ "$begun" -gt "$committed" ] && in_save=$((in_save + 1))
  if grep -q "Error mmmPlayerInfoGet\|GameData document member" "$dir/check.log"; then
    fail "the saved farm did not load whole: $(grep -m1 'Error mmmPlayerInfoGet\|document member' "$dir/check.log")"
  fi
  if grep -q '\.backup\.' "$dir/after.json"; then fail "a backup was made: the saved text was found broken"; fi
  last=$(ls "$dir/ck" 2>/dev/null | sort | tail -1 || true)
  if [ -n "$last" ]; then
    saved=$(number "$dir/ck/$last")
    loaded=$(number "$dir/after.json")
    if [ -z "$loaded" ] || awk -v a="$loaded" -v b="$saved" 'BEGIN { exit !(a + 0 < b + 0) }'; then
      fail "the farm loaded is older (mTimeOnline ${loaded:-none}) than the finished save of checkpoint $last ($saved)"
    fi
  fi
  storeKill "$dir"
done
echo "kill-test: $rounds rounds, $failures failed; $mid_play killed mid-play, $in_save of them" \
  "inside a save, $before_save before their first save, $finished ended before the kill;" \
  "$store_killed store commands killed while running (one takes about ${store_ms} ms)"
[ "$failures" -eq 0 ]
