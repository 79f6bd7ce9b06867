#!/bin/sh
# Peak resident memory of the running program showing a random three-circle figure, in a
# virtual X display. Needs Xvfb, xdotool and GNU time.
set -eu
app=$(realpath "${1:-build/release/app/monge-circles}")
report=$(mktemp)
display=:$((90 + $$ % 9))

Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$report"' EXIT
sleep 1
export DISPLAY="$display"

/usr/bin/time -v -o "$report" "$app" &
timer=$!
window=$(xdotool search --sync --onlyvisible --name "Monge's Circle Theorem" | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# "Make random circles" sits at (24, 560), 193 x 25, in the window.
xdotool mousemove $((X + 120)) $((Y + 572)) click 1
sleep 1
# GNU time runs the program as its only child: end that one process, by its id.
kill -TERM "$(pgrep -P "$timer")" 2>/dev/null || true
wait "$timer" 2>/dev/null || true
grep -E "Maximum resident set size" "$report"
