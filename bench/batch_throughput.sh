#!/usr/bin/env bash
# Lines per second and peak memory of `destimer-calc batch` on generated files of a million lines:
# the density command alone, and a mix of every command with some bad lines. Run side by side:
# the build against a baseline program (another build's destimer-calc), and --jobs 1 against
# --jobs 2, each pair of runs in turn so that a drift of the machine's speed moves both alike.
#   bench/batch_throughput.sh [BUILD_DIR [BASELINE_PROGRAM [RUNS]]]
#     BUILD_DIR         default build/release
#     BASELINE_PROGRAM  default none: the build alone, --jobs 1 and 2
#     RUNS              pairs of runs, default 5; the figures are medians
# Output goes to /dev/null. CPU seconds (user + system) are the fair measure of one thread on a
# shared machine; wall seconds are the measure of several threads, fair only on idle cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
baseline=${2:-}
runs=${3:-5}
program=$build/cli/destimer-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ethanol-from-volume took its arguments in another order before it followed its page: the
# baseline gets the same values in the order it reads them.
old_order=0
if [[ -n $baseline ]] && ! "$baseline" --help | grep -q 'ethanol-from-volume volume\[dm3\]'; then
  old_order=1
fi

python3 - "$work" "$old_order" <<'PY'
import random, sys
random.seed(20261216)
work, old_order = sys.argv[1], sys.argv[2] == "1"
n = 1_000_000
with open(f"{work}/density.txt", "w") as f:
    for _ in range(n):
        f.write(f"density {random.uniform(0, 100):.2f} {random.uniform(-20, 40):.1f}\n")
def ethanol_from_volume():
    q, t, v = f"{random.uniform(0, 100):.2f}", f"{random.uniform(-20, 40):.1f}", "100"
    return [f"ethanol-from-volume {v} {q} {t} 1.0", f"ethanol-from-volume {q} {t} {v} 1.0"]
mixed = [
    lambda: f"density;{random.uniform(0, 100):.2f};{random.uniform(-20, 40):.1f}".replace(".", ","),
    lambda: f"volume-concentration {random.uniform(0, 100):.2f}",
    lambda: f"mass-fraction {random.uniform(0, 100):.2f}",
    lambda: f"pycnometer 0.0000088 {random.uniform(0, 30):.1f}",
    lambda: f"buoyancy {random.uniform(700, 1000):.2f} 1.2",
    lambda: f"air-density {random.uniform(850, 1050):.1f} {random.uniform(-10, 35):.1f} {random.uniform(0, 100):.0f}",
    lambda: f"water-volume 1.2 {random.uniform(0, 40):.1f} {random.uniform(0, 1000):.3f}",
    lambda: f"water-density {random.uniform(0, 40):.1f}",
    lambda: f"hydrometer {random.uniform(780, 830):.1f} {random.uniform(0, 30):.1f}",
    lambda: f"alcoholmeter {random.uniform(0, 100):.1f} {random.uniform(0, 30):.1f}",
    lambda: f"ethanol-from-mass {random.uniform(0, 1000):.2f} {random.uniform(0, 100):.2f}",
    ethanol_from_volume,
    lambda: f"measure 0.000036 {random.uniform(-20, 40):.1f}",
    lambda: f"meter 1000 {random.uniform(-5, 5):.1f} 0 1.00018 0.9985 0.40127",
    lambda: "density 40 99",
    lambda: "bogus 1 2",
]
with open(f"{work}/mixed.txt", "w") as f, open(f"{work}/mixed-baseline.txt", "w") as g:
    for _ in range(n):
        line = random.choice(mixed)()
        if isinstance(line, str):
            line = [line, line]
        f.write(line[0] + "\n")
        g.write(line[1 if old_order else 0] + "\n")
PY

python3 - "$work" "$program" "$baseline" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
work, program, baseline, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def run(command):
    """Wall seconds and CPU seconds of one run."""
    with open(os.devnull, "wb") as null:
        start = time.monotonic()
        child = subprocess.Popen(command, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{command} failed")
    return wall, usage.ru_utime + usage.ru_stime

def peak(command):
    """Peak memory in MiB, as /usr/bin/time reports it (a forked Python's would count in ours)."""
    out = f"{work}/peak"
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + command, stdout=subprocess.DEVNULL)
    return int(open(out).read().split()[-1]) / 1024

def pair(name, a, b, measure):
    """Runs a and b in turn; medians of each and of the ratios b/a (how many times a is faster)."""
    index = 0 if measure == "wall" else 1
    ta, tb, ratios = [], [], []
    for _ in range(runs):
        ra, rb = run(a), run(b)
        ta.append(ra[index]); tb.append(rb[index]); ratios.append(rb[index] / ra[index])
    ma, mb = statistics.median(ta), statistics.median(tb)
    print(f"{name:46s} {ma:6.3f} s ({1e6 / ma / 1e6:4.2f} M lines/s) against {mb:6.3f} s "
          f"({1e6 / mb / 1e6:4.2f} M): x{statistics.median(ratios):4.2f} "
          f"[{min(ratios):4.2f}..{max(ratios):4.2f}], {measure}, peak {peak(a):.1f} MiB")

print(f"load average before: {os.getloadavg()[0]:.2f}, {os.cpu_count()} cores, {runs} pairs")
for name in ("density", "mixed"):
    file = f"{work}/{name}.txt"
    one = [program, "--jobs", "1", "batch", file]
    if baseline:
        pair(f"{name}: --jobs 1 against the baseline", one,
             [baseline, "batch", f"{work}/mixed-baseline.txt" if name == "mixed" else file], "cpu")
    pair(f"{name}: --jobs 2 against --jobs 1", [program, "--jobs", "2", "batch", file], one,
         "wall")
print(f"load average after: {os.getloadavg()[0]:.2f}")
PY
