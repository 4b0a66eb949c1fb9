#!/usr/bin/env bash
# tools/scripts/check-format.sh on a scratch repository: a formatted tree passes; one unformatted
# tracked source fails it with exit 1 and its name; an untracked one is not looked at.
# Usage: check-format-test.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
src=$1 scratch=$2
script="$src/tools/scripts/check-format.sh"
fail() { echo "check-format-test: $*" >&2; exit 1; }

rm -rf "$scratch" && mkdir -p "$scratch/src" || fail "cannot make $scratch"
cp "$src/.clang-format" "$scratch/" || fail "no .clang-format in $src"
cd "$scratch" && git init -q . || fail "git init failed"
printf '#include "Box.h"\n\nint Area(const Box& box) { return box.w * box.h; }\n' >src/Box.cpp
printf '#pragma once\n\nstruct Box {\n    int w = 0, h = 0;\n};\n' >src/Box.h
git add . || fail "git add failed"

out=$("$script" "$scratch" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "a formatted tree gave exit $rc: $out"
grep -q "2 files formatted" <<<"$out" || fail "unexpected report on a formatted tree: $out"

# Left alignment of references and a line over 100 columns, as the style forbids.
printf 'int Twice(int &value) { return value + value; }\nint Long() { return %s; }\n' \
    "$(printf '1 + %.0s' $(seq 40))1" >src/Twice.cpp
printf 'int  Untracked( ){return 0;}\n' >src/Untracked.cpp
git add src/Twice.cpp || fail "git add failed"

out=$("$script" "$scratch" 2>&1)
rc=$?
[ "$rc" -eq 1 ] || fail "an unformatted tree gave exit $rc, not 1: $out"
grep -q "^  src/Twice.cpp$" <<<"$out" || fail "the unformatted file is not named: $out"
grep -q "1 file(s) not formatted" <<<"$out" || fail "unexpected count: $out"
grep -q "Untracked" <<<"$out" && fail "an untracked file was checked: $out"

out=$("$script" "$scratch/missing" 2>&1)
[ $? -eq 2 ] || fail "a missing repository did not give exit 2: $out"
echo "check-format-test: passed"
