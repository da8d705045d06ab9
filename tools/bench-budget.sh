#!/usr/bin/env bash
# Every figure of the large-farm budget in one run, each with its floor or limit: writes the max
# farm (build/bench/max_farm), then
#   game logic  instructions per frame over FRAMES frames (tools/bench-instr.sh) on the max farm
#               and on a quiet new farm;
#   drawing, save, load   build/bench/budget_bench (each against its floor, same run);
#   memory      maximum RSS of the game running the max farm headless;
#   idle        CPU share of the windowed game (offscreen video driver, SDL's software renderer)
#               over IDLE_SECONDS, on a quiet new farm and on the full max farm (no walkers);
#   cold start  process start to the first farm frame of the windowed game on the max farm,
#               less the loading screen's authored 4 s.
# Usage: tools/bench-budget.sh [FRAMES] [IDLE_SECONDS]   (defaults 3600, 10). --quick: a smoke
# run (few frames, short idle) that checks every figure is produced, for ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3600}
idle=${2:-10}
reps=7
if [ "${1:-}" = "--quick" ]; then frames=30 idle=2 reps=1; fi
bin=build
for t in olvarin bench/max_farm bench/budget_bench bench/frame_instr; do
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

# Memory, idle and cold start are timed on the real binary by a small Python driver.
python3 - "$bin/olvarin" "$out" "$idle" >"$out/proc.log" <<'EOF'
import os, resource, shutil, signal, subprocess, sys, time
olv, out, idle = sys.argv[1], sys.argv[2], float(sys.argv[3])
env = dict(os.environ)

def fresh(src, name):
    d = os.path.join(out, name)
    shutil.rmtree(d, ignore_errors=True)
    shutil.copytree(src, d)
    return d

# Memory: the max farm played headless for 20 s of game time.
with open(os.path.join(out, "play.olv"), "w") as f:
    f.write("wait 20\n")
subprocess.run([olv, "--headless", "--data-dir", fresh(os.path.join(out, "max"), "m1"),
                "--script", os.path.join(out, "play.olv")], env=env,
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
rss_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
print("rss_mb %.1f" % rss_mb)

def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

def windowed(data, extra=None):
    return subprocess.Popen([olv, "--data-dir", data], env=dict(env, **(extra or {})), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, bufsize=1)

def wait_farm(p, start):
    for line in p.stderr:
        if "first farm frame" in line:
            return time.monotonic() - start
    raise SystemExit("the game ended before its first farm frame")

def stop(p):
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(timeout=20)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()

# Cold start: the fastest of three launches.
best = None
for i in range(3):
    start = time.monotonic()
    p = windowed(fresh(os.path.join(out, "max"), "m%d" % (i + 2)))
    t = wait_farm(p, start)
    stop(p)
    best = t if best is None else min(best, t)
print("cold_ms %.1f" % ((best - 4.0) * 1000))

# Idle: CPU time over a window once the first farm frame settled, with SDL's software renderer
# so no GPU emulation threads count. Two farms: the quiet new one (walkers come and go on its
# free cells) and the full max farm, where no walker can appear.
import threading
def idle_pct(name, copy):
    p = windowed(fresh(os.path.join(out, name), copy), {"SDL_RENDER_DRIVER": "software"})
    wait_farm(p, time.monotonic())
    threading.Thread(target=lambda: [None for _ in p.stderr], daemon=True).start()
    time.sleep(2)
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(idle)
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    stop(p)
    return 100 * (c1 - c0) / (t1 - t0)
print("idle_pct %.2f" % idle_pct("new", "n1"))
print("idle_full_pct %.2f" % idle_pct("max", "n2"))
EOF
rss=$(awk '$1 == "rss_mb" {print $2}' "$out/proc.log")
cold=$(awk '$1 == "cold_ms" {print $2}' "$out/proc.log")
idlePct=$(awk '$1 == "idle_pct" {print $2}' "$out/proc.log")
idleFull=$(awk '$1 == "idle_full_pct" {print $2}' "$out/proc.log")

verdict() { awk -v v="$1" -v b="$2" 'BEGIN { print (v <= b ? "ok" : "MISSED") }'; }
echo
echo "figure                              value          floor / limit          ratio / budget"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic avg, max farm ($frames frames)" "$maxAvg" 300000 "$(verdict "$maxAvg" 300000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic worst, max farm" "$maxWorst" 1000000 "$(verdict "$maxWorst" 1000000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic avg, quiet new farm" "$newAvg" 50000 "$(verdict "$newAvg" 50000)"
printf '%-34s %10d instr  budget %10d instr  %s\n' "logic worst, quiet new farm" "$newWorst" 1000000 "$(verdict "$newWorst" 1000000)"
grep -E '^(draw|save|load) ' "$out/budget.log"
printf '%-34s %10.1f MB     budget %10d MB     %s\n' "max RSS, max farm" "$rss" 150 "$(verdict "$rss" 150)"
printf '%-34s %10.2f %%      budget %10d %%      %s\n' "idle CPU, windowed quiet farm" "$idlePct" 3 "$(verdict "$idlePct" 3)"
printf '%-34s %10.2f %%      budget %10d %%      %s\n' "idle CPU, full farm (no walkers)" "$idleFull" 3 "$(verdict "$idleFull" 3)"
printf '%-34s %10.1f ms     budget %10d ms     %s\n' "cold start to farm (less 4 s)" "$cold" 300 "$(verdict "$cold" 300)"
grep -E '^(drawing|save):' "$out/budget.log" | sed 's/^/  /'
