#!/bin/sh
# The good player against the idle one on a track: the race at 320 x 180 with
# seed 7, once replaying the scripted player (the launch tapped, a finger that
# slides sideways to steer along the road, power-ups fired), once without a
# touch. The scripted player must win at the starting level of the computer
# drivers; the idle one must not, and must finish behind the scripted
# player's time. Then two more races without a touch follow the win in its
# data folder: each race moves the computer drivers' level, up after the win
# and down after each loss (skipped with a sixth argument "win-only": the
# level moves the same on every track).
# Usage: race-win.sh RALLUX RESOURCES TRACK SCRIPT WORK_FOLDER [win-only]
set -u
app=$1 resources=$2 track=$3 script=$4 work=$5 only=${6:-}
. "$(dirname "$0")/replay-common.sh"
frames=$(moment "$script" end) || exit 1
rm -rf "$work"
mkdir -p "$work" || exit 1
# race WHO FOLDER FRAMES [OPTION...]
race() {
    who=$1
    folder=$2
    count=$3
    shift 3
    "$app" --resources "$resources" --screen 320x180 --seed 7 --stage "$track" --data-dir "$work/$folder" \
        --frames "$count" "$@" >"$work/$who.out" || { echo "the $who run failed"; cat "$work/$who.out"; exit 1; }
    grep '^rallux:   place ' "$work/$who.out" >"$work/$who.places"
    if [ "$(wc -l <"$work/$who.places")" -ne 6 ]; then
        echo "the $who run's summary lists no race of six racers:"
        cat "$work/$who.out"
        exit 1
    fi
}
level() { sed -n "s/^rallux: the computer drivers' level is now \([0-9]*\)$/\1/p" "$work/$1.out"; }
# The document ends with the race; the results come with the payoff after it, and a player who
# does not touch the screen takes longer: every race gets twice the frames.
idle_frames=$((frames * 2))
race good good "$idle_frames" --input "$script"
race idle idle "$idle_frames"
echo "the scripted player:"
cat "$work/good.places"
echo "the idle player:"
cat "$work/idle.places"
head -n 1 "$work/good.places" | grep -q ': PLAYER_ONE .* human ' || { echo "the scripted player did not win"; exit 1; }
if head -n 1 "$work/idle.places" | grep -q ': PLAYER_ONE '; then
    echo "the idle player won"
    exit 1
fi
good=$(grep ': PLAYER_ONE ' "$work/good.places" | sed 's/.* human \([0-9.e+-]*\) s$/\1/')
idle=$(grep ': PLAYER_ONE ' "$work/idle.places" | sed 's/.* human \([0-9.e+-]*\) s$/\1/')
awk -v good="$good" -v idle="$idle" 'BEGIN { exit !(idle > good) }' ||
    { echo "the idle player ($idle s) was not slower than the scripted one ($good s)"; exit 1; }
if [ "$only" = win-only ]; then
    rm -rf "$work"
    exit 0
fi
# The level starts at 4 of 20; the win raises it, each loss after it lowers it.
race second good "$idle_frames"
race third good "$idle_frames"
won=$(level good) lost=$(level second) lost2=$(level third)
echo "the computer drivers' level: 4, then $won, $lost, $lost2"
[ -n "$won" ] && [ "$won" -gt 4 ] || { echo "the win did not raise the level"; exit 1; }
[ -n "$lost" ] && [ "$lost" -lt "$won" ] || { echo "the second race's loss did not lower the level"; exit 1; }
[ -n "$lost2" ] && [ "$lost2" -lt "$lost" ] || { echo "the third race's loss did not lower the level"; exit 1; }
rm -rf "$work"
