#!/usr/bin/env bash
# Records a session of sorting, selecting, editing and reverting on the editable list page in one
# process and replays the record in another: the replay must end with the same model contents and
# the same picture.
#   list-edit-replay.sh GALLERY COMPARE INPUT WORKDIR
set -uo pipefail
gallery=$1 compare=$2 input=$3 work=$4
. "$(dirname "$0")/gallery-session.sh"
capture_and_replay "$gallery" listedit "$input" "$work" model.txt || exit 1

model=$work/captured/model.txt
# The session did what it says: edits kept, one cancelled, one undone, sorted on Mass descending.
grep -q '^Hub\* ' "$model" || { echo "FAIL: the edit of a part was not kept"; exit 1; }
grep -q ' | 750\* | ' "$model" || { echo "FAIL: the edit of a mass was not kept"; exit 1; }
grep -q ' | Titanium\* | ' "$model" || { echo "FAIL: the combo choice was not kept"; exit 1; }
if grep -q '^Axle\|^Quit' "$model"; then echo "FAIL: an undone or cancelled edit stayed"; exit 1; fi
head -1 "$model" | grep -q ' | 750\* | ' || { echo "FAIL: not sorted on Mass, descending"; exit 1; }

replay_matches "$compare" "$work" model.txt listedit.png || exit 1
echo "list-edit-replay: $(grep -c '\*' "$model") edited cells, the same model and picture after the replay"
