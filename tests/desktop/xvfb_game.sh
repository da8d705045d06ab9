#!/usr/bin/env bash
# The real windowed game under Xvfb with SDL's x11 driver, driven by xdotool as a player's mouse
# would drive it.
#   xvfb_game.sh play BINARY X_CLOSE WORK   a remembered window off the screen and larger than
#       it opens on it and fits; the first tutorial steps clicked (the shop, the crop
#       plot, buy, confirm its place), an X screenshot, the window closed with its close button
#       (WM_DELETE_WINDOW); then the farm must hold what the clicks did, and the window's size
#       must be kept in the config folder; a second start in fullscreen (F11) must open so again,
#       and there the exit panel (Escape) keeps the game on No and ends it on Quit.
#   xvfb_game.sh idle BINARY X_CLOSE WORK [SECONDS] [BUDGET_PCT] [enforce]   the whole process's
#       CPU time over SECONDS (default 3) of a new farm at rest (its tutorial skipped, before its
#       first walker), as a percentage of one core, printed beside the budget; "MISSED" above it
#       (a failure with "enforce").
# The farm, config and log live in WORK's XDG folders, as a player's would.
set -euo pipefail
mode=$1 bin=$2 xclose=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/share
export HOME=$work SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
log=$XDG_STATE_HOME/olvarin/olvarin.log

# A display of its own: Xvfb picks a free number and writes it to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")

fail() {
  echo "xvfb_game $mode: $*" >&2
  [ -f "$log" ] && tail -5 "$log" >&2
  exit 1
}

# Starts the game and waits for its first farm frame; sets $game and $win.
start_game() {
  SDL_VIDEODRIVER=x11 "$bin" --consent decline --region us "$@" >>"$work/game.out" 2>&1 &
  game=$!
  for _ in $(seq 300); do
    grep -q "first farm frame" "$log" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || fail "the game ended at start: $(tail -3 "$work/game.out")"
    sleep 0.1
  done
  grep -q "first farm frame" "$log" || fail "no farm frame within 30 s"
  win=$(xdotool search --name '^Olvarin$' | head -1)
  [ -n "$win" ] || fail "no window named Olvarin"
  : >"$log"  # the next start is told by its own line
}

# A click at x, y of the window, then time for the dialog's or camera's animation.
click() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep "${3:-2}"
}

# The exit panel, as a player leaves: Escape on the bare farm, No keeps playing, then Escape and
# Quit end the game (its farewell, a save, the window closed).
quit_by_panel() {
  xdotool key --window "$win" Escape
  sleep 1
  click 770 441 1   # No
  kill -0 "$game" 2>/dev/null || fail "No on the exit panel ended the game"
  xdotool key --window "$win" Escape
  sleep 1
  click 510 441 0   # Quit
  local status=0
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "Quit on the exit panel did not end the game"
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "the game ended with status $status after Quit"
}

close_game() {
  "$xclose" "$win"
  local status=0
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "the game ended with status $status after its close button"
}

case "$mode" in
play)
  # A window remembered larger than the screen, at a place off it (an unplugged monitor):
  # it opens on the screen, shrunk to fit.
  mkdir -p "$XDG_CONFIG_HOME/olvarin"
  echo '{"width":1500,"height":1000,"x":5000,"y":-3000,"maximized":false}' \
    >"$XDG_CONFIG_HOME/olvarin/window.json"
  start_game
  geometry=$(xdotool getwindowgeometry "$win")
  echo "$geometry" | grep -q "Position: 0,0" || fail "the window is not on the screen: $geometry"
  echo "$geometry" | grep -q "Geometry: 1280x720" || fail "the window does not fit: $geometry"
  click 1210 650    # the tutorial's hand: the build shop
  click 190 265     # the crop plot's card
  click 970 598     # buy it for 50
  click 826 640     # confirm its place
  xwd -root -silent >"$work/screen.xwd" || fail "no X screenshot"
  [ "$(stat -c %s "$work/screen.xwd")" -gt $((1280 * 720 * 3)) ] || fail "the X screenshot is empty"
  close_game
  # What the clicks did is in the saved farm: 800 - 50 money, the plot's experience, a plot.
  cat >"$work/check.olv" <<SCRIPT
