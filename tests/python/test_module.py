"""The Python module against destimer-calc: the same texts byte for byte, arrays as the scalar
calls, the same messages in its exceptions, and stubs that match the catalogue."""
import math
import pathlib
import re

import numpy
import pytest

import destimer
from conftest import GOLDEN, SOURCE, golden_lines, run_calc

FUNCTIONS = {entry["function"]: entry for entry in destimer.catalogue()}


def function_for(word):
    """The function a command word names, by name or page alias in any case (oiml's tables are
    not in the golden batch)."""
    for entry in destimer.catalogue():
        if word.lower() in (entry["command"].lower(), entry["page_alias"].lower()):
            if entry["command_word"] != "oiml":
                return getattr(destimer, entry["function"]), entry
    return None, None


def number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return None


def answer(function, arguments):
    """The line destimer-calc's batch writes, from the module."""
    try:
        return function(*arguments).text
    except destimer.Error as error:
        return "error: " + str(error)


@pytest.fixture(scope="module")
def golden():
    """(function, arguments as texts, the command line's answer) for every golden line whose
    command takes as many arguments as the line gives; the others are usage errors, no call."""
    status, out, _ = run_calc("--jobs", "1", "batch", stdin=(GOLDEN / "batch.txt").read_bytes())
    assert status == 1
    answers = out.decode().split("\n")[:-1]
    lines = golden_lines()
    assert len(answers) == len(lines)
    calls = []
    for line, expected in zip(lines, answers):
        try:
            text = line.decode("utf-8", errors="strict").strip(" \t;\r")
        except UnicodeDecodeError:
            continue  # refused by the batch before it is read: no call
        if re.search("[\x00-\x08\x0a-\x1f\x7f\x80-\x9f]", text):
            continue
        words = re.split(r"[ \t;]+", text)
        function, entry = function_for(words[0])
        if function is not None and len(words) - 1 == len(entry["arguments"]):
            calls.append((function, words[1:], expected))
    assert len(calls) > 0.95 * len(lines)
    assert sum(e.startswith("error") for _, _, e in calls) > 100
    return calls


def test_golden_batch_through_the_module_is_the_command_lines(golden):
    differing = [(f.__name__, a, e, answer(f, a)) for f, a, e in golden if answer(f, a) != e]
    assert differing == []


def test_arrays_give_what_each_call_gives(golden):
    by_function = {}
    for function, arguments, expected in golden:
        if not expected.startswith("error"):
            by_function.setdefault(function, []).append(arguments)
    for function, rows in by_function.items():
        columns = list(zip(*rows))
        # Texts as they are, and the same numbers as floats.
        as_texts = function(*[numpy.array(column) for column in columns])
        assert as_texts.text == [function(*row).text for row in rows], function.__name__
        # The rows whose texts Python reads as numbers too ("e5" is 0 to the program only).
        numeric = [[number(t) for t in row] for row in rows]
        numbers = [row for row in numeric if None not in row]
        assert len(numbers) > len(rows) / 2, function.__name__
        as_numbers = function(*[numpy.array(column) for column in zip(*numbers)])
        one_by_one = [function(*row) for row in numbers]
        assert as_numbers.text == [r.text for r in one_by_one], function.__name__
        for i, values in enumerate(as_numbers.values):
            scalar = [r.values[i] for r in one_by_one]
            assert numpy.array_equal(values, numpy.array(scalar), equal_nan=True)


def test_the_issues_example_and_broadcasting():
    assert destimer.density(40, 20).text == "935.14"
    assert destimer.density(mass_fraction=40, temperature=20).value == 935.14
    assert destimer.density(numpy.array([40, 80]), 20).text == ["935.14", "843.38"]
    grid = destimer.density([[40], [80]], [20, 20, 20])
    assert grid.value.shape == (2, 3)
    assert grid.text == [["935.14"] * 3, ["843.38"] * 3]
    water = destimer.water_density([20, 20])
    assert water.texts == (["998.20", "998.20"], ["0.00100180", "0.00100180"])
    assert water.text == ["998.20\t0.00100180"] * 2


