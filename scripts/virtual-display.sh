# shellcheck shell=sh
# Sourced by the measurement and screenshot scripts: a private, empty home and runtime folder for
# the programs they start, and virtual X displays of their own.
#
#   start_display SCREEN   starts Xvfb on a free display of SCREEN (WxH, 24 bits) and sets
#                          $display to its number
#   stop_processes         ends the program in $app, if any, and the display
#
# $private is removed when the script exits.

private=$(mktemp -d)
chmod 700 "$private"
mkdir -m 700 "$private/runtime" "$private/home"
xvfb=""
app=""

stop_processes() {
  for pid in $app $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  app=""
  xvfb=""
}
trap 'stop_processes; rm -rf "$private"' EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display and writes its number once it takes connections; -noreset keeps it
# from starting over each time its last client leaves.
start_display() {
  rm -f "$private/display"
  mkfifo "$private/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${1}x24" 3>"$private/display" \
    >"$private/xvfb.log" 2>&1 &
  xvfb=$!
  display=$(head -n 1 "$private/display")
  [ -n "$display" ] || {
    cat "$private/xvfb.log" >&2
    echo "$(basename "$0"): Xvfb did not start" >&2
    exit 1
  }
}

# Becomes "$@" run as a desktop session would on the display, with nothing of the caller's
# environment but PATH and the variables given before the program (VAR=VALUE ...). It replaces
# the shell it runs in: call it in the background or in a subshell, so that $! is the program.
in_session() {
  exec env -i PATH=/usr/bin:/bin HOME="$private/home" XDG_RUNTIME_DIR="$private/runtime" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG="${LANG:-C.UTF-8}" "$@"
}
