#!/usr/bin/env bash
# Records a session of mode clicks, a slider drag, a player step, the legend's arrow and menu, and a
# double click on a quadrant on the compass page in one process and replays the record in another: the
# replay must reach the same compass states, player position and started commands, and the same
# picture.
#   compass-replay.sh GALLERY COMPARE INPUT WORKDIR
set -uo pipefail
gallery=$1 compare=$2 input=$3 work=$4
. "$(dirname "$0")/gallery-session.sh"
capture_and_replay "$gallery" compass "$input" "$work" state.txt || exit 1

state=$work/captured/state.txt
# The session did what it says: north released, east then west chosen, the simulation switched
# off and on and off again by the west click, the legend closed and opened again, the slider
# moved the player from 0.35 and a step forward added 0.1, the west quadrant's command started.
grep -q '^new mode 4 simulation 0 legend 1 ' "$state" || { echo "FAIL: the new-look compass"; cat "$state"; exit 1; }
grep -q '^old mode 3 simulation 1 legend 1 ' "$state" || { echo "FAIL: the old-look compass changed"; exit 1; }
player=$(sed -n 's/^player //p' "$state")
awk -v p="$player" 'BEGIN { exit !(p > 0.55 && p <= 1.0) }' ||
    { echo "FAIL: the slider drag did not move the player ($player)"; exit 1; }
grep -q '^started OruTernOpenCmd OruTernUI ModeWest$' "$state" || { echo "FAIL: no command started"; exit 1; }

replay_matches "$compare" "$work" state.txt compass.png || exit 1
echo "compass-replay: the same compass states, player position ($player) and picture after the replay"
