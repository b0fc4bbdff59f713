# Shared by the tests that drive a real window. They run under xvfb-run, with the build folder as their argument.
# A busy machine may take any time over a frame, so they wait for what they expect and never for a fixed while.
set -euo pipefail

readonly PATIENCE_SECONDS=120
# A program that crashes leaves its core where the tests run, for a backtrace: a crash under load is rare.
ulimit -c unlimited 2>/dev/null || true

build=$1
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
save=$XDG_DATA_HOME/bristlow/prefs.db
trap 'kill $(jobs -p) 2>/dev/null || true; wait; chmod -R u+w "$home"; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 5 "$home/out" "$home/err" >&2
    # A test that reads the game's log names it: what the game last did says more than what it printed.
    if [[ -n ${log:-} && -f ${log:-} ]]; then tail -n 20 "$log" >&2; fi
    exit 1
}

# await COMMAND [ARGUMENT...]: tries it until it succeeds.
await() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before: $*"
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.1
    done
}

# shows TEXT: for a scene that the workbench runs with --follow.
shows() {
    [[ $(tail -n 1 "$home/out") == *"\"$1\""* ]]
}

# query SQL: on the save file.
query() {
    python3 -c 'import sqlite3, sys
save = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=60)
print(*(row[0] for row in save.execute(sys.argv[2])))' "$save" "$1"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Bristlow$' 2>/dev/null)
}

# game_for UID: prints where a copy of the program and its assets lies that this user can run, though the build
# may be where only its owner can reach, as under root's home. The copy is the user's own, in $home, which this opens
# for passing through.
game_for() {
    local folder=$home/game-for-$1
    mkdir -m 0700 "$folder"
    cp "$build/bristlow" "$build/bristlow-pictures" "$folder"
    cp -R --dereference "$build/assets" "$folder"
    chown -R "$1:$1" "$folder"
    chmod o+x "$home"
    echo "$folder/bristlow"
}

# launch PROGRAM [ARGUMENT...]: sets $pid and $window.
launch() {
    "$@" >"$home/out" 2>"$home/err" &
    pid=$!
    await find_window
    resize 360 640
}

# close [PATTERN]: asks the program to close, as the window's close button does, and expects a clean end,
# with no complaint but those that match.
close() {
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $?"
    ! grep -qvE "${1:-^$}" "$home/err" || fail "the program complained"
}

# resize WIDTH HEIGHT: no narrower than the canvas. The program hears of it before any later click.
resize() {
    width=$1 height=$2
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
}

# point X Y: in canvas units from the top left.
point() {
    xdotool mousemove --window "$window" $((width / 2 + ($1 - 360) * height / 1280)) $(($2 * height / 1280))
}

click() {
    point "$1" "$2"
    xdotool click 1
}

drag() {
    point "$1" "$2"
    xdotool mousedown 1
    point $((($1 + $3) / 2)) $((($2 + $4) / 2))
    point "$3" "$4"
    xdotool mouseup 1
}
