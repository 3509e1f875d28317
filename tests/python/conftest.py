"""What the Python tests share: the built destimer-calc, the golden batch and a runner."""
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("DESTIMER_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
GOLDEN = SOURCE / "tests" / "cli" / "golden"


def run_calc(*arguments, stdin=b""):
    """destimer-calc with `arguments` (str or bytes); its status, standard output and error."""
    program = os.environ.get("DESTIMER_CALC")
    if not program:
        pytest.skip("DESTIMER_CALC is not set (run through ctest)")
    words = [a if isinstance(a, bytes) else a.encode() for a in arguments]
    done = subprocess.run([program.encode(), *words], input=stdin, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


def golden_lines():
    """The golden batch's lines that ask for a calculation, as bytes, in their order."""
    lines = []
    for line in (GOLDEN / "batch.txt").read_bytes().split(b"\n"):
        stripped = line.strip(b" \t;\r")
        if stripped and not stripped.startswith(b"#"):
            lines.append(line)
    return lines
