#!/usr/bin/env bash
# Installs the game into a temporary folder and tries it as a player would: bad starts, then a real window with real
# mouse and key events. Needs an X display of 1280x720. usage: window_test.sh BUILD_FOLDER
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
game=$scratch/installed/bin/mech-shift
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

source "$here/checks.sh"

# Reads a copy, as the running game holds the folder itself.
stored() {
  rm -rf "$scratch/copy"
  cp -r "$scratch/save" "$scratch/copy" 2>/dev/null || return 0
  "$build/bin/playtest" --save-dir "$scratch/copy" "$here/print_setting.lua" "$1"
}

# until_stored KEY COMMAND...: repeats the command until the game has stored 1 under the key.
until_stored() {
  local key=$1
  shift
  for _ in {1..60}; do
    "$@"
    sleep 1
    [[ $(stored "$key") == 1 ]] && return
  done
  fail "$* never reached its button"
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
cd /

refuses "see --help" "$game" --size tiny
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$game"
refuses "with --content" "$game" --content "$scratch/nowhere" --save-dir "$scratch/save"

"$game" --save-dir "$scratch/save" 2>"$scratch/errors" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "Torvane Mech Shift")
xdotool windowfocus --sync "$window"

# A click on the consent form's "I AGREE", then the Enter key on the privacy panel.
until_stored GDPRConsentAd xdotool mousemove --window "$window" 805 490 click 1
[[ $(stored pp_Done) == 0 ]] || fail "the privacy policy was accepted without being asked"
until_stored pp_Done xdotool key Return

kill -TERM $pid
wait $pid || fail "the game did not quit cleanly"
[[ ! -s $scratch/errors ]] || fail "the game printed: $(<"$scratch/errors")"
