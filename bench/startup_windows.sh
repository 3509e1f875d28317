#!/usr/bin/env bash
# destimer.exe's start-up under wine, against the floor: a bare Win32 window of the same size
# with one static label (bench/win32_startup_floor.cpp), built by the cross build. Both are timed
# by the same probe (win32/FirstFrameReport.h), which the environment variable
# DESTIMER_FIRST_FRAME_REPORT switches on: once its window is shown, the program handles its queue
# until no paint is left, writes its figures and ends. The programs take turns in each round, the
# order rotating from round to round, with one wineserver kept running throughout (its own start
# is no part of either program's). For each program, medians of:
#   frame: from the process's creation to the finished first frame (the process's own clock)
#   cpu:   processor time the process used by then
#   wall:  from launch by this script to the process's end (wine's loader included)
# and the medians of the paired ratios to the floor (each ratio from one round).
#   bench/startup_windows.sh [BUILD_DIR] [RUNS]          (defaults build/windows, 21)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
runs=${2:-21}
# Windows need an X server; a virtual one unless there is a display already.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "$0" "$build" "$runs"; fi
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/$build/wine}
wine=$(sed -n 's/^DESTIMER_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
wineserver="$(dirname "$wine")/wineserver"
"$wineserver" -p
trap '"$wineserver" -k || true' EXIT

python3 - "$wine" "$build" "$runs" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
wine, build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
report = os.path.join(tempfile.mkdtemp(), "first-frame")
environment = dict(os.environ, DESTIMER_FIRST_FRAME_REPORT="Z:" + report.replace("/", "\\"))

def run(arguments):
    if os.path.exists(report):
        os.remove(report)
    launched = time.monotonic_ns()
    subprocess.run([wine] + arguments, check=True, env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = (time.monotonic_ns() - launched) / 1e6
    frame, cpu, width, height = map(int, open(report).read().split())
    return {"frame": frame / 1e3, "cpu": cpu / 1e3, "wall": wall}, (width, height)

destimer = [f"{build}/win32/destimer.exe"]
_, size = run(destimer)  # warms the caches, and gives the floor its size
floor = [f"{build}/win32/win32_startup_floor.exe", str(size[0]), str(size[1])]
run(floor)
programs = {"floor": floor, "destimer.exe": destimer}
names = list(programs)
figures = {name: [] for name in names}
for round_ in range(runs):
    for k in range(len(names)):
        name = names[(round_ + k) % len(names)]
        figures[name].append(run(programs[name])[0])

def median(name, key):
    return statistics.median(f[key] for f in figures[name])

def paired(key):
    return statistics.median(d[key] / f[key] for d, f in zip(figures["destimer.exe"], figures["floor"]))

print(f"{runs} runs each, windows of {size[0]}x{size[1]} pixels")
for name in names:
    frames = [f["frame"] for f in figures[name]]
    print(f"{name:13} frame median {median(name, 'frame'):6.1f} ms (min {min(frames):.1f},"
          f" max {max(frames):.1f})  cpu median {median(name, 'cpu'):6.1f} ms"
          f"  wall median {median(name, 'wall'):6.1f} ms")
print(f"destimer.exe / floor, paired: frame {paired('frame'):.3f}, cpu {paired('cpu'):.3f},"
      f" wall {paired('wall'):.3f}")
PY
