#!/usr/bin/env python3
"""Writes the seed corpora of the two fuzz targets (the byte language of fuzz/FigureScript.h).

corpus/ (figure_fuzz): one file per degenerate class of figure, each built, checked pair by pair
and dragged about; figures at the limits of the coordinates and radii; random figures; the mouse
making figures from nothing, a new figure never reset, and presses on centres that leave pairs
behind their circles.

paint-corpus/ (paint_fuzz): the same kinds of figure painted, and meeting points as far as 32 bits
reach, with every view on and off, in the designed client area and in none.

Run from the repository root:
    python3 fuzz/make_corpus.py
"""
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
LIMIT = 1000000           # kCoordinateLimit
LARGEST_RADIUS = 2828427  # Trunc(sqrt(8) * kCoordinateLimit)
INT_MIN, INT_MAX = -2**31, 2**31 - 1


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def place(circles, build=True):
    data = b"C" + bytes([len(circles)])
    for x, y, r in circles:
        data += i32(x, y, r)
    return data + (b"B" if build else b"")


def press(x, y, button=0):
    return b"D" + bytes([button]) + i32(x, y)


def move(x, y):
    return b"M" + i32(x, y)


RELEASE = b"U"


def view(steps, x, y):
    """The plane view for the presses and moves after it: scale 2^((steps - 24) / 4)."""
    return b"V" + bytes([steps]) + i32(x, y)


def drag(start, end, steps=1):
    (x0, y0), (x1, y1) = start, end
    data = press(x0, y0)
    for s in range(1, steps + 1):
        data += move(x0 + (x1 - x0) * s // steps, y0 + (y1 - y0) * s // steps)
    return data + RELEASE


def random_figure(width, seed, draws=(), whole=False):
    return (b"W" if whole else b"R") + i32(width, seed) + bytes([len(draws)]) + i32(*draws)


def long_random_figure(width):
    """The whole loop on a window whose ranges take it up to 200,000 attempts: an input of that
    operation alone, whose bytes add up to a multiple of 256 (the seed is chosen for that)."""
    for seed in range(1, 1000):
        data = random_figure(width, seed, whole=True)
        if sum(data) % 256 == 0:
            return data
    raise AssertionError("no seed gives the sum")


def figure(circles):
    """Builds the figure, checks the constructions of each pair, drags each circle by its centre
    and by its rim, and clicks its centre without a move."""
    data = place(circles)
    for a, b in [(0, 1), (0, 2), (1, 2)]:
        data += b"G" + i32(*circles[a], *circles[b])
    for x, y, r in circles:
        data += drag((x, y), (x + 3, y - 2))
        data += drag((x + 3 + max(r - 3, 5), y - 2), (x + 3 + 2 * r, y))
        data += press(x + 5, y - 1) + RELEASE
    return data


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
    "overlapping": [(200, 250, 120), (330, 260, 70), (260, 380, 45)],
    "smallest-radii": [(100, 100, 4), (200, 120, 5), (150, 300, 6)],
    "limits": [(-LIMIT, -LIMIT, LIMIT), (LIMIT, LIMIT, 5), (LIMIT, -LIMIT, LARGEST_RADIUS)],
    "largest-radii": [(-LIMIT, 0, LARGEST_RADIUS), (LIMIT, 0, LARGEST_RADIUS - 1),
                      (0, LIMIT, LARGEST_RADIUS - 3)],
    "far-apart-small": [(-LIMIT, -LIMIT, 4), (LIMIT, LIMIT, 7), (LIMIT, -LIMIT, 5)],
}


