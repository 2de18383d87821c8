#!/usr/bin/env bash
# Takes screenshots of every screen of both programs on a 1366 x 768 X server and writes
# them to docs/screenshots/<program>-<screen>.png, and of the two-mass screen at the larger
# text sizes of desktops (<program>-twomass-<dpi>dpi.png). Needs a configured build/ directory
# (bash ostrel.sh test makes one). They are drawn with the tests' fonts (tests/fonts.conf),
# so that they do not depend on the fonts of the machine that takes them.
#   bash tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

screens=(title authors uniform twomass wavetrain)
out=docs/screenshots

export FONTCONFIG_FILE="$PWD/build/tests/fonts.conf"
[ -f "$FONTCONFIG_FILE" ] || { echo "screenshots.sh: no $FONTCONFIG_FILE; bash ostrel.sh test makes it" >&2; exit 1; }
cmake --build build --target screenshot_melquon screenshot_dravik
mkdir -p "$out"
for program in melquon dravik; do
    for screen in "${screens[@]}"; do
        QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 xvfb-run -a -s "-screen 0 1366x768x24" \
            "./build/tools/screenshot_$program" "$screen" "$out/$program-$screen.png" >/dev/null 2>&1
        echo "$out/$program-$screen.png"
    done
done
# An X server of that resolution and no QT_FONT_DPI, as a desktop with larger text has.
for program in melquon dravik; do
    for display in "1366x768 120" "1920x1080 144"; do
        read -r size dpi <<<"$display"
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24 -dpi $dpi" \
            "./build/tools/screenshot_$program" twomass "$out/$program-twomass-${dpi}dpi.png" >/dev/null 2>&1
        echo "$out/$program-twomass-${dpi}dpi.png"
    done
done
