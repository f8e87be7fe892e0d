#!/usr/bin/env bash
# Kills the game in the middle of play, during its start-up and scene loads, and while it recovers a damaged save, and
# compares what it saved with the journal of what it changed. usage: kill_test.sh BUILD_FOLDER KILLS
set -euo pipefail
playtest=$1/bin/playtest
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/cue"

fail() {
  echo "FAILED in round $seed: $*" >&2
  exit 1
}

# Overwrites the head of the save, so that the next start must recover it from the spare.
damage() {
  printf '%*s' 64 '' | dd of="$work/save/settings.db" bs=1 conv=notrunc status=none
}

for seed in $(seq "$2"); do
  rm -f "$work/journal" "$work/base"
  kind=$(((seed - 1) % 3))  # 0 in play, 1 in a recovery, 2 in start-up
  if ((kind == 1)); then
    # A recovery: the last round's save is the spare, and what the game then does is journalled on top of it.
    "$playtest" --save-dir "$work/save" "$here/print_settings.lua" >"$work/base"
    damage
    rm -f "$work/save"/settings.damaged-*.db
  else
    rm -rf "$work/save"
  fi

  if ((kind == 0)); then
    "$playtest" --seed "$seed" --save-dir "$work/save" "$here/kill_victim.lua" "$work/journal" >"$work/cue" &
    victim=$!
    read -r <"$work/cue"
    sleep "0.00$((RANDOM % 10))"
  else
    # Start-up, with the scene loads and the spare's rewrite, takes a few tens of milliseconds.
    "$playtest" --seed "$seed" --save-dir "$work/save" "$here/kill_victim.lua" "$work/journal" >/dev/null &
    victim=$!
    sleep "0.0$((RANDOM % 6))"
  fi
  kill -9 "$victim"
  wait "$victim" 2>/dev/null || true

  "$playtest" --save-dir "$work/save" "$here/kill_verdict.lua" "$work/journal" "$work/base" || fail "see above"
  if compgen -G "$work/save/settings.damaged-*.db" >/dev/null; then
    ((kind == 1)) || fail "the save was found damaged after the kill"
  else
    ((kind != 1)) || fail "the damaged save was not recovered"
  fi
done
