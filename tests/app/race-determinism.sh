#!/bin/sh
# Races the closed circuit twice from a fresh data folder with one seed and
# compares the summaries' result lines (the racers' places, cars and times),
# which must be the same; wall time and folders differ, so only those lines
# are compared. Usage: race-determinism.sh RALLUX RESOURCES WORK_FOLDER FRAMES
set -u
app=$1 resources=$2 work=$3 frames=$4
rm -rf "$work"
mkdir -p "$work" || exit 1
for run in first second; do
    "$app" --resources "$resources" --seed 7 --stage ClosedCircuit --data-dir "$work/$run" \
        --frames "$frames" >"$work/$run.out" || { echo "the $run run failed"; cat "$work/$run.out"; exit 1; }
    grep '^rallux: the last race on \|^rallux:   place ' "$work/$run.out" >"$work/$run.results"
done
if [ "$(wc -l <"$work/first.results")" -ne 7 ]; then
    echo "the first run's summary lists no race of six racers:"
    cat "$work/first.out"
    exit 1
fi
diff "$work/first.results" "$work/second.results" || exit 1
cat "$work/first.results"
rm -rf "$work"
