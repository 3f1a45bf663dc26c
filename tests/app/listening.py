#!/usr/bin/env python3
"""Listens to the app's captured mixes (--audio-capture) through moments of the player's road and checks
them sample by sample:

- the main menu's music is audible: the mix's level over a window after the menu's music starts is above
  a floor;
- a race's engine sound rises and falls with player one's speed as the summary reports it (the music
  switched off, so that the engine and the race's effects are what is heard): the engine's pitch is
  higher while the car is fast than while it stands at the start, and it follows the speed;
- a voice-over line the log says started is audible for its length over the music: a run with the
  voice-overs switched off is otherwise the same, so the difference of the two mixes is the line alone;
  it is heard through the line's length and not after, and the music goes on under it (the voice-over
  manager does not duck the music; only the timed effects marked so do);
- the endless run and the monster-truck stadium (its crowd loop) are audible while they play;
- a paused race's mix holds still: with the music off, the engines and effects pause with the game
  (the frames the summary says it was paused in are silent after the pause popup's tap) and come back
  when the race goes on;
- a muted run is silent, every sample 0;
- one seed gives the same mix, to the byte.

Usage: listening.py RALLUX RESOURCES WORK_FOLDER [CHECK...] (the checks: menu, race, voiceover, endless,
stadium, pause, muted; all by default). Frames run 60 a second; the capture starts with the first frame.
"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import wave
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
FPS = 60
FLOOR = 0.01  # a mix this loud (RMS, full scale 1) or louder is heard


class Run:
    """One run of the app with its mix captured: its output and its samples (left and right, -1..1)."""

    def __init__(self, app, resources, data, args, name="mix.wav"):
        os.makedirs(data, exist_ok=True)
        self.wav = os.path.join(data, name)
        command = [app, "--resources", resources, "--data-dir", data, "--audio-capture", self.wav] + args
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=1500)
        self.out = done.stdout
        if done.returncode != 0:
            fail("the run %s failed (%d):\n%s\n%s" % (" ".join(command), done.returncode, done.stdout, done.stderr))
        with wave.open(self.wav, "rb") as mix:
            if mix.getnchannels() != 2 or mix.getsampwidth() != 2:
                fail("%s is no 16-bit stereo WAV" % self.wav)
            self.rate = mix.getframerate()
            samples = array("h")
            samples.frombytes(mix.readframes(mix.getnframes()))
        if sys.byteorder != "little":
            samples.byteswap()
        self.raw = samples
        self.left = [v / 32768.0 for v in samples[0::2]]
        self.right = [v / 32768.0 for v in samples[1::2]]
        self.per_frame = self.rate // FPS

    def span(self, first, last):
        """The sample range of frames first to last (both run)."""
        return max(0, (first - 1) * self.per_frame), min(len(self.left), last * self.per_frame)

    def rms(self, first, last, channels=None):
        a, b = self.span(first, last)
        left, right = channels if channels else (self.left, self.right)
        if b <= a:
            return 0.0
        return math.sqrt(sum(left[i] * left[i] + right[i] * right[i] for i in range(a, b)) / (2 * (b - a)))

    def voiceovers(self):
        """(frame, clip name, seconds) of each voice-over line the log says started."""
        return [(int(m.group(1)), m.group(2), float(m.group(3)))
                for m in re.finditer(r"^rallux: audio: frame (\d+): the voice-over '([^']+)' starts, ([0-9.]+) s$",
                                     self.out, re.M)]

    def music(self):
        """(frame, track) of each music track the log says started."""
        return [(int(m.group(1)), m.group(2))
                for m in re.finditer(r"^rallux: audio: frame (\d+): the music '([^']+)' plays$", self.out, re.M)]

    def speeds(self):
        """(frame, speed over top speed) of player one through the race, as the summary reports it."""
        line = re.search(r"^rallux: audio: PLAYER_ONE's speed over its top speed by frame:(.*)$", self.out, re.M)
        if not line:
            fail("the race's summary reports no speed:\n" + self.out)
        return [(int(f), float(r)) for f, r in (pair.split(":") for pair in line.group(1).split())]


def fail(message):
    print("listening: " + message)
    sys.exit(1)


def first_launch(app, resources, data, *args):
    """The returning player's first launch (the onboarding done), as the replay scripts make it."""
    os.makedirs(data, exist_ok=True)
    command = [app, "--resources", resources, "--screen", "320x180", *args, "--stage", "ClosedCircuit", "--players",
               "0", "--frames", "30", "--data-dir", data]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    if done.returncode != 0:
        fail("the first launch failed:\n" + done.stdout)


def moment(script, name):
    with open(script, encoding="utf-8") as handle:
        return int(json.load(handle)["moments"][name])


