#!/usr/bin/env bash
# Editing list cells in a real X11 window: on a private Xvfb display the gallery shows its
# editable list page while recording; xdotool double-clicks a cell, types into the popup editor
# and presses Return, types a character over another cell and cancels with Escape. The record is
# then replayed headless: the model must hold the text typed and not the cancelled one.
#   list-edit-e2e.sh GALLERY WORKDIR
set -uo pipefail
gallery=$1 work=$2
width=640 height=400

source "$(dirname "$0")/xvfb-session.sh" "$work"

start_gallery gallery --page listedit --size "${width}x${height}" --record session.orurecord
sleep 0.5
# The list under its caption: rows of 19 pixels, the first centred at y 54; Part at x 18..148.
at 80 92
sleep 0.2
xdotool click 1 sleep 0.1 click 1 # selects, then double-clicks: the popup editor opens
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 30 "Wheel"
xdotool key Return
sleep 0.3
at 80 130
sleep 0.2
xdotool click 1
sleep 0.2
xdotool type --delay 30 "Junk"
xdotool key Escape
sleep 0.3
alive
stop_gallery

ORU_GALLERY_LOG_MODEL=1 QT_QPA_PLATFORM=offscreen "$gallery" --page listedit --headless \
    --replay session.orurecord >model.txt 2>replay.err || fail "the replay failed: $(cat replay.err)"
grep -q '^Wheel\* ' model.txt || fail "the typed text did not reach the model: $(head -5 model.txt)"
if grep -q '^Junk' model.txt; then fail "a cancelled text reached the model"; fi
echo "PASS: real clicks and keys on the Qt popups edited the list, and the record replays them"
