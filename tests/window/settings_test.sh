#!/usr/bin/env bash
# The player's choices outlive the program: switched with a real mouse in one run, they are there in the next.
source "$(dirname "$0")/desktop.sh"

options=("$build/bristlow-workbench" show options --window --follow --data-dir "$XDG_DATA_HOME/bristlow")

# shows_switch LABEL STATE: the options screen shows that switch so.
shows_switch() {
    [[ $(tail -n 1 "$home/out") == *"\"$1\",\"$2\""* ]]
}

# switch_to LABEL STATE X Y: clicks the switch at X Y until it shows STATE. The screen may still be sliding in.
switch_to() {
    shows_switch "$1" "$2" && return
    click "$3" "$4"
    sleep 0.2
    shows_switch "$1" "$2"
}

launch "${options[@]}"
await shows_switch "Save battery" Off
await switch_to "Save battery" On 612 538
await switch_to "Music" Off 612 208
close

# The game itself starts on that save, and leaves the choices as they are.
launch "$build/bristlow"
close

launch "${options[@]}"
await shows_switch "Save battery" On
shows_switch "Music" Off || fail "music was switched on again"
close
