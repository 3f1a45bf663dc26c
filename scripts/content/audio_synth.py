"""The game's clips made from nothing but their names: synthesised music and sound effects, and voice-over
lines spoken by espeak-ng from their localised words, each encoded as a short Ogg Vorbis file (music, effects) or WAV file (voice-overs).

Everything here is deterministic: a clip's random choices come from a generator seeded by its name, the
speech synthesiser has no randomness, and each Ogg stream's serial number is derived from the clip's path
(libsndfile would draw a random one). Clips are made in parallel, one process a clip.

- Music: a few bars in a key, tempo and progression chosen by the track's kind (menu, builder, race, the
  endless run, the stadium, the holidays' bells, jingles): bass, pad, melody and drums in stereo. Loops
  are whole bars whose release tails wrap round to their start, so that they loop without a seam.
- Sound effects: a recipe chosen by words of the name (engine, boost, crash, coin, water, crowd, ...),
  varied by the name's seed. The engine clips of each sound set are harmonic engine tones whose pitch
  and loudness follow the state (idle, acceleration, cruise, top speed, boost, slowed); loops hold
  whole periods and are cross-faded round, so that they repeat without a click.
- Voice-overs: espeak-ng speaks the line's words in the locale's voice, kept at telephone quality (8 kHz,
  GSM 6.10 in WAV: a sixth of the size of the smallest Ogg Vorbis); the clip is as long as the speech
  (the game times its screens by it).
"""
import ctypes
import ctypes.util
import math
import os
import random
import struct
import subprocess
import tempfile
import wave
import zlib
from concurrent.futures import ProcessPoolExecutor

RATE = 22050  # the music's and effects' rate (and the speech synthesiser's); the mixer resamples
VOICE_RATE = 8000  # the voice-overs' rate: telephone speech, kept small as GSM 6.10 in WAV
TAU = 2.0 * math.pi

# espeak-ng's voice for each locale the game ships (Simplified Chinese is spoken as Mandarin).
VOICES = {"en": "en-us", "fr": "fr-fr", "ru": "ru", "ja": "ja", "zh-Hans": "cmn"}
SPEECH_WORDS_PER_MINUTE = 150
SPEECH_PITCH = 60


# ---- encoding ----------------------------------------------------------------------------------------


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


_SNDFILE = None


def sndfile():
    global _SNDFILE
    if _SNDFILE is None:
        library = ctypes.util.find_library("sndfile")
        if not library:
            raise RuntimeError("libsndfile is not installed (scripts/setup installs it)")
        sf = ctypes.CDLL(library)
        sf.sf_open.restype = ctypes.c_void_p
        sf.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
        sf.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
        sf.sf_writef_float.restype = ctypes.c_int64
        sf.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        sf.sf_close.argtypes = [ctypes.c_void_p]
        sf.sf_strerror.restype = ctypes.c_char_p
        _SNDFILE = sf
    return _SNDFILE


def encode_ogg(path, interleaved, channels, rate, quality):
    """Writes interleaved float samples (-1..1) to `path` as Ogg Vorbis."""
    sf = sndfile()
    info = SfInfo(0, rate, channels, 0x200000 | 0x0060, 0, 0)  # Ogg container, Vorbis
    handle = sf.sf_open(str(path).encode(), 0x20, ctypes.byref(info))
    if not handle:
        raise RuntimeError(str(path) + ": " + sf.sf_strerror(None).decode())
    level = ctypes.c_double(quality)
    sf.sf_command(handle, 0x1300, ctypes.byref(level), ctypes.sizeof(level))
    frames = len(interleaved) // channels
    samples = (ctypes.c_float * len(interleaved))(*[max(-1.0, min(1.0, s)) for s in interleaved])
    written = sf.sf_writef_float(handle, samples, frames)
    if sf.sf_close(handle) != 0 or written != frames:
        raise RuntimeError("%s: %d of %d frames written" % (path, written, frames))


