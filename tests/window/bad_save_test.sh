#!/usr/bin/env bash
# The real game on a save that is damaged, cannot be written, or is in use.
source "$(dirname "$0")/desktop.sh"

log=$XDG_STATE_HOME/bristlow/bristlow.log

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
    cmp "$home/damaged" "$1" || fail "the damaged file was not kept"
    has_saved || fail "no new save took its place"
}

echo "A second copy"
start
"$build/bristlow" 2>"$home/second" && fail "two copies ran"
grep -q "Another copy of the game" "$home/second" || fail "the second copy said: $(cat "$home/second")"
close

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
# Root writes anywhere, unless it gives that right up.
as_a_player=()
((EUID != 0)) || as_a_player=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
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