# Keyword settings as destimer-calc's options: the texts README and the regulation give.
SETTINGS = [
    (lambda: destimer.density(80, 20), "843.38"),
    (lambda: destimer.density(80, 20, coefficients="official"), "843.39"),
    (lambda: destimer.alcoholmeter(96, 17.5, coefficients="official"), "96.51"),
    (lambda: destimer.oiml_VIIIb(45.5, 17.5), "46.46"),
    (lambda: destimer.oiml_VIIIa("57,0", 6, decimals=1), "61.8"),
    (lambda: destimer.ttb_proof(192.85, 72.10, hydrometer_correction=-0.03,
                                thermometer_correction=0.05), "190.0\t189.972"),
]


@pytest.mark.parametrize("call,text", SETTINGS)
def test_keywords(call, text):
    assert call().text == text


def test_a_materials_name_stands_for_its_coefficient():
    for material in ("nerez", "Británium", "ocel"):
        _, out, _ = run_calc("measure", material, "30")
        assert destimer.measure(material, 30).text + "\n" == out.decode()


# Arguments (for the command line) that fail, each raising the class of destimer-calc's status.
FAILURES = [
    ("density", ["40", "45"], destimer.RejectedInput),
    ("density", ["abc", "20"], destimer.RejectedInput),
    ("density", ["1e400", "20"], destimer.FloatError),
    ("oiml_VIIIb", ["45", "50"], destimer.RejectedInput),
    ("dilute", ["100", "40", "96"], destimer.RejectedInput),
    ("ttb_proof", ["193", "101"], destimer.RejectedInput),
    ("pycnometer", ["si", "25"], destimer.UsageError),
]
STATUS = {destimer.RejectedInput: 1, destimer.UsageError: 2, destimer.FloatError: 3}


@pytest.mark.parametrize("name,arguments,error", FAILURES, ids=[f[0] for f in FAILURES])
def test_failures_raise_with_the_command_lines_message(name, arguments, error):
    entry = FUNCTIONS[name]
    words = [entry["command_word"]] + ([entry["command"]] if entry["command_word"] == "oiml"
                                       else []) + arguments
    status, _, err = run_calc(*words)
    assert status == STATUS[error]
    expected = err.decode().rstrip("\n")
    if status == 2:  # a usage message, with the program's name and a hint around it
        expected = expected.split("\n")[0].removeprefix("destimer-calc: ")
    with pytest.raises(error) as raised:
        getattr(destimer, name)(*arguments)
    assert str(raised.value) == expected
    assert raised.value.index is None


def test_an_array_raises_at_its_first_failure():
    with pytest.raises(destimer.RejectedInput) as raised:
        destimer.density(numpy.array([[40, 40], [40, 40]]), numpy.array([20, 45]))
    assert str(raised.value) == "Chybne zadané vstupné údaje"
    assert raised.value.index == (0, 1)
    with pytest.raises(ValueError, match="--coefficients takes legacy or official"):
        destimer.density(40, 20, coefficients="oficial")


def test_every_entry_is_a_documented_function():
    assert len(FUNCTIONS) == len(destimer.catalogue())
    for name, entry in FUNCTIONS.items():
        function = getattr(destimer, name)
        arguments = ", ".join(f"{argument}: object" for argument, _ in entry["arguments"])
        assert function.__doc__.startswith(f"{name}({arguments}"), name
        for result, unit in entry["results"]:
            assert result in function.__doc__
        assert all(a.isidentifier() for a, _ in entry["arguments"])


def test_the_stubs_are_the_catalogues():
    stubs = (SOURCE / "python" / "destimer" / "__init__.pyi").read_text(encoding="utf-8")
    assert stubs == destimer._stubs(), (
        "regenerate: python3 -c 'import destimer; print(destimer._stubs(), end=\"\")' "
        "> python/destimer/__init__.pyi")
    for name in FUNCTIONS:
        assert f"\ndef {name}(" in stubs


def test_values_are_the_printed_decimals():
    result = destimer.hydrometer(numpy.array([990.0, 780.0]), [20, 2.0023])
    # No mixture of 0 to 100 % matches 780 kg/m3 at 2 °C: "-", status 0, and no value.
    assert result.texts[0][1] == "-" and math.isnan(result.value[1])
    assert result.value[0] == float(result.texts[0][0])
