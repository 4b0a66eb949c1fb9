#!/usr/bin/env bash
# Builds the library and runs the gallery: in a window when a display is there, otherwise headless,
# writing one screenshot per page into out/gallery/. Arguments go to the gallery.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/oru-common.sh
oru_ensure_packages

cmake --preset default >/dev/null
cmake --build --preset default -j "$(oru_jobs)"

if [ -x build/bin/oruview-gallery ]; then
    if [ -n "${DISPLAY:-}" ] || [ $# -gt 0 ]; then
        exec build/bin/oruview-gallery "$@"
    fi
    mkdir -p out/gallery
    QT_QPA_PLATFORM=offscreen build/bin/oruview-gallery --screenshot out/gallery
    echo "No display: the gallery's pages were written to out/gallery/"
    ls out/gallery
else
    exec build/bin/oruview-alive "$@"
fi
