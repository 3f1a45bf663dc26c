#!/bin/sh
# One stadium visit replayed from its shipped input twice with one seed: a
# first launch races a track for a moment (the game's onboarding is then
# done), then the second launch plays resources/Input/StadiumVisit.json from
# the main menu through the challenge zone and a truck's choice into the
# stadium, its onboarding, the stunt level (the boost pad tapped: the tar
# patch, the boost and the jump onto a crate) won crate by crate, the
# skipped outro and the payoff. Both runs must end on the payoff with the
# same stadium lines (the level, the score against its target and the frame
# of the win; the truck's boosts, jumps, statuses and the crates broken), and
# the truck is never off its navigation mesh (loaded before the level that
# places it, standing on a level that goes).
# Usage: stadium-visit.sh RALLUX RESOURCES SCRIPT WORK_FOLDER
set -u
app=$1 resources=$2 script=$3 work=$4
. "$(dirname "$0")/replay-common.sh"
frames=$(moment "$script" end) || exit 1
rm -rf "$work"
mkdir -p "$work" || exit 1
for run in first second; do
    first_launch "$app" "$resources" "$work/$run" "$work/$run.launch" --seed 3
    "$app" --resources "$resources" --screen "${REPLAY_SCREEN:-320x180}" --dpi "${REPLAY_DPI:-160}" --seed 3 --input "$script" --frames "$frames" \
        --data-dir "$work/$run" >"$work/$run.out" 2>"$work/$run.log" ||
        { echo "the $run run failed"; cat "$work/$run.out" "$work/$run.log"; exit 1; }
    grep -q "^rallux: view 'ENDLESS_RUNNER_PAYOFF_SCENE' is open" "$work/$run.out" || { echo "the $run run did not end on the payoff:"; cat "$work/$run.out"; exit 1; }
    if grep "navigation mesh" "$work/$run.log"; then echo "the $run run's truck was off its navigation mesh"; exit 1; fi
    grep -e '^rallux: the last stadium level ' -e '^rallux: on it the truck ' "$work/$run.out" >"$work/$run.results"
done
grep -q "^rallux: the last stadium level 'MTStadium-Stunts' won with .*, completed$" "$work/first.results" || { echo "the first run won no level:"; cat "$work/first.out"; exit 1; }
grep -Eq "^rallux: on it the truck boosted [1-9][0-9]* times, jumped [1-9][0-9]* times, took the statuses \[TAR\] and broke [1-9][0-9]* world objects$" "$work/first.results" || { echo "the first run's truck did not boost, jump, take tar and break crates:"; cat "$work/first.results"; exit 1; }
diff "$work/first.results" "$work/second.results" || exit 1
cat "$work/first.results"
rm -rf "$work"
