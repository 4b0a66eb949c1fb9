# Sourced by the replay scripts: captures a session of input on a gallery page in one headless
# process and replays its record in another, each leaving its standard output (what the page
# describes with ORU_GALLERY_LOG_MODEL), errors and screenshot in WORK/captured and WORK/replayed.
#   capture_and_replay GALLERY PAGE INPUT WORK OUTPUT_NAME
#   replay_reported_nothing WORK      fails when a run printed a record problem
#   replay_matches COMPARE WORK OUTPUT_NAME PICTURE
#                                     fails unless the replay printed the same output, reported
#                                     no record problem and showed the same picture
capture_and_replay() {
    local gallery=$1 page=$2 input=$3 work=$4 out=$5
    rm -rf "$work" && mkdir -p "$work/captured" "$work/replayed" || return 1
    export QT_QPA_PLATFORM=offscreen ORU_GALLERY_LOG_MODEL=1
    "$gallery" --page "$page" --headless --input "$input" --record "$work/session.orurecord" \
        --screenshot "$work/captured" >"$work/captured/$out" 2>"$work/captured/err.txt" ||
        { echo "FAIL: capture"; cat "$work/captured/err.txt"; return 1; }
    "$gallery" --page "$page" --headless --replay "$work/session.orurecord" \
        --screenshot "$work/replayed" >"$work/replayed/$out" 2>"$work/replayed/err.txt" ||
        { echo "FAIL: replay"; cat "$work/replayed/err.txt"; return 1; }
}

replay_reported_nothing() {
    local work=$1
    if grep -q 'Record ERROR\|Record WARNING\|not replayed' "$work"/*/*.txt; then
        echo "FAIL: the replay reported problems"
        cat "$work"/replayed/*.txt
        return 1
    fi
}

replay_matches() {
    local compare=$1 work=$2 out=$3 picture=$4
    if ! diff -u "$work/captured/$out" "$work/replayed/$out"; then
        echo "FAIL: the replay reached another state ($out differs)"
        return 1
    fi
    replay_reported_nothing "$work" || return 1
    "$compare" "$work/captured/$picture" "$work/replayed/$picture" --tolerance 0 \
        --max-fraction 0 --diff "$work/diff.png" || { echo "FAIL: the replay shows another picture"; return 1; }
}
