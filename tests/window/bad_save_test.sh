#!/usr/bin/env bash
# The real game on a save that is damaged, cannot be written, or is in use.
source "$(dirname "$0")/desktop.sh"

log=$XDG_STATE_HOME/bristlow/bristlow.log
# Root reads and writes anywhere, unless it gives that right up.
as_a_player=()
((EUID != 0)) || as_a_player=(setpriv --bounding-set=-dac_override,-dac_read_search
    --inh-caps=-dac_override,-dac_read_search)

start() {
    rm -f "$log"
    launch "$@" "$build/bristlow"
}

was_told() {
    grep -qF "Telling the player: $1" "$log"
}

has_saved() {
    [[ -s $save && $(query "SELECT count(*) > 0 FROM prefs" 2>/dev/null) == 1 ]]
}

# expect_fresh_start WHERE_THE_OLD_FILE_GOES
expect_fresh_start() {
    cp "$save" "$home/damaged"
    start
    await was_told "A fresh start"
    close "warning: The save file is damaged"
    cmp "$home/damaged" "$1" || fail "the damaged file was not kept as it was"
    [[ ! -e $1-wal && ! -e $1-shm && ! -e $1-journal ]] || fail "the damaged file was given side files"
    has_saved || fail "no new save took its place"
}

# run_sql SCRIPT: on the save file, as another program would.
run_sql() {
    python3 -c 'import sqlite3, sys
sqlite3.connect(sys.argv[1]).executescript(sys.argv[2])' "$save" "$1"
}

# keys FILE: of the save, in order.
keys() {
    python3 -c 'import sqlite3, sys
print(*sorted(row[0] for row in sqlite3.connect(sys.argv[1]).execute("SELECT key FROM prefs")), sep="\n")' "$1"
}

find_box() {
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Already playing".*/\1/p')
    [[ -n $box ]]
}

# expect_sent_forward [COMMAND...]: a second copy brings the running one's window back, and ends without a word.
expect_sent_forward() {
    xdotool windowunmap --sync "$window"
    timeout "$PATIENCE_SECONDS" "$@" "$build/bristlow" >"$home/second" 2>&1 ||
        fail "the second copy ended with $?: $(cat "$home/second")"
    [[ ! -s $home/second ]] || fail "the second copy said: $(cat "$home/second")"
    await find_window
}

echo "A second copy"
start
expect_sent_forward
close

echo "A second copy, in a folder that cannot be listed"
chmod 0300 "$(dirname "$save")"
start "${as_a_player[@]}"
expect_sent_forward "${as_a_player[@]}"
close
chmod 0700 "$(dirname "$save")"

echo "A second copy that cannot find the running one says so, until that one ends"
mkdir -m 0700 "$home/runtime"
start
XDG_RUNTIME_DIR=$home/runtime "$build/bristlow" 2>"$home/second" &
second=$!
await find_box
grep -q "Another copy of the game" "$home/second" || fail "the second copy said: $(cat "$home/second")"
close
wait "$second" && fail "the second copy ran"
# The server takes the box down once its program has gone.
for _ in {1..50}; do
    find_box || break
    sleep 0.1
done
! find_box || fail "the box outlived the running copy"

echo "A truncated file, and random bytes"
truncate --size 5000 "$save"
expect_fresh_start "$save.damaged"
head --bytes 20000 /dev/urandom >"$save"
expect_fresh_start "$save.damaged-2"

echo "Damaged values"
"$build/bristlow-workbench" play --bot none --data-dir "$(dirname "$save")" >/dev/null
query "UPDATE prefs SET value = CASE rowid % 5 WHEN 0 THEN x'00ff' WHEN 1 THEN 'AAAA' || value WHEN 2 THEN -2147483648
       WHEN 3 THEN 9e99 ELSE substr(value, 1, 20) END" >/dev/null
start
close "warning:"
[[ ! -e $save.damaged-3 ]] || fail "a few bad values cost the whole save"

echo "A read-only folder"
cp "$save" "$home/before"
chmod -R a-w "$XDG_DATA_HOME"
if "${as_a_player[@]}" test ! -w "$save"; then
    start "${as_a_player[@]}"
    await was_told "Cannot save"
    close "warning:"
    cmp "$home/before" "$save" || fail "the read-only save changed"
else
    echo "... cannot be had on this machine"
fi
chmod -R u+w "$XDG_DATA_HOME"

echo "A full disk, which then has room again"
rm "$save"*
start env --ignore-signal=XFSZ prlimit --fsize=6000:unlimited
await was_told "Cannot save"
prlimit --pid "$pid" --fsize=unlimited
await has_saved
close "warning:"
[[ $(grep -c "Telling the player" "$log") == 1 ]] || fail "the player was told more than once"

echo "Another program's database"
rm "$save"*
run_sql "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES ('Ann', 12)"
expect_fresh_start "$save.damaged"

echo "A table of the wrong shape, whose entries are carried over"
rm "$save"
"$build/bristlow-workbench" play --bot none --data-dir "$(dirname "$save")" >/dev/null
keys "$save" >"$home/keys-before"
run_sql "CREATE TABLE loose(key TEXT, value); INSERT INTO loose SELECT * FROM prefs; DROP TABLE prefs;
         ALTER TABLE loose RENAME TO prefs"
expect_fresh_start "$save.damaged-2"
keys "$save" | comm -23 "$home/keys-before" - | grep -q . && fail "entries were lost"

echo "A save that cannot be opened, until it can"
cp "$save" "$home/before"
chmod 0000 "$save"
start "${as_a_player[@]}"
await was_told "Progress not loaded"
grep -qF "not loaded: $save" "$log" || fail "the file was not named"
cmp "$home/before" "$save" || fail "the unread save was written over"
chmod 0600 "$save"
await grep -qF "Starting again on the saved progress" "$log"
await has_saved
close "warning: The saved progress is not loaded"
keys "$save" | comm -23 "$home/keys-before" - | grep -q . && fail "entries were lost"

echo "A link to nowhere"
rm -f "$save"*
ln -s "$home/nowhere" "$save"
start
await was_told "Progress not loaded"
close "warning: The saved progress is not loaded"
[[ ! -e $home/nowhere ]] || fail "a save was made through the link"
rm "$save"

echo "Folders named relative to wherever the game starts"
mkdir "$home/elsewhere"
rm -rf "$XDG_DATA_HOME"
start env --chdir="$home/elsewhere" XDG_DATA_HOME=data XDG_STATE_HOME=
save=$HOME/.local/share/bristlow/prefs.db
await has_saved
close
[[ -z $(ls -A "$home/elsewhere") ]] || fail "the game wrote into the folder it started in"
