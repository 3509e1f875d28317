#!/usr/bin/env bash
# Time from process start to the first painted window, offscreen: Destimer against a bare Qt
# window of the same size (the floor Qt itself costs). Prints the median of several runs of each,
# alternating the two, and their ratio.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults build/release, 21)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-21}
probe=$build/bench/startup_probe
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

python3 - "$probe" "$runs" <<'PY'
import statistics, subprocess, sys, time
probe, runs = sys.argv[1], int(sys.argv[2])

def startup_ms(kind):
    launched = time.time_ns()
    shown = int(subprocess.run([probe, kind], check=True, capture_output=True, text=True).stdout)
    return (shown - launched) / 1e6

for kind in ("bare", "destimer"):  # warm the file cache first
    startup_ms(kind)
times = {"bare": [], "destimer": []}
for _ in range(runs):
    for kind in times:
        times[kind].append(startup_ms(kind))
bare = statistics.median(times["bare"])
destimer = statistics.median(times["destimer"])
print(f"bare Qt window  median {bare:6.1f} ms  (min {min(times['bare']):.1f}, max {max(times['bare']):.1f}, {runs} runs)")
print(f"Destimer        median {destimer:6.1f} ms  (min {min(times['destimer']):.1f}, max {max(times['destimer']):.1f}, {runs} runs)")
print(f"ratio           {destimer / bare:.2f}")
PY
