#!/bin/sh
# The program's window as a screen reader reads it over AT-SPI, on a virtual X display with its
# own session bus. Skips where the AT-SPI pieces are not installed.
set -u
app="$1"
here=$(dirname "$0")
skip() {
  echo "SKIPPED: $1"
  exit 77
}
command -v xvfb-run >/dev/null 2>&1 || skip "xvfb-run is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (Debian package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus is not installed (Debian package at-spi2-core)"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "pyatspi is not installed (Debian package python3-pyatspi)"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# The program's settings (recent figures, the dialogs' choices) are not the user's.
export XDG_CONFIG_HOME="$runtime"
log="$runtime/log"
dbus-run-session -- xvfb-run -a sh -c '
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" --random --seed 5 &
  program=$!
  /usr/bin/python3 "$2"
  status=$?
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  exit $status
' sh "$app" "$here/read_tree.py" >"$log" 2>&1
status=$?
# The session bus's own chatter is left out.
grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
  -e "SpiRegistry daemon" "$log"
exit $status