def check_menu(app, resources, work):
    data = os.path.join(work, "menu")
    first_launch(app, resources, data, "--seed", "7")
    # The second launch plays the intro and measures the device's tier before the landing page of the
    # maker's other apps, whose play button (tapped in frame 621) leads to the menu.
    script = os.path.join(work, "landing-play.json")
    with open(script, "w") as handle:
        json.dump({"desktop": False, "frames": [
            {"repeat": 620}, {"repeat": 3, "touches": [{"id": 0, "target": "LandingPage/PlayButton"}]},
            {"touches": [{"id": 0, "target": "LandingPage/PlayButton", "phase": "Ended"}]}]}, handle)
    run = Run(app, resources, data, ["--seed", "7", "--screen", "320x180", "--input", script, "--frames", "1000"])
    tracks = [(frame, track) for frame, track in run.music() if "Menu" in track]
    if not tracks:
        fail("no menu music started in 1000 frames:\n" + run.out)
    start = tracks[0][0]
    level = run.rms(start + 30, start + 150)
    print("menu: '%s' from frame %d, level %.4f" % (tracks[0][1], start, level))
    if level < FLOOR:
        fail("the menu's music is not heard: level %.4f under %.4f" % (level, FLOOR))


def check_race(app, resources, work):
    args = ["--stage", "ClosedCircuit", "--seed", "7", "--frames", "900", "--mute", "music"]
    run = Run(app, resources, os.path.join(work, "race"), args)
    again = Run(app, resources, os.path.join(work, "race-again"), args)
    if run.raw != again.raw:
        fail("one seed gave two mixes: %s and %s differ" % (run.wav, again.wav))
    speeds = run.speeds()
    # The engine's state follows the speed after a steady 0.75 s, and a state's clips then play: its pitch
    # (the period of the mix's low band, where the engine's fundamental lies) is read a little later.
    lag = 45
    mid = [(l + r) * 0.5 for l, r in zip(run.left, run.right)]
    # The engine idles through the countdown (from three seconds to a little over a second before the car
    # moves; the start's rev-up follows) and revs at speed.
    moving = next((frame for frame, ratio in speeds if ratio >= 0.1), None)
    if moving is None:
        fail("player one never moved: %s" % speeds)
    idle, fast, pitches = [], [], []
    for frame, ratio in speeds:
        heard = engine_pitch(run, mid, frame + lag, frame + lag + 12)
        if heard is None:
            continue
        if moving - 180 <= frame <= moving - 75 and ratio == 0.0:
            idle.append(heard)
        if frame >= moving:
            pitches.append((ratio, heard))
            if ratio >= 0.85:
                fast.append(heard)
    if not idle or not fast:
        fail("the race has no engine heard idling (%d windows) or at speed (%d): %s" % (len(idle), len(fast), speeds))
    # Medians: a window's reading may take a harmonic for the fundamental.
    mean = lambda values: sorted(values)[len(values) // 2]
    print("race: the engine's pitch idling %.0f Hz, at speed %.0f Hz (medians)" % (mean(idle), mean(fast)))
    if mean(fast) < 1.2 * mean(idle):
        fail("the engine does not rise with the speed: %.0f Hz at speed against %.0f Hz idling" %
             (mean(fast), mean(idle)))
    # Where the car slows from its top speed the engine's state changes to decelerate and cruise.
    slowed = [pitch for ratio, pitch in pitches if ratio < 0.85]
    if slowed:
        print("race: the engine's pitch below its top speed's ratio %.0f Hz (%d windows)" % (mean(slowed), len(slowed)))


def engine_pitch(run, mid, first, last):
    """The fundamental (Hz, 40 to 320) of the mix's mid channel over frames first to last, by
    autocorrelation of the signal brought down to a sixth of the rate; none where nothing periodic sounds."""
    a, b = run.span(first, last)
    if b - a < run.per_frame * 4:
        return None
    step = 8
    low = [sum(mid[i:i + step]) / step for i in range(a, b - step, step)]
    centre = sum(low) / len(low)
    low = [v - centre for v in low]
    energy = sum(v * v for v in low)
    if energy < 1e-6:
        return None
    rate = run.rate / step
    scores = [(shift, sum(low[i] * low[i + shift] for i in range(len(low) - shift)) / energy)
              for shift in range(int(rate / 320), int(rate / 40))]
    best = max(score for _, score in scores)
    if best < 0.4:
        return None
    return next(rate / shift for shift, score in scores if score >= 0.85 * best)


def check_voiceover(app, resources, work):
    script = os.path.join(HERE, "scripts", "PlayerRoad.json")
    frames = str(moment(script, "carSelection"))
    runs = []
    for name, mute in (("voiced", []), ("unvoiced", ["--mute", "vo"])):
        data = os.path.join(work, name)
        runs.append(Run(app, resources, data, ["--seed", "7", "--screen", "320x180", "--input", script, "--frames",
                                               frames] + mute))
    voiced, unvoiced = runs
    lines = voiced.voiceovers()
    if not lines:
        fail("no voice-over line started on the player's road:\n" + voiced.out)
    if lines != unvoiced.voiceovers():
        fail("the run without voice-overs said other lines: %s against %s" % (lines, unvoiced.voiceovers()))
    difference = ([a - b for a, b in zip(voiced.left, unvoiced.left)],
                  [a - b for a, b in zip(voiced.right, unvoiced.right)])
    heard = 0
    for index, (frame, clip, seconds) in enumerate(lines):
        end = frame + int(seconds * FPS)
        following = lines[index + 1][0] if index + 1 < len(lines) else None
        if following is not None and following <= end + 30:
            continue  # a line cut by the next one: its end is the next one's start
        if end + 30 > len(voiced.left) // voiced.per_frame:
            continue
        during = voiced.rms(frame + 2, end - 2, difference)
        after = voiced.rms(end + 6, end + 30, difference)
        music_before = unvoiced.rms(frame - 60, frame - 1)
        music_during = unvoiced.rms(frame + 30, end - 2)
        print("voice-over '%s' in frames %d to %d: level %.4f, after it %.4f; the music %.4f before, %.4f under it" %
              (clip, frame, end, during, after, music_before, music_during))
        if during < FLOOR:
            fail("the voice-over '%s' is not heard through its length (%.4f)" % (clip, during))
        if after > 0.1 * during:
            fail("the voice-over '%s' is heard after its length (%.4f)" % (clip, after))
        # The voice-over manager plays its lines over the music as it stands (only timed effects marked
        # so duck it): the music goes on under the line, neither stopped nor cut.
        if music_before >= FLOOR and music_during < 0.5 * music_before:
            fail("the music stops under the voice-over '%s' (%.4f before, %.4f under it)" %
                 (clip, music_before, music_during))
        heard += 1
    if heard == 0:
        fail("no voice-over line played whole: %s" % lines)


def check_replay(app, resources, work, name, script, moment_name, unlock, seed):
    data = os.path.join(work, name)
    extra = ["--unlock", "Quintrel"] if unlock else []
    first_launch(app, resources, data, "--seed", seed, *extra)
    at = moment(script, moment_name)
    run = Run(app, resources, data, ["--seed", seed, "--screen", "320x180", "--input", script,
                                     "--frames", str(at + 240), "--mute", "music"] + extra)
    level = run.rms(at, at + 240)
    print("%s: the effects' level after '%s' (frame %d): %.4f" % (name, moment_name, at, level))
    if level < FLOOR:
        fail("the %s is not heard while it plays (%.4f)" % (name, level))


def check_pause(app, resources, work):
    script = os.path.join(HERE, "scripts", "RacePause.json")
    run = Run(app, resources, os.path.join(work, "pause"),
              ["--stage", "ClosedCircuit", "--seed", "7", "--screen", "320x180", "--input", script, "--frames",
               str(moment(script, "end")), "--mute", "music"])
    spans = [(int(m.group(1)), int(m.group(2)))
             for m in re.finditer(r"^rallux: audio: paused in frames (\d+) to (\d+)$", run.out, re.M)]
    if not spans:
        fail("the race was never paused:\n" + run.out)
    first, last = spans[0]
    # Until the play button's tap: the race's state comes back a moment after its sound does.
    held_to = min(last, moment(script, "resume") - 1)
    before = run.rms(first - 60, first - 1)
    held = run.rms(first + 20, held_to)
    after = run.rms(last + 60, last + 120)
    print("pause: frames %d to %d; the mix %.4f before, %.4f paused, %.4f after" % (first, last, before, held, after))
    if before < FLOOR or after < FLOOR:
        fail("the race is not heard around its pause (%.4f before, %.4f after)" % (before, after))
    if held > 0.1 * before:
        fail("the race's sound goes on while it is paused (%.4f against %.4f)" % (held, before))


def check_muted(app, resources, work):
    run = Run(app, resources, os.path.join(work, "muted"),
              ["--stage", "ClosedCircuit", "--seed", "7", "--frames", "600", "--mute", "all"])
    loudest = max((abs(v) for v in run.raw), default=0)
    print("muted: %d samples, the loudest %d" % (len(run.raw), loudest))
    if loudest != 0:
        fail("the muted run is not silent: a sample of %d" % loudest)


def main():
    app, resources, work = sys.argv[1:4]
    checks = sys.argv[4:] or ["menu", "race", "voiceover", "endless", "stadium", "pause", "muted"]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for check in checks:
        if check == "menu":
            check_menu(app, resources, work)
        elif check == "race":
            check_race(app, resources, work)
        elif check == "voiceover":
            check_voiceover(app, resources, work)
        elif check == "endless":
            check_replay(app, resources, work, "endless run", os.path.join(resources, "Input/EndlessRun.json"),
                         "popup", True, "6")
        elif check == "stadium":
            check_replay(app, resources, work, "stadium", os.path.join(resources, "Input/StadiumVisit.json"),
                         "play", False, "3")
        elif check == "pause":
            check_pause(app, resources, work)
        elif check == "muted":
            check_muted(app, resources, work)
        else:
            fail("no check named " + check)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
