#!/usr/bin/env bash
# The real game from the keyboard alone. First Enter, or Space, presses Play and the start button, and a game left
# alone runs on to its end; then a first story game goes from the opening screen through the tutorial, each aid, a
# continue offer and a pause, to its game over and back home, and Ctrl+Q quits.
source "$(dirname "$0")/desktop.sh"

# The game tells its log what the keys did, and which line fits each grid.
export BRISTLOW_LOG=debug
log=$XDG_STATE_HOME/bristlow/bristlow.log

# Only a game over adds to the history of scores.
is_game_over() {
    [[ -n $(query "SELECT key FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'") ]]
}

key() {
    xdotool windowfocus --sync "$window" key "$@"
}

# press_until_game_over KEY: a press to the window, then a look at the save.
press_until_game_over() {
    key "$1"
    is_game_over
}

# A first run makes the save file, in which the tutorial is then marked as seen.
launch "$build/bristlow"
close
query "INSERT OR REPLACE INTO prefs VALUES ('NEW_TUTORIAL_VIEW_COUNT_KEY', 1)" >/dev/null

for each in Return space; do
    query "DELETE FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'" >/dev/null
    launch "$build/bristlow"
    await press_until_game_over "$each"
    close
done

# count TEXT: the lines of the log that hold it.
count() {
    grep -cF "$1" "$log" 2>/dev/null || true
}

# last_word TEXT: of the last line that holds it.
last_word() {
    { grep -F "$1" "$log" 2>/dev/null || true; } | tail -n 1 | sed 's/.* //'
}

# press_for BUTTON: Enter, as often as it takes, until it has pressed that button. Each press gets time enough to be
# seen, so that no spare one reaches the grid that the button brings on.
press_for() {
    local done=$(($(count "presses $1") + 1))
    enter_has_pressed() {
        key Return
        local deadline=$((SECONDS + 5))
        until (($(count "presses $1") >= done)); do
            ((SECONDS < deadline)) || return 1
            sleep 0.1
        done
    }
    await enter_has_pressed "$1"
}

grids=0
has_next_grid() {
    (($(count "The grid takes an answer") > grids))
}

# next_grid: waits for a grid to take an answer, and sets $fits and $misfit, a line that fits it and one that does not.
next_grid() {
    await has_next_grid
    grids=$(count "The grid takes an answer")
    local line
    line=$(grep -F "The grid takes an answer" "$log" | tail -n 1)
    fits=$(sed -n 's/.*answer: \([LRD][0-9]\) fits.*/\1/p' <<<"$line")
    misfit=$(sed -n 's/.*fits, \([LRD][0-9]\) does not.*/\1/p' <<<"$line")
}

# has_chosen COUNT: more lines chosen than that.
has_chosen() {
    (($(count "The arrow keys have chosen") > $1))
}

# swipe LINE: the arrows choose it, and Enter swipes it.
swipe() {
    [[ -n $1 ]] || fail "no line to swipe"
    until [[ $(last_word "The arrow keys have chosen") == "$1" ]]; do
        local now chosen arrow=Down
        now=$(last_word "The arrow keys have chosen")
        chosen=$(count "The arrow keys have chosen")
        if [[ $now == D* && $1 == D* ]]; then
            arrow=Right
        elif [[ -n $now && $now != D* && $1 != D* && ${now:1} == "${1:1}" ]]; then
            [[ $1 == R* ]] && arrow=Left || arrow=Right
        fi
        key "$arrow"
        await has_chosen "$chosen"
    done
    key Return
}

echo "A first story game, from the keyboard alone"
rm -rf "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -p "$(dirname "$save")"
# Diamonds enough for the offer to continue.
"$build/bristlow-workbench" --data-dir "$(dirname "$save")" show aids >/dev/null
launch "$build/bristlow"
# Outside a game Alt+Enter toggles fullscreen, as F11 does everywhere. Without a window manager the window stays as it
# is, so it is the game's own word that tells.
key alt+Return
await grep -qF "The window is fullscreen" "$log"
key alt+Return
await grep -qF "The window is back in its frame" "$log"
press_for play
# The tutorial: each grid answered, each page read on with Enter, to its end. A stray Enter on a grid only asks for
# another try.
tutorial_step() {
    if has_next_grid; then
        next_grid
        swipe "$fits"
    else
        key Return
    fi
    (($(count "presses finish") > 0))
}
await tutorial_step

press_for start
# Each aid by its key, one to a grid.
for slot in 1 2 3 4; do
    next_grid
    key "$slot"
    await grep -qF "The key $slot uses" "$log"
    swipe "$fits"
done
next_grid
swipe "$misfit"
press_for payDiamonds

next_grid
key Escape
await grep -qF "The game pauses" "$log"
key Escape
await grep -qF "The game resumes" "$log"
next_grid
swipe "$misfit"
await is_game_over

key Escape
press_for play
key F11 alt+Return F11
is_framed_again() {
    (($(count "The window is back in its frame") == 2))
}
await is_framed_again
(($(count "The window is fullscreen") == 2)) || fail "Alt+Enter toggled fullscreen in a game"
key ctrl+q
wait "$pid" || fail "exit status $?"
! grep -qv "^$" "$home/err" || fail "the program complained"
