#!/bin/sh
# A race chosen through car selection, replayed from its script: the app
# opens car selection on a shipped world track (Quintrel won beside the
# tutorial car), tests/app/scripts/CarSelectionRace.json
# taps Quintrel's card and the race button, and the race runs to its
# payoff with Quintrel as player one against five computer cars.
# Usage: car-selection-race.sh RALLUX RESOURCES SCRIPT WORK_FOLDER
set -u
app=$1 resources=$2 script=$3 work=$4
track=BASIC_Tiny_Square_2a543a1b-4670-5f94-89c5-1f28f1fd3de6
. "$(dirname "$0")/replay-common.sh"
frames=$(moment "$script" end) || exit 1
rm -rf "$work"
mkdir -p "$work/data" || exit 1
"$app" --resources "$resources" --screen "${REPLAY_SCREEN:-320x180}" --dpi "${REPLAY_DPI:-160}" --seed 7 --stage "$track" --scene CAR_SELECTION --unlock Quintrel --input "$script" \
    --frames "$frames" --data-dir "$work/data" >"$work/out" 2>&1 || { echo "the run failed"; cat "$work/out"; exit 1; }
grep -q "^rallux: view 'RACE_PAYOFF_SCENE' is open" "$work/out" || { echo "the run did not end on the payoff:"; cat "$work/out"; exit 1; }
[ "$(grep -c '^rallux:   place ' "$work/out")" -eq 6 ] || { echo "the summary lists no race of six racers:"; cat "$work/out"; exit 1; }
grep -q '^rallux:   place [0-9]: PLAYER_ONE Quintrel human ' "$work/out" || { echo "player one did not race the tapped car:"; cat "$work/out"; exit 1; }
grep '^rallux: the last race on \|^rallux:   place ' "$work/out"
rm -rf "$work"