def figure_seeds():
    seeds = {name: figure(circles) for name, circles in SEEDS.items()}
    seeds["random-figures"] = (random_figure(953, 7) + random_figure(953, 8)
                               + random_figure(1300, 9) + random_figure(4000, 10))
    # One attempt scripted whole: three circles that fit, then a drag of circle 2.
    seeds["random-scripted"] = (random_figure(953, 1, [150, 200, 100, 60, 250, 30, 40, 20, 250])
                                + drag((258, 408), (300, 400), 3))
    seeds["random-wide-window"] = long_random_figure(4000)
    seeds["random-narrow-window"] = long_random_figure(60)
    seeds["random-designed-window"] = random_figure(953, 3, whole=True) + drag((300, 300), (320, 310))
    seeds["far-lines"] = (
        b"I" + i32(-INT_MAX, -INT_MAX, INT_MAX, INT_MAX - 1, -INT_MAX, 1 - INT_MAX, INT_MAX, INT_MAX)
        + b"I" + i32(0, 0, 2000000000, 1, 0, 1, 1999999999, 2)
        + b"I" + i32(5, INT_MIN, 5, INT_MAX, INT_MIN, 7, INT_MAX, 7))
    seeds["editing-far-outside"] = (
        drag((100, 100), (-LIMIT, LIMIT)) + press(5, 5, 1)
        + press(300, 300) + move(LIMIT, LIMIT)
        + press(500, 500) + move(520, 500) + move(-LIMIT, 0) + RELEASE
        + press(INT_MIN, INT_MAX) + move(INT_MAX, INT_MIN) + RELEASE)
    # Three circles made by the mouse on a figure never reset: pairs hold zero segments until a
    # drag computes them.
    seeds["mouse-new-figure"] = (
        b"N" + drag((150, 150), (210, 150), 2) + drag((400, 160), (430, 160), 2)
        + drag((260, 420), (275, 420), 2) + move(300, 300)
        + drag((150, 150), (160, 155)) + b"Z" + drag((100, 100), (140, 100)))
    # Presses near a centre move it without recomputing its pairs; released at once, as often as
    # one likes.
    seeds["centre-clicks"] = (
        place([(150, 150, 60), (400, 170, 30), (260, 420, 15)])
        + press(153, 152) + RELEASE + press(156, 154) + RELEASE + press(159, 156) + RELEASE
        + move(10, 10) + press(403, 172) + move(403, 172) + RELEASE)
    # Presses and drags at other plane views than the designed one: at 1 : 2 and 2 : 1 with the
    # plane shifted, at the smallest and the largest scale, and at a view far out.
    seeds["editing-at-views"] = (
        view(20, 140, 140) + drag((200, 200), (240, 200)) + drag((200, 200), (260, 230))
        + view(28, -300, -250) + drag((300, 300), (330, 300)) + press(301, 300) + move(320, 310)
        + RELEASE + view(0, 0, 0) + drag((284, 284), (300, 284)) + view(40, 0, 0)
        + drag((250, 250), (260, 250)) + view(0, INT_MAX, INT_MIN) + press(10, 10) + move(500, 500)
        + RELEASE)
    # Found by the fuzzer: two meeting points at (-1, -1), so that the red line's second segment
    # equals the marker of an unset line.
    seeds["meeting-points-at-the-marker"] = bytes.fromhex(
        "4307640000006400000046002600036400000064000000468c0000e5050000e50500000047fa2800640000"
        "00460000ff00c8bdf0ffbef0ffc0bdf0ff554400c5bdf0ffbf00620000004df3000000640000005544006900"
        "ff000a00000044572f0141420f000064000000640000004d670000003c00000055440000000100008effffff"
        "030100004d00")
    return seeds


def paint_header(views=0, width=937, height=635):
    return bytes([views]) + struct.pack("<HH", width, height)


def meeting_points(*points):
    return b"Q" + i32(*[v for p in points for v in p])


def paint_seeds():
    seeds = {
        "empty": paint_header(),
        "empty-all-views": paint_header(15),
        "no-client-area": paint_header(0, 0, 0) + place(SEEDS["overlapping"]),
        "random-figure": paint_header(15) + random_figure(953, 7, whole=True),
        "one-circle": paint_header() + place([(280, 280, 100)]),
        "two-circles": paint_header(1) + place([(150, 150, 60), (400, 300, 30)]),
        "mouse-made": paint_header() + drag((150, 150), (210, 150)) + drag((400, 160), (430, 160))
                      + drag((260, 420), (275, 420)),
        "far-meeting-points": paint_header(15) + place(SEEDS["overlapping"])
                              + meeting_points((INT_MAX, INT_MAX), (INT_MIN, 0), (0, INT_MIN)),
        "meeting-points-just-outside": paint_header() + place(SEEDS["overlapping"])
                                       + meeting_points((-3, -3), (571, 284), (284, 575)),
    }
    for name in ["nearly-equal-radii", "nested", "concentric", "identical", "limits",
                 "largest-radii", "far-apart-small", "collinear-centres"]:
        seeds[name] = paint_header(15 if name == "limits" else 0) + place(SEEDS[name])
    # The construction at step N + 2 for N in bits 5 to 7 of the views.
    for name, step in [("nearly-equal-radii", 6), ("nested", 4), ("identical", 7), ("limits", 9),
                       ("largest-radii", 5), ("far-apart-small", 8)]:
        seeds["construction-" + name] = paint_header((step - 2) << 5) + place(SEEDS[name])
    seeds["construction-far-meeting-points"] = (
        paint_header(6 << 5 | 15) + place(SEEDS["overlapping"])
        + meeting_points((INT_MAX, INT_MAX), (INT_MIN, 0), (0, INT_MIN)))
    return seeds


def write(folder, seeds):
    path = os.path.join(HERE, folder)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    for name, data in seeds.items():
        with open(os.path.join(path, name), "wb") as f:
            f.write(data)


def main():
    write("corpus", figure_seeds())
    write("paint-corpus", paint_seeds())


if __name__ == "__main__":
    main()
