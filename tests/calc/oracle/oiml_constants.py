#!/usr/bin/env python3
"""Tables XIa and XIIa with other constants than the standard's, in exact rational arithmetic.

With q = p rho20(p) / 789.24 the tables reduce to
  XIa:  V = (1 + alpha (t - 20)) rho(p, t) p / 789.24                      (steel measure alpha)
  XIIa: V = 10 p M / 789.24, M = 100 (1 - air / weights) / (1 - air / rho(p, t))
Prints each case's value to 6 decimals, for the expected texts of the OimlConstants tests
(each well clear of a rounding half at the decimals the test asks for).
"""
from fractions import Fraction as F

from official_density import rho

ETHANOL20 = F("789.24")


def measure(p, t, alpha):
    p, t = F(p), F(t)
    return (1 + F(alpha) * (t - 20)) * rho(p / 100, t) * p / ETHANOL20


def weighed(p, t, air, weights):
    p, t, air, weights = F(p), F(t), F(air), F(weights)
    mass = 100 * (1 - air / weights) / (1 - air / rho(p / 100, t))
    return 10 * p * mass / ETHANOL20


CASES = [("XIa", 50, 30, "36e-6"), ("XIa", 50, 30, "0"), ("XIa", 50, 30, "100e-6"),
         ("XIa", 80, -10, "12e-6"), ("XIIa", 50, 20, "0", "8000"),
         ("XIIa", 40, 25, "1.5", "7850"), ("XIIa", 100, 20, "1.2", "8000")]

if __name__ == "__main__":
    for table, *arguments in CASES:
        value = measure(*arguments) if table == "XIa" else weighed(*arguments)
        print(table, *arguments, f"{float(value):.6f}")
