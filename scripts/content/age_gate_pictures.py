"""Writes the parental gates' pictures: the four shapes under resources/Sprites/ (white on a clear
ground; the gate tints them black, grey or white) and the nine t-shirt pictures of the exit gate under
resources/Sprites/ExitGate/, each a 64 x 64 RGBA PNG drawn from plain geometry. Running it again
rewrites the same bytes."""
import math

from .helpers import RESOURCES, Output, png

SIZE = 64
C = (SIZE - 1) / 2.0
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(x, y, cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)
    dx, dy = x - cx, y - cy
    u, v = dx * ca + dy * sa, -dx * sa + dy * ca
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


def triangle(x, y, top, left, right):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    a, b, c = side(top, right), side(right, left), side(left, top)
    return (a >= 0 and b >= 0 and c >= 0) or (a <= 0 and b <= 0 and c <= 0)


def heart(x, y, s=1.0):
    # The classic implicit heart, y up.
    u = (x - C) / (22.0 * s)
    v = -(y - C - 2) / (22.0 * s)
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0


def star(x, y, outer=28, inner=11):
    angle = math.atan2(x - C, -(y - C))
    r = math.hypot(x - C, y - C)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = inner + (outer - inner) * abs(1 - 2 * sector)
    return r <= edge


SHAPES = {
    "Square": lambda x, y: 8 <= x <= 55 and 8 <= y <= 55,
    "Circle": lambda x, y: disc(x, y, C, C, 26),
    "Heart": lambda x, y: heart(x, y),
    "Triangle": lambda x, y: triangle(x, y, (C, 6), (4, 56), (59, 56)),
}

RED, GREEN, BROWN = (220, 40, 40, 255), (60, 170, 60, 255), (130, 80, 40, 255)
GREY, YELLOW, ORANGE = (200, 210, 225, 255), (250, 205, 40, 255), (245, 140, 30, 255)
PINK, BLUE, DARK = (240, 110, 170, 255), (70, 130, 220, 255), (60, 60, 70, 255)


def apple(x, y):
    if ellipse(x, y, 40, 12, 8, 4, -0.6):
        return GREEN
    if 30 <= x <= 33 and 6 <= y <= 18:
        return BROWN
    return RED if disc(x, y, 24, 38, 20) or disc(x, y, 40, 38, 20) else CLEAR


def cloud(x, y):
    return GREY if (disc(x, y, 20, 38, 13) or disc(x, y, 34, 28, 16) or disc(x, y, 47, 38, 12)
                    or (20 <= x <= 47 and 34 <= y <= 50)) else CLEAR


def flower(x, y):
    if disc(x, y, C, C, 8):
        return YELLOW
    for k in range(6):
        a = k * math.pi / 3
        if ellipse(x, y, C + 15 * math.cos(a), C + 15 * math.sin(a), 10, 6, a):
            return PINK
    return CLEAR


def house(x, y):
    if 26 <= x <= 37 and 40 <= y <= 58:
        return BROWN
    if 12 <= x <= 51 and 30 <= y <= 58:
        return ORANGE
    return RED if triangle(x, y, (C, 4), (4, 31), (59, 31)) else CLEAR


def leaf(x, y):
    if abs((x - C) + (y - C)) <= 1.0 and ellipse(x, y, C, C, 27, 27):
        return DARK
    return GREEN if ellipse(x, y, C, C, 28, 14, -math.pi / 4) else CLEAR


def airplane(x, y):
    body = ellipse(x, y, C, C, 6, 28)
    wings = triangle(x, y, (C, 18), (4, 38), (59, 38))
    tail = triangle(x, y, (C, 46), (18, 58), (45, 58))
    return BLUE if body or wings or tail else CLEAR


def sun(x, y):
    if disc(x, y, C, C, 16):
        return YELLOW
    r = math.hypot(x - C, y - C)
    angle = math.atan2(y - C, x - C) % (math.pi / 4)
    return ORANGE if 20 <= r <= 30 and (angle < 0.18 or angle > math.pi / 4 - 0.18) else CLEAR


PICTURES = {
    "Apple": apple,
    "Cloud": cloud,
    "Flower": flower,
    "Heart": lambda x, y: RED if heart(x, y) else CLEAR,
    "House": house,
    "Leaf": leaf,
    "Airplane": airplane,
    "Star": lambda x, y: YELLOW if star(x, y) else CLEAR,
    "Sun": sun,
}


def write(root=RESOURCES):
    out = Output(root)
    for name, inside in SHAPES.items():
        out.bytes("Sprites/%s.png" % name, png(SIZE, SIZE, lambda x, y, inside=inside: WHITE if inside(x, y) else CLEAR))
    for name, picture in PICTURES.items():
        out.bytes("Sprites/ExitGate/%s.png" % name, png(SIZE, SIZE, picture))
    return out.written
