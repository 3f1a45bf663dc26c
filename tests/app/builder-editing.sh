#!/bin/sh
# The builder's editing road through the app, replayed from its input
# document: a first launch races a track (the onboarding is then done), the
# data folder's preferences put the theme tray's and the rotate button's
# lessons behind the player (what the document cannot do), then the second
# launch plays tests/app/scripts/BuilderEditing.json from the main menu: a
# new track edited by fingers, raced, named, saved, left and opened again.
# The capture of the reopened builder must show each piece's colour at its
# tile's screen point (BuilderEditing.pieces.json beside the document), and
# the run logs no warning or error.
# Usage: builder-editing.sh RALLUX RESOURCES DOCUMENT WORK_FOLDER
set -u
app=$1 resources=$2 document=$3 work=$4
here=$(dirname "$0")
pieces=${document%.json}.pieces.json
. "$here/replay-common.sh"
frames=$(moment "$document" reopened) || exit 1
rm -rf "$work"
mkdir -p "$work" || exit 1
first_launch "$app" "$resources" "$work/data" "$work/launch.out"
python3 - "$work/data/prefs.json" <<'PY' || exit 1
import json, sys
path = sys.argv[1]
try:
    with open(path) as f:
        prefs = json.load(f)
except FileNotFoundError:
    prefs = {"version": 1, "values": {}}
for key in ("THEME_TRAY_FTUX_KEY_DINO", "MANUAL_ROTATION_TUTORIAL_COMPLETED"):
    prefs["values"][key] = {"int": 1}
with open(path + ".tmp", "w") as f:
    json.dump(prefs, f)
import os
os.replace(path + ".tmp", path)
PY
"$app" --resources "$resources" --screen 320x180 --scene RXMainMenu --input "$document" --frames "$frames" \
    --data-dir "$work/data" --capture "$frames:reopened.png" >"$work/run.out" 2>"$work/run.log" ||
    { echo "the run failed"; cat "$work/run.out" "$work/run.log"; exit 1; }
# A builder run warns of nothing: its input is the player's own taps.
if grep -E "\[(Warning|Error)\]" "$work/run.log"; then echo "the builder run warned"; exit 1; fi
grep -q "^rallux: view 'BUILDER_SCENE' is open" "$work/run.out" || { echo "the run did not end in the builder:"; cat "$work/run.out"; exit 1; }
python3 "$here/check-piece-colours.py" "$work/data/reopened.png" "$pieces" || exit 1
rm -rf "$work"
