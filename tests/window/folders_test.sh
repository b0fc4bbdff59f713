#!/usr/bin/env bash
# The real game's folders: kept elsewhere through links, or found with no home at all; and a second copy's box.
source "$(dirname "$0")/desktop.sh"

find_box() {
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Already playing".*/\1/p')
    [[ -n $box ]]
}

no_box() {
    ! find_box
}

echo "The save and the log kept elsewhere, through links of the player's own"
mkdir -m 0700 "$home/data-elsewhere" "$home/state-elsewhere"
mkdir -p "$XDG_DATA_HOME" "$XDG_STATE_HOME"
ln -s "$home/data-elsewhere" "$XDG_DATA_HOME/bristlow"
ln -s "$home/state-elsewhere" "$XDG_STATE_HOME/bristlow"
launch "$build/bristlow"
await test -s "$home/data-elsewhere/prefs.db"
await test -s "$home/state-elsewhere/bristlow.log"
close

echo "A second copy's box goes with it, even when it is killed"
mkdir -m 0700 "$home/runtime"
launch "$build/bristlow"
XDG_RUNTIME_DIR=$home/runtime "$build/bristlow" 2>"$home/second" &
second=$!
await find_box
kill -KILL "$second"
{ wait "$second"; } 2>/dev/null || true
await no_box
close

echo "No home, and a temporary folder that cannot be used"
# Apart from any other run of this test: the game falls back to the shared /tmp.
user=$((40000 + $$ % 20000))
as_nameless=(setpriv --reuid="$user" --regid="$user" --clear-groups)
if ((EUID == 0)) && game=$(game_for "$user") && "${as_nameless[@]}" test -x "$game"; then
    cp "$XAUTHORITY" "$home/xauthority"
    chmod 0644 "$home/xauthority"
    launch "${as_nameless[@]}" env -u HOME -u XDG_DATA_HOME -u XDG_STATE_HOME TMPDIR=relative \
        XAUTHORITY="$home/xauthority" "$game"
    own=/tmp/bristlow-$user
    await test -s "$own/.local/share/bristlow/prefs.db"
    # The libraries under the game look for a home too.
    close "^$|GLib-WARNING.*(home directory|unknown user id)"
    [[ $(stat -c '%a %u' "$own") == "700 $user" ]] || fail "the folder is not private"
    rm -rf "$own"
else
    echo "... cannot be had on this machine"
fi
