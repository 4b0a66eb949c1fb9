#!/usr/bin/env bash
# Records a run of user input on a gallery page in one process and replays the record in another:
# the page's controller must be told the same calls in the same order.
#   record-replay.sh GALLERY PAGE INPUT WORKDIR
set -uo pipefail
gallery=$1 page=$2 input=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
export QT_QPA_PLATFORM=offscreen ORU_GALLERY_LOG_CONTROLLER=1

"$gallery" --page "$page" --headless --input "$input" --record "$work/session.orurecord" \
    >"$work/captured.log" 2>"$work/captured.err" || { echo "FAIL: capture"; cat "$work/captured.err"; exit 1; }
"$gallery" --page "$page" --headless --replay "$work/session.orurecord" \
    >"$work/replayed.log" 2>"$work/replayed.err" || { echo "FAIL: replay"; cat "$work/replayed.err"; exit 1; }

grep '^controller' "$work/captured.log" >"$work/captured.calls"
grep '^controller' "$work/replayed.log" >"$work/replayed.calls"
calls=$(wc -l <"$work/captured.calls")
if [ "$calls" -lt 10 ]; then
    echo "FAIL: the capture told the controller only $calls calls"
    exit 1
fi
for kind in OnSelect OnActivate OnContext OnMoveOver; do
    grep -q "^controller $kind " "$work/captured.calls" || { echo "FAIL: no $kind captured"; exit 1; }
done
if ! diff -u "$work/captured.calls" "$work/replayed.calls"; then
    echo "FAIL: the replay told the controller other calls"
    exit 1
fi
if grep -q 'Record ERROR\|Record WARNING\|not replayed' "$work/replayed.log" "$work/replayed.err"; then
    echo "FAIL: the replay reported problems"
    cat "$work/replayed.log" "$work/replayed.err"
    exit 1
fi
echo "record-replay: $calls controller calls, the same in both processes"
