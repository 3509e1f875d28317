#!/usr/bin/env bash
# Time from process start to the finished first frame of the window, offscreen: Destimer against
# the floor, a bare Qt window of the same size that shows one label (what Qt itself costs). Every
# program is timed by the same probe (bench/first_frame_probe.cpp, loaded with LD_PRELOAD), so an
# earlier build of Destimer can run beside this one. The programs take turns in each round, the
# order rotating from round to round. For each program: the median, min and max of the wall time
# from launch to the finished frame, and the median of the processor time the process used by
# then (steadier on a busy machine); and the medians of the paired ratios to the floor (each
# ratio from one round).
#   bench/startup.sh [BUILD_DIR] [RUNS] [EARLIER_DESTIMER]      (defaults build/release, 41)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-41}
earlier=${3:-}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

python3 - "$build" "$runs" "$earlier" <<'PY'
import os, statistics, subprocess, sys, time
build, runs, earlier = sys.argv[1], int(sys.argv[2]), sys.argv[3]
probe = os.path.abspath(f"{build}/bench/libfirst_frame_probe.so")
programs = {"floor": f"{build}/bench/startup_floor", "destimer": f"{build}/window/destimer"}
if earlier:
    programs["earlier destimer"] = earlier
environment = dict(os.environ, LD_PRELOAD=probe)

def startup_ms(program):
    launched = time.time_ns()
    out = subprocess.run([program], check=True, capture_output=True, text=True, env=environment)
    finished, cpu = map(int, out.stdout.split())
    return (finished - launched) / 1e6, cpu / 1e6

names = list(programs)
for name in names:  # warm the file cache first
    startup_ms(programs[name])
times = {name: [] for name in names}
cpus = {name: [] for name in names}
for round_ in range(runs):
    for k in range(len(names)):
        name = names[(round_ + k) % len(names)]
        wall, cpu = startup_ms(programs[name])
        times[name].append(wall)
        cpus[name].append(cpu)

def paired(a, b):
    return statistics.median(x / y for x, y in zip(a, b))

print(f"{runs} runs each; wall: launch to finished first frame; cpu: processor time by then")
for name in names:
    t, c = times[name], cpus[name]
    line = (f"{name:17} wall median {statistics.median(t):6.1f} ms"
            f" (min {min(t):.1f}, max {max(t):.1f})  cpu median {statistics.median(c):6.1f} ms")
    if name != "floor":
        line += (f"  ratio to the floor: wall {paired(t, times['floor']):.3f},"
                 f" cpu {paired(c, cpus['floor']):.3f}")
    print(line)
if earlier:
    now, before = "destimer", "earlier destimer"
    print(f"destimer / earlier destimer: wall {paired(times[now], times[before]):.3f},"
          f" cpu {paired(cpus[now], cpus[before]):.3f}")
PY
