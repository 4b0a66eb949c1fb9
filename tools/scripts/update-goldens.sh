#!/usr/bin/env bash
# Regenerates the golden screenshots in tests/golden/expected/ from the current gallery.
#   update-goldens.sh            the pages that have a golden image already
#   update-goldens.sh PAGE...    these pages (a new page gets its golden image this way)
#   update-goldens.sh --all      every page of the gallery
# Look at the images before committing them: they become what the tests expect.
set -euo pipefail
cd "$(dirname "$0")/../.."
expected=tests/golden/expected
gallery=build/bin/oruview-gallery

cmake --preset default >/dev/null
cmake --build --preset default --target oruview-gallery

pages=()
if [ $# -eq 1 ] && [ "$1" = "--all" ]; then
    mapfile -t pages < <("$gallery" --list-pages)
elif [ $# -gt 0 ]; then
    pages=("$@")
else
    for png in "$expected"/*.png; do
        [ -e "$png" ] && pages+=("$(basename "$png" .png)")
    done
fi
if [ ${#pages[@]} -eq 0 ]; then
    echo "No page to update (the gallery has: $("$gallery" --list-pages | tr '\n' ' '))"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for page in "${pages[@]}"; do
    QT_QPA_PLATFORM=offscreen "$gallery" --page "$page" --screenshot "$work" >/dev/null
    cp "$work/$page.png" "$expected/$page.png"
    echo "updated $expected/$page.png"
done
