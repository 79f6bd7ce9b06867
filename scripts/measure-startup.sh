#!/bin/sh
# Start-up time of the program against an empty Qt window of the same size (bench/EmptyWindow.cpp),
# side by side on one virtual X display: the two start in turn, RUNS times each (default 20),
# after one start of each that is not counted. bench/StartupTimer.cpp times each start from the
# fork to the map of its window on the X server ("shown") and to the first drawing into it
# ("drawn"). Prints the median and the quartiles of both, and the ratio of the medians.
#
#   scripts/measure-startup.sh [RUNS]
#
# Needs Xvfb; builds what it runs in the release preset.
set -eu
runs=${1:-20}
case $runs in
'' | *[!0-9]* | 0)
  echo "usage: scripts/measure-startup.sh [RUNS], RUNS a whole number above 0" >&2
  exit 1
  ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "measure-startup: Xvfb is not installed (Debian package xvfb)" >&2
  exit 1
fi
cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target monge-circles empty_window startup_timer >/dev/null
program="$build/app/monge-circles"
reference="$build/bench/empty_window"
timer="$build/bench/startup_timer"

# Both programs see the same private, empty home and runtime folder, and the system's fonts.
. "$root/scripts/virtual-display.sh"
start_display 1280x1024

run() {
  (in_session "$timer" "$@")
}

# Not counted: loads both programs and their libraries into the page cache and lets fontconfig
# write its cache in the private home.
run "$program" >/dev/null
run "$reference" >/dev/null
: >"$private/program"
: >"$private/reference"
i=0
while [ "$i" -lt "$runs" ]; do
  run "$program" >>"$private/program"
  run "$reference" >>"$private/reference"
  i=$((i + 1))
done

# Median and quartiles of column COLUMN of FILE, interpolated between ranks.
quartiles() {
  cut -d ' ' -f "$1" "$2" | sort -n | awk '
    { v[NR] = $1 }
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + 1] - v[l]) }
    END { v[NR + 1] = v[NR]; printf "%.1f %.1f %.1f\n", q(0.25), q(0.5), q(0.75) }'
}
report() {
  p=$(quartiles "$1" "$private/program")
  r=$(quartiles "$1" "$private/reference")
  echo "$2 $p $r" | awk '{ printf "%-6s  %7.1f  %6.1f-%-6.1f  %7.1f  %6.1f-%-6.1f  %5.2f\n", $1, $3, $2, $4, $6, $5, $7, $3 / $6 }'
}
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || true)
echo "start-up on Xvfb${qt:+ with Qt $qt}, $runs starts each, alternating; milliseconds from fork"
echo "        monge-circles             empty_window"
echo "        median  quartiles         median  quartiles         ratio"
report 1 shown
report 2 drawn