_CRC_TABLE = []
for _index in range(256):
    _crc = _index << 24
    for _ in range(8):
        _crc = ((_crc << 1) ^ 0x04C11DB7) if _crc & 0x80000000 else _crc << 1
    _CRC_TABLE.append(_crc & 0xFFFFFFFF)


def fast_ogg_crc(data):
    crc = 0
    table = _CRC_TABLE
    for byte in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ table[(crc >> 24) ^ byte]
    return crc


def with_serial(data, serial):
    """An Ogg stream of one logical stream with its pages' serial number set to `serial`."""
    pages = bytearray(data)
    at = 0
    while at < len(pages):
        if pages[at:at + 4] != b"OggS":
            raise ValueError("not an Ogg page at byte %d" % at)
        segments = pages[at + 26]
        end = at + 27 + segments + sum(pages[at + 27:at + 27 + segments])
        pages[at + 14:at + 18] = struct.pack("<I", serial)
        pages[at + 22:at + 26] = b"\0\0\0\0"
        pages[at + 22:at + 26] = struct.pack("<I", fast_ogg_crc(pages[at:end]))
        at = end
    return bytes(pages)


def encode_gsm_wav(path, samples, rate):
    """Writes mono float samples (-1..1) to `path` as GSM 6.10 in a WAV file (about 1.6 KB a second)."""
    sf = sndfile()
    info = SfInfo(0, rate, 1, 0x010000 | 0x0020, 0, 0)  # WAV, GSM 6.10
    handle = sf.sf_open(str(path).encode(), 0x20, ctypes.byref(info))
    if not handle:
        raise RuntimeError(str(path) + ": " + sf.sf_strerror(None).decode())
    buffer = (ctypes.c_float * len(samples))(*[max(-1.0, min(1.0, v)) for v in samples])
    written = sf.sf_writef_float(handle, buffer, len(samples))
    if sf.sf_close(handle) != 0 or written != len(samples):
        raise RuntimeError("%s: %d of %d frames written" % (path, written, len(samples)))


def wav_bytes(samples, rate):
    with tempfile.TemporaryDirectory(prefix="rallux-audio-") as folder:
        path = os.path.join(folder, "clip.wav")
        encode_gsm_wav(path, samples, rate)
        with open(path, "rb") as handle:
            return handle.read()


def resampled(samples, source, target):
    """Samples at `source` Hz brought to `target` Hz (lower): smoothed twice by a three-tap filter against
    aliasing, then read by linear interpolation."""
    for _ in range(2):
        before = [samples[0]] + samples[:-1]
        after = samples[1:] + [samples[-1]]
        samples = [0.25 * a + 0.5 * b + 0.25 * c for a, b, c in zip(before, samples, after)]
    count = int(len(samples) * target / source)
    step = source / target
    last = len(samples) - 1
    out = [0.0] * count
    for i in range(count):
        x = i * step
        k = int(x)
        f = x - k
        out[i] = samples[k] * (1.0 - f) + samples[min(k + 1, last)] * f
    return out


def serial_of(relative):
    return zlib.crc32(relative.encode()) or 1


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


def ogg_bytes(relative, interleaved, channels, rate, quality):
    with tempfile.TemporaryDirectory(prefix="rallux-audio-") as folder:
        path = os.path.join(folder, "clip.ogg")
        encode_ogg(path, interleaved, channels, rate, quality)
        with open(path, "rb") as handle:
            data = handle.read()
    return with_serial(data, serial_of(relative))


# ---- building blocks ---------------------------------------------------------------------------------


def frames_of(seconds):
    return max(1, int(round(seconds * RATE)))


