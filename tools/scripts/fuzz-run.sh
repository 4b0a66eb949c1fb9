#!/usr/bin/env bash
# Runs one libFuzzer target for a time with its own settings: its seeds (fuzz/corpus/<name>/),
# its dictionary (fuzz/<name>.dict) and its extra flags (fuzz/<name>.options, one line), into a
# corpus folder that grows as it runs.
#   fuzz-run.sh TARGET SECONDS CORPUS_DIR [MORE LIBFUZZER FLAGS...]
# The corpus folder is filled with the seeds when empty. Exits with the target's status.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
target=$1 seconds=$2 corpus=$3
shift 3
name=$(basename "$target")
name=${name#fuzz-}
mkdir -p "$corpus" || exit 1
if [ -d "$root/fuzz/corpus/$name" ] && [ -z "$(ls -A "$corpus")" ]; then
    cp -r "$root/fuzz/corpus/$name/." "$corpus/" || exit 1
fi
flags=(-max_total_time="$seconds" -rss_limit_mb=2048)
[ -f "$root/fuzz/$name.dict" ] && flags+=(-dict="$root/fuzz/$name.dict")
if [ -f "$root/fuzz/$name.options" ]; then
    read -r -a more <"$root/fuzz/$name.options"
    flags+=("${more[@]}")
fi
exec "$target" "${flags[@]}" "$@" "$corpus"
