#!/usr/bin/env python3
"""Draws the program's icons for 16, 24, 32 and 48 pixels: packaging/icons/<n>x<n>.png.

Shrunk to these sizes, the scalable icon's outlines fall below a pixel and wash out, so each size
has a drawing of its own with heavier lines on whole pixels: 2 pixels for a circle and the red line,
1 for a tangent, on the white tile with the grey frame that keeps the icon clear on a dark panel.

  16  a pixel grid drawn by hand (packaging/icons/16x16.txt): the red line and the three circles.
  24  the tangents of the big and the middle circle only, meeting at the top end of the red line.
  32  the whole figure: three circles, six tangents, the red line through the three meeting points.
  48  the whole figure with the centre dots and the meeting points ringed, as the scalable icon has.

From 24 up, each circle's centre and radius are chosen for its size so that the outer edge of its
outline falls on pixel edges (the outline reaches r + 1, so the centre sits on a pixel corner when r
is whole and on a pixel centre when r ends in a half); tangents and meeting points are worked out
from the circles, so a tangent really touches its circles and, at 32 and 48, the three points really
lie on the red line. At 24 there is no room for three meeting points around circles this heavy:
only the pair whose tangents are drawn is worked out, and the red line runs from its meeting point
to a lower end placed by eye.

Python's standard library only:
    scripts/draw-icons.py          writes the PNGs
    scripts/draw-icons.py --check  names each PNG that differs from what this draws, and exits 1
"""

import math
import pathlib
import struct
import sys
import typing
import zlib

ICONS = pathlib.Path(__file__).resolve().parent.parent / "packaging" / "icons"

# The program's own colours, and the grey of the scalable icon's frame.
FUCHSIA = (255, 0, 255)
LIME = (0, 255, 0)
SKY = (166, 202, 240)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
WHITE = (255, 255, 255)
FRAME = (90, 90, 90)


def mix(colour, amount):
    """The colour laid over the white tile with the given opacity, as one opaque colour."""
    return tuple(round(c * amount + 255 * (1 - amount)) for c in colour)


# What a character of a grid stands for: a colour and its opacity out of 255. Lower case is the
# colour half over white, for a pixel a circle only partly covers; "F" is the frame's rounded
# corner, half over whatever panel the icon sits on.
PALETTE = {
    ".": ((0, 0, 0), 0),
    "w": (WHITE, 255),
    "f": (FRAME, 255),
    "F": (FRAME, 128),
}
for letter, colour in (("M", FUCHSIA), ("L", LIME), ("S", SKY), ("K", BLACK), ("R", RED)):
    PALETTE[letter] = (colour, 255)
    PALETTE[letter.lower()] = (mix(colour, 0.5), 255)

SAMPLES = 8  # a pixel's coverage is counted on an 8 by 8 grid of points inside it


class Canvas:
    """Square RGBA pixels, not premultiplied, each shape painted over what is there."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def blend(self, x, y, colour, opacity):
        if opacity <= 0.0:
            return
        pixel = self.pixels[y * self.size + x]
        below = pixel[3] * (1.0 - opacity)
        total = opacity + below
        for i in range(3):
            pixel[i] = (colour[i] * opacity + pixel[i] * below) / total
        pixel[3] = total

    def fill(self, inside, box, colour):
        """Paints the points where inside(x, y) holds, pixel by pixel over the box it lies in."""
        x0, y0, x1, y1 = box
        for y in range(max(0, math.floor(y0)), min(self.size, math.ceil(y1))):
            for x in range(max(0, math.floor(x0)), min(self.size, math.ceil(x1))):
                hits = sum(
                    inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                    for j in range(SAMPLES)
                    for i in range(SAMPLES)
                )
                self.blend(x, y, colour, hits / (SAMPLES * SAMPLES))

    def rows(self):
        """The pixels as PNG rows of 8-bit RGBA, each led by filter type 0."""
        data = bytearray()
        for y in range(self.size):
            data.append(0)
            for x in range(self.size):
                r, g, b, a = self.pixels[y * self.size + x]
                alpha = round(a * 255)
                # A clear pixel keeps no colour, so that the file does not depend on rounding noise.
                data += bytes((round(r), round(g), round(b), alpha)) if alpha else bytes(4)
        return bytes(data)


def draw_tile(canvas, low, high, corner):
    """The white square from low to high (pixel edges) with round corners and a 1-pixel frame."""

    def inside(x, y, inset):
        a, b, r = low + inset, high - inset, corner - inset
        cx, cy = min(max(x, a + r), b - r), min(max(y, a + r), b - r)
        return a <= x <= b and a <= y <= b and (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    box = (low, low, high, high)
    canvas.fill(lambda x, y: inside(x, y, 0.0), box, FRAME)
    canvas.fill(lambda x, y: inside(x, y, 1.0), box, WHITE)


def draw_disc(canvas, centre, radius, colour):
    cx, cy = centre
    box = (cx - radius, cy - radius, cx + radius, cy + radius)
    canvas.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius, box, colour)


def draw_ring(canvas, centre, radius, colour):
    """A circle's 2-pixel outline, centred on the circle."""
    cx, cy = centre
    outer, inner = radius + 1, radius - 1
    box = (cx - outer, cy - outer, cx + outer, cy + outer)
    canvas.fill(
        lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer, box, colour
    )