def tone(n, hertz, shape="sine", sweep_to=None, vibrato=0.0, vibrato_rate=6.0):
    """n samples of a tone from `hertz` (to `sweep_to`, exponentially) in a shape: sine, square (a few odd
    harmonics), saw (a few harmonics) or triangle."""
    out = [0.0] * n
    phase = 0.0
    ratio = (sweep_to / hertz) if sweep_to else 1.0
    sin = math.sin
    for i in range(n):
        t = i / n
        f = hertz * (ratio ** t)
        if vibrato:
            f *= 1.0 + vibrato * sin(TAU * vibrato_rate * i / RATE)
        phase += f / RATE
        p = TAU * phase
        if shape == "sine":
            v = sin(p)
        elif shape == "square":
            v = sin(p) + sin(3 * p) / 3 + sin(5 * p) / 5
            v *= 0.8
        elif shape == "saw":
            v = sin(p) + sin(2 * p) / 2 + sin(3 * p) / 3 + sin(4 * p) / 4
            v *= 0.6
        else:  # triangle
            v = sin(p) - sin(3 * p) / 9 + sin(5 * p) / 25
        out[i] = v
    return out


def noise(n, rnd, smooth=0.0):
    """White noise, low-passed by a one-pole filter of coefficient `smooth` (0: none, near 1: dark)."""
    out = [0.0] * n
    y = 0.0
    keep = 1.0 - smooth
    gain = 1.0 / math.sqrt(max(keep, 1e-3)) if smooth else 1.0
    rand = rnd.random
    for i in range(n):
        y = smooth * y + keep * (rand() * 2.0 - 1.0)
        out[i] = y * gain
    return out


