#!/usr/bin/env bash
# The real game on a save that is damaged, cannot be written, or is in use.
source "$(dirname "$0")/desktop.sh"

log=$XDG_STATE_HOME/bristlow/bristlow.log
# Root reads and writes anywhere, unless it gives that right up.
as_a_player=()
((EUID != 0)) || as_a_player=(setpriv --bounding-set=-dac_override,-dac_read_search
    --inh-caps=-dac_override,-dac_read_search)
# Without those rights root may not reach the build, as in another user's home: it then plays a copy of its own.
game=$build/bristlow
if ((${#as_a_player[@]})) && ! "${as_a_player[@]}" test -r "$build/assets/config.json"; then
    game=$(game_for "$EUID")
fi

start() {
    rm -f "$log"
    launch "$@" "$game"
}

was_told() {
    grep -qF "Telling the player: $1" "$log"
}

has_saved() {
    [[ -s $save && $(query "SELECT count(*) > 0 FROM prefs" 2>/dev/null) == 1 ]]
}

# expect_fresh_start WHERE_THE_OLD_FILE_GOES [WHAT_THE_PLAYER_IS_TOLD]: a repair is told apart from a save of which
# nothing could be read.
expect_fresh_start() {
    cp "$save" "$home/damaged"
    start
    await was_told "${2:-A fresh start}"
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
save = sqlite3.connect(sys.argv[1], uri=sys.argv[1].startswith("file:"))
print(*sorted(row[0] for row in save.execute("SELECT key FROM prefs")), sep="\n")' "$1"
}

# expect_unread_until_it_can FILE NAMED_AS: the game tells the player, leaves the save as it was, and takes it up
# once the file can be read.
expect_unread_until_it_can() {
    # Not its bytes, which a player without root cannot read either: any write moves the time, a new file the number.
    local before
    before=$(stat -c '%i %s %y' "$save")
    chmod 0000 "$1"
    start "${as_a_player[@]}"
    await was_told "Progress not loaded"
    grep -qF "not loaded: $2" "$log" || fail "the unreadable file was not named"
    [[ $(stat -c '%i %s %y' "$save") == "$before" ]] || fail "the unread save was written over"
    chmod 0600 "$1"
    await grep -qF "Starting again on the saved progress" "$log"
}

find_box() {
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Already playing".*/\1/p')
    [[ -n $box ]]
}

# expect_sent_forward [COMMAND...]: a second copy brings the running one's window back, and ends without a word.
expect_sent_forward() {
    xdotool windowunmap --sync "$window"
    timeout "$PATIENCE_SECONDS" "$@" "$game" >"$home/second" 2>&1 ||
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
XDG_RUNTIME_DIR=$home/runtime "$game" 2>"$home/second" &
second=$!
await find_box
grep -q "Another copy of the game" "$home/second" || fail "the second copy said: $(cat "$home/second")"
close
wait "$second" && fail "the second copy ran"
# The server takes the box down once its program has gone: on a loaded machine that may take a while.
deadline=$((SECONDS + PATIENCE_SECONDS))
while find_box && ((SECONDS < deadline)); do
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

echo "A disk with no room left, which then has some"
rm "$save"*
if mount -t tmpfs -o size=256k,mode=0700 tmpfs "$(dirname "$save")" 2>/dev/null; then
    ballast=$(dirname "$save")/ballast
    head --bytes 1M /dev/zero >"$ballast" 2>/dev/null || true
    start
    await was_told "The disk is full"
    rm "$ballast"
    await has_saved
    close "warning:"
    cp "$save" "$home/saved"
    umount "$(dirname "$save")"
    mv "$home/saved" "$save"
else
    echo "... cannot be had on this machine"
fi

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
expect_fresh_start "$save.damaged-2" "Progress repaired"
[[ -z $(keys "$save" | comm -23 "$home/keys-before" -) ]] || fail "entries were lost"

echo "A garbled page of the keys' index, with every entry carried over"
rm -f "$save"*
"$build/bristlow-workbench" play --bot monkey --mode burst --data-dir "$(dirname "$save")" >/dev/null
keys "$save" >"$home/keys-before"
leaf=$(query "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1' AND pagetype = 'leaf' LIMIT 1")
[[ -n $leaf ]] || fail "the index has no leaf of its own"
printf 'x%.0s' {1..4096} | dd of="$save" bs=4096 seek=$((leaf - 1)) conv=notrunc status=none
expect_fresh_start "$save.damaged" "Progress repaired"
cmp "$home/keys-before" <(keys "$save") || fail "entries were lost"

echo "A save that cannot be opened, until it can"
expect_unread_until_it_can "$save" "$save"
await has_saved
close "warning: The saved progress is not loaded"
[[ -z $(keys "$save" | comm -23 "$home/keys-before" -) ]] || fail "entries were lost"

echo "A link to nowhere"
rm -f "$save"*
ln -s "$home/nowhere" "$save"
start
await was_told "Progress not loaded"
close "warning: The saved progress is not loaded"
[[ ! -e $home/nowhere ]] || fail "a save was made through the link"
rm "$save"

echo "A log cut short, over a file that is whole without it"
rm -f "$save"*
"$build/bristlow-workbench" play --bot none --data-dir "$(dirname "$save")" >/dev/null
run_sql "WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n < 299)
         INSERT INTO prefs SELECT 'a rather long key ' || n, 1 FROM number"
# Two commits, both folded in already; then the log loses the second, which split pages that the first had not
# touched, and SQLite reads the two as damaged.
python3 -c 'import os, sqlite3, sys
save = sqlite3.connect(sys.argv[1], isolation_level=None)
save.execute("PRAGMA wal_autocheckpoint = 0")
save.execute("UPDATE prefs SET value = 5 WHERE key LIKE \"% 0\"")
print(os.path.getsize(sys.argv[1] + "-wal"), flush=True)
save.execute("INSERT INTO prefs SELECT \"more \" || key, 7 FROM prefs")
save.execute("PRAGMA wal_checkpoint(PASSIVE)")
os._exit(0)' "$save" >"$home/cut"
truncate --size "$(cat "$home/cut")" "$save-wal"
rm "$save-shm"
python3 -c 'import sqlite3, sys
save = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
sys.exit(0 if save.execute("PRAGMA quick_check").fetchall() == [("ok",)] else 1)' "$save" 2>/dev/null &&
    fail "the log was cut where it does no harm"
rm -f "$save-shm"
keys "file:$save?immutable=1" >"$home/keys-before"
cp "$save" "$home/damaged"
cp "$save-wal" "$home/cut-log"
start
await was_told "Progress repaired"
close "warning: The save file is damaged"
cmp "$home/damaged" "$save.damaged" && cmp "$home/cut-log" "$save.damaged-wal" ||
    fail "the file and its cut log were not kept as they were"
has_saved || fail "no new save took its place"
[[ -z $(keys "$save" | comm -23 "$home/keys-before" -) ]] || fail "what the file alone holds was lost"

echo "A log that cannot be read, until it can"
start
await test -s "$save-wal"
kill -KILL "$pid"
{ wait "$pid"; } 2>/dev/null || true
expect_unread_until_it_can "$save-wal" "the latest changes to $save cannot be read"
close "warning: The saved progress is not loaded"

echo "A save folder that belongs to another user"
if chown nobody: "$(dirname "$save")" 2>/dev/null; then
    start
    await grep -qF "not loaded: $(dirname "$save") belongs to another user" "$log"
    await was_told "Progress not loaded"
    close "warning: The save file is not kept|warning: The saved progress is not loaded"
    chown "$(id -u):$(id -g)" "$(dirname "$save")"
else
    echo "... cannot be had on this machine"
fi

echo "No home, and no name"
shared=$(mktemp -d)
# The game also looks in /tmp, and takes up again a folder that an earlier run left there: a user without one.
nameless_id=4242
while getent passwd "$nameless_id" >/dev/null || [[ -e /tmp/bristlow-$nameless_id || -L /tmp/bristlow-$nameless_id ]]; do
    nameless_id=$((nameless_id + 1))
done
nameless=(setpriv --reuid="$nameless_id" --regid="$nameless_id" --clear-groups env -u HOME -u XDG_DATA_HOME
    -u XDG_STATE_HOME TMPDIR="$shared" XAUTHORITY="$home/xauthority")
if ((EUID == 0)) && theirs=$(game_for "$nameless_id") && "${nameless[@]}" test -x "$theirs"; then
    chmod 1777 "$shared" "$home"
    cp "$XAUTHORITY" "$home/xauthority"
    chmod 0644 "$home/xauthority"
    launch "${nameless[@]}" "$theirs"
    own=$shared/bristlow-$nameless_id
    await test -s "$own/.local/share/bristlow/prefs.db"
    # The libraries under the game look for a home too.
    no_home="^$|GLib-WARNING.*(home directory|unknown user id)"
    close "$no_home"
    [[ $(stat -c '%a %u' "$own" "$own/.local/state/bristlow") == "700 $nameless_id"$'\n'"700 $nameless_id" ]] ||
        fail "the folders are not private"
    [[ $(stat -c '%a' "$own/.local/state/bristlow/bristlow.log") == 600 ]] || fail "the log is open to others"
    rm -rf "$own"
    mkdir -p "$own/.local/share/bristlow"
    chown -R nobody: "$own"
    launch "${nameless[@]}" "$theirs"
    refused="warning: (The save file is not kept: .* belongs to another user|The saved progress is not loaded)"
    close "$no_home|$refused|warning: (No log file|No usage records)"
    [[ -z $(ls -A "$own/.local/share/bristlow") ]] || fail "the game wrote into another user's folder"
else
    echo "... cannot be had on this machine"
fi
rm -rf "$shared"
chmod 0700 "$home"

echo "Folders named relative to wherever the game starts"
mkdir "$home/elsewhere"
rm -rf "$XDG_DATA_HOME"
start env --chdir="$home/elsewhere" XDG_DATA_HOME=data XDG_STATE_HOME=
save=$HOME/.local/share/bristlow/prefs.db
await has_saved
close
[[ -z $(ls -A "$home/elsewhere") ]] || fail "the game wrote into the folder it started in"
