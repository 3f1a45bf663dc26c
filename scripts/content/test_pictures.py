"""Writes the test picture under resources/Textures/TestPicture/ twice: as
Picture.png and as PictureJpeg.jpg, a 32 x 32 grid of 4 x 4 flat-coloured
8 x 8 blocks. The JPEG is baseline, one quantisation table of ones and only
the blocks' mean (DC) coded, so it decodes back to the same colours up to the
colour conversion's rounding. Running it again rewrites the same bytes."""
import struct

from .helpers import RESOURCES, Output, png

SIZE = 32
BLOCK = 8
# The blocks' colours, row by row from the top.
COLOURS = [
    [(230, 40, 40), (40, 180, 60), (40, 80, 220), (240, 220, 60)],
    [(250, 250, 250), (20, 20, 20), (128, 128, 128), (200, 100, 30)],
    [(90, 200, 220), (180, 60, 200), (120, 90, 40), (60, 120, 60)],
    [(255, 160, 190), (30, 50, 110), (160, 200, 90), (100, 100, 200)],
]


def colour(x, y):
    return COLOURS[y // BLOCK][x // BLOCK]


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.value = 0
        self.count = 0

    def put(self, value, length):
        for shift in range(length - 1, -1, -1):
            self.value = (self.value << 1) | ((value >> shift) & 1)
            self.count += 1
            if self.count == 8:
                self._byte(self.value)
                self.value = self.count = 0

    def _byte(self, byte):
        self.out.append(byte)
        if byte == 0xFF:
            self.out.append(0x00)  # stuffed, so no marker appears in the data

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)  # pad with ones
        return bytes(self.out)


def _segment(marker, body):
    return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body


def jpeg():
    """The picture as a DC-only baseline JPEG (4:4:4 YCbCr, quantisation 1)."""
    bits = _Bits()
    previous = [0, 0, 0]
    for by in range(SIZE // BLOCK):
        for bx in range(SIZE // BLOCK):
            r, g, b = COLOURS[by][bx]
            ycc = (0.299 * r + 0.587 * g + 0.114 * b,
                   -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                   0.5 * r - 0.418688 * g - 0.081312 * b + 128)
            for component, value in enumerate(ycc):
                dc = int(round(8 * (value - 128)))  # the DC of a flat block, quantised by 1
                diff = dc - previous[component]
                previous[component] = dc
                category = abs(diff).bit_length()
                bits.put(category, 4)  # DC table: category n has the 4-bit code n
                if category:
                    bits.put(diff if diff >= 0 else diff + (1 << category) - 1, category)
                bits.put(0, 1)  # AC table: end of block has the 1-bit code 0
    data = bits.flush()
    jfif = b"JFIF\x00" + struct.pack(">BBBHHBB", 1, 1, 0, 1, 1, 0, 0)
    dqt = b"\x00" + bytes([1] * 64)
    sof = struct.pack(">BHHB", 8, SIZE, SIZE, 3) + b"".join(struct.pack(">BBB", i + 1, 0x11, 0) for i in range(3))
    dc_table = b"\x00" + bytes([0, 0, 0, 12] + [0] * 12) + bytes(range(12))
    ac_table = b"\x10" + bytes([1] + [0] * 15) + b"\x00"
    sos = struct.pack(">B", 3) + b"".join(struct.pack(">BB", i + 1, 0x00) for i in range(3)) + b"\x00\x3f\x00"
    return (b"\xff\xd8" + _segment(0xE0, jfif) + _segment(0xDB, dqt) + _segment(0xC0, sof) +
            _segment(0xC4, dc_table) + _segment(0xC4, ac_table) + _segment(0xDA, sos) + data + b"\xff\xd9")


def write(root=RESOURCES):
    out = Output(root)
    out.bytes("Textures/TestPicture/Picture.png", png(SIZE, SIZE, lambda x, y: colour(x, y) + (255,), alpha=False))
    out.bytes("Textures/TestPicture/PictureJpeg.jpg", jpeg())
    return out.written
