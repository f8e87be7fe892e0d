#!/usr/bin/env bash
# Every component class is placed by a scene or a template, added by code, or explained in unplaced_classes.txt,
# and that file explains no class that is placed.
# usage: unplaced_test.sh BUILD_FOLDER
set -euo pipefail
here=$(dirname "$0")
explained=$here/unplaced_classes.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1/bin/playtest" --list-unplaced | sort >"$work/unplaced"
sed -e 's/#.*//' "$explained" | awk 'NF { print $1 }' | sort -u >"$work/explained"

# The source file that declares each class, to show where to look.
declared_in() {
  while read -r class; do
    echo "  $class ($(grep -rlF "COMPONENT($class," "$here/../../src" | head -1 | sed "s|^$here/../../||"))"
  done
}

status=0
placed_now=$(comm -13 "$work/unplaced" "$work/explained")
if [[ -n $placed_now ]]; then
  echo "These are placed or added now, so their lines must leave $explained:"
  declared_in <<<"$placed_now"
  status=1
fi
unexplained=$(comm -23 "$work/unplaced" "$work/explained")
if [[ -n $unexplained ]]; then
  echo "$(wc -l <<<"$unexplained") component classes are in no scene or template, no code adds them, and $explained"
  echo "does not explain them. Place each where its game uses it, or add a line with the reason it stays out:"
  declared_in <<<"$unexplained"
  status=1
fi
exit $status
