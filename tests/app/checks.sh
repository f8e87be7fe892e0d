# What the shell tests of the program share. Source it; `refusal` holds the last refusal that `refuses` saw.

# fail REASON...: ends the test with the reason.
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses WORDS COMMAND...: the command fails within ten seconds with one line that holds the words.
refuses() {
  local words=$1
  shift
  refusal=$(timeout 10 "$@" 2>&1) && fail "$* succeeded"
  [[ $refusal == *"$words"* && $refusal != *$'\n'* ]] || fail "$* printed: $refusal"
}
