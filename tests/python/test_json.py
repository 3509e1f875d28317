"""destimer-calc --json, read by Python's own JSON parser: every answer one valid object, the same
results as the text output, whatever bytes come in."""
import json
import re
from decimal import Decimal

import pytest

from conftest import GOLDEN, golden_lines, run_calc


def parsed(output):
    """Each line of `output` as JSON; the bytes must be strict UTF-8."""
    text = output.decode("utf-8", errors="strict")
    assert text.endswith("\n")
    return [json.loads(line, parse_float=Decimal) for line in text[:-1].split("\n")]


def as_text(answer):
    """The line the text output has for a JSON answer."""
    if "error" in answer:
        return "error: " + answer["error"]["message"]
    return "\t".join(result["text"] for result in answer["results"])


def replaced(data):
    """`data` decoded with U+FFFD for each byte outside a well-formed UTF-8 sequence."""
    text, i = "", 0
    while i < len(data):
        for length in (1, 2, 3, 4):
            try:
                character = data[i:i + length].decode("utf-8", errors="strict")
            except UnicodeDecodeError:
                continue
            text, i = text + character, i + length
            break
        else:
            text, i = text + "\ufffd", i + 1
    return text


def value_of(text):
    """The number a result text shows: the decimal itself ("998.20"), the nearest double for the
    window's form of a huge value (" 9.8E+0306"), none for "-"."""
    if text == "-":
        return None
    if re.fullmatch(r"-?(0|[1-9][0-9]*)(\.[0-9]+)?", text):
        return Decimal(text)
    return Decimal(repr(float(text)))


@pytest.fixture(scope="module")
def golden_json():
    batch = (GOLDEN / "batch.txt").read_bytes()
    # Read as UTF-8 throughout, as the text answers were made: without --encoding the first line
    # that is not UTF-8 would switch the rest of the batch to Windows-1250.
    runs = {
        jobs: run_calc("--json", "--encoding", "utf-8", "--jobs", str(jobs), "batch", stdin=batch)
        for jobs in (1, 3)
    }
    return runs


def test_golden_batch_gives_the_text_answers_as_json(golden_json):
    status, out, err = golden_json[1]
    # The one note: where the first byte that is not UTF-8 stands (line and column from 1).
    for number, line in enumerate((GOLDEN / "batch.txt").read_bytes().split(b"\n"), start=1):
        try:
            line.decode("utf-8")
        except UnicodeDecodeError as bad:
            where = f"line {number}, column {bad.start + 1}: byte 0x{line[bad.start]:02X}"
            break
    note = f"destimer-calc: {where} is not UTF-8 (the input is read as UTF-8 as --encoding says)\n"
    assert (status, err.decode()) == (1, note)
    answers = (GOLDEN / "answers.txt").read_text(encoding="utf-8").splitlines()
    objects = parsed(out)
    assert [as_text(answer) for answer in objects] == answers
    lines = golden_lines()
    assert len(objects) == len(lines)
    for line, answer in zip(lines, objects):
        words = [replaced(w) for w in re.split(rb"[ \t;]+", line.strip(b" \t;\r"))]
        # A line refused before it is read has no command: all its fields are inputs.
        assert answer["inputs"] == (words if answer["command"] is None else words[1:])
        for result in answer.get("results", []):
            assert result["value"] == value_of(result["text"])


def test_threads_write_the_same_bytes_as_one(golden_json):
    assert golden_json[1] == golden_json[3]


