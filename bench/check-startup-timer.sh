#!/bin/sh
# The start-up timer (run on a display by tests/app/run-under-xvfb.sh) times a Qt window from
# its start to its map and its first drawing, and ends with one clear line when there is none.
set -u
timer="$1"
window="$2"
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

times=$("$timer" "$window") || fail "the timer did not time $window"
if ! printf '%s\n' "$times" | grep -qxE '[0-9]+\.[0-9]{2} [0-9]+\.[0-9]{2}'; then
  fail "the timer printed \"$times\", not two times in milliseconds"
elif ! printf '%s\n' "$times" | awk '{ exit !($1 > 0 && $1 <= $2) }'; then
  fail "the window was drawn before it was shown: $times"
fi

# What each program that shows no window makes the timer say, and that it ends with status 1.
expect() {
  said="$1"
  shift
  message=$("$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || ! printf '%s\n' "$message" | grep -qF "$said"; then
    fail "$* ended with $status and \"$message\", not 1 and \"$said\""
  fi
}
expect "the program ended before showing a window" "$timer" /bin/true
expect "cannot run /no/such/program" "$timer" /no/such/program
expect "no window was shown within the timeout" "$timer" --timeout 0.2 /bin/sleep 5
expect "cannot open the X display" env DISPLAY=:-1 "$timer" "$window"
exit $failed
