#!/usr/bin/env bash
# Every figure of the large-farm budget in one run, each with its floor or limit: writes the max
# farm (build/bench/max_farm), then
#   game logic  instructions per frame over FRAMES frames (tools/bench-instr.sh) on the max farm
#               and on a quiet new farm;
#   drawing, save, load   build/bench/budget_bench (each against its floor, same run);
#   join        instructions of one draw-list join on a new, the max and a stacked farm, against
#               n log n of the list's sizes (tools/bench-join.sh);
#   memory      peak RSS of the game's window on the max farm, default renderer;
#   CPU         share of one core of the whole game process (all threads) in a real window
#               (Xvfb at 60 Hz, SDL's x11 driver), default renderer and software one: at rest
#               (the new farm's seconds before its first walker), and over LIFE_SECONDS of life
#               on screen (the new farm with its walkers, the max farm with its animations),
#               with the most frames presented in any one second against the display's 60;
#   cold start  process start to the first farm frame of the windowed game on the max farm,
#               less the loading screen's authored 4 s, and that frame's work (the main
#               thread's CPU time: the farm built, started and drawn after the loading bar).
# Usage: tools/bench-budget.sh [FRAMES] [LIFE_SECONDS]   (defaults 3600, 60). --quick: a smoke
# run (few frames, short idle) that checks every figure is produced, for ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3600}
life=${2:-60}
reps=7
if [ "${1:-}" = "--quick" ]; then frames=30 life=2 reps=1; fi
bin=build
for t in olvarin bench/max_farm bench/budget_bench bench/frame_instr bench/join_instr; do
  [ -x "$bin/$t" ] || { echo "bench-budget: build $bin/$t first" >&2; exit 2; }
done
out=$(mktemp -d "${TMPDIR:-/tmp}/olv-budget-XXXXXX")
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

"$bin/bench/max_farm" "$out/max" >"$out/max.log"
echo "max farm: $(cat "$out/max.log")"
# A quiet new farm: the tutorial skipped, nothing planted or queued.
printf 'wait 5\ntap btnSkip\nwait 2\n' >"$out/skip.olv"
"$bin/olvarin" --headless --seed 7 --data-dir "$out/new" --script "$out/skip.olv" >/dev/null 2>&1

instr() {
  ./tools/bench-instr.sh "$frames" "$1" | sed -n 's/.*average \([0-9]*\) instructions, median \([0-9]*\), worst \([0-9]*\).*/\1 \2 \3/p'
}
read -r maxAvg maxMed maxWorst < <(instr "$out/max")
read -r newAvg newMed newWorst < <(instr "$out/new")

"$bin/bench/budget_bench" "$out/max" "$reps" >"$out/budget.log"
./tools/bench-join.sh "$out/max" >"$out/join.log"

