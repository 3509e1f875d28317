#!/usr/bin/env bash
# Lines per second and peak memory of `destimer-calc batch` on generated files of a million lines:
# the density command alone, and a mix of every command with some bad lines.
#   bench/batch_throughput.sh [BUILD_DIR]      (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program=$build/cli/destimer-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import random, sys
random.seed(20261216)
work = sys.argv[1]
n = 1_000_000
with open(f"{work}/density.txt", "w") as f:
    for _ in range(n):
        f.write(f"density {random.uniform(0, 100):.2f} {random.uniform(-20, 40):.1f}\n")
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
    lambda: f"ethanol-from-volume {random.uniform(0, 100):.2f} {random.uniform(-20, 40):.1f} 100 1.0",
    lambda: f"measure 0.000036 {random.uniform(-20, 40):.1f}",
    lambda: f"meter 1000 {random.uniform(-5, 5):.1f} 0 1.00018 0.9985 0.40127",
    lambda: "density 40 99",
    lambda: "bogus 1 2",
]
with open(f"{work}/mixed.txt", "w") as f:
    for _ in range(n):
        f.write(random.choice(mixed)() + "\n")
PY

for input in density mixed; do
  /usr/bin/time -f "%e %M" -o "$work/time" "$program" batch "$work/$input.txt" > /dev/null || true
  read -r seconds kilobytes < <(tail -n 1 "$work/time")
  python3 -c "import sys; s=float(sys.argv[1]); print(f'{sys.argv[3]:8s} 1000000 lines in {s:.2f} s: {1e6/max(s,1e-9):,.0f} lines/s, peak memory {int(sys.argv[2])/1024:.1f} MiB')" \
    "$seconds" "$kilobytes" "$input"
done
