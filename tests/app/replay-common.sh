# What the app's replay scripts share (sourced, not run): the frame a
# shipped input document notes as one of its moments, and the first launch
# of a returning player, which races the closed circuit for a moment (the
# onboarding is then done) on the data folder the second launch uses.

# moment DOCUMENT NAME: the frame the document's moments give NAME, or
# nothing and a message (exit 1) when it gives none.
moment() {
    found=$(sed -n "s/.*\"$2\": *\([0-9][0-9]*\).*/\1/p" "$1" | head -n 1)
    [ -n "$found" ] || { echo "the document $1 names no $2 frame" >&2; exit 1; }
    echo "$found"
}

# first_launch APP RESOURCES DATA_FOLDER LOG [OPTION...]: the first launch,
# with the further options (a seed, a car unlocked); its output goes to LOG,
# which is shown when it fails (exit 1).
first_launch() {
    fl_app=$1 fl_resources=$2 fl_data=$3 fl_log=$4
    shift 4
    "$fl_app" --resources "$fl_resources" --screen 320x180 "$@" --stage ClosedCircuit --players 0 --frames 30 \
        --data-dir "$fl_data" >"$fl_log" 2>&1 || { echo "the first launch into $fl_data failed"; cat "$fl_log"; exit 1; }
}
