#!/usr/bin/env bash
# Lists every tracked C++ source that clang-format would change and exits 1 when there is one.
# Usage: check-format.sh [REPO_DIR]   (default: the repository this script belongs to)
set -uo pipefail
source "$(dirname "$0")/oru-common.sh"
repo=${1:-"$(cd "$(dirname "$0")/../.." && pwd)"}
cd "$repo" || { echo "check-format: cannot enter $repo" >&2; exit 2; }

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
    echo "check-format: clang-format-14 is not installed" >&2
    exit 2
fi

mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc')
# clang-format names each file it would change in its warnings; collect those names.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(oru_jobs)" -n 16 "$format" --dry-run --Werror 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)

if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: ${#bad[@]} file(s) not formatted; run: $format -i <file>" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
