"""Writes the flip-book pages under resources/Effects/FlipBook/: three 16 x 16
RGBA PNGs, a spark that grows from page to page on a clear ground. Running
it again rewrites the same bytes."""
from .helpers import RESOURCES, Output, png

SIZE = 16
# Page -> the spark's radius in pixels and its colour.
PAGES = [(2, (255, 240, 160, 255)), (4, (255, 200, 80, 255)), (6, (255, 150, 40, 255))]


def write(root=RESOURCES):
    out = Output(root)
    centre = (SIZE - 1) / 2.0
    for index, (radius, colour) in enumerate(PAGES):
        def pixel(x, y, radius=radius, colour=colour):
            inside = (x - centre) ** 2 + (y - centre) ** 2 <= radius * radius
            return colour if inside else (0, 0, 0, 0)
        out.bytes("Effects/FlipBook/Page%d.png" % index, png(SIZE, SIZE, pixel))
    return out.written
