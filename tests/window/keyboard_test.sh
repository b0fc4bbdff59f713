#!/usr/bin/env bash
# The real game from the keyboard alone: Enter, or Space, presses Play and then the start button, and the game left
# alone runs on to its end.
source "$(dirname "$0")/desktop.sh"

# Only a game over adds to the history of scores.
is_game_over() {
    [[ -n $(query "SELECT key FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'") ]]
}

# press_until_game_over KEY: a press to the window, then a look at the save.
press_until_game_over() {
    xdotool windowfocus --sync "$window" key "$1"
    is_game_over
}

# A first run makes the save file, in which the tutorial is then marked as seen.
launch "$build/bristlow"
close
query "INSERT OR REPLACE INTO prefs VALUES ('NEW_TUTORIAL_VIEW_COUNT_KEY', 1)" >/dev/null

for key in Return space; do
    query "DELETE FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'" >/dev/null
    launch "$build/bristlow"
    await press_until_game_over "$key"
    close
done
