#!/usr/bin/env bash
# Starts the game on a fresh save in a real window and lets a player who only looks and presses keys take City rescue
# and Animal rescue from the first start to the win of level 1: to the wheel of the ambulance, along the minimap's
# route to the casualty, through the first aid on foot and along the route to the hospital, retrying a lost level up
# to three times.
# Needs an X display of 1280x720.
# usage: real_window_rescue.sh BUILD_FOLDER [SHOTS_FOLDER]
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
shots=${2:-$build/real-window-shots}
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# play NAME MODE_KEY: a fresh start of the game, played up to the driving in the mode of that key.
play() {
  rm -rf "${shots:?}/$1"
  "$build/bin/mech-shift" --save-dir "$scratch/$1" 2>"$scratch/$1-errors" &
  local pid=$!
  window=$(xdotool search --sync --onlyvisible --name "Torvane Mech Shift")
  xdotool windowfocus --sync "$window"
  python3 "$here/real_window_rescue.py" "$2" "$shots/$1" || {
    echo "FAILED: $1; the screens it saw are in $shots/$1" >&2
    exit 1
  }
  kill -TERM $pid
  wait $pid
}

play city 4
play animal 5
