#!/usr/bin/env bash
# The real game with a store password or salt of the wrong length: it stops at once, names the setting but not its
# value, and writes no save file that no later build could read.
source "$(dirname "$0")/desktop.sh"

game=$home/game

# with_short SETTING: a copy of the game whose assets/config.json has the setting one character short.
with_short() {
    rm -rf "$game"
    mkdir -p "$game"
    cp "$build/bristlow" "$game/"
    cp -rL "$build/assets" "$game/assets"
    python3 - "$game/assets/config.json" "$1" <<'EOF'
import json, sys
path, setting = sys.argv[1:]
config = json.load(open(path))
config[setting] = config[setting][:-1]
json.dump(config, open(path, "w"))
print(config[setting])
EOF
}

for setting in storePassword storeSalt; do
    echo "A short $setting"
    value=$(with_short "$setting")
    status=0
    timeout "$PATIENCE_SECONDS" "$game/bristlow" >"$home/out" 2>"$home/err" || status=$?
    ((status != 0 && status != 124)) || fail "the game went on with a short $setting (status $status)"
    grep -qF "\"$setting\" in assets/config.json must be exactly" "$home/err" || fail "it said: $(cat "$home/err")"
    ! grep -qF "$value" "$home/err" || fail "it showed the value of $setting"
    [[ ! -e $save ]] || fail "it saved with a short $setting"
done
