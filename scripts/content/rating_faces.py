"""Writes the rating prompt's pictures under resources/RateThisApp/Sprites/: the happy face (a yellow face with
a wide smile), the neutral face (a grey-blue face with a straight mouth) and the white star of the rating dialog,
each a 128 x 128 RGBA PNG drawn from plain geometry with soft edges. Running it again rewrites the same bytes."""
import math

from .helpers import RESOURCES, Output, png

SIZE = 128
C = (SIZE - 1) / 2.0
CLEAR = (0, 0, 0, 0)
INK = (50, 40, 40)


def coverage(distance):
    """How much of a pixel a shape covers whose edge is `distance` pixels away (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def over(colour, alpha, below):
    r, g, b, a = below
    a0 = a / 255.0
    out = alpha + a0 * (1 - alpha)
    if out <= 0:
        return CLEAR
    mix = [(colour[i] * alpha + (below[i]) * a0 * (1 - alpha)) / out for i in range(3)]
    return (int(round(mix[0])), int(round(mix[1])), int(round(mix[2])), int(round(out * 255)))


def face(fill, rim, mouth):
    def pixel(x, y):
        r = math.hypot(x - C, y - C)
        p = CLEAR
        p = over(rim, coverage(r - 60), p)
        p = over(fill, coverage(r - 55), p)
        for ex in (C - 20, C + 20):
            p = over(INK, coverage(math.hypot(x - ex, (y - (C - 16)) * 0.8) - 7), p)
        p = over(INK, coverage(mouth(x, y)), p)
        return p
    return pixel


def smile(x, y):
    # The lower half of a ring around a point above the centre.
    r = math.hypot(x - C, y - (C - 2))
    ring = abs(r - 32) - 5
    return ring if y > C + 6 else 99


def straight(x, y):
    dx = max(abs(x - C) - 26, 0)
    dy = abs(y - (C + 28)) - 5
    return max(dx, dy) if dx == 0 else math.hypot(dx, max(dy + 5, 0)) - 5


def star(x, y):
    angle = math.atan2(x - C, -(y - C))
    r = math.hypot(x - C, y - C)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 24 + (58 - 24) * abs(1 - 2 * sector)
    return over((255, 255, 255), coverage(r - edge), CLEAR)


PICTURES = {
    "HappyFace": face((250, 200, 40), (200, 120, 20), smile),
    "NeutralFace": face((170, 190, 215), (100, 115, 140), straight),
    "Star": star,
}


def write(root=RESOURCES):
    out = Output(root)
    for name, picture in PICTURES.items():
        out.bytes("RateThisApp/Sprites/%s.png" % name, png(SIZE, SIZE, picture))
    return out.written
