#!/usr/bin/env bash
# The right widget answers a real mouse, also after the window has been resized.
source "$(dirname "$0")/desktop.sh"

expect_shown() {
    grep -qF "\"$1\"" "$home/out" || fail "\"$1\" is not on show: $(cat "$home/out")"
}

launch "$build/bristlow-workbench" show kit --window
click 190 742
drag 360 1250 360 300
close
expect_shown Played
expect_shown "Row 12"

launch "$build/bristlow-workbench" show kit --window
resize 900 480
click 530 742
click 530 1006
point 360 1100
xdotool click --repeat 4 5
sleep 0.5
close
expect_shown "Option 2"
expect_shown "Row 8"

env -u DISPLAY "$build/bristlow" 2>"$home/err" && fail "the game ran without a display"
[[ $(grep -c '^bristlow: error' "$home/err") == 1 ]] || fail "no clear line about the display: $(cat "$home/err")"
