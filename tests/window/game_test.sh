#!/usr/bin/env bash
# The real game, with a real mouse: from Play into a story, and on to its game over.
source "$(dirname "$0")/desktop.sh"

query() {
    python3 -c 'import sqlite3, sys
save = sqlite3.connect(sys.argv[1], isolation_level=None)
print(*(row[0] for row in save.execute(sys.argv[2])))' "$XDG_DATA_HOME/bristlow/prefs.db" "$1"
}

# Only a game over adds to the history of scores.
is_game_over() {
    [[ -n $(query "SELECT key FROM prefs WHERE key = 'ALL_SCORE_VALUES_SAVE_KEY'") ]]
}

# A first run makes the save file, in which the tutorial is then marked as seen.
launch "$build/bristlow"
close
query "INSERT OR REPLACE INTO prefs VALUES ('NEW_TUTORIAL_VIEW_COUNT_KEY', 1)" >/dev/null

launch "$build/bristlow"
is_game_over && fail "a game was over before any began"
for _ in {1..100}; do
    # Play, and then the start banner, lie under this point. A guess at a row is soon a wrong one.
    click 360 982 0.2
    drag 250 830 470 830
    is_game_over && break
done
is_game_over || fail "the game did not end"
close
