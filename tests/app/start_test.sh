#!/usr/bin/env bash
# Starts the game without a display on folders that cannot hold a save, which it must refuse, and asks it to quit as
# the desktop does at log-out, in play and in the middle of a long load: it must end within two seconds, and keep what
# it saved. usage: start_test.sh BUILD_FOLDER
set -euo pipefail
game=$1/bin/mech-shift
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen

source "$here/checks.sh"

# refuses_folder WORDS COMMAND...: the command refuses its save folder in one line that names the remedy.
refuses_folder() {
  refuses "$@"
  [[ $refusal == *--save-dir* ]] || fail "${*:2} gave no remedy: $refusal"
}

touch "$scratch/file"
for program in "$game" "$1/bin/playtest --check-content"; do
  refuses_folder "$scratch/file: it is not a folder" $program --save-dir "$scratch/file"
  refuses_folder "/proc/self/save: it cannot be made" $program --save-dir /proc/self/save
done
refuses_folder "/: it is the root" "$game" --save-dir /
refuses_folder "/proc/self/torvane-mech-shift" env XDG_DATA_HOME=/proc/self "$game"

# quits_within SECONDS PID: sends SIGTERM and waits for the end, which leaves the exit status in $status.
quits_within() {
  local limit=$1 pid=$2 started took
  started=$(date +%s%N)
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  took=$((($(date +%s%N) - started) / 1000000))
  ((took <= limit * 1000)) || fail "the game took $took ms to quit"
}

# A scene that keeps the loader busy in sorting, far longer than a quit may take.
slow=$scratch/slow-content
mkdir -p "$slow"
cp "$here/../../content/layers.lua" "$here/../../content/tags.lua" "$slow/"
echo 'return { { "Slow", "slow" } }' >"$slow/scenes.lua"
cat >"$slow/slow.lua" <<'LUA'
local numbers = {}
for round = 1, 3 do
  for i = 1, 4000000 do numbers[i] = (i * 7919) % 4000037 end
  table.sort(numbers)
end
return scene {}
LUA

"$game" --content "$slow" --save-dir "$scratch/slow-save" 2>"$scratch/slow-errors" &
sleep 1
quits_within 2 $!

"$game" --save-dir "$scratch/save" 2>"$scratch/errors" &
pid=$!
sleep 4
quits_within 2 $pid
((status == 0)) || fail "the game did not quit cleanly: $(<"$scratch/errors")"
[[ ! -s $scratch/errors ]] || fail "the game printed: $(<"$scratch/errors")"
"$1/bin/playtest" --save-dir "$scratch/save" "$here/print_setting.lua" TotalCoins | grep -qx 100 ||
  fail "the coins of the first start were not saved"
