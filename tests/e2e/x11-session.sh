# Sourced by the end-to-end scripts: checks for Xvfb and xdotool (status 77 without them), makes
# the work folder $work and enters it, starts Xvfb on a free display and exports DISPLAY. Gives
# fail MESSAGE, wait_for TENTHS COMMAND..., and pids (killed on exit).
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian packages xvfb and xdotool)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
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
