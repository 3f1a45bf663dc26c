#!/bin/sh
# The player's road through the app, replayed from its script twice with one
# seed: a first launch races a track (the onboarding is then done), then the
# second launch plays tests/app/scripts/PlayerRoad.json from the splash to
# the builder, through a race against the computer cars and its payoff, back
# to the builder. Both runs must end in the builder with the same result
# lines (the racers' places, cars and times).
# Usage: player-road.sh RALLUX RESOURCES SCRIPT WORK_FOLDER
set -u
app=$1 resources=$2 script=$3 work=$4
. "$(dirname "$0")/replay-common.sh"
frames=$(moment "$script" end) || exit 1
rm -rf "$work"
mkdir -p "$work" || exit 1
for run in first second; do
    first_launch "$app" "$resources" "$work/$run" "$work/$run.launch" --seed 7
    "$app" --resources "$resources" --screen "${REPLAY_SCREEN:-320x180}" --dpi "${REPLAY_DPI:-160}" --seed 7 --input "$script" --frames "$frames" \
        --data-dir "$work/$run" >"$work/$run.out" || { echo "the $run run failed"; cat "$work/$run.out"; exit 1; }
    grep -q "^rallux: view 'BUILDER_SCENE' is open" "$work/$run.out" || { echo "the $run run did not end in the builder:"; cat "$work/$run.out"; exit 1; }
    grep '^rallux: the last race on \|^rallux:   place ' "$work/$run.out" >"$work/$run.results"
done
if [ "$(wc -l <"$work/first.results")" -ne 7 ]; then
    echo "the first run's summary lists no race of six racers:"
    cat "$work/first.out"
    exit 1
fi
grep -q ' human ' "$work/first.results" || { echo "the player did not race"; exit 1; }
diff "$work/first.results" "$work/second.results" || exit 1
cat "$work/first.results"
rm -rf "$work"
