#!/bin/sh
# The endless run through the app, replayed from its shipped input twice with
# one seed: a first launch races a track (the main menu then shows every
# button; the endless runner's own onboarding is still to do), then the
# second launch plays resources/Input/EndlessRun.json from
# the main menu through the challenge zone and the endless car selection to
# the run, its onboarding, its game over, the score screen and the red-wheel
# payoff. Both summaries must give the same endless lines (the frame of the
# game over, the score, the wheels, the coins and the pieces laid).
# The first launch unlocks Quintrel too, as the app tests' first launch does.
# Usage: endless-run.sh RALLUX RESOURCES SCRIPT WORK_FOLDER
set -u
app=$1 resources=$2 script=$3 work=$4
. "$(dirname "$0")/replay-common.sh"
frames=$(moment "$script" end) || exit 1
rm -rf "$work"
mkdir -p "$work" || exit 1
for run in first second; do
    first_launch "$app" "$resources" "$work/$run" "$work/$run.launch" --seed 6 --unlock Quintrel
    "$app" --resources "$resources" --screen "${REPLAY_SCREEN:-320x180}" --dpi "${REPLAY_DPI:-160}" --seed 6 --unlock Quintrel --input "$script" --frames "$frames" \
        --data-dir "$work/$run" >"$work/$run.out" || { echo "the $run run failed"; cat "$work/$run.out"; exit 1; }
    grep -A1 '^rallux: the last endless run: ' "$work/$run.out" >"$work/$run.endless"
done
[ "$(wc -l <"$work/first.endless")" -eq 2 ] || { echo "the first run's summary shows no endless run:"; cat "$work/first.out"; exit 1; }
grep -q "^rallux: view 'ENDLESS_RUNNER_PAYOFF_SCENE' is open\|^rallux: view 'ENDLESS_RUNNER_HIGHSCORE_PAYOFF' is open\|^rallux: view 'CHALLENGE_ZONE' is open" "$work/first.out" ||
    { echo "the run did not end after its score screen:"; cat "$work/first.out"; exit 1; }
diff "$work/first.endless" "$work/second.endless" || exit 1
cat "$work/first.endless"
rm -rf "$work"
