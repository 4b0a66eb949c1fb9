# Sourced by the end-to-end scripts: checks the tools, makes the work folder the current one,
# starts a private Xvfb display (DISPLAY is set) and stops every process in `pids` at the exit.
#   source xvfb-session.sh WORKDIR
# Defines fail MESSAGE and wait_for TENTHS COMMAND... (true once the command succeeds).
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
