#!/usr/bin/env python3
"""Writes batch.txt, the fixed batch of the golden test: every command by name and page alias with
values across and beyond its range, decimal commas, rounding ties, huge and tiny exponents, the
batch syntax (blanks, tabs, ';', comments, blank lines), CR LF and LF line ends, and lines that
must be answered by an error (unknown command, wrong count, control bytes such as Ctrl-Z).
Deterministic (fixed seed); run it from this folder to regenerate the file."""
import random

COMMANDS = [  # name, alias, ranges of the arguments
    ("density", "1A-1", [(0, 100), (-20, 40)]),
    ("volume-concentration", "1A-2", [(0, 100)]),
    ("mass-fraction", "1A-3", [(0, 100)]),
    ("pycnometer", "1A-4", [(0, 0.00003), (0, 30)]),
    ("buoyancy", "1A-5", [(700, 1000), (1, 1.3)]),
    ("air-density", "1A-6", [(850, 1050), (-30, 60), (0, 100)]),
    ("water-volume", "1A-7", [(1, 1.3), (0, 40), (0, 5000)]),
    ("water-density", "1A-8", [(0, 40)]),
    ("hydrometer", "1B-1", [(780, 1000), (0, 40)]),
    ("alcoholmeter", "1B-2", [(0, 100), (0, 30)]),
    ("ethanol-from-mass", "2-1", [(0, 5000), (0, 100)]),
    # Drawn as concentration, temperature, volume, Fb; written in the page's order (PAGE_ORDER).
    ("ethanol-from-volume", "2-2", [(0, 100), (-20, 40), (0, 5000), (0.999, 1.001)]),
    ("measure", "2-3", [(0, 0.00007), (-20, 40)]),
    ("meter", "2-4", [(0, 5000), (-10, 10), (0, 10), (0.999, 1.001), (0.99, 1.01), (0, 1)]),
]

# The order in which a command's values are written, where it is not the order drawn above.
PAGE_ORDER = {"ethanol-from-volume": [2, 0, 1, 3]}

# Texts at the ends of the number syntax and of the extended and double ranges.
EXTREME = ["1e4932", "1e4933", "-1e4932", "1e-4950", "1e-4951", "1e308", "1.8e308", "1e309",
           "-1e309", "4.9e-324", "2e-324", "1e-400", "1e99999999999", "1e-99999999999",
           "123456789012345678901234567890", "0.000000000000000000000000000001", "0e999999",
           "1,5e3", "2.5E-1", "+7", "-0", "0,0", ".5", "5.", "1e", "e5", "--1", "1..2", "0x10"]


def number(rng, low, high):
    """A reading as a person or a spreadsheet writes it: 0 to 6 decimals, comma or point."""
    value = rng.uniform(low - 0.1 * (high - low), high + 0.1 * (high - low))
    decimals = rng.choice([0, 1, 2, 2, 3, 3, 4, 6])
    text = "%.*f" % (decimals, value)
    if rng.random() < 0.3:
        text = text.replace(".", ",")
    if rng.random() < 0.05:
        text = "%.3e" % value
    return text


def tie(rng, low, high):
    """A value with a 5 in the place just after the printed decimals: a rounding tie."""
    value = rng.uniform(low, high)
    return "%.2f5" % value if high - low > 2 else "%.6f5" % value


def main():
    rng = random.Random(20240612)
    lines = ["# Golden batch: one answer a line that is not blank or a comment", ""]
    for name, alias, ranges in COMMANDS:
        for k in range(150):
            word = [name, alias, name.upper(), alias.lower()][k % 4]
            if k % 10 == 7:
                values = [tie(rng, lo, hi) for lo, hi in ranges]
            elif k % 10 == 9:
                values = [number(rng, lo, hi) for lo, hi in ranges]
                values[rng.randrange(len(values))] = rng.choice(EXTREME)
            else:
                values = [number(rng, lo, hi) for lo, hi in ranges]
            if name in PAGE_ORDER:
                values = [values[i] for i in PAGE_ORDER[name]]
            separator = rng.choice([" ", "\t", ";", "  ", " ; "])
            lines.append(separator.join([word] + values))
        # Wrong counts, on every command.
        lines.append(" ".join([name] + ["1"] * (len(ranges) + 1)))
        lines.append(name if len(ranges) > 1 else name + " ")
    # Ties at the alcoholmeter's grid and between it; the interpolation rounds at 64 bits.
    for reading in ["12", "12.05", "45.55", "96", "0.05", "99.95", "100"]:
        for temperature in ["18.975", "0", "29.5", "30", "17,5", "0.0005"]:
            lines.append("alcoholmeter %s %s" % (reading, temperature))
    lines.append("air-density 1013.25 849.57 50")
    lines.append("air-density 1013.25 200000 50")
    lines += ["nonsense 1 2", "# a comment", "   ", "\t", "density\x1a 40 20", "density 40\x1a20",
              "density 40 20\x00", "density 40 20 \xff", "d\xc3\xa9nsity 40 20", "density 40 20",
              "density;40;;20", ";density;40;20", "#density 40 20", "  # indented comment"]
    with open("batch.txt", "wb") as out:
        for i, line in enumerate(lines):
            out.write(line.encode("latin-1") + (b"\r\n" if i % 3 == 1 else b"\n"))


if __name__ == "__main__":
    main()
