#!/usr/bin/env bash
# Kills the game in the middle of play, and compares what it saved with the journal of what it changed.
# usage: kill_test.sh BUILD_FOLDER KILLS
set -euo pipefail
playtest=$1/bin/playtest
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/cue"

for seed in $(seq "$2"); do
  rm -rf "$work/save"
  "$playtest" --seed "$seed" --save-dir "$work/save" "$here/kill_victim.lua" "$work/journal" >"$work/cue" &
  victim=$!
  read -r <"$work/cue"
  sleep "0.00$((RANDOM % 10))"
  kill -9 "$victim"
  wait "$victim" 2>/dev/null || true
  "$playtest" --save-dir "$work/save" "$here/kill_verdict.lua" "$work/journal"
done