def envelope(n, attack=0.005, decay=None, release=0.02):
    """An amplitude envelope: a linear attack, an exponential decay of time constant `decay` seconds
    (none: held) and a linear release at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    for i in range(n):
        v = min(1.0, i / a)
        if decay:
            v *= math.exp(-i / (decay * RATE))
        if i > n - r:
            v *= max(0.0, (n - i) / r)
        out[i] = v
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix(*parts):
    """The sum of (gain, samples) parts, as long as the longest."""
    n = max(len(samples) for _, samples in parts)
    out = [0.0] * n
    for gain, samples in parts:
        for i, v in enumerate(samples):
            out[i] += gain * v
    return out


def normalise(samples, peak):
    top = max((abs(v) for v in samples), default=0.0)
    if top <= 0.0:
        return samples
    g = peak / top
    return [v * g for v in samples]


def loop_crossfade(samples, n):
    """The first n samples of `samples` (longer than n) with what lies past n faded into its start, so
    that the result repeats without a click."""
    extra = len(samples) - n
    out = samples[:n]
    for i in range(extra):
        w = i / extra
        out[i] = out[i] * w + samples[n + i] * (1.0 - w)
    return out


def fade_ends(samples, fade_in=0.004, fade_out=0.01):
    n = len(samples)
    a, r = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    return out


# ---- sound effects -----------------------------------------------------------------------------------

# The engine voices: base frequency of each sound set (Hz).
ENGINE_SETS = {"V8": 62.0, "HR": 96.0}
# Per engine state: (pitch from, pitch to) as multiples of the set's base, loudness; the speed-driven
# states rise with speed: idle < slowed < decel/cruise < accel < top speed < boost.
ENGINE_STATES = {
    "Idle": (1.0, 1.0, 0.30), "Accel_Start": (1.0, 2.2, 0.55), "Accel": (1.6, 2.6, 0.62),
    "MaxSpeedLoop": (2.6, 2.6, 0.70), "Cruise": (1.8, 1.8, 0.50), "Decel": (2.4, 1.6, 0.45),
    "Boost": (2.6, 3.4, 0.80), "BoostLoop": (3.4, 3.4, 0.80), "BoostEnd": (3.4, 2.6, 0.70),
    "Jump": (3.0, 3.0, 0.45), "Slowed": (1.3, 1.3, 0.40),
}


def engine_clip(name, seconds, looping):
    state, engine_set = name[len("RXNA_Race_Engine_"):].rsplit("_", 1)
    base = ENGINE_SETS.get(engine_set, ENGINE_SETS["V8"])
    start, end, loudness = ENGINE_STATES.get(state, (1.5, 1.5, 0.5))
    rnd = seeded(name)
    n = frames_of(seconds)
    f0, f1 = base * start, base * end
    if looping:
        # Whole periods of the fundamental and of the firing flutter in the loop.
        periods = max(1, round(f0 * n / RATE))
        f0 = f1 = periods * RATE / n
    flutter = 4.0 if engine_set == "V8" else 8.0
    if looping:
        flutter = max(1, round(flutter * n / RATE)) * RATE / n
    out = [0.0] * n
    phase = 0.0
    sin = math.sin
    rumble = noise(n, rnd, smooth=0.95)
    for i in range(n):
        t = i / n
        f = f0 * ((f1 / f0) ** t)
        phase += f / RATE
        p = TAU * phase
        v = sin(p) + 0.6 * sin(2 * p) + 0.35 * sin(3 * p) + 0.2 * sin(4 * p) + 0.1 * sin(6 * p)
        v *= 0.8 + 0.2 * sin(TAU * flutter * i / RATE)
        out[i] = v * 0.45 + 0.25 * rumble[i]
    out = [v * loudness for v in normalise(out, 1.0)]
    return out if looping else fade_ends(out)


def words_of(name):
    return name.replace("RXNA_", "").lower()


def effect_clip(name, seconds):
    """A sound effect for a name by the words in it."""
    rnd = seeded(name)
    w = words_of(name)
    looping = name.endswith("_LOOP")
    body = seconds + (0.25 if looping else 0.0)  # a loop is made longer and cross-faded round
    n = frames_of(body)
    pitch = 1.0 + 0.25 * (rnd.random() - 0.5)

    def has(*keys):
        return any(key in w for key in keys)

    if has("crowd", "cheer"):
        voices = [mul(noise(n, rnd, smooth=0.6), tone(n, 2.0 + 3 * rnd.random())) for _ in range(3)]
        chatter = mix(*[(0.5, v) for v in voices])
        out = mix((0.7, noise(n, rnd, smooth=0.75)), (0.4, chatter))
        out = mul(out, envelope(n, attack=0.15, decay=None if looping or "loop" in w else seconds * 0.8,
                                release=0.1))
        peak = 0.55
    elif has("buzzer", "alarm", "police", "warning"):
        out = mul(tone(n, 220 * pitch, "square", vibrato=0.02 if "police" in w else 0.0),
                  envelope(n, attack=0.01, release=0.05))
        peak = 0.5
    elif has("roar", "engineroar"):
        growl = tone(n, 70 * pitch, "saw", sweep_to=140 * pitch, vibrato=0.05, vibrato_rate=18)
        out = mul(mix((0.7, growl), (0.4, noise(n, rnd, smooth=0.9))), envelope(n, attack=0.05, decay=seconds * 0.7))
        peak = 0.7
    elif has("explo", "crash", "crush", "wreck", "impact", "slam", "smash", "break", "stomp", "bladehit",
             "quake", "cellcrash", "signcrash", "erupt", "bomb", "avalanche", "tentacle"):
        thump = tone(n, 110 * pitch, "sine", sweep_to=40 * pitch)
        out = mix((0.8, mul(thump, envelope(n, decay=0.12))),
                  (0.7, mul(noise(n, rnd, smooth=0.5), envelope(n, decay=seconds * 0.3))))
        peak = 0.8
    elif has("boost", "nitro", "rocket", "turbo", "jet", "launchgo", "launchpad", "speedboost", "flyby",
             "teleport", "portal", "whoosh", "lines"):
        sweep = tone(n, 200 * pitch, "saw", sweep_to=900 * pitch)
        air = noise(n, rnd, smooth=0.3)
        out = mul(mix((0.4, sweep), (0.5, air)), envelope(n, attack=0.05, decay=None, release=0.15))
        peak = 0.65
    elif has("jump", "trampo", "bounce", "flip", "spring", "launch"):
        out = mul(tone(n, 180 * pitch, "triangle", sweep_to=720 * pitch), envelope(n, decay=seconds * 0.5))
        peak = 0.6
    elif has("land", "inplace", "snap", "down", "drop", "tile", "place", "lift", "door", "chest", "box"):
        thud = tone(n, 160 * pitch, "sine", sweep_to=70 * pitch)
        out = mix((0.8, mul(thud, envelope(n, decay=0.06))), (0.3, mul(noise(n, rnd, 0.4), envelope(n, decay=0.03))))
        peak = 0.6
    elif has("coin", "pickup", "collect", "sparkle", "shine", "newbest", "highscore", "reward", "flares",
             "fireworks", "rwcollect", "ready", "completed", "newcar", "wheel", "go", "lap", "final", "321"):
        step = 0 if "coin_" not in w else int(w.rsplit("_", 1)[-1]) % 12
        base = 660 * pitch * 2 ** (step / 12)
        notes = [base, base * 1.25, base * 1.5, base * 2.0]
        out = [0.0] * n
        each = max(1, n // len(notes))
        for k, f in enumerate(notes):
            part = mul(tone(n - k * each, f, "triangle"), envelope(n - k * each, decay=0.12))
            for i, v in enumerate(part):
                out[k * each + i] += v
        peak = 0.55
    elif has("skid", "grind", "oil", "drift", "scrub"):
        out = mul(mix((0.6, noise(n, rnd, smooth=0.2)), (0.3, tone(n, 900 * pitch, "sine", vibrato=0.03))),
                  envelope(n, attack=0.03, release=0.1))
        peak = 0.45
    elif has("water", "splash", "aquarium", "wave", "current", "merge", "shark", "octopus", "fire", "firehose",
             "amb", "fuel", "money", "sprout", "magnet", "laser", "plasma", "dome", "tunnel", "illusion"):
        bed = noise(n, rnd, smooth=0.85 if has("water", "wave", "aquarium", "current", "merge") else 0.5)
        shimmer = tone(n, 300 * pitch, "sine", vibrato=0.1, vibrato_rate=3 + 4 * rnd.random())
        out = mix((0.7, bed), (0.3 if has("laser", "plasma", "magnet", "dome", "tunnel", "illusion") else 0.1,
                               shimmer))
        out = mul(out, envelope(n, attack=0.08, release=0.1))
        peak = 0.45
    elif has("ui_", "button", "toggle", "touch", "tap", "panel", "tab", "banner", "select", "ms_", "ts_",
             "po_", "transi", "gar_", "cs_", "build_"):
        f = 880 * pitch * (0.75 if has("down", "off", "out", "end") else 1.0)
        out = mul(tone(n, f, "sine", sweep_to=f * (1.3 if has("in", "on", "fire") else 0.9)),
                  envelope(n, attack=0.002, decay=max(0.02, seconds * 0.3)))
        peak = 0.5
    else:
        f = 440 * pitch
        out = mul(tone(n, f, "triangle", sweep_to=f * 1.5), envelope(n, decay=seconds * 0.4))
        peak = 0.5
    if name.endswith("_START"):
        out = mul(out, [min(1.0, i / n * 1.5) for i in range(n)])
    elif name.endswith("_END"):
        out = mul(out, [max(0.0, 1.0 - i / n) for i in range(n)])
    out = normalise(out, peak)
    if looping:
        return loop_crossfade(out, frames_of(seconds))
    return fade_ends(out)


def sound_effect(name, seconds, looping=False):
    if name.startswith("RXNA_Race_Engine_"):
        if looping:
            n = frames_of(seconds)
            return engine_clip(name, n / RATE, True)
        return engine_clip(name, seconds, False)
    return effect_clip(name, seconds)


# ---- music -------------------------------------------------------------------------------------------

PROGRESSIONS = [[0, 7, 9, 5], [0, 5, 7, 5], [9, 5, 0, 7], [0, 9, 5, 7]]  # as semitone roots in a major key
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def music_style(name):
    """(beats per minute, bars, holiday bells, drums) of a track by its name."""
    w = name.lower()
    if "jingle" in w:
        return 128, 2, "holiday" in w, True
    bars = 2 if any(key in w for key in ("intro", "start")) else 8
    if "race_nr" in w:
        return 150, bars, False, True
    if "race" in w:
        return 140, bars, False, True
    if "mt_" in w:
        return 132, bars, False, True
    if "builder" in w:
        return 100, bars, False, False
    return 112, bars, "holiday" in w, True


def music_clip(name, looping, tempo_scale=1.0, seed_name=None):
    """Interleaved stereo samples of a track."""
    rnd = seeded(seed_name or name)
    bpm, bars, bells, drums = music_style(name)
    bpm *= tempo_scale
    beat = 60.0 / bpm
    beats = bars * 4
    length = frames_of(beats * beat)
    tail = frames_of(1.0) if not looping else frames_of(0.6)
    total = length + tail
    left = [0.0] * total
    right = [0.0] * total
    key = 57 + rnd.randrange(8)
    progression = PROGRESSIONS[rnd.randrange(len(PROGRESSIONS))]
    sin = math.sin
    exp = math.exp

    def note(at_beat, hertz, dur_beats, gain, pan, shape="sine", decay=None):
        start = frames_of(at_beat * beat)
        n = frames_of(dur_beats * beat)
        d = decay * RATE if decay else None
        lg, rg = gain * (1.0 - pan) * 0.5 * 2 ** 0.5, gain * (1.0 + pan) * 0.5 * 2 ** 0.5
        step = TAU * hertz / RATE
        release = min(n, frames_of(0.03))
        for i in range(n):
            at = start + i
            if at >= total:
                break
            p = step * i
            if shape == "sine":
                v = sin(p)
            elif shape == "square":
                v = 0.8 * (sin(p) + sin(3 * p) / 3 + sin(5 * p) / 5)
            else:  # triangle
                v = sin(p) - sin(3 * p) / 9
            e = min(1.0, i / 80.0)
            if d:
                e *= exp(-i / d)
            if i > n - release:
                e *= (n - i) / release
            left[at] += v * e * lg
            right[at] += v * e * rg

    def drum(at_beat, kind, gain):
        start = frames_of(at_beat * beat)
        n = frames_of(0.25 if kind == "kick" else 0.12)
        phase = 0.0
        y = 0.0
        for i in range(n):
            at = start + i
            if at >= total:
                break
            if kind == "kick":
                phase += (45.0 + 90.0 * exp(-i / (0.03 * RATE))) / RATE
                v = sin(TAU * phase) * exp(-i / (0.08 * RATE))
            else:
                white = rnd.random() * 2.0 - 1.0
                if kind == "snare":
                    y = 0.5 * y + 0.5 * white
                    v = y * exp(-i / (0.05 * RATE))
                else:  # hat: the difference of white noise is bright
                    v = (white - y) * 0.5 * exp(-i / (0.015 * RATE))
                    y = white
            left[at] += v * gain
            right[at] += v * gain

    for bar in range(bars):
        root = key + progression[bar % len(progression)]
        chord = [root, root + (3 if (progression[bar % 4] in (9, 2, 4)) else 4), root + 7]
        b0 = bar * 4
        ending = not looping and bar == bars - 1
        # Pad: the chord held for the bar (the last bar of a piece that ends rings on).
        for k, tone_note in enumerate(chord):
            note(b0, midi_hz(tone_note), 4 + (2 if ending else 0), 0.07, (-0.4, 0.0, 0.4)[k], "sine")
        # Bass: the root on eighths.
        for eighth in range(8 if not ending else 2):
            note(b0 + eighth * 0.5, midi_hz(root - 24 + (12 if eighth % 4 == 3 else 0)), 0.45, 0.22, 0.0, "triangle",
                 decay=0.25)
        # Melody: scale notes near the chord, a note a beat or half a beat.
        t = 0.0
        while t < 4.0 and not (ending and t >= 1.0):
            dur = 0.5 if rnd.random() < 0.5 else 1.0
            if rnd.random() < 0.85:
                degree = rnd.randrange(len(MAJOR))
                pitch = key + 12 + MAJOR[degree]
                if rnd.random() < 0.5:
                    pitch = chord[rnd.randrange(3)] + 12
                note(b0 + t, midi_hz(pitch), dur * 0.9, 0.16, -0.25, "square", decay=0.35)
                if bells:
                    note(b0 + t, midi_hz(pitch + 24), dur, 0.07, 0.35, "sine", decay=0.25)
            t += dur
        if ending:
            for k, tone_note in enumerate(chord):
                note(b0 + 1, midi_hz(tone_note + 12), 3, 0.12, (-0.3, 0.0, 0.3)[k], "square", decay=0.8)
        if drums:
            for b in range(4 if not ending else 1):
                if b % 2 == 0:
                    drum(b0 + b, "kick", 0.5)
                else:
                    drum(b0 + b, "snare", 0.3)
                drum(b0 + b + 0.5, "hat", 0.15)
    if looping:
        # The tails past the loop's end ring on at its start.
        for i in range(tail):
            left[i] += left[length + i]
            right[i] += right[length + i]
        left, right = left[:length], right[:length]
    else:
        left, right = fade_ends(left, fade_out=0.3), fade_ends(right, fade_out=0.3)
    top = max(max(abs(v) for v in left), max(abs(v) for v in right))
    gain = 0.6 / top if top > 0 else 1.0
    out = [0.0] * (2 * len(left))
    out[0::2] = [v * gain for v in left]
    out[1::2] = [v * gain for v in right]
    return out


# ---- voice-overs -------------------------------------------------------------------------------------


def speak(text, locale):
    """Mono samples of `text` spoken in the locale's voice (trailing silence trimmed to a short pause)."""
    voice = VOICES.get(locale, VOICES.get(locale.split("-")[0], "en-us"))
    with tempfile.TemporaryDirectory(prefix="rallux-voice-") as folder:
        path = os.path.join(folder, "line.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(SPEECH_WORDS_PER_MINUTE), "-p", str(SPEECH_PITCH),
                        "-w", path, "--", text], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        with wave.open(path, "rb") as speech:
            if speech.getsampwidth() != 2 or speech.getnchannels() != 1 or speech.getframerate() != RATE:
                raise RuntimeError("espeak-ng gave an unexpected format for: " + text)
            raw = speech.readframes(speech.getnframes())
    count = len(raw) // 2
    samples = [v / 32768.0 for v in struct.unpack("<%dh" % count, raw)]
    quiet = 0.01
    last = max((i for i, v in enumerate(samples) if abs(v) > quiet), default=0)
    first = min((i for i, v in enumerate(samples) if abs(v) > quiet), default=0)
    samples = samples[max(0, first - frames_of(0.02)):min(len(samples), last + frames_of(0.15))]
    return fade_ends(normalise(samples, 0.8))


