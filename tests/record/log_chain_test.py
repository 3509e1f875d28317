#!/usr/bin/python3
"""destimer-calc --log and verify-log, checked from outside the program.

Every line is parsed by Python's json and its hash recomputed with hashlib, so the chain is
checked by an implementation that shares nothing with the program's (libcrypto or CNG). The
rule: hash = SHA-256(prev + the line's text up to ',"hash":'), prev = the previous line's hash,
64 zeros on the first line.

usage: log_chain_test.py DESTIMER_CALC
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
ZEROS = "0" * 64


def run(*arguments, stdin=b""):
    return subprocess.run([PROGRAM, *arguments], input=stdin, capture_output=True)


def chain_problem(raw):
    """The first line (1-based) whose bytes break the chain, and why; None when all hold."""
    prev = ZEROS
    lines = raw.split(b"\n")
    if lines[-1] != b"":
        return len(lines), "no line end"
    for number, line in enumerate(lines[:-1], 1):
        try:
            record = json.loads(line.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError):
            return number, "not JSON"
        cut = line.rfind(b',"hash":')
        if hashlib.sha256(record["prev"].encode() + line[:cut]).hexdigest() != record["hash"]:
            return number, "hash"
        if record["prev"] != prev:
            return number, "prev"
        prev = record["hash"]
    return None


def records(raw):
    return [json.loads(line) for line in raw.decode("utf-8").splitlines()]


class LogTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.directory.name, "vypočty.log")

    def tearDown(self):
        self.directory.cleanup()

    def read(self):
        with open(self.log, "rb") as file:
            return file.read()

    def write(self, raw):
        with open(self.log, "wb") as file:
            file.write(raw)

    def log_some(self):
        for arguments in (["density", "40", "20"], ["--coefficients", "official", "density", "80", "20"],
                          ["dilute", "100", "96", "40"], ["dilute", "100", "40", "96"],
                          ["oiml", "VIIIb", "45,5", "17,5"], ["density", "1e400", "20"]):
            run("--log", self.log, *arguments)
        run("--log", self.log, "batch", stdin=b"density 40 20\nfoo 1\n# comment\nhydrometer 1 2\n\"a\"\"b\"\n")

    def test_every_line_is_json_with_its_members_and_the_chain_holds(self):
        self.log_some()
        raw = self.read()
        self.assertIsNone(chain_problem(raw))
        lines = records(raw)
        self.assertEqual(len(lines), 10)  # six commands, four batch lines (the comment asks nothing)
        keys = ["time", "program", "version", "coefficients", "command", "inputs", "results", "outcome"]
        for line in lines:
            self.assertEqual(list(line)[:len(keys)], keys)
            self.assertEqual(list(line)[-2:], ["prev", "hash"])
            self.assertRegex(line["time"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$")
            self.assertEqual(line["program"], "destimer-calc")
        # What was typed and what was shown (935.14: the density of 40 % mass at 20 °C, printed
        # tables; 843.39 with the official set; dilution as the README's worked example).
        cases = [(l["command"], l["inputs"], l["results"], l["outcome"], l["coefficients"]) for l in lines]
        self.assertEqual(cases[0], ("density", ["40", "20"], ["935.14"], "ok", "legacy"))
        self.assertEqual(cases[1], ("density", ["80", "20"], ["843.39"], "ok", "official"))
        self.assertEqual(cases[2], ("dilute", ["100", "96", "40"], ["146.789", "147.05", "240.00", "7.05"],
                                    "ok", "official"))
        self.assertEqual(cases[3][3], "rejected")
        self.assertEqual(lines[3]["message"], "Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)")
        self.assertEqual(cases[4], ("oiml", ["VIIIb", "45,5", "17,5"], ["46.46"], "ok", "official"))
        self.assertEqual(cases[5][3], "float-error")
        self.assertEqual(cases[7][:4], ("foo", ["1"], [], "usage"))
        self.assertEqual(cases[9][0], 'a"b')

    def test_verify_log_counts_the_lines(self):
        self.log_some()
        result = run("verify-log", self.log)
        self.assertEqual(result.returncode, 0, result)
        self.assertEqual(result.stdout.decode(), self.log + ": 10 lines, the chain holds\n")

    def test_each_tampering_is_named_by_its_line(self):
        self.log_some()
        original = self.read()
        lines = original.split(b"\n")[:-1]

        def joined(parts):
            return b"".join(part + b"\n" for part in parts)

        changed = list(lines)
        changed[4] = changed[4].replace(b"46.46", b"46.47")
        cases = {
            "a changed digit": (joined(changed), 5, "was changed"),
            "a deleted line": (joined(lines[:3] + lines[4:]), 4, "does not follow line 3"),
            "a deleted first line": (joined(lines[1:]), 1, "does not begin the chain"),
            "an inserted line": (joined(lines[:6] + [lines[2]] + lines[6:]), 7, "does not follow line 6"),
            "a swapped pair": (joined(lines[:7] + [lines[8], lines[7]] + lines[9:]), 8, "does not follow line 7"),
            "a truncated last line": (original[:-30], 10, "is cut off"),
            "a last line without its end": (original[:-1], 10, "is cut off"),
        }
        for name, (raw, number, words) in cases.items():
            with self.subTest(name):
                self.write(raw)
                self.assertEqual(chain_problem(raw)[0], number)  # the independent check agrees
                result = run("verify-log", self.log)
                self.assertEqual(result.returncode, 1)
                message = result.stdout.decode()
                self.assertTrue(message.startswith(f"{self.log}: line {number} {words}"), message)

    def test_a_file_that_is_not_a_log_says_where_it_stops_being_one(self):
        self.log_some()
        cases = {
            "text after the log": (self.read() + b"hello\n", "line 11 is not a line of the log: not JSON at byte 1"),
            "JSON of another kind": (b'{"a": [1, 2}\n', "line 1 is not a line of the log: not JSON at byte 12"),
            "JSON without a chain": (b'{"time":"x"}\n', 'line 1 is not a line of the log: no "prev" and "hash" at its end'),
        }
        for name, (raw, message) in cases.items():
            with self.subTest(name):
                self.write(raw)
                result = run("verify-log", self.log)
                self.assertEqual((result.returncode, result.stdout.decode()), (1, f"{self.log}: {message}\n"))

    def test_two_writers_at_once_keep_every_line_whole_and_one_chain(self):
        count = 10000
        batches = [b"density 40 20\n" * count, b"water-density 20,5\n" * count]
        writers = [subprocess.Popen([PROGRAM, "--log", self.log, "batch"], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL) for _ in batches]
        for writer, batch in zip(writers, batches):
            writer.stdin.write(batch)
            writer.stdin.close()
        for writer in writers:
            self.assertEqual(writer.wait(), 0)
        raw = self.read()
        self.assertIsNone(chain_problem(raw))
        commands = [line["command"] for line in records(raw)]
        self.assertEqual(len(commands), 2 * count)
        self.assertEqual(commands.count("density"), count)
        self.assertEqual(commands.count("water-density"), count)
        self.assertEqual(run("verify-log", self.log).stdout.decode(),
                         f"{self.log}: {2 * count} lines, the chain holds\n")

    def test_a_log_that_cannot_be_written_stops_before_any_calculation(self):
        for path in (os.path.join(self.directory.name, "missing", "x.log"), self.directory.name):
            with self.subTest(path):
                result = run("--log", path, "density", "40", "20")
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertTrue(result.stderr.decode().startswith(f"destimer-calc: cannot log into '{path}': "))
        # Something else than a log is left as it was.
        self.write(b"notes\n")
        result = run("--log", self.log, "batch", stdin=b"density 40 20\n")
        self.assertEqual((result.returncode, result.stdout, self.read()), (2, b"", b"notes\n"))
        self.assertIn(b"does not end with a line of the log", result.stderr)

    def test_a_full_disk_shows_the_result_reports_the_failure_and_stops(self):
        result = run("--log", "/dev/full", "density", "40", "20")
        self.assertEqual((result.returncode, result.stdout), (2, b"935.14\n"))
        self.assertEqual(result.stderr.decode(), "destimer-calc: cannot log into '/dev/full': No space left on device\n")
        result = run("--log", "/dev/full", "batch", stdin=b"density 40 20\ndensity 40 20\n")
        self.assertEqual((result.returncode, result.stdout), (2, b"935.14\n"))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
