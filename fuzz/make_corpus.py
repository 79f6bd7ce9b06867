#!/usr/bin/env python3
"""Writes the seed corpus of the figure fuzzer: one file per degenerate class of figure.

Each seed sets up three circles, computes their pairs and the red line, checks the
constructions on each pair, and drags the circles about. Run from the repository root:
    python3 fuzz/make_corpus.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "corpus")


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def figure(circles):
    data = b""
    for index, (x, y, r) in enumerate(circles):
        data += b"C" + bytes([index]) + i32(x, y, r)
    data += b"P\x00P\x01P\x02L"
    pairs = [(0, 1), (0, 2), (1, 2)]
    for a, b in pairs:
        data += b"G" + i32(*circles[a], *circles[b])
    # Drag each circle by its centre, then size it from just inside its rim.
    for x, y, r in circles:
        data += b"D\x00" + i32(x, y) + b"M" + i32(x + 3, y - 2) + b"U"
        data += b"D\x00" + i32(x + 3 + max(r - 3, 5), y - 2) + b"M" + i32(x + 3 + 2 * r, y) + b"U"
    data += b"L"
    return data


LIMIT = 100000
SEEDS = {
    "equal-radii": [(150, 200, 60), (400, 200, 60), (280, 420, 30)],
    "nearly-equal-radii": [(100, 280, 60), (450, 285, 59), (280, 100, 58)],
    "nested": [(280, 280, 200), (300, 290, 50), (100, 100, 30)],
    "touching-inside": [(280, 280, 100), (340, 280, 40), (100, 480, 20)],
    "touching-outside": [(200, 280, 60), (300, 280, 40), (420, 280, 20)],
    "concentric": [(280, 280, 100), (280, 280, 40), (100, 100, 20)],
    "identical": [(280, 280, 80), (280, 280, 80), (280, 280, 80)],
    "vertical-centres": [(280, 100, 60), (280, 300, 40), (280, 480, 20)],
    "horizontal-centres": [(100, 280, 60), (300, 280, 40), (480, 280, 20)],
    "collinear-centres": [(100, 100, 70), (250, 250, 40), (400, 400, 10)],
    "limits": [(-LIMIT, -LIMIT, LIMIT), (LIMIT, LIMIT, 5), (LIMIT, -LIMIT, 2 * LIMIT)],
    "overlapping": [(200, 250, 120), (330, 260, 70), (260, 380, 45)],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, circles in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(figure(circles))
    with open(os.path.join(OUT, "random-figures"), "wb") as f:
        f.write(b"R" + i32(953, 7) + b"R" + i32(4000, 8))
    with open(os.path.join(OUT, "random-wide-window"), "wb") as f:
        f.write(b"R" + i32(4000, 9))
    with open(os.path.join(OUT, "far-lines"), "wb") as f:
        big = 2**31 - 1
        f.write(b"I" + i32(-big, -big, big, big - 1, -big, 1 - big, big, big))
        f.write(b"I" + i32(0, 0, 2000000000, 1, 0, 1, 1999999999, 2))
    with open(os.path.join(OUT, "editing-far-outside"), "wb") as f:
        f.write(b"D\x00" + i32(100, 100) + b"M" + i32(-LIMIT, LIMIT) + b"U")
        f.write(b"D\x01" + i32(5, 5) + b"D\x00" + i32(300, 300) + b"M" + i32(LIMIT, LIMIT))
        f.write(b"D\x00" + i32(500, 500) + b"M" + i32(520, 500) + b"M" + i32(-LIMIT, 0) + b"U")


if __name__ == "__main__":
    main()
