#!/bin/sh
# CPU the program takes while it animates a figure with every view on, in a real X11 window on a
# virtual display: the process's user and system time over SECONDS seconds (default 20), as a
# share of one core, after two seconds to settle; and the same with the animation stopped, for
# comparison. Qt's animation timer ticks every 16 ms, 60 frames a second.
#
#   scripts/measure-animation-cpu.sh [SECONDS]
#
# Needs Xvfb and xdotool; builds the program in the release preset.
set -eu
seconds=${1:-20}
case $seconds in
'' | *[!0-9]* | 0)
  echo "usage: scripts/measure-animation-cpu.sh [SECONDS], SECONDS a whole number above 0" >&2
  exit 1
  ;;
esac
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "measure-animation-cpu: $tool is not installed" >&2
    exit 1
  }
done
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target monge-circles >/dev/null
program="$root/build/release/app/monge-circles"

. "$root/scripts/virtual-display.sh"
start_display 1280x1024
export DISPLAY=":$display"
LANG=C.UTF-8 in_session "$program" --random --seed 7 >"$private/app.log" 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --pid "$app" --name "Monge" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1
# Every view, then the animation.
for key in F6 F7 F8 F9 F5; do
  xdotool key --window "$window" "$key"
done

# User and system time of the program, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
measure() {
  sleep 2
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  echo "$before $after $(getconf CLK_TCK) $seconds" |
    awk '{ printf "%.2f", 100 * ($2 - $1) / $3 / $4 }'
}
animating=$(measure)
xdotool key --window "$window" F5
still=$(measure)
kill -0 "$app" 2>/dev/null || {
  cat "$private/app.log" >&2
  echo "measure-animation-cpu: the program ended early" >&2
  exit 1
}
echo "CPU of monge-circles on Xvfb, every view on, over $seconds s, percent of one core"
echo "animating   $animating"
echo "still       $still"