def draw_line(canvas, start, end, width, colour):
    """A segment with round ends, so that lines leaving one point join there without a notch."""
    (ax, ay), (bx, by) = start, end
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    half = width / 2

    def inside(x, y):
        t = min(max(((x - ax) * dx + (y - ay) * dy) / length2, 0.0), 1.0)
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half

    box = (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)
    canvas.fill(inside, box, colour)


def meeting_point(big, small):
    """Where the two external tangents of two circles of different radii meet."""
    ((bx, by), br), ((sx, sy), sr) = big, small
    return ((sr * bx - br * sx) / (sr - br), (sr * by - br * sy) / (sr - br))


def touching_points(point, circle):
    """Where the two tangents from a point outside a circle touch it."""
    (px, py), ((cx, cy), r) = point, circle
    distance = math.hypot(cx - px, cy - py)
    towards = math.atan2(cy - py, cx - px)
    spread = math.asin(r / distance)
    reach = math.sqrt(distance * distance - r * r)
    return [
        (px + reach * math.cos(towards + s), py + reach * math.sin(towards + s))
        for s in (-spread, spread)
    ]


class Figure(typing.NamedTuple):
    tile: tuple  # low and high edge, corner radius
    circles: tuple  # (centre, radius) of the fuchsia, lime and sky-blue circle, largest first
    pairs: tuple  # the pairs, by index into circles, whose tangents are drawn
    dots: tuple  # each circle's centre dot radius, 0 for none
    red_start: tuple = None  # the red line's lower end when it is not a meeting point
    marker: float = 0  # the outer radius of the ring around each meeting point, 0 for none


EVERY_PAIR = ((0, 1), (0, 2), (1, 2))

FIGURES = {
    24: Figure(
        tile=(0, 24, 3.5),
        circles=(((17.5, 17.5), 3.5), ((18.5, 9.5), 1.5), ((11, 13), 1)),
        pairs=((0, 1),),
        dots=(1, 0, 0),
        red_start=(2.5, 14),
    ),
    32: Figure(
        tile=(0, 32, 4.5),
        circles=(((24, 24), 5), ((25.5, 13.5), 2.5), ((16.5, 17.5), 1.5)),
        pairs=EVERY_PAIR,
        dots=(1, 0, 0),
    ),
    48: Figure(
        tile=(1, 47, 6.5),
        circles=(((36, 36), 7), ((36.5, 21.5), 3.5), ((27.5, 25.5), 2.5)),
        pairs=EVERY_PAIR,
        dots=(1, 1, 0),
        marker=2.5,
    ),
}


def draw_figure(size, figure):
    canvas = Canvas(size)
    draw_tile(canvas, *figure.tile)
    points = []
    for big, small in figure.pairs:
        point = meeting_point(figure.circles[big], figure.circles[small])
        points.append(point)
        # Each tangent runs from the meeting point to the larger circle, as the program draws it.
        for touch in touching_points(point, figure.circles[big]):
            draw_line(canvas, point, touch, 1, BLACK)
    for (centre, radius), colour, dot in zip(figure.circles, (FUCHSIA, LIME, SKY), figure.dots):
        draw_ring(canvas, centre, radius, colour)
        if dot:
            draw_disc(canvas, centre, dot, colour)
    ends = sorted(points + ([figure.red_start] if figure.red_start else []))
    draw_line(canvas, ends[0], ends[-1], 2, RED)
    if figure.marker:
        for point in points:
            draw_disc(canvas, point, figure.marker, RED)
            draw_disc(canvas, point, figure.marker - 1, WHITE)
    return canvas


def draw_grid(path):
    """A grid of PALETTE characters, one a pixel; lines starting with # are comments."""
    lines = [
        (number, line)
        for number, line in enumerate(path.read_text().splitlines(), 1)
        if line and not line.startswith("#")
    ]
    size = len(lines)
    canvas = Canvas(size)
    for y, (number, line) in enumerate(lines):
        if len(line) != size:
            sys.exit(f"{path}:{number}: {len(line)} pixels in a row of a {size}-row grid")
        for x, letter in enumerate(line):
            if letter not in PALETTE:
                sys.exit(f"{path}:{number}: {letter!r} is no colour of the grid")
            colour, opacity = PALETTE[letter]
            canvas.blend(x, y, colour, opacity / 255)
    return canvas


def png(size, rows):
    def chunk(kind, data):
        checksum = struct.pack(">I", zlib.crc32(kind + data))
        return struct.pack(">I", len(data)) + kind + data + checksum

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(rows, 9))
        + chunk(b"IEND", b"")
    )


def png_rows(data):
    """The inflated image data of a PNG this script wrote, or None when it is not such a file."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    at, image = 8, b""
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        if kind == b"IDAT":
            image += data[at + 8 : at + 8 + length]
        at += 12 + length
    try:
        return zlib.decompress(image)
    except zlib.error:
        return None


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit(f"usage: {sys.argv[0]} [--check]")
    canvases = {16: draw_grid(ICONS / "16x16.txt")}
    canvases.update((size, draw_figure(size, figure)) for size, figure in FIGURES.items())
    stale = []
    for size, canvas in sorted(canvases.items()):
        path = ICONS / f"{size}x{size}.png"
        rows = canvas.rows()
        if check:
            # Compare pixels, not bytes: another zlib may pack the same rows differently.
            if not path.exists() or png_rows(path.read_bytes()) != rows:
                stale.append(path)
        else:
            path.write_bytes(png(size, rows))
    for path in stale:
        print(f"{path} differs from what scripts/draw-icons.py draws", file=sys.stderr)
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
