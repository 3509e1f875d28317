#!/usr/bin/env python3
"""Checks answers.txt against batch.txt for the commands modelled here in exact rational
arithmetic, each operation rounded as the x87 unit rounds it (64-bit significand) and each
narrowing to double as the processor does: pycnometer, measure, buoyancy, air-density (e^x from
60-digit decimals), meter, and the rejections of their ranges. Prints the number of lines checked;
fails on the first difference. Run from this folder: python3 check_answers.py"""
import math
import re
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60
REJECTED = "error: Chybne zadané vstupné údaje"
OVERFLOW = "error: Floating point overflow."


class Signed(Fraction):
    """A parsed number; remembers a minus sign, which a zero keeps in the program."""
    negative = False


class Overflow(Exception):
    pass


def rounded(v, bits, emin, emax):
    """v to `bits` significant bits, ties to even, subnormal below 2^emin; Overflow above."""
    if v == 0:
        return Fraction(0)
    sign = -1 if v < 0 else 1
    v = abs(v)
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    quantum = Fraction(2) ** (max(e, emin) - bits + 1)
    q = v / quantum
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2):
        n += 1
    r = n * quantum
    if r >= Fraction(2) ** (emax + 1):
        raise Overflow()
    return sign * r


def X(v):  # extended
    return rounded(v, 64, -16382, 16383)


def D(v):  # double
    return rounded(v, 53, -1022, 1023)


def parse(text):
    """The program's number reading: digits in extended, scaled by a correctly rounded power of
    ten (split beyond 10^4932), narrowed to double. None when the syntax is wrong."""
    m = re.fullmatch(r" *([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?", text.replace(",", "."))
    if not m or not text.strip(" +-"):  # "e5" and "." read as 0, like the window's fields
        return None
    digits = Fraction(0)
    for c in (m.group(2) or "") + (m.group(3) or ""):
        digits = X(digits * 10 + int(c))
    scale = min(int(m.group(4) or 0), 10**9) - len(m.group(3) or "")
    if digits != 0:
        if scale >= 0:
            digits = X(digits * X(Fraction(10) ** min(scale, 4932)))
            if scale > 4932:
                digits = X(digits * X(Fraction(10) ** min(scale - 4932, 4932)))
        else:
            digits = X(digits / X(Fraction(10) ** min(-scale, 4932)))
            if -scale > 4932:
                digits = X(digits / X(Fraction(10) ** min(-scale - 4932, 4932)))
    value = Signed(D(-digits if m.group(1) == "-" else digits))
    value.negative = m.group(1) == "-"
    return value


def eighteen(v):
    """0.d1...d18 x 10^point of |v|, correctly rounded (ties to even)."""
    v = abs(v)
    point = len(str(v.numerator // v.denominator)) if v >= 1 else 0
    while v * Fraction(10) ** (-point) < Fraction(1, 10):
        point -= 1
    q = v * Fraction(10) ** (18 - point)
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2):
        n += 1
    if n == 10**18:
        n, point = 10**17, point + 1
    return str(n), point


def fixed(v, decimals):
    if abs(v) >= Fraction(2) ** 120:
        digits, point = eighteen(v)
        two = int(digits[:2]) + (digits[2] >= "5")
        exponent = point - 1 + (two == 100)
        two = 10 if two == 100 else two
        return "%s%s.%sE+%04d" % ("-" if v < 0 else " ", str(two)[0], str(two)[1], exponent)
    if v == 0:
        return "0" + ("." + "0" * decimals if decimals else "")
    digits, point = eighteen(v)
    whole = max(point, 1)
    first = point - whole
    at = lambda p: digits[p] if 0 <= p < 18 else "0"
    kept = int("".join(at(first + k) for k in range(whole + decimals)) or "0")
    kept += at(first + whole + decimals) >= "5"
    text = str(kept).rjust(decimals + 1, "0")
    body = text[:-decimals] + "." + text[-decimals:] if decimals else text
    return ("-" if v < 0 else "") + body


def exp_extended(x):
    return X(Fraction((Decimal(x.numerator) / Decimal(x.denominator)).exp()))


L = lambda s: X(Fraction(Decimal(s)))


def pycnometer(g, t):
    if not (0 <= t <= 30 and 0 <= g <= 1):
        return REJECTED
    return fixed(D(X(1 - X(X(t - 20) * g))), 7)


def measure(g, t):
    if not (0 <= g <= 1 and -20 <= t <= 40):
        return REJECTED
    return fixed(D(X(X(X(t - 20) * g) + 1)), 6)


def buoyancy(rho, air):
    if not (rho > 0 and 1 <= air < L("1.3001")):
        return REJECTED
    return fixed(D(X(X(X(air / rho) + 1) - X(air / 8000))), 7)


def air_density(p, t, h):
    if not (850 <= p <= 1050 and t > L("-273.15") and 0 <= h <= 100):
        return REJECTED
    e = D(X(L("691.12") * exp_extended(X(L("0.0607851") * t))))
    dry = X(L("0.00348488") * p)
    vapour = X(X(X(L("0.00131689") * h) * L("0.01")) * X(e / 100))
    return fixed(D(X(X(X(dry - vapour) / X(L("273.15") + t)) * 100)), 4)


def meter(v, c, n, fb, kb, kv):
    if not (v >= 0 and n >= 0 and 0 <= fb <= 2 and 0 <= kb <= 2 and kv >= 0):
        return REJECTED
    result = D(X(X(X(X(X(v + c) * fb) * kb) + n) * kv))
    if result == 0:  # the sign of a zero, printed: the same in any precision, so from floats
        f = [-0.0 if x == 0 and x.negative else float(x) for x in (v, c, n, fb, kb, kv)]
        if math.copysign(1, ((f[0] + f[1]) * f[3] * f[4] + f[2]) * f[5]) < 0:
            return "-0.00"
    return fixed(result, 2)


MODELS = {"pycnometer": pycnometer, "1a-4": pycnometer, "measure": measure, "2-3": measure,
          "buoyancy": buoyancy, "1a-5": buoyancy, "air-density": air_density,
          "1a-6": air_density, "meter": meter, "2-4": meter}


def main():
    batch = open("batch.txt", "rb").read().decode("latin-1").replace("\r\n", "\n").split("\n")[:-1]
    answers = open("answers.txt", encoding="utf-8").read().split("\n")[:-1]
    asked = [line for line in batch if line.strip(" \t") and not line.lstrip(" \t").startswith("#")]
    assert len(asked) == len(answers), (len(asked), len(answers))
    checked = 0
    for line, answer in zip(asked, answers):
        words = [w for w in re.split(r"[ \t;]+", line) if w]
        model = MODELS.get(words[0].lower()) if words else None
        if not model or model.__code__.co_argcount != len(words) - 1:
            continue
        try:
            values = [parse(w) for w in words[1:]]
            if any(v is None for v in values):
                expected = REJECTED
            else:
                expected = model(*values)
        except Overflow:
            expected = OVERFLOW
        if expected != answer:
            sys.exit("line %r: expected %r, the program says %r" % (line, expected, answer))
        checked += 1
    print("%d of %d answers checked" % (checked, len(answers)))


if __name__ == "__main__":
    main()
