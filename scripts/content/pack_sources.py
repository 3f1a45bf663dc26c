"""Writes the binary sources of the shipped asset packs under resources/Packs/:
the voice-over clips (short tones, a pitch per locale, as stand-ins for the
recorded lines) and the textures of the sprite-material and test packs. The
JSON sources are written by hand. Running it again rewrites the same bytes."""
import io
import math
import struct
import wave

from .helpers import RESOURCES, Output, png

# Locale -> base pitch of its clips (Hz).
VOICEOVER_LOCALES = {"en": 440.0, "fr": 523.25, "de": 587.33}
VOICEOVER_LINES = {"CHALLENGE_ACCEPTED": 1.0, "WELCOME_BACK": 1.5}


def tone(frequency, seconds=0.2, rate=8000):
    """A mono 16-bit WAV of a sine at `frequency`."""
    frames = bytearray()
    count = int(rate * seconds)
    for i in range(count):
        fade = min(1.0, i / 80.0, (count - i) / 80.0)  # no clicks at either end
        value = int(12000 * fade * math.sin(2.0 * math.pi * frequency * i / rate))
        frames += struct.pack("<h", value)
    data = io.BytesIO()
    with wave.open(data, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))
    return data.getvalue()


def icons(scale):
    # Two icons side by side: a yellow square (Star) and a red one (Heart).
    def pixel(x, y):
        return (255, 210, 0, 255) if x < 8 * scale else (220, 30, 60, 255)
    return pixel


def checker(x, y):
    return (240, 240, 240, 255) if (x // 2 + y // 2) % 2 == 0 else (40, 40, 40, 255)


def write(root=RESOURCES):
    out = Output(root)
    for locale, pitch in VOICEOVER_LOCALES.items():
        for line, factor in VOICEOVER_LINES.items():
            out.bytes("Packs/Voiceovers/" + locale + "/" + line + ".wav", tone(pitch * factor))
    for scale in (1, 2):
        out.bytes("Packs/SpriteMaterials/Textures/PackIcons_%dx.png" % scale, png(16 * scale, 8 * scale, icons(scale)))
    out.bytes("Packs/Test/Checker.png", png(8, 8, checker))
    return out.written
