#!/usr/bin/env bash
# The real game, with a real mouse: from Play into a story, and on to its game over.
source "$(dirname "$0")/desktop.sh"

# Only a game over adds to the history of scores.
is_game_over() {
    [[ -n $(query "SELECT key FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'") ]]
}

blunder_into_game_over() {
    # Play, and then the start banner, lie under this point. A guess at a row is soon a wrong one.
    click 360 982
    drag 250 830 470 830
    is_game_over
}

# A first run makes the save file, in which the tutorial is then marked as seen.
launch "$build/bristlow"
close
query "INSERT OR REPLACE INTO prefs VALUES ('NEW_TUTORIAL_VIEW_COUNT_KEY', 1)" >/dev/null

launch "$build/bristlow"
is_game_over && fail "a game was over before any began"
await blunder_into_game_over
close
