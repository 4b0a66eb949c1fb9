#!/usr/bin/env bash
# Builds and runs every test: the normal build (build/), the sanitizer build (build-asan/) and a
# short run of each fuzz target (build-fuzz/). Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")"
source tools/scripts/oru-common.sh
oru_ensure_packages

jobs=$(oru_jobs)
status=0
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

step() { echo; echo "=== $*"; }

build_and_test() {
    local preset=$1
    step "configure and build ($preset)"
    cmake --preset "$preset" >/dev/null || return 1
    cmake --build --preset "$preset" -j "$jobs" || return 1
    step "tests ($preset)"
    ctest --preset "$preset" -j "$jobs" --timeout 600 || return 1
}

step "format check"
# An unformatted source stops the run before anything is built.
if ! tools/scripts/check-format.sh; then
    echo "test.sh: FAILURES (format the files above, then run again)"
    exit 1
fi

build_and_test default || status=1
build_and_test asan || status=1

step "fuzz targets (short runs, $jobs at a time)"
# One target: its seeds copied to a scratch corpus, run with its dictionary and flags
# (tools/scripts/fuzz-run.sh), its log and verdict in build-fuzz/.
fuzz_one() {
    local target=$1 name work
    name=$(basename "$target")
    name=${name#fuzz-}
    work=$(mktemp -d)
    if tools/scripts/fuzz-run.sh "$target" "${ORU_FUZZ_SECONDS:-15}" "$work" \
        -artifact_prefix="build-fuzz/fuzz-$name-" >"build-fuzz/fuzz-$name.log" 2>&1; then
        echo "fuzz-$name: no failure ($(grep -c '' "build-fuzz/fuzz-$name.log") log lines)" \
            >"build-fuzz/fuzz-$name.verdict"
    else
        { echo "fuzz-$name: FAILED, see build-fuzz/fuzz-$name.log"
          tail -n 30 "build-fuzz/fuzz-$name.log"; } >"build-fuzz/fuzz-$name.verdict"
    fi
    rm -rf "$work"
}
if cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$jobs"; then
    rm -f build-fuzz/fuzz-*.verdict
    running=0 targets=0
    for target in build-fuzz/bin/fuzz-*; do
        [ -x "$target" ] || continue
        fuzz_one "$target" &
        targets=$((targets + 1)) running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
            wait -n
            running=$((running - 1))
        fi
    done
    wait
    for verdict in build-fuzz/fuzz-*.verdict; do
        [ -f "$verdict" ] || continue
        cat "$verdict"
        grep -q "FAILED" "$verdict" && status=1
    done
    verdicts=$(find build-fuzz -maxdepth 1 -name 'fuzz-*.verdict' | wc -l)
    if [ "$verdicts" -ne "$targets" ]; then
        echo "fuzz: $targets targets ran but $verdicts gave a verdict"
        status=1
    fi
else
    echo "fuzz build failed"
    status=1
fi

echo
if [ $status -eq 0 ]; then echo "test.sh: all passed"; else echo "test.sh: FAILURES"; fi
exit $status
