#!/usr/bin/env bash
# The blocks' hit rectangles keep to the blocks whatever the window's size.
source "$(dirname "$0")/desktop.sh"

hits=Hits:

# press X Y WHAT_IS_HIT
press() {
    click "$1" "$2"
    hits+=" $3"
    await shows "$hits"
}

# Just inside the first block's corner, the gap beside that block, and just inside the last block's corner.
press_around_the_edges() {
    press 169 158 1
    press 290 210 -
    press 551 540 9
}

launch "$build/bristlow-workbench" show grid-hits --window --follow
press_around_the_edges
resize 900 480
press_around_the_edges
close
