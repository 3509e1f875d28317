#!/usr/bin/env python3
"""Adds the hand-written seeds of the OIML tables, dilution, blending, material names and UTF-16
input to the committed corpora, each under the SHA-1 of its bytes as libFuzzer names its finds
(a seed already there is left as it is). Run from anywhere: python3 fuzz/add_seeds.py"""
import hashlib
import os

HERE = os.path.dirname(os.path.abspath(__file__))

TABLES = ["I", "II", "IIIa", "IIIb", "IVa", "IVb", "Va", "Vb", "VI", "VII", "VIIIa", "VIIIb",
          "IXa", "IXb", "Xa", "Xb", "XIa", "XIb", "XIIa", "XIIb"]
# Arguments inside each table's domain (one-argument tables take the first only).
ARGUMENTS = {"I": "30 -20", "II": "50 20", "IIIa": "40", "IIIb": "40,5", "IVa": "40",
             "IVb": "100", "Va": "950", "Vb": "970", "VI": "848,4 20", "VII": "848.4 25",
             "VIIIa": "57,0 6", "VIIIb": "45.5 17.5", "IXa": "900 0", "IXb": "900 0",
             "Xa": "900 30", "Xb": "900 40", "XIa": "50 -20", "XIb": "96 35", "XIIa": "100 40",
             "XIIb": "96 10"}


def batch_seeds():
    lines = [f"oiml {name} {ARGUMENTS[name]}" for name in TABLES]
    yield "\n".join(lines) + "\n"
    # Letter cases and separators of a spreadsheet's export, rejections at the edges.
    yield "\n".join(f"OIML;{name.upper()};{ARGUMENTS[name].replace(' ', ';')}"
                    for name in TABLES) + "\n"
    yield "\n".join(f"oiml\t{name.lower()}\t{ARGUMENTS[name].replace(' ', chr(9))}"
                    for name in TABLES) + "\n"
    yield ("oiml VI 0 -20\noiml Va 740.9\noiml VIIIa 94.4 57\noiml IXa 89.588 158.8\n"
           "oiml I 100 40\noiml I 0 -20\noiml VI 993.57 -20\noiml XIII 1\noiml\noiml I\n")
    yield ("dilute 100 96 40\ndilute 100 96,0 40,0\ndilute 0 40 20\ndilute 100 40 96\n"
           "blend 50 96 50 40\nblend 100 40 0 96\nblend 0 40 0 60\nblend 5 60 10 100.5\n"
           "DILUTE;100;96;40\n\"blend\";\"30\";\"63,5\";\"70\";\"12,25\"\n")
    yield ("measure Oceľ 30\nmeasure ocel 20\nmeasure NEREZ 25\nmeasure Óceľ 30\n"
           "measure 0.000036 nerez\npycnometer Kremenné 20\npycnometer KREMENNE 25\n"
           "pycnometer si 25\npycnometer Iný 25\npycnometer ÍNÝ 25\n1A-4 simax 25\n2-3 Nerez 30\n")
    text = "# Hustota; teplota °C\noiml VIIIb 40,5 17,5\nmeasure Oceľ 30\ndilute 100 96 40\n"
    yield b"\xff\xfe" + text.encode("utf-16-le")
    yield b"\xfe\xff" + text.encode("utf-16-be")
    yield b"\xef\xbb\xbf" + text.encode()
    # A pair of surrogates, lone halves and the ends of the ranges in UTF-16.
    yield (b"\xff\xfe" + "oiml \U0001F600 1\n".encode("utf-16-le") + b"\x00\xd8\n\x00"
           + b"\xff\xdb\x00\xe0\n\x00" + b"\xff\x07\x00\x08\n\x00")


def oiml_table_seeds():
    yield "0:100:1\n-20:40:1\nI\n2"
    yield "\n\nIIIa\n6c"
    yield "40,5:41:0,5\n\niiib\n4"
    yield "0:0.3:0.1\n\nIVb\n"
    yield "0.1:0.100000003:0.000000001\n\nIIIa\n6"
    yield "998:998.000001:0.000000001\n\nva\n"
    yield "848,4:849:0,2\n19:21:1\nVI\nc"
    yield "40:50:0.5\n10:30:5\nVIIIB\ng3"
    yield "900:902:1\n0:40:20\nIXa\nl"
    yield "96:96:1\n10:10:1\nxiib\n6"
    yield "50:50:1\n-20:40:30\nXIa\n"
    yield "1:1000:1\n1:1001:1\nI\n"
    yield "0:100:1\n0:1:1\nIIIa\n"
    yield "0:1:1:1\n\nI\n"
    yield "-0.1:0:0.1\n-20:-19.9:0.1\nII\n1"
    yield "0:1:1\n\nXIII\n"


def add(corpus, seeds):
    folder = os.path.join(HERE, "corpus", corpus)
    os.makedirs(folder, exist_ok=True)
    for seed in seeds:
        data = seed.encode() if isinstance(seed, str) else seed
        path = os.path.join(folder, hashlib.sha1(data).hexdigest())
        if not os.path.exists(path):
            with open(path, "wb") as out:
                out.write(data)


if __name__ == "__main__":
    add("batch", batch_seeds())
    add("oiml_table", oiml_table_seeds())