# Memory, CPU and cold start are measured on the real binary in a real window (Xvfb, SDL's x11
# driver), as a player meets them, by a small Python driver.
command -v Xvfb >/dev/null 2>&1 || ./tools/setup.sh >/dev/null
python3 - "$bin/olvarin" "$out" "$life" >"$out/proc.log" <<'EOF'
import os, shutil, signal, subprocess, sys, threading, time
olv, out, life = sys.argv[1], sys.argv[2], float(sys.argv[3])
# One X server for every run, on a display number it picks itself.
xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
display = xvfb.stdout.readline().strip()
env = dict(os.environ, DISPLAY=":" + display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
env.pop("SDL_RENDER_DRIVER", None)

def fresh(src, name):
    d = os.path.join(out, name)
    shutil.rmtree(d, ignore_errors=True)
    shutil.copytree(src, d)
    return d

def cpu_seconds(pid):
    # The whole process: every thread (a GL driver's too).
    total = 0
    for t in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/stat" % (pid, t)) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except FileNotFoundError:
            continue
        total += int(fields[11]) + int(fields[12])
    return total / os.sysconf("SC_CLK_TCK")

def peak_rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0

class Game:
    def __init__(self, data, renderer=None):
        e = dict(env, SDL_RENDER_DRIVER=renderer) if renderer else env
        self.start = time.monotonic()
        self.p = subprocess.Popen([olv, "--data-dir", data], env=e, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        self.farm = None
        self.work = 0.0
        for line in self.p.stderr:
            self.lines.append(line)
            if "first farm frame" in line:
                self.farm = time.monotonic() - self.start
                if "ms of work" in line:
                    self.work = float(line.split("frame,")[1].split()[0])
                break
        if self.farm is None:
            raise SystemExit("the game ended before its first farm frame")
        threading.Thread(target=lambda: [self.lines.append(l) for l in self.p.stderr],
                         daemon=True).start()

    def stop(self):
        self.p.send_signal(signal.SIGTERM)
        try:
            self.p.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()
        time.sleep(0.2)

    def most_in_a_second(self):
        for l in self.lines:
            if "in one second" in l:
                return int(l.split("at most")[1].split()[0])
        return 0

try:
    # Cold start: the fastest of three launches on the max farm, less the loading screen's
    # authored 4 s.
    # The first farm frame's work (CPU time of the main thread): the least of the three.
    best = work = None
    for i in range(3):
        g = Game(fresh(os.path.join(out, "max"), "c%d" % i))
        g.stop()
        best = g.farm if best is None else min(best, g.farm)
        work = g.work if work is None else min(work, g.work)
    print("cold_ms %.1f" % ((best - 4.0) * 1000))
    print("first_ms %.1f" % work)

    # CPU share of the whole process over a stretch of play; the most frames it presented in
    # any one second (the display's rate is 60); the max farm's peak RSS.
    def measure(key, farm, renderer, settle, seconds):
        g = Game(fresh(os.path.join(out, farm), key), renderer)
        time.sleep(settle)
        c0, t0 = cpu_seconds(g.p.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(g.p.pid), time.monotonic()
        rss = peak_rss_mb(g.p.pid)
        g.stop()
        print("%s_pct %.2f" % (key, 100 * (c1 - c0) / (t1 - t0)))
        print("%s_fps %d" % (key, g.most_in_a_second()))
        return rss
    for renderer, tag in ((None, "gl"), ("software", "sw")):
        # At rest: the seconds of a new farm before its first walker (5 to 7 s after it shows).
        measure("rest_" + tag, "new", renderer, 1.0, 3.5)
        # Life: the new farm with its walkers coming and going, and the max farm.
        measure("new_" + tag, "new", renderer, 1.0, life)
        rss = measure("max_" + tag, "max", renderer, 1.0, life)
        if tag == "gl":
            print("rss_mb %.1f" % rss)
finally:
    xvfb.terminate()
    xvfb.wait()
EOF
val() { awk -v k="$1" '$1 == k {print $2}' "$out/proc.log"; }
rss=$(val rss_mb)
cold=$(val cold_ms)
first=$(val first_ms)

verdict() { awk -v v="$1" -v b="$2" 'BEGIN { print (v <= b ? "ok" : "MISSED") }'; }
echo
echo "figure                              value          floor / limit          ratio / budget"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic avg, max farm ($frames frames)" "$maxAvg" 300000 "$(verdict "$maxAvg" 300000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic worst, max farm" "$maxWorst" 1000000 "$(verdict "$maxWorst" 1000000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic avg, quiet new farm" "$newAvg" 50000 "$(verdict "$newAvg" 50000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic worst, quiet new farm" "$newWorst" 1000000 "$(verdict "$newWorst" 1000000)"
grep -E '^(draw|pixels|save|load) ' "$out/budget.log"
cat "$out/join.log"
printf '%-34s %10.1f MB     budget %10d MB     %s\n' "peak RSS, window, max farm" "$rss" 150 "$(verdict "$rss" 150)"
for r in gl sw; do
  if [ $r = gl ]; then how=default; else how=software; fi
  for farm in rest new max; do
    case $farm in
      rest) what="at rest, new farm"; budget=3 ;;
      new) what="life, new farm ${life%.*} s"; budget=25 ;;
      max) what="life, max farm ${life%.*} s"; budget=25 ;;
    esac
    pct=$(val "${farm}_${r}_pct")
    printf '%-34s %10.2f %%      budget %10d %%      %s\n' "CPU $what, $how" "$pct" "$budget" "$(verdict "$pct" "$budget")"
  done
  fps=0
  for farm in rest new max; do
    f=$(val "${farm}_${r}_fps")
    [ "$f" -gt "$fps" ] && fps=$f
  done
  printf '%-34s %10d /s     limit  %10d /s     %s\n' "  most frames in a second, $how" "$fps" 60 "$(verdict "$fps" 60)"
done
printf '%-34s %10.1f ms     budget %10d ms     %s\n' "cold start to farm (less 4 s)" "$cold" 300 "$(verdict "$cold" 300)"
printf '%-34s %10.1f ms     budget %10d ms     %s\n' "first farm frame's work, max farm" "$first" 50 "$(verdict "$first" 50)"
grep -E '^(drawing|culling|save):' "$out/budget.log" | sed 's/^/  /'
