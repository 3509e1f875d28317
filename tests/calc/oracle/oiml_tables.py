#!/usr/bin/env python3
"""Values of the OIML tables away from 20 degrees C in exact rational arithmetic.

Uses rho(w, t) of official_density.py (exact, the published coefficients as exact decimals) and
the definitions of calc/oiml.h: q = p rho20(p) / 789.24; XI: V = 100 (1 + 36e-6 (t - 20))
rho(p, t) / rho20(p) q / 100; XII: M = 100 (1 - 1.2 / 8000) / (1 - 1.2 / rho(p, t)),
V = 1000 M / rho20(p) q / 100; an instrument read at t: rho = reading / (1 + alpha (t - 20)).
Inverses by bisection on exact dyadic p to 2^-120. Prints each value with 6 decimals and its
distance from the nearest rounding half in units of the sixth decimal, so that only texts well
clear of a half are used. Used to write the expected values of tests/calc/oiml_away_from_20_test.cpp and
tests/cli/oiml_edges_test.cpp.
"""
from fractions import Fraction as F

from official_density import rho


def rho20(p):
    return rho(p / 100, 20)


def q_of(p):
    return p * rho20(p) / F("789.24")


def bisect(below):
    low, high = F(0), F(100)
    for _ in range(120):
        mid = (low + high) / 2
        if below(mid):
            low = mid
        else:
            high = mid
    return (low + high) / 2


def p_of_q(q):
    return bisect(lambda p: q_of(p) < q)


def p_of_rho(density, t):
    return bisect(lambda p: rho(p / 100, t) > density)


def xi(p, q, t):
    return 100 * (1 + F("36e-6") * (t - 20)) * rho(p / 100, t) / rho20(p) * q / 100


def xii(p, q, t):
    mass = 100 * (1 - F("1.2") / 8000) / (1 - F("1.2") / rho(p / 100, t))
    return 1000 * mass / rho20(p) * q / 100


def show(name, value):
    scaled = value * 10**6
    margin = abs(scaled - round(scaled) - F(1, 2)) if scaled - round(scaled) >= 0 else \
        abs(scaled - round(scaled) + F(1, 2))
    print(f"{name}: {float(value):.6f}  (half away by {float(margin):.3f})")


if __name__ == "__main__":
    for p, t in [(50, -20), (50, 40), (96, -5), (30, F("33.5"))]:
        show(f"XIa {p} {t}", xi(F(p), q_of(F(p)), F(t)))
    for q, t in [(40, -10), (96, 35), (70, 0)]:
        p = p_of_q(F(q))
        show(f"XIb {q} {t}", xi(p, F(q), F(t)))
    for p, t in [(60, -20), (100, 40), (20, 30)]:
        show(f"XIIa {p} {t}", xii(F(p), q_of(F(p)), F(t)))
    for q, t in [(96, 10), (40, 40), (50, -20)]:
        p = p_of_q(F(q))
        show(f"XIIb {q} {t}", xii(p, F(q), F(t)))
    # A glass at the edge of its sense: alpha = -1/64 at 40 degrees C gives 1 + alpha 20 = 0.6875.
    show("IXa 600 40 alpha -1/64", p_of_rho(F(600) / F("0.6875"), F(40)))
    show("IIIb 100", q_of(F(100)))
    for p in ["0", "0.1", "0.2", "0.3", "0.100000001", "0.100000002", "0.100000003", "40.5", "41"]:
        show(f"IIIa {p}", rho20(F(p)))
    show("Va 998.000001", p_of_rho(F("998.000001"), F(20)))
