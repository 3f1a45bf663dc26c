#!/usr/bin/env python3
"""Every content name the code spells out is declared to the content check.

`rallux --check-content` resolves the names the code declares
(RALLUX_CONTENT_NAMES and its kin, framework/core/naming/ContentNames.h); a
name the code looks up without declaring it is never checked. This test reads
the sources for the two forms a look-up by a fixed name takes here:

- a text literal handed straight to a look-up: a voice-over played
  (PlayVoiceOver...), a sound or a jingle played (PlayFlat, PlaySound,
  PlaySFX, PlayJingle), a text read (GetLocalizedText, GetText), and the
  sounds of a loop (PlayLoop, PlayMusicLoop: every literal after the first,
  the loop's tag);
- a constant named for what it names (..._VO, ..._VOICEOVER, ..._VOICE_OVER,
  ..._SFX, ..._MUSIC, ..._JINGLE, kSomethingVO, kSomethingVoiceOver) given a
  text literal;

and fails, naming file and line, for each whose literal or constant no
declaration mentions. A constant so named that holds no content name (a
saved flag) is listed in NOT_CONTENT with what it is.
Usage: content-names-declared.py SOURCE_ROOT
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
FOLDERS = ("app", "engine", "framework", "game")
DECLARATION = re.compile(r"RALLUX_CONTENT_(?:NAMES|PATTERN|PATTERN_BUILT|FIELD)\s*\((.*?)\);", re.S)
CALL = re.compile(
    r"\b(?:PlayVoiceOver\w*|PlayFlat|PlaySound|PlaySFX|PlayJingle|GetLocalizedText|GetText)"
    r"\(\s*\"([A-Za-z0-9_]+)\"")
LOOP = re.compile(r"\b(?:PlayLoop|PlayMusicLoop)\(([^;]*?)\);", re.S)
CONSTANT = re.compile(
    r"\b((?:[A-Z0-9_]*_(?:VO|VOICEOVER|VOICE_OVER|VO_KEY|SFX|MUSIC|JINGLE))|(?:k\w*(?:VO|VoiceOver|Voiceover)))"
    r"\s*=\s*\"([A-Za-z0-9_]+)\"")

# Constants named like content that name something else.
NOT_CONTENT = {
    "HAS_TRIGGERED_FTUX_VO",  # a saved flag: the onboarding line was played
    "PLAYED_CHALLENGE_INTRO_VO_KEY",  # a saved flag: the challenge intro was played
}

sources = {}
for folder in FOLDERS:
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in (".cpp", ".h"):
            sources[path] = path.read_text(encoding="utf-8")

declared = " ".join(body for text in sources.values() for body in DECLARATION.findall(text))
words = set(re.findall(r"[A-Za-z0-9_]+", declared))

missing = []
for path, text in sources.items():
    if path.name == "ContentNames.h":
        continue
    for pattern, group in ((CALL, None), (CONSTANT, 1)):
        for match in pattern.finditer(text):
            literal = match.group(pattern.groups)
            identifier = match.group(group) if group else None
            if literal in words or (identifier and (identifier in words or identifier in NOT_CONTENT)):
                continue
            line = text.count("\n", 0, match.start()) + 1
            missing.append("%s:%d: %s" % (path.relative_to(root), line, identifier or '"%s"' % literal))
    for match in LOOP.finditer(text):
        for literal in re.findall(r'"([A-Za-z0-9_]+)"', match.group(1))[1:]:
            if literal not in words:
                line = text.count("\n", 0, match.start()) + 1
                missing.append('%s:%d: "%s"' % (path.relative_to(root), line, literal))

if missing:
    print("content names the code looks up but does not declare to the content check:")
    print("\n".join(missing))
    sys.exit(1)
print("every spelled-out content name is declared")
