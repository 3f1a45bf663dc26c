#!/bin/sh
# Runs a race twice from a fresh data folder (the same folder, emptied in
# between) with one seed and dumps the loaded scenes at its last frame, then
# the default run to the main menu twice with one seed and one clock (the
# menu shows the time left until the next day's puzzle), dumped at frame
# 900: each pair of dumps must be the same to the byte, object ids included,
# and dumping warns of nothing (a dump notes in place what no document holds:
# the kept singletons' unregistered components, references into other scenes).
# Usage: dump-determinism.sh RALLUX RESOURCES WORK_FOLDER FRAMES
set -u
app=$1 resources=$2 work=$3 frames=$4
rm -rf "$work"
mkdir -p "$work" || exit 1
# compare NAME FRAME OPTION...: two runs from an empty data folder dumped at FRAME.
compare() {
    name=$1 at=$2
    shift 2
    for run in first second; do
        rm -rf "$work/data"
        "$app" --resources "$resources" --data-dir "$work/data" --frames "$at" --dump-scene "$at:scenes.json" "$@" \
            >"$work/$name.$run.out" 2>"$work/$name.$run.log" ||
            { echo "the $run $name run failed"; cat "$work/$name.$run.out" "$work/$name.$run.log"; exit 1; }
        mv "$work/data/scenes.json" "$work/$name.$run.json" || exit 1
    done
    if grep -E "it was left out|is written as null" "$work/$name.first.log" "$work/$name.second.log"; then
        echo "dumping the $name scenes warned"
        exit 1
    fi
    if ! cmp -s "$work/$name.first.json" "$work/$name.second.json"; then
        echo "two $name runs of one seed dumped different scenes:"
        diff "$work/$name.first.json" "$work/$name.second.json" | head -40
        exit 1
    fi
}
compare race "$frames" --seed 7 --stage ClosedCircuit
compare menu 900 --seed 7 --clock 2026-06-01T10:00:00
rm -rf "$work"
