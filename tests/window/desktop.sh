# Shared by the tests that drive a real window. They run under xvfb-run, with the build folder as their argument.
set -euo pipefail

build=$1
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# launch PROGRAM [ARGUMENT...]: sets $pid and $window.
launch() {
    "$@" >"$home/out" 2>"$home/err" &
    pid=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Bristlow$') || fail "no window: $(cat "$home/err")"
    resize 360 640
}

# Asks the program to close, as the window's close button does, and expects a clean end.
close() {
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $?: $(cat "$home/err")"
    [[ ! -s $home/err ]] || fail "$(cat "$home/err")"
}

# resize WIDTH HEIGHT: no narrower than the canvas.
resize() {
    width=$1 height=$2
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
    sleep 1
}

# point X Y: in canvas units from the top left.
point() {
    xdotool mousemove --window "$window" $((width / 2 + ($1 - 360) * height / 1280)) $(($2 * height / 1280))
}

click() {
    point "$1" "$2"
    xdotool click 1
    sleep "${3:-0.5}"
}

drag() {
    point "$1" "$2"
    xdotool mousedown 1
    point $((($1 + $3) / 2)) $((($2 + $4) / 2))
    point "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
    sleep 0.5
}
