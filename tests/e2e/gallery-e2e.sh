#!/usr/bin/env bash
# The gallery in a real X11 window: starts Xvfb on a free display, opens the first page of the
# gallery (or the empty viewer when there is none), checks that the window shows what the
# headless screenshot shows, then drives it with xdotool (moves, a click, a drag, a right click,
# keys) and checks the expectations of the page, if it has a file in expect/, and that the
# gallery is still alive and drawing.
#   gallery-e2e.sh GALLERY COMPARE WORKDIR EXPECTDIR
# expect/<page>.txt, one step per line, positions in viewer pixels:
#   hover X Y   moving the pointer there changes pixels (tooltip, highlight) near it
#   click X Y   clicking there changes pixels of the viewer
set -uo pipefail
gallery=$1 compare=$2 work=$3 expectdir=$4
width=640 height=400

source "$(dirname "$0")/xvfb-session.sh" "$work"

page=$("$gallery" --list-pages | head -n 1)
args=(--size "${width}x${height}")
if [ -n "$page" ]; then
    args+=(--page "$page")
    echo "page $page"
    QT_QPA_PLATFORM=offscreen "$gallery" --page "$page" --size "${width}x${height}" \
        --screenshot headless >/dev/null || fail "no headless screenshot of $page"
else
    echo "no page registered: the empty viewer"
fi
start_gallery gallery "${args[@]}"
[ "$vw" = "$width" ] && [ "$vh" = "$height" ] || fail "the viewer is ${vw}x${vh}, not ${width}x${height}"

colours() { convert "$1" -format %k info:; }

# 1. The window shows content: the page as the headless screenshot has it, or the empty viewer in
# the theme's background; the page list beside it is drawn too.
settle
shot start
list=$(convert start.png -crop "200x${vh}+$((vx - 200))+${vy}" +repage -format '%[fx:mean]' info:)
awk -v m="$list" 'BEGIN { exit !(m > 0.5) }' || fail "the page list is not drawn (mean $list)"
if [ -n "$page" ]; then
    "$compare" headless/"$page".png start-viewer.png --tolerance 24 --max-fraction 0.02 \
        --diff start-diff.png || fail "the window does not show what the headless screenshot shows"
else
    [ "$(colours start-viewer.png)" = 1 ] || fail "the empty viewer is not one colour"
    pixel=$(convert start-viewer.png -format '%[pixel:p{10,10}]' info:)
    case "$pixel" in
    "srgb(247,247,245)" | "#F7F7F5"*) ;;
    *) fail "the empty viewer is $pixel, not the light theme's background" ;;
    esac
fi

# 2. Expectations of the page.
if [ -n "$page" ] && [ -f "$expectdir/$page.txt" ]; then
    while read -r step x y; do
        [ -z "$step" ] || [ "${step:0:1}" = "#" ] && continue
        shot before
        case "$step" in
        hover) xdotool mousemove $((vx + x)) $((vy + y)) ;;
        click) xdotool mousemove $((vx + x)) $((vy + y)) click 1 ;;
        *) fail "unknown step $step in $expectdir/$page.txt" ;;
        esac
        settle
        shot after
        differs before.png after.png || fail "$step at $x,$y changed nothing on screen"
        echo "$step $x $y: the screen changed"
        alive
    done <"$expectdir/$page.txt"
fi

# 3. Pointer and keys over the viewer: the gallery lives through them and still draws.
cx=$((vx + vw / 2)) cy=$((vy + vh / 2))
xdotool mousemove $((cx - 100)) $((cy - 50)) sleep 0.05 mousemove "$cx" "$cy"
xdotool click 1 sleep 0.1 click --repeat 2 --delay 80 1
xdotool mousedown 1 mousemove $((cx + 40)) $((cy + 20)) mousemove $((cx + 80)) $((cy + 40)) mouseup 1
xdotool click 3 sleep 0.2 key Escape
xdotool key Down Down Tab Return a
xdotool mousemove $((vx + vw + 50)) $((vy + 10))
settle
alive
shot end
[ "$(colours end-viewer.png)" -ge 1 ] || fail "no screenshot at the end"
mean=$(convert end-viewer.png -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || fail "the viewer went black (mean $mean)"
echo "PASS: the gallery showed ${page:-its empty viewer} and took pointer and keys"
