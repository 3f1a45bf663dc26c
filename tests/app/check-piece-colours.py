#!/usr/bin/env python3
"""Checks a screen capture of the builder against its pieces' points.

Usage: check-piece-colours.py CAPTURE.png PIECES.json

PIECES.json lists each piece with its tile's centre on the screen ("x", "y":
pixels from the bottom left, as the cameras give them) and the colour the
screen shows there ("colour": red, green, blue). Each point of the capture
must show that colour, within a small tolerance; the check names every piece
that does not and exits 1.
"""
import json
import struct
import sys
import zlib

TOLERANCE = 16


def read_png(path):
    """The picture's width, height and rows (top row first) of (r, g, b) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    at, width, height, depth, colour_type, chunks = 8, 0, 0, 0, 0, []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour_type not in (2, 6) or interlace != 0:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    width, height, rows = read_png(argv[1])
    with open(argv[2]) as f:
        pieces = json.load(f)["pieces"]
    if not pieces:
        print(f"{argv[2]} lists no piece")
        return 1
    wrong = []
    for piece in pieces:
        x, y = round(piece["x"]), round(piece["y"])
        where = f"{piece['item']} on tile {piece['tile']} at ({x}, {y})"
        if not (0 <= x < width and 0 <= y < height):
            wrong.append(f"{where}: off the {width} x {height} capture")
            continue
        shown = rows[height - 1 - y][x]
        if any(abs(a - b) > TOLERANCE for a, b in zip(shown, piece["colour"])):
            wrong.append(f"{where}: shows {list(shown)}, not {piece['colour']}")
    for line in wrong:
        print(line)
    print(f"{len(pieces) - len(wrong)} of {len(pieces)} pieces show their colour at their tile")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
