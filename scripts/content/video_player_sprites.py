"""Writes the video screen's control sprites under resources/Sprites/VideoPlayer/: the skip button
(two arrows and a bar on a dark rounded plate, 200 x 96), the pause and play buttons (two bars or an
arrow on a dark disc, 96 x 96), each with a lighter pressed look. RGBA PNGs drawn from plain geometry;
running it again rewrites the same bytes."""
from .helpers import RESOURCES, Output, png

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)
PLATE = (20, 22, 28, 200)
PLATE_PRESSED = (70, 74, 86, 230)


def rounded(x, y, w, h, r):
    cx = min(max(x, r), w - 1 - r)
    cy = min(max(y, r), h - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def arrow(x, y, left, top, width, height):
    # A right-pointing triangle in the box.
    if not (left <= x <= left + width and top <= y <= top + height):
        return False
    half = height / 2.0
    return abs(y - (top + half)) <= half * (1.0 - (x - left) / float(width))


def skip(plate):
    w, h = 200, 96

    def pixel(x, y):
        if not rounded(x, y, w, h, 24):
            return CLEAR
        if arrow(x, y, 58, 26, 34, 44) or arrow(x, y, 92, 26, 34, 44) or (128 <= x <= 138 and 26 <= y <= 70):
            return WHITE
        return plate
    return png(w, h, pixel)


def round_button(plate, mark):
    s = 96
    c = (s - 1) / 2.0

    def pixel(x, y):
        if (x - c) ** 2 + (y - c) ** 2 > 46 * 46:
            return CLEAR
        return WHITE if mark(x, y) else plate
    return png(s, s, pixel)


def pause_mark(x, y):
    return 26 <= y <= 70 and (30 <= x <= 42 or 54 <= x <= 66)


def play_mark(x, y):
    return arrow(x, y, 34, 26, 36, 44)


def write(root=RESOURCES):
    out = Output(root)
    out.bytes("Sprites/VideoPlayer/Skip.png", skip(PLATE))
    out.bytes("Sprites/VideoPlayer/SkipPressed.png", skip(PLATE_PRESSED))
    out.bytes("Sprites/VideoPlayer/Pause.png", round_button(PLATE, pause_mark))
    out.bytes("Sprites/VideoPlayer/PausePressed.png", round_button(PLATE_PRESSED, pause_mark))
    out.bytes("Sprites/VideoPlayer/Play.png", round_button(PLATE, play_mark))
    out.bytes("Sprites/VideoPlayer/PlayPressed.png", round_button(PLATE_PRESSED, play_mark))
    return out.written
