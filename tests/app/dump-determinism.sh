#!/bin/sh
# Runs a race twice from a fresh data folder (the same folder, emptied in
# between) with one seed and dumps the loaded scenes at its last frame: the
# two dumps must be the same to the byte, object ids included, and dumping
# warns of nothing (a dump notes in place what no document holds: the kept
# singletons' unregistered components, references into other scenes).
# Usage: dump-determinism.sh RALLUX RESOURCES WORK_FOLDER FRAMES
set -u
app=$1 resources=$2 work=$3 frames=$4
rm -rf "$work"
mkdir -p "$work" || exit 1
for run in first second; do
    rm -rf "$work/data"
    "$app" --resources "$resources" --seed 7 --stage ClosedCircuit --data-dir "$work/data" --frames "$frames" \
        --dump-scene "$frames:scenes.json" >"$work/$run.out" 2>"$work/$run.log" ||
        { echo "the $run run failed"; cat "$work/$run.out" "$work/$run.log"; exit 1; }
    mv "$work/data/scenes.json" "$work/$run.json" || exit 1
done
if grep -E "it was left out|is written as null" "$work/first.log" "$work/second.log"; then
    echo "dumping the scenes warned"
    exit 1
fi
if ! cmp -s "$work/first.json" "$work/second.json"; then
    echo "two runs of one seed dumped different scenes:"
    diff "$work/first.json" "$work/second.json" | head -40
    exit 1
fi
rm -rf "$work"
