#!/usr/bin/env bash
# The right widget answers a real mouse, also after the window has been resized.
source "$(dirname "$0")/desktop.sh"

launch "$build/bristlow-workbench" show kit --window --follow
click 190 742
await shows Played
drag 360 1250 360 300
await shows "Row 12"
close

launch "$build/bristlow-workbench" show kit --window --follow
resize 900 480
click 530 742
await shows Infinity
click 530 1006
await shows "Option 2"
point 360 1100
xdotool click --repeat 4 5
await shows "Row 8"
close

env -u DISPLAY "$build/bristlow" 2>"$home/err" && fail "the game ran without a display"
[[ $(wc -l <"$home/err") == 1 ]] || fail "no clear line about the display"

# Xvfb draws with Mesa, which can be told to offer less than the game needs.
MESA_GL_VERSION_OVERRIDE=3.2 timeout 60 "$build/bristlow" 2>"$home/err" && fail "the game ran without OpenGL 3.3"
[[ $(wc -l <"$home/err") == 1 && $(cat "$home/err") == *"OpenGL 3.3"* ]] || fail "no clear line about OpenGL"
