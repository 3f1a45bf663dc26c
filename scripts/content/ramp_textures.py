"""Writes the colour-ramp textures under resources/UI/Ramps/: one pixel row
per band, the first band (ramp coordinate near 1) at the top. Running it
again rewrites the same bytes."""
from .helpers import RESOURCES, Output, png

# Ramp name -> its bands, top (first member) to bottom.
RAMPS = {
    # The builder backgrounds: sky blue, meadow green, sand.
    "ThreeBandRamp": [(110, 190, 240, 255), (120, 200, 90, 255), (235, 205, 140, 255)],
}


def write(root=RESOURCES):
    out = Output(root)
    for name, bands in RAMPS.items():
        out.bytes("UI/Ramps/" + name + ".png", png(4, len(bands), lambda x, y, bands=bands: bands[y]))
    return out.written
