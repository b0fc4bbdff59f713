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
    nameless=("${as_nameless[@]}" env -u HOME -u XDG_DATA_HOME)
    unusable=(TMPDIR=relative XAUTHORITY="$home/xauthority")
    launch "${nameless[@]}" -u XDG_STATE_HOME "${unusable[@]}" "$game"
    own=/tmp/bristlow-$user
    await test -s "$own/.local/share/bristlow/prefs.db"
    # The libraries under the game look for a home too.
    no_home="^$|GLib-WARNING.*(home directory|unknown user id)"
    close "$no_home"
    [[ $(stat -c '%a %u' "$own") == "700 $user" ]] || fail "the folder is not private"
    rm -rf "$own"

    echo "... and every name there taken by another user"
    taken=("$own" "$own"-{1..16})
    mkdir -m 0777 "${taken[@]}"
    chown nobody: "${taken[@]}"
    mkdir -m 0700 "$home/state-$user"
    chown "$user:$user" "$home/state-$user"
    launch "${nameless[@]}" "${unusable[@]}" XDG_STATE_HOME="$home/state-$user" "$game"
    await grep -qF "Telling the player: Progress not loaded" "$home/state-$user/bristlow/bristlow.log"
    close "$no_home|warning: (The save file is not kept: $own belongs to another user|The saved progress is not loaded)"
    for folder in "${taken[@]}"; do
        [[ -z $(ls -A "$folder") ]] || fail "the game made something in another user's folder"
    done
    rm -rf "${taken[@]}"
else
    echo "... cannot be had on this machine"
fi
