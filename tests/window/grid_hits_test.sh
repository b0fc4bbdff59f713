#!/usr/bin/env bash
# The blocks' hit rectangles keep to the blocks whatever the window's size.
source "$(dirname "$0")/desktop.sh"

# Just inside the first block's corner, the gap beside that block, and just inside the last block's corner.
press_around_the_edges() {
    click 169 158
    click 290 210
    click 551 540
}

launch "$build/bristlow-workbench" show grid-hits --window
press_around_the_edges
resize 900 480
press_around_the_edges
close
grep -qF '"Hits: 1 - 9 1 - 9"' "$home/out" || fail "the presses fell elsewhere: $(cat "$home/out")"
