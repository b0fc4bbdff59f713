#!/usr/bin/env bash
# The real game with Tab, the arrows, Enter and Escape alone, from a fresh save: each screen that the opening offers and
# back, an option changed and saved, a shop's box opened and closed with nothing bought, a game ended from the pause
# menu, and its game over shared.
source "$(dirname "$0")/desktop.sh"

# The game tells its log where the focus goes and what Enter pressed.
export BRISTLOW_LOG=debug
log=$XDG_STATE_HOME/bristlow/bristlow.log

key() {
    xdotool windowfocus --sync "$window" key "$@"
}

# count TEXT: the lines of the log that hold it.
count() {
    grep -cF "$1" "$log" 2>/dev/null || true
}

focused() {
    { grep -F "The focus is on " "$log" 2>/dev/null || true; } | tail -n 1 | sed 's/.*The focus is on //'
}

is_focused() {
    [[ $(focused) == "$1" ]]
}

# tab: a press, and time for the focus to move; nothing may be on show to take it yet.
tab() {
    local moves
    moves=$(count "The focus is on ")
    key Tab
    local deadline=$((SECONDS + 5))
    until (($(count "The focus is on ") > moves)); do
        ((SECONDS < deadline)) || return 0
        sleep 0.1
    done
}

# focus_on NAME: Tab until the focus is there. A control may come on screen seconds after the others (the opening's
# Play button does), so Tab goes round them until it comes, and gives up only after a while, not after some presses.
focus_on() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until is_focused "$1"; do
        ((SECONDS < deadline)) || fail "Tab never reached $1"
        tab
    done
}

# press NAME: Tab to it, and Enter until the log says that it was pressed.
press() {
    focus_on "$1"
    local name=$1 done=$(($(count "presses $1") + 1))
    key Return
    await eval '(($(count "presses $name") >= done))'
}

echo "Every screen that the opening offers, and back"
launch "$build/bristlow"
for each in options statistics awards boosters shop; do
    press "$each"
    await is_focused close
    press close
    await is_focused "$each"
done

echo "An option changed from the keyboard, and saved"
press options
await is_focused close
press soundEffects
key Escape
await is_focused options

echo "Options walked down with the arrows, row by row whatever their widths, and back up the same way"
# walk KEY NAME...: each press of the key takes the focus to the next of the names.
walk() {
    local arrow=$1
    shift
    for name in "$@"; do
        key "$arrow"
        await is_focused "$name"
    done
}
press options
await is_focused close
walk Down backgroundMusic soundEffects colorBlindMode conserveBattery Drop-down achievements performance
walk Up achievements Drop-down conserveBattery colorBlindMode soundEffects backgroundMusic close
key Escape
await is_focused options

echo "Down through the Statistics' figures, on to the button below them, and Up back into them"
press statistics
await is_focused close
key Tab Down
await is_focused List
down_until_out() {
    key Down
    is_focused graphs
}
await down_until_out
key Up
await is_focused List
key Escape
await is_focused statistics

echo "A shop's box opened and closed, with nothing bought"
press shop
await is_focused close
press aids
await is_focused close
# A fresh save has too few diamonds: the shop says so in a box, and nothing in the save changes.
saved() {
    query "SELECT group_concat(key || '=' || value) FROM (SELECT * FROM prefs ORDER BY key)"
}
before=$(saved)
press "buy TIME_FREEZE"
await is_focused ok
key Escape
await is_focused "buy TIME_FREEZE"
[[ $(saved) == "$before" ]] || fail "the shop's box changed the save"
key Escape
await is_focused aids
key Escape
await is_focused shop
close

shows_switch() {
    [[ $(tail -n 1 "$home/out") == *"\"$1\",\"$2\""* ]]
}
launch "$build/bristlow-workbench" show options --window --follow --data-dir "$XDG_DATA_HOME/bristlow"
await shows_switch "Sound effects" Off
close

echo "The Awards and the Statistics scrolled from the keyboard to their last rows and back"
# scrolls_to KEY TEXT: the key, until the list shows the text; the window may take a key before the list is filled.
scrolls_to() {
    key "$1"
    shows "$2"
}
launch "$build/bristlow-workbench" --seed 1 show achievements --window --follow --data-dir "$XDG_DATA_HOME/bristlow"
await scrolls_to End "Clear 100 grids in all"
await scrolls_to Home "Grow 10m of moustache in all"
close
launch "$build/bristlow-workbench" --seed 1 show statistics --window --follow --data-dir "$XDG_DATA_HOME/bristlow"
await scrolls_to End "You use 42% of the time allowed"
await scrolls_to Home "Games played"
close

echo "Escape closes an open help text of the tutorial, and only then leaves the tutorial"
launch "$build/bristlow-workbench" --seed 1 show tutorial-aid-help --window --follow --data-dir "$XDG_DATA_HOME/bristlow"
help_text="Marks the right line, and maybe a decoy."
await shows "$help_text"
key Escape
help_closed() {
    shows Skip && ! shows "$help_text"
}
await help_closed
key Escape
await shows Awards
close

echo "A game ended from the pause menu, and its game over shared"
query "INSERT OR REPLACE INTO prefs VALUES ('NEW_TUTORIAL_VIEW_COUNT_KEY', 1)" >/dev/null
launch "$build/bristlow"
press play
await is_focused start
press start
await grep -qF "The grid takes an answer" "$log"
key Escape
await grep -qF "The game pauses" "$log"
press quit
is_game_over() {
    [[ -n $(query "SELECT key FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'") ]]
}
await is_game_over
press share
shared() {
    compgen -G "$home/Pictures/*.png" >/dev/null
}
await shared
key ctrl+q
wait "$pid" || fail "exit status $?"
! grep -qv "^$" "$home/err" || fail "the program complained"
