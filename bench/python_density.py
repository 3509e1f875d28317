#!/usr/bin/python3
"""1,000,000 densities through destimer.density on numpy arrays against `destimer-calc batch
--jobs 1` on the same values, run side by side (each pair in turn, medians of RUNS), and the
overhead of one scalar call. The module's texts are checked against the command line's first.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_density.py [BUILD_DIR [RUNS]]

CPU seconds of the process (batch) and of the call (module): one thread each, fair on a shared
machine. The batch figure includes reading and writing its text; the module's call gives the
values, and the texts as Python strings are timed apart (`.text`)."""
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import numpy

import destimer

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
program = build / "cli" / "destimer-calc"
count = 1_000_000

rng = numpy.random.default_rng(20261216)
fractions = numpy.round(rng.uniform(0, 100, count), 3)
temperatures = numpy.round(rng.uniform(-20, 40, count), 2)
# The texts the module gives the calculation for each number: the shortest that reads back.
lines = "".join(f"density {m!r} {t!r}\n" for m, t in zip(fractions.tolist(), temperatures.tolist()))


def batch_seconds(path):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(path, "rb") as given:
        subprocess.run([program, "--jobs", "1", "batch"], stdin=given, stdout=subprocess.DEVNULL,
                       check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def cpu(work):
    start = time.process_time()
    result = work()
    return time.process_time() - start, result


with tempfile.TemporaryDirectory() as work:
    path = os.path.join(work, "density.txt")
    pathlib.Path(path).write_text(lines)
    expected = subprocess.run([program, "--jobs", "1", "batch", path], capture_output=True,
                              check=False).stdout.decode().split("\n")[:-1]
    result = destimer.density(fractions, temperatures)
    assert result.text == expected, "the module's texts differ from destimer-calc's"

    batch, module, texts = [], [], []
    for _ in range(runs):
        batch.append(batch_seconds(path))
        seconds, result = cpu(lambda: destimer.density(fractions, temperatures))
        module.append(seconds)
        texts.append(cpu(lambda: result.text)[0])

calls = 100_000
scalar = statistics.median(cpu(lambda: [destimer.density(40, 20) for _ in range(calls)])[0]
                           for _ in range(runs)) / calls
one = statistics.median(cpu(lambda: [destimer.density([40], [20]) for _ in range(calls // 10)])[0]
                        for _ in range(runs)) / (calls // 10)
per_value = statistics.median(module) / count

print(f"{count} densities, CPU seconds, medians of {runs}")
print(f"  destimer-calc batch --jobs 1   {statistics.median(batch):.3f} s")
print(f"  destimer.density(arrays)       {statistics.median(module):.3f} s"
      f"  (+ {statistics.median(texts):.3f} s for .text)")
print(f"  speed of the module / batch    {statistics.median(batch) / statistics.median(module):.2f}")
print(f"one scalar call destimer.density(40, 20)   {scalar * 1e6:.2f} µs"
      f"  (of which the calculation ~{per_value * 1e6:.2f} µs)")
print(f"one call on arrays of one value            {one * 1e6:.2f} µs")
