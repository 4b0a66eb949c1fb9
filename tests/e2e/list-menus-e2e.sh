#!/usr/bin/env bash
# The list page's menus and column chooser in a real X11 window, driven with xdotool: a right
# click on a column header pops up its menu, the keyboard chooses "Hide This Column" and the
# header changes, the next header menu looks as the golden image of the Qt test has it; a right
# click on a cell and "More..." open the chooser window "Columns", a click on its first check box
# shows the column again, and Escape hides the chooser.
#   list-menus-e2e.sh GALLERY COMPARE WORKDIR GOLDENDIR
set -uo pipefail
gallery=$1 compare=$2 work=$3 goldens=$4
width=640 height=400

source "$(dirname "$0")/xvfb-session.sh" "$work"

start_gallery gallery --page list --size "${width}x${height}"

# Waits up to 5 s for the screen to differ from $1.png, in $2.png (slow builds show late).
changed_from() {
    local tries=25
    while :; do
        shot "$2"
        differs "$1.png" "$2.png" && return 0
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.2
    done
}
# The chooser's window id; windows that go while xdotool looks (menus, tooltips) are skipped.
chooser() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Columns$' 2>/dev/null); do
        xdotool getwindowname "$w" >/dev/null 2>&1 && { echo "$w"; return 0; }
    done
    return 1
}
no_chooser() { ! chooser; }
# Sets wid and the chooser's geometry (X, Y, WIDTH, HEIGHT) in one go: on a loaded machine the
# window found first can go (the chooser is laid out again) before its geometry is read.
chooser_geometry() {
    local w g
    w=$(chooser) || return 1
    g=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || return 1
    eval "$g"
    wid=$w
}
settle

# 1. The header menu of Name: its second entry hides the column.
shot before
xdotool mousemove $((vx + 40)) $((vy + 8)) click 3
changed_from before menu || fail "a right click on a header showed nothing"
settle
xdotool key Down Down Return
settle
changed_from menu hidden || fail "Hide This Column changed nothing"
differs before-viewer.png hidden-viewer.png || fail "Hide This Column changed nothing"
echo "Hide This Column: the list changed"
alive

# 2. The header menu again, with a hidden column, as the golden image of the Qt test has it.
xdotool mousemove $((vx + 40)) $((vy + 8)) click 3
changed_from hidden menu2 || fail "the second header menu did not show"
settle
shot menu2
size=$(identify -format '%wx%h' "$goldens/list-header-menu.png")
convert menu2.png -crop "${size}+$((vx + 40))+$((vy + 8))" +repage menu-crop.png
"$compare" "$goldens/list-header-menu.png" menu-crop.png --tolerance 32 --max-fraction 0.05 \
    --diff menu-diff.png || fail "the header menu does not look as its golden image"
echo "header menu: as its golden image"
xdotool key Escape
sleep 1
alive

# 3. "More..." (the last entry of a cell's menu) opens the chooser.
shot before-cell
xdotool mousemove $((vx + 60)) $((vy + 60)) click 3
changed_from before-cell cell-menu || fail "a right click on a cell showed nothing"
settle
xdotool key Up Return
wait_for 100 chooser_geometry || fail "More... opened no window named Columns"
echo "chooser window $wid"
echo "chooser at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 200 ] || fail "the chooser is ${WIDTH}x${HEIGHT}"

# 4. Its first check box (Name, hidden in step 2) shows the column again.
shot before-check
xdotool mousemove --window "$wid" 43 46 click 1
changed_from before-check checked || fail "the chooser's check box changed nothing"
differs before-check-viewer.png checked-viewer.png || fail "the chooser's check box changed nothing"
differs hidden-viewer.png checked-viewer.png || fail "the column did not come back"
echo "chooser check box: the column is back"

# 5. Escape hides it.
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key Escape
wait_for 50 no_chooser || fail "Escape did not hide the chooser"
alive
echo "PASS: the header menu, the cell menu and the column chooser worked"
