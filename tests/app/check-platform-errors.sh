#!/bin/sh
# Starting where no window can be shown: one line that says what is missing and what to do, and
# exit status 1, never Qt's abort.
set -u
app="$1"
failed=0

# expect WHAT PATTERN [VARIABLE=VALUE...] [-- ARGUMENT...]
expect() {
  what="$1"
  pattern="$2"
  shift 2
  vars=""
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    vars="$vars $1"
    shift
  done
  [ $# -gt 0 ] && shift
  # shellcheck disable=SC2086 # the assignments are split on purpose
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $vars "$app" "$@" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q -F -- "$pattern" ||
    ! printf '%s' "$err" | grep -q '^monge-circles: [a-z].*\.$'; then
    echo "FAILED: $what: exit $status, $lines lines:" >&2
    printf '%s\n' "$err" >&2
    failed=1
  else
    echo "ok: $what: $err"
  fi
}

expect "no display at all" "xvfb-run monge-circles"
expect "a display that cannot be reached" 'cannot open the X display “:98”' DISPLAY=:98
expect "a platform that does not exist" 'no display platform “nosuch”' QT_QPA_PLATFORM=nosuch
expect "-platform naming one that does not exist" 'no display platform “nosuch”' -- -platform nosuch
expect "-platform xcb without a display" "no display found" -- -platform xcb
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland* >/dev/null 2>&1; then
  echo "skipped: a Wayland session without the Wayland plugin (the plugin is installed here)"
else
  expect "a Wayland session without the Wayland plugin" "QT_QPA_PLATFORM=xcb" \
    WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/nonexistent
fi
exit $failed