# ---- jobs --------------------------------------------------------------------------------------------


def make(job):
    """(relative path, Ogg bytes) of one clip job: ("music", name, looping, tempo scale, seed name),
    ("sfx", name, seconds, looping) or ("vo", name, locale, text): Ogg Vorbis for music and effects, WAV for voice-overs."""
    kind, relative = job[0], job[1]
    if kind == "music":
        _, _, name, looping, scale, seed_name = job
        return relative, ogg_bytes(relative, music_clip(name, looping, scale, seed_name), 2, RATE, 0.1)
    if kind == "sfx":
        _, _, name, seconds, looping = job
        return relative, ogg_bytes(relative, sound_effect(name, seconds, looping), 1, RATE, 0.1)
    _, _, name, locale, text = job
    return relative, wav_bytes(resampled(speak(text, locale), RATE, VOICE_RATE), VOICE_RATE)


def make_all(jobs):
    """{relative path: Ogg bytes} of every job, made in parallel."""
    workers = min(8, os.cpu_count() or 1)
    if workers <= 1 or len(jobs) < 4:
        return dict(make(job) for job in jobs)
    # The slow jobs (music) first, so that the pool ends together.
    ordered = sorted(jobs, key=lambda job: job[0] != "music")
    with ProcessPoolExecutor(max_workers=workers) as pool:
        return dict(pool.map(make, ordered, chunksize=4))
