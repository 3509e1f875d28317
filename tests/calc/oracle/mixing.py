#!/usr/bin/env python3
"""Making up, target blending and volume conversions in 60-digit decimal arithmetic.

The density formula of the official set (official_density.py) with every input taken as its
decimal text; strengths by volume turned into strengths by mass by bisection to 1e-45. Prints
each quantity to 8 decimals, so a case whose printed digit lies near a rounding boundary shows.
Used to write the expected values of dilution_test.cpp (make-up, blend-target, conversions), of
the mixing cases of tests/cli/oiml_test.cpp and of the quantity page's cases (tests/form,
tests/window and tests/win32 further-page tests).
"""
from decimal import Decimal as D, getcontext
from fractions import Fraction as F

from official_density import rho as rho_exact

getcontext().prec = 60
ETHANOL20 = D("789.24")


def rho(p, t):
    """kg/m3 at t of strength by mass p (%)."""
    r = rho_exact(F(p) / 100, F(t))
    return D(r.numerator) / D(r.denominator)


def mass_strength(q):
    """p from q: q = p rho20(p) / 789.24 solved by bisection; above q(100) p is 100."""
    q = D(q)
    if q * ETHANOL20 / 100 >= 100 * rho(D(100), 20) / 100:
        return D(100)
    lo, hi = D(0), D(100)
    while hi - lo > D("1e-45"):
        mid = (lo + hi) / 2
        if mid * rho(mid, 20) / ETHANOL20 < q:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def make_up(volume, q1, q2):
    p1, p2 = mass_strength(q1), mass_strength(q2)
    m2 = D(volume) * rho(p2, 20) / 1000
    m1 = m2 * p2 / p1
    v1 = m1 * 1000 / rho(p1, 20)
    mw = m2 - m1
    vw = mw * 1000 / rho(0, 20)
    return v1, vw, mw, v1 + vw - D(volume)


def blend_target(volume1, q1, q2, q):
    p1, p2, p = mass_strength(q1), mass_strength(q2), mass_strength(q)
    m1 = D(volume1) * rho(p1, 20) / 1000
    m2 = m1 * (p1 - p) / (p - p2)
    return (m2 * 1000 / rho(p2, 20),)


def volume_at_20(volume, q, t):
    p = mass_strength(q)
    return (D(volume) * rho(p, t) / rho(p, 20),)


def volume_at(volume20, q, t):
    p = mass_strength(q)
    return (D(volume20) * rho(p, 20) / rho(p, t),)


def volume_of_mass(mass, q):
    return (D(mass) * 1000 / rho(mass_strength(q), 20),)


def mass_of_volume(volume20, q):
    return (D(volume20) * rho(mass_strength(q), 20) / 1000,)


CASES = [
    ("make-up", make_up, ["500", "96", "40"]),
    ("make-up", make_up, ["1000", "70.3", "42.7"]),
    ("make-up", make_up, ["240", "96", "40"]),
    ("make-up", make_up, ["12.5", "40.5", "40"]),
    ("blend-target", blend_target, ["100", "96", "40", "60"]),
    ("blend-target", blend_target, ["100", "40", "96", "60"]),
    ("blend-target", blend_target, ["250", "63.5", "12.25", "27.83"]),
    ("blend-target", blend_target, ["100", "96", "40", "96"]),
    ("volume-at-20", volume_at_20, ["1000", "40", "15"]),
    ("volume-at-20", volume_at_20, ["1000", "96", "-5"]),
    ("volume-at", volume_at, ["1000", "40", "30"]),
    ("volume-of-mass", volume_of_mass, ["100", "40"]),
    ("mass-of-volume", mass_of_volume, ["100", "96"]),
    ("volume-at-20", volume_at_20, ["250", "96", "-5"]),
    ("volume-at-20", volume_at_20, ["1500", "70.5", "32.5"]),
    ("volume-at", volume_at, ["250", "96", "-20"]),
    ("volume-at", volume_at, ["100", "0", "40"]),
    ("volume-of-mass", volume_of_mass, ["500", "96"]),
    ("volume-of-mass", volume_of_mass, ["12.5", "100"]),
    ("mass-of-volume", mass_of_volume, ["1000", "40"]),
    ("mass-of-volume", mass_of_volume, ["1000", "0"]),
]

if __name__ == "__main__":
    for name, function, arguments in CASES:
        values = function(*arguments)
        print(name, " ".join(arguments), "->", "  ".join(f"{v:.8f}" for v in values))