# Command line, exit status, and the object's fields apart from the results' texts and values.
CASES = [
    (["density", "40", "20"], 0,
     {"command": "density", "inputs": ["40", "20"], "coefficients": "legacy"},
     [("density", "kg/m3", "935.14")]),
    (["--coefficients", "official", "1A-1", "80", "20"], 0,
     {"command": "density", "inputs": ["80", "20"], "coefficients": "official"},
     [("density", "kg/m3", "843.39")]),
    (["water-density", "20"], 0, {"command": "water-density", "coefficients": "legacy"},
     [("density", "kg/m3", "998.20"), ("specific volume", "m3/kg", "0.00100180")]),
    (["oiml", "viiib", "45,5", "17,5"], 0,
     {"command": "oiml", "table": "VIIIb", "inputs": ["45,5", "17,5"],
      "coefficients": "official"}, [("q", "% vol", "46.46")]),
    (["dilute", "100", "96", "40"], 0, {"command": "dilute", "coefficients": "official"},
     [("water mass", "kg", "146.789"), ("water volume", "dm3", "147.05"),
      ("final volume", "dm3", "240.00"), ("contraction", "dm3", "7.05")]),
    (["proof-gallons", "60378", "190"], 0, {"command": "proof-gallons", "coefficients": None},
     [("proof gallons", "gal", "16884.1")]),
    (["density", "40", "45"], 1,
     {"command": "density", "error": {"kind": "rejected",
                                      "message": "Chybne zadané vstupné údaje"}}, None),
    (["density", "1e400", "20"], 3,
     {"error": {"kind": "float", "message": "Floating point overflow."}}, None),
    (["densty", "40"], 2,
     {"command": "densty", "inputs": ["40"], "coefficients": None,
      "error": {"kind": "usage", "message": "unknown command 'densty'"}}, None),
    (["density", "40"], 2, {"command": "density", "inputs": ["40"]}, None),
]


@pytest.mark.parametrize("words,status,fields,results", CASES, ids=[" ".join(c[0]) for c in CASES])
def test_one_command(words, status, fields, results):
    code, out, err = run_calc("--json", *words)
    assert (code, err) == (status, b"")
    [answer] = parsed(out)
    for key, expected in fields.items():
        assert answer[key] == expected, key
    if results is None:
        assert "results" not in answer and answer["error"]["kind"]
        return
    assert "error" not in answer
    assert [(r["name"], r["unit"], r["text"]) for r in answer["results"]] == results
    assert [r["value"] for r in answer["results"]] == [Decimal(t) for _, _, t in results]
    # The text output of the same words is the answer's texts joined by a TAB.
    assert run_calc(*words)[1].decode() == as_text(answer) + "\n"


# Inputs as bytes, and the string JSON must carry for them: a byte outside UTF-8 becomes U+FFFD.
AWKWARD = [
    (b"\xff20", "\ufffd20"),
    (b"4\xc3", "4\ufffd"),
    (b"\xed\xa0\x80", "\ufffd\ufffd\ufffd"),  # a surrogate's form is no UTF-8
    (b'4"0\\', '4"0\\'),
    (b"\x01\x1b[31m", "\x01\x1b[31m"),
    ("\u0085\u2028č€𝄞".encode(), "\u0085\u2028č€𝄞"),
]


@pytest.mark.parametrize("given,shown", AWKWARD, ids=[repr(a[0]) for a in AWKWARD])
def test_any_bytes_in_give_valid_json(given, shown):
    code, out, _ = run_calc("--json", "density", given, "20")
    assert code == 1
    # Nothing but printable ASCII and well-formed UTF-8 outside the control ranges goes out.
    assert not any(byte < 0x20 or byte == 0x7F for byte in out[:-1])
    assert "\u0085" not in out.decode() and "\u2028" not in out.decode()
    [answer] = parsed(out)
    assert answer["inputs"] == [shown, "20"]


def test_refused_batch_lines_are_objects_too():
    batch = b"density \xff 20\ndensity 40 20\nalcoholmeter\x0045 17\n" + b"1" * 5000 + b"\n"
    code, out, _ = run_calc("--json", "--encoding", "utf-8", "--jobs", "1", "batch", stdin=batch)
    assert code == 1
    answers = parsed(out)
    assert [a["command"] for a in answers] == [None, "density", None, None]
    assert answers[0]["inputs"] == ["density", "\ufffd", "20"]
    assert [a.get("error", {}).get("message") for a in answers] == [
        "line is not UTF-8 text", None, "line holds a NUL byte", "line longer than 4096 bytes"]


def test_json_belongs_to_the_calculating_commands():
    code, out, err = run_calc("--json", "table")
    assert (code, out) == (2, b"")
    assert err.startswith(b"destimer-calc: --json is an option of the calculating commands")