expect-item Usd 750
expect-item KinhNghiem 5
dump $work/farm.json
app quit
SCRIPT
  SDL_VIDEODRIVER=offscreen "$bin" --headless --clock 1798000000 --script "$work/check.olv" \
    >"$work/check.out" 2>&1 || fail "the saved farm is not what the clicks made: $(tail -3 "$work/check.out")"
  python3 - "$work/farm.json" <<'PY' || fail "the saved farm has no crop plot confirmed in place"
import json, sys
buildings = json.load(open(sys.argv[1]))["player"]["mBuildingData"]["arrBuildingID"]
# A crop plot is the building kind 0 with id 0; confirmed in place, it is no longer "bought".
sys.exit(0 if any(b["emBuildType"] == 0 and b["mID"] == 0 and not b["checkXayDung"]
                  for b in buildings) else 1)
PY
  config=$XDG_CONFIG_HOME/olvarin/window.json
  grep -q '"width":1280' "$config" || fail "the window's size is not kept in $config"
  grep -q '"fullscreen":false' "$config" || fail "$config does not say the window was windowed"
  [ -f "$XDG_STATE_HOME/olvarin/olvarin.log" ] || fail "no log in the state folder"
  [ -f "$XDG_DATA_HOME/olvarin/store.sqlite" ] || fail "no farm in the data folder"
  # Fullscreen is remembered: F11, close, and the next start opens fullscreen.
  start_game
  xdotool key --window "$win" F11
  sleep 1.5
  close_game
  grep -q '"fullscreen":true' "$config" || fail "fullscreen is not kept: $(cat "$config")"
  # (Without a window manager X keeps the window's size: the game's own word is checked.)
  : >"$work/game.out"
  start_game --verbose
  grep -q "the window opens at 1280x720 fullscreen" "$work/game.out" ||
    fail "the next start does not open fullscreen"
  quit_by_panel
  echo "xvfb_game play: the clicks built a crop plot, kept after the close button; fullscreen kept;"
  echo "  the exit panel's No kept the game and its Quit ended it"
  ;;
idle)
  seconds=${5:-3} budget=${6:-3} enforce=${7:-}
  # At rest: a new farm with its tutorial skipped (no hand moving), in the seconds before its
  # first walker comes (about 5 s after the farm shows).
  printf 'wait 5\ntap btnSkip\nwait 2\n' >"$work/skip.olv"
  SDL_VIDEODRIVER=offscreen "$bin" --headless --script "$work/skip.olv" >"$work/skip.out" 2>&1 ||
    fail "the tutorial could not be skipped: $(tail -3 "$work/skip.out")"
  : >"$log"
  start_game
  sleep 1.5  # past the first frames' uploads
  tick=$(getconf CLK_TCK)
  cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
  t0=$(date +%s%N) c0=$(cpu)
  sleep "$seconds"
  t1=$(date +%s%N) c1=$(cpu)
  pct=$(awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v k="$tick" \
    'BEGIN { printf "%.1f", 100 * (c / k) / (t / 1e9) }')
  close_game
  verdict=ok
  awk -v p="$pct" -v b="$budget" 'BEGIN { exit !(p > b) }' && verdict=MISSED
  echo "xvfb_game idle: ${pct}% of one core at rest in a real window (budget ${budget}%) $verdict"
  [ "$verdict" = ok ] || [ "$enforce" != enforce ] || exit 1
  ;;
*)
  echo "usage: xvfb_game.sh play|idle BINARY X_CLOSE WORK" >&2
  exit 2
  ;;
esac
