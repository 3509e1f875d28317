#!/usr/bin/env python3
"""Pages 1B-2 and 1B-1 with the official set, as Tables VIIIb and IXb give them, in 60-digit
decimal arithmetic: the reading's density (the alcoholmeter's mark at 20 degrees C, rho20 of the
reading; or the hydrometer's reading itself) divided by 1 + 25e-6 (t - 20) for the soda-lime
glass is the true density at t, and q = p rho20(p) / 789.24 for the p whose rho(p, t) it is.
Used to write the expected values of official_pages_test.cpp.
"""
from decimal import Decimal as D

from mixing import ETHANOL20, mass_strength, rho

GLASS = D("25e-6")


def strength_from_density(density, t):
    lo, hi = D(0), D(100)
    if not rho(hi, t) <= density <= rho(lo, t):
        return None
    while hi - lo > D("1e-45"):
        mid = (lo + hi) / 2
        if rho(mid, t) > density:
            lo = mid
        else:
            hi = mid
    p = (lo + hi) / 2
    return p * rho(p, 20) / ETHANOL20


def alcoholmeter(reading, t):
    mark = rho(mass_strength(D(reading)), 20)
    return strength_from_density(mark / (1 + GLASS * (D(t) - 20)), D(t))


def hydrometer(reading, t):
    return strength_from_density(D(reading) / (1 + GLASS * (D(t) - 20)), D(t))


if __name__ == "__main__":
    for reading, t in [("96", "17.5"), ("45.55", "17.5"), ("40.9", "-15"), ("12", "35"),
                       ("100", "40"), ("0", "-20")]:
        print("alcoholmeter", reading, t, alcoholmeter(reading, t))
    for reading, t in [("900", "0"), ("810", "15"), ("990", "38"), ("1000", "20"), ("760", "20")]:
        print("hydrometer", reading, t, hydrometer(reading, t))
