# Sourced by the end-to-end scripts: checks the tools, makes the work folder the current one,
# starts a private Xvfb display (DISPLAY is set) and stops every process in `pids` at the exit.
#   source xvfb-session.sh WORKDIR
# Defines fail MESSAGE and wait_for TENTHS COMMAND... (true once the command succeeds), and for
# the gallery program in $gallery: start_gallery, stop_gallery and alive, then, in viewer pixels,
# at X Y (the pointer there), shot NAME, settle and differs A B (with the comparer in $compare).
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian packages xvfb and xdotool)"
        exit 77
    fi
done
if ! command -v import >/dev/null || ! command -v convert >/dev/null; then
    echo "FAIL: import and convert are missing (Debian package imagemagick)"
    exit 1
fi

rm -rf "$1"
mkdir -p "$1"
cd "$1" || exit 1
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Waits up to $1 tenths of a second for the command to succeed.
wait_for() {
    local tries=$1; shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# Xvfb chooses a free display itself and tells it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>display.txt 2>xvfb.log &
pids+=($!)
wait_for 100 test -s display.txt || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$(tr -d '[:space:]' <display.txt)"
unset QT_QPA_PLATFORM
echo "display $DISPLAY"

# Starts the gallery in an X11 window with the arguments given, its output in NAME.out and
# NAME.err, and waits for it to show its viewer: sets gallery_pid, and vx vy vw vh, the viewer's
# place and size on the screen.
#   start_gallery NAME ARGS...
start_gallery() {
    local name=$1
    shift
    QT_QPA_PLATFORM=xcb "$gallery" "$@" --print-geometry >"$name.out" 2>"$name.err" &
    gallery_pid=$!
    gallery_err=$name.err
    pids+=($gallery_pid)
    wait_for 100 grep -q '^viewer-geometry' "$name.out" ||
        fail "the gallery did not show: $(cat "$name.err")"
    read -r _ vx vy vw vh < <(grep '^viewer-geometry' "$name.out")
    echo "viewer at $vx,$vy size ${vw}x${vh}"
}
stop_gallery() { kill "$gallery_pid" 2>/dev/null; wait "$gallery_pid" 2>/dev/null; }
alive() { kill -0 "$gallery_pid" 2>/dev/null || fail "the gallery died: $(tail -20 "$gallery_err")"; }
at() { xdotool mousemove $((vx + $1)) $((vy + $2)); }
# NAME.png of the whole screen and NAME-viewer.png of the viewer's part.
shot() { import -window root "$1.png" && convert "$1.png" -crop "${vw}x${vh}+${vx}+${vy}" +repage "$1-viewer.png"; }
settle() { sleep 0.4; }
differs() { ! "$compare" "$1" "$2" --tolerance 16 --max-fraction 0 >/dev/null; }
