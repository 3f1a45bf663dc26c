"""Writes the shipped video clips (resources/Videos/Clips/*.mp4): short H.264 pictures in MP4 with AAC
sound, drawn and toned by Debian's ffmpeg (its lavfi sources and drawtext over the DejaVu face), encoded
single-threaded and bit-exact so that every run writes the same bytes:
- Intro: the game's start-up intro (1280 x 720, 2 s, an English track);
- TamselSplashScreen: the maker's splash (1280 x 720, 3 s, an English track);
- SteeringDemonstration and EdgeTapDemonstration: the looping steering and edge-tap demonstrations
  (512 x 512, 6 s, no sound);
- TwoPlayerExplainer: the two-player explainer (512 x 512, 6 s, an English track);
- NewThemeRelease: the what's-new popup's announcement of the dinosaur theme (640 x 360, 8 s, no sound:
  its voice-over speaks over it);
- TestPattern: a looping clip of ffmpeg's testsrc2 (320 x 180, 10 frames a second, 3 s) whose frames the
  tests know, with two sound tracks, English (440 Hz) and French (660 Hz).
"""
import pathlib
import subprocess
import tempfile

from .helpers import RESOURCES, Output

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FOLDER = "Videos/Clips"


def caption(text, size, y, colour="white", x="(w-text_w)/2", alpha="1"):
    return (f"drawtext=fontfile={FONT}:text='{text}':fontsize={size}:fontcolor={colour}:x='{x}':y={y}"
            f":alpha='{alpha}'")


def picture(colour, size, seconds, rate, *filters):
    return ",".join([f"color=c={colour}:size={size}:rate={rate}:duration={seconds}", *filters])


CLIPS = {
    "Intro": {
        "video": picture("0x14213d", "1280x720", 2, 30,
                         caption("RALLUX", 160, "(h-text_h)/2-60", alpha="min(1,t*1.5)"),
                         caption("GO", 64, 520, colour="0xfca311", x="80+t*520")),
        "tones": [("eng", 330, 48000)],
    },
    "TamselSplashScreen": {
        "video": picture("0xf4f1de", "1280x720", 3, 30,
                         caption("TAMSEL", 150, "(h-text_h)/2-40", colour="0x3d405b", alpha="min(1,t)"),
                         caption("games", 56, 470, colour="0xe07a5f", alpha="min(1,t*0.7)")),
        "tones": [("eng", 523, 48000)],
    },
    "SteeringDemonstration": {
        "video": picture("0x1d6f42", "512x512", 6, 30,
                         caption("TILT TO STEER", 48, 60),
                         caption("CAR", 72, 300, colour="0xffd166", x="(w-text_w)/2+150*sin(t*2.1)")),
        "tones": [],
    },
    "EdgeTapDemonstration": {
        "video": picture("0x3a6ea5", "512x512", 6, 30,
                         caption("TAP THE EDGES", 48, 60),
                         caption("TAP", 64, 300, colour="0xffd166", x="if(lt(mod(t,2),1),20,w-text_w-20)")),
        "tones": [],
    },
    "TwoPlayerExplainer": {
        "video": picture("0x264653", "512x512", 6, 30,
                         caption("TWO PLAYERS", 48, 60),
                         caption("P1", 72, 260, colour="0xe9c46a", x="60+40*sin(t*3)"),
                         caption("P2", 72, 260, colour="0xf4a261", x="w-text_w-60-40*sin(t*3)")),
        "tones": [("eng", 392, 44100)],
    },
    "NewThemeRelease": {
        "video": picture("0x3a5a40", "640x360", 8, 30,
                         caption("NEW THEME", 64, 60, colour="0xffd166", alpha="min(1,t)"),
                         caption("DINO", 120, "(h-text_h)/2+30", colour="0xf4f1de", x="(w-text_w)/2+60*sin(t*1.7)")),
        "tones": [],
    },
    "TestPattern": {
        "video": "testsrc2=size=320x180:rate=10:duration=3",
        "tones": [("eng", 440, 48000), ("fre", 660, 22050)],
    },
}


def encode(name, clip, folder):
    out = pathlib.Path(folder) / (name + ".mp4")
    arguments = ["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", clip["video"]]
    duration = float(clip["video"].split("duration=")[1].split(",")[0])
    for _, frequency, rate in clip["tones"]:
        arguments += ["-f", "lavfi", "-i", f"sine=frequency={frequency}:duration={duration}:sample_rate={rate}"]
    arguments += ["-map", "0"]
    for index, (language, _, _) in enumerate(clip["tones"]):
        arguments += ["-map", str(index + 1), f"-metadata:s:a:{index}", f"language={language}"]
    arguments += ["-c:v", "libx264", "-preset", "veryslow", "-crf", "30", "-pix_fmt", "yuv420p", "-g", "30",
                  "-threads", "1"]
    if clip["tones"]:
        arguments += ["-c:a", "aac", "-b:a", "32k", "-ac", "2"]
    arguments += ["-bitexact", "-map_metadata", "-1", "-movflags", "+faststart", str(out)]
    subprocess.run(arguments, check=True)
    return out.read_bytes()


def write(root=RESOURCES):
    out = Output(root)
    with tempfile.TemporaryDirectory() as scratch:
        for name, clip in CLIPS.items():
            out.bytes(f"{FOLDER}/{name}.mp4", encode(name, clip, scratch))
    return out.written
