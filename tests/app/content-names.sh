#!/bin/sh
# The content check finds names that nothing answers: in a copy of the
# resources, a voice-over the code plays, a sound it plays, a template it
# loads and a car it seats are removed, a line's clip is taken out of one
# locale, a flow action the code triggers out of the flow graph, a text key
# out of one locale, a car's description and another car's name (keys the
# code builds from the car's id) out of one locale each, a line's words out
# of one locale, a scene a flow view opens, and a scene's label is given a
# key no locale has, and a sound's clip is made a descriptor without audio
# data (it would play silence). The
# check must exit non-zero and report each one by its kind, naming who
# refers to it.
# Usage: content-names.sh RALLUX RESOURCES WORK_FOLDER
set -u
app=$1 resources=$2 work=$3
rm -rf "$work"
mkdir -p "$work" || exit 1
copy="$work/resources"
cp -R "$resources" "$copy" || exit 1

rm "$copy/Voiceovers/CHALLENGE_ACCEPTED.json" \
    "$copy/Audio/SFX/RXNA_MT_Buzzer.ogg" \
    "$copy/GameScene/Prefabs/Vehicles/Pelmaro.json" \
    "$copy/CarProgression/DataAssets/Vehicles/QuintrelCrossbones.json" \
    "$copy/Audio/VO/ja/ONBOARDING_VANTORIA_INTRO_1.wav" \
    "$copy/Scenes/DeleteTrackPopup.json" || exit 1
rm "$copy/Audio/SFX/RXNA_CS_CarSelect.ogg" || exit 1
echo '{"frequency": 48000, "channels": 1, "length": 0.75}' >"$copy/Audio/SFX/RXNA_CS_CarSelect.json"
python3 - "$copy" <<'EOF' || exit 1
import json, pathlib, sys
root = pathlib.Path(sys.argv[1])
strings = root / "Configs/Localization/fr/strings.json"
texts = json.loads(strings.read_text(encoding="utf-8"))
del texts["BACK"]
strings.write_text(json.dumps(texts, ensure_ascii=False, indent=2), encoding="utf-8")
for locale, key in (("ja", "CAR_DESC_PELMARO_GREEN"), ("ru", "CAR_NAME_QUINTREL_RACING_RED")):
    strings = root / "Configs/Localization" / locale / "strings.json"
    texts = json.loads(strings.read_text(encoding="utf-8"))
    del texts[key]
    strings.write_text(json.dumps(texts, ensure_ascii=False, indent=2), encoding="utf-8")
lines = root / "Configs/Localization/ru/voiceovers.json"
words = json.loads(lines.read_text(encoding="utf-8"))
del words["RACE_WRONG_WAY"]
lines.write_text(json.dumps(words, ensure_ascii=False, indent=2), encoding="utf-8")
flow = root / "XML/Flow.xml"
flow.write_text(flow.read_text(encoding="utf-8").replace('<action key="GO_TO_GARAGE" ', '<action key="GO_TO_NOWHERE" ', 1),
                encoding="utf-8")
scene = root / "Scenes/CarSelection.json"
scene.write_text(scene.read_text(encoding="utf-8").replace('"LocalizedKey": "BACK"', '"LocalizedKey": "PLANTED_KEY"', 1),
                 encoding="utf-8")
EOF

"$app" --check-content --resources "$copy" >"$work/check.out" 2>"$work/check.err"
status=$?
if [ "$status" -eq 0 ]; then
    echo "the check passed resources with missing names:"
    cat "$work/check.out"
    exit 1
fi
failed=0
for expected in \
    'unresolved voice-over: CHALLENGE_ACCEPTED (game/' \
    'unresolved sound: RXNA_MT_Buzzer (game/' \
    'unresolved sound without audio data: RXNA_CS_CarSelect (game/menus/MenuSFXPlayers.cpp:' \
    'unresolved template: GameScene/Prefabs/Vehicles/Pelmaro (game/builder/hints/DragHint.cpp:' \
    'unresolved car id: QuintrelCrossbones (game/' \
    'unresolved voice-over clip (ja): ONBOARDING_VANTORIA_INTRO_1 (game/garage/' \
    'unresolved flow action: GO_TO_GARAGE (game/payoffs/ChallengeClearedPayoff.cpp:' \
    'unresolved text (fr): BACK (Scenes/' \
    'unresolved text (ja): CAR_DESC_PELMARO_GREEN (game/framework/text/LocalizationUtility.cpp:' \
    'unresolved text (ru): CAR_NAME_QUINTREL_RACING_RED (game/framework/text/VehiclesUtility.cpp:' \
    'unresolved scene: DeleteTrackPopup (XML/Flow: view ' \
    'unresolved voice-over line (ru): RACE_WRONG_WAY (game/' \
    'unresolved text (en): PLANTED_KEY (Scenes/CarSelection: '; do
    if ! grep -qF "$expected" "$work/check.out"; then
        echo "not reported: $expected"
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    cat "$work/check.out"
    exit 1
fi
grep '^content names checked' "$work/check.out"
rm -rf "$work"
