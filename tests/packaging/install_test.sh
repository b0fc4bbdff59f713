#!/usr/bin/env bash
# What `cmake --install` gives runs from any folder, and its desktop entry and metadata are valid.
set -euo pipefail

build=$1
source_dir=$(dirname "$0")/../..
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

desktop-file-validate "$source_dir/packaging/bristlow.desktop"
appstreamcli validate --no-net --pedantic "$source_dir"/packaging/*.metainfo.xml

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
game=$root/usr/games/bristlow
for file in share/applications/bristlow.desktop share/icons/hicolor/scalable/apps/bristlow.svg \
    share/man/man6/bristlow.6.gz share/bristlow/config.json share/systemd/user/bristlow-reminders.timer \
    share/doc/bristlow/copyright share/doc/bristlow/changelog.gz libexec/bristlow/bristlow-pictures; do
    [[ -f $root/usr/$file ]] || fail "$file is not installed"
done
grep -qx "ExecStart=/usr/games/bristlow --post-reminders" "$root/usr/share/systemd/user/bristlow-reminders.service" ||
    fail "the reminders' service does not name the installed game"

cd "$root"
[[ $("$game" --version) == "Bristlow "* ]] || fail "--version"
"$game" --help | grep -q -- --post-reminders || fail "--help"
status=0
"$game" --no-such-flag 2>"$root/err" || status=$?
((status == 2)) || fail "an unknown flag gave status $status, not the manual page's 2"
grep -q no-such-flag "$root/err" || fail "an unknown flag is not named"

export HOME=$root/home XDG_DATA_HOME=$root/home/data XDG_STATE_HOME=$root/home/state SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
"$game" &
pid=$!
log=$XDG_STATE_HOME/bristlow/bristlow.log
for _ in $(seq 1200); do
    grep -qs "first frame" "$log" && break
    kill -0 $pid 2>/dev/null || fail "the installed game ended: $(tail -n 3 "$log")"
    sleep 0.1
done
kill $pid
wait $pid || true
grep -q "first frame" "$log" || fail "the installed game showed nothing"
! grep -q "drawn in the game's own process" "$log" || fail "the installed game could not start its pictures' child"
