"""The calculators of Destimer for Python: every entry of the catalogue as a function.

    >>> import destimer
    >>> destimer.density(mass_fraction=40, temperature=20).text
    '935.14'

Each function answers as `destimer-calc` does for the same texts: `.text` is what it prints,
`.value` the number; numpy arrays in give arrays out; a rejected input raises RejectedInput with
destimer-calc's message. `destimer.catalogue()` lists the functions.
"""
from ._destimer import *  # noqa: F401,F403 (the functions are made from the catalogue)
from ._destimer import _stubs  # noqa: F401
