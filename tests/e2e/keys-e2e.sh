#!/usr/bin/env bash
# The page keys in a real X11 window: the gallery's list page takes Page Down, End and Ctrl+End,
# its tree page Down and Right, pressed with xdotool while the pointer is over the view; after
# each key a screenshot must show the selection where the key moves it.
#   keys-e2e.sh GALLERY WORKDIR
set -uo pipefail
gallery=$1 work=$2
width=640 height=400

source "$(dirname "$0")/xvfb-session.sh" "$work"

# Opens a page; sets vx vy vw vh (the viewer's place and size on the screen).
open_page() {
    start_gallery "$1" --page "$1" --size "${width}x${height}"
    sleep 0.5
}

# The rows of the viewer screenshot, between x0 and x1, where at least min pixels have the
# theme's selection colour (about 173, 206, 250): "first last" of the tallest band of such rows (a
# selected row's fill, not the two lines of a hover frame), or nothing.
selection_rows() {
    convert "$1" -crop "$(($3 - $2))x${height}+$2+0" +repage txt:- |
        awk -v min="$4" -F'[ ,:()]+' 'NR > 1 && $3 >= 168 && $3 <= 182 && $4 >= 200 && $4 <= 214 && $5 >= 244 { n[$2]++ }
            END { best = 0
                  for (y = 0; y < 2000; ++y) {
                      if (n[y] >= min) { if (run == 0) start = y; ++run
                                         if (run > best) { best = run; first = start; last = y } }
                      else run = 0 }
                  if (best > 2) print first, last }'
}
# The x ranges of a row with the selection colour, "first last".
selection_columns() {
    convert "$1" -crop "${width}x1+0+$2" +repage txt:- |
        awk -F'[ ,:()]+' 'NR > 1 && $3 >= 168 && $3 <= 182 && $4 >= 200 && $4 <= 214 && $5 >= 244 {
                if (first == "" || $1 + 0 < first) first = $1 + 0; if ($1 + 0 > last) last = $1 + 0 }
            END { if (first != "") print first, last }'
}
key() { xdotool key "$1"; settle; alive; shot "$2"; }

# 1. The list: rows of 19 pixels under a header of 21, ten million of them.
open_page list
at 60 30 && xdotool click 1 && settle      # the first row, the Name column
at 60 200 && settle                        # the pointer stays over the list, on another row
shot list-start
read -r top0 bottom0 < <(selection_rows list-start-viewer.png 0 100 30) ||
    fail "no selected row after the click"
echo "list: the clicked row is selected at rows $top0..$bottom0"
key Next list-pagedown
read -r top1 bottom1 < <(selection_rows list-pagedown-viewer.png 0 100 30) ||
    fail "no selected row after Page Down"
echo "list: after Page Down at rows $top1..$bottom1"
[ "$top1" -gt $((top0 + 100)) ] || fail "Page Down did not move the selection a page down ($top0 -> $top1)"
# End: the cursor goes to the last column; the content scrolls right to show it whole, so the
# header's first titles leave and the selected row stays where it was.
convert list-pagedown-viewer.png -crop 300x20+0+0 +repage header-before.png
key End list-end
convert list-end-viewer.png -crop 300x20+0+0 +repage header-after.png
read -r top2 bottom2 < <(selection_rows list-end-viewer.png 300 560 30) ||
    fail "no selected row after End"
[ "$top2" = "$top1" ] || fail "End moved the selection off its row ($top1 -> $top2)"
diff_pixels=$(compare -metric AE header-before.png header-after.png null: 2>&1 || true)
[ "${diff_pixels%% *}" -gt 200 ] 2>/dev/null || fail "End did not scroll the columns ($diff_pixels pixels changed)"
echo "list: after End the columns scrolled ($diff_pixels header pixels changed), row kept"
key ctrl+End list-ctrlend
read -r top3 bottom3 < <(selection_rows list-ctrlend-viewer.png 300 560 30) ||
    fail "no selected row after Ctrl+End"
echo "list: after Ctrl+End at rows $top3..$bottom3"
# The last row of ten million, shown whole at the bottom of the list above its horizontal bar;
# below it, the status line: no other row.
[ "$top3" -ge $((top1 - 19)) ] || fail "Ctrl+End did not go to the bottom ($top1 -> $top3)"
[ "$top3" != "$top1" ] || [ "$(cmp -s list-pagedown-viewer.png list-ctrlend-viewer.png; echo $?)" != 0 ] ||
    fail "Ctrl+End changed nothing"
convert list-ctrlend-viewer.png -crop 18x$((bottom3 + 1))+622+0 +repage bar.png
convert list-pagedown-viewer.png -crop 18x$((bottom3 + 1))+622+0 +repage bar-before.png
cmp -s bar.png bar-before.png && fail "Ctrl+End did not move the vertical bar"
echo "list: Ctrl+End moved the vertical bar to the end"
stop_gallery

# 2. The tree: lines of 19 pixels from the top; Car, Engine (open), Block...
open_page tree
at 50 9 && xdotool click 1 && settle       # Car
at 85 351 && settle                        # over a Door line: the tree keeps the keys
shot tree-start
read -r t0 _ < <(selection_rows tree-start-viewer.png 0 200 8) || fail "no selected node after the click"
echo "tree: Car selected at row $t0"
key Down tree-down
read -r t1 _ < <(selection_rows tree-down-viewer.png 0 200 8) || fail "no selected node after Down"
echo "tree: after Down at row $t1"
[ $((t1 - t0)) -ge 15 ] && [ $((t1 - t0)) -le 23 ] || fail "Down did not select the next line ($t0 -> $t1)"
read -r l1 _ < <(selection_columns tree-down-viewer.png $((t1 + 4)))
key Right tree-right
read -r t2 _ < <(selection_rows tree-right-viewer.png 0 200 8) || fail "no selected node after Right"
read -r l2 _ < <(selection_columns tree-right-viewer.png $((t2 + 4)))
echo "tree: after Right at row $t2, label from x $l2 (Engine's from $l1)"
[ $((t2 - t1)) -ge 15 ] && [ $((t2 - t1)) -le 23 ] || fail "Right did not go to the first child ($t1 -> $t2)"
[ "$l2" -gt "$l1" ] || fail "Right went to a line that is not deeper ($l1 -> $l2)"
stop_gallery
echo "PASS: Page Down, End and Ctrl+End moved the list, Down and Right the tree"
