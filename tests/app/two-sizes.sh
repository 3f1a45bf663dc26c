#!/bin/sh
# A shipped input replayed at the size it was recorded at and on a large
# screen: its points are given for the recorded size and land at the same
# share of any other, so both replays print the same result lines. Both are
# the same device, a 2.3-inch screen: the large one's density grows with its
# pixels (what the game sizes by inches, as the finger steering's range,
# stays the same).
# Usage: two-sizes.sh REPLAY_SCRIPT ARGUMENT... (the replay script's own
# arguments, its work folder last; each size works in a folder of its own)
set -u
replay=$1
shift
[ $# -ge 1 ] || { echo "usage: two-sizes.sh REPLAY_SCRIPT ARGUMENT... WORK_FOLDER"; exit 2; }
args=""
last=""
for a in "$@"; do
    [ -n "$last" ] && args="$args '$last'"
    last=$a
done
for size in 320x180 1920x1080; do
    case $size in 320x180) dpi=160 ;; *) dpi=960 ;; esac
    eval "REPLAY_SCREEN=$size REPLAY_DPI=$dpi sh '$replay' $args '$last-$size'" >"$last-$size.out" 2>"$last-$size.log" ||
        { echo "the replay at $size failed:"; cat "$last-$size.out" "$last-$size.log"; exit 1; }
    grep '^rallux: ' "$last-$size.out" >"$last-$size.lines"
done
[ -s "$last-320x180.lines" ] || { echo "the replay printed no result lines:"; cat "$last-320x180.out"; exit 1; }
diff "$last-320x180.lines" "$last-1920x1080.lines" || { echo "the replays at 320x180 and 1920x1080 differ"; exit 1; }
cat "$last-320x180.lines"
for size in 320x180 1920x1080; do rm -f "$last-$size.out" "$last-$size.log" "$last-$size.lines"; done
