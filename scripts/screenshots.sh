#!/bin/sh
# The README's screenshots, taken of the real program on a virtual X display, each from
# docs/example.monge: the designed window (screenshot.png), a dark desktop (dark.png), display
# scaling at 200 % (scaled-200.png), a projector's screen filled by the window, the form fitted to it
# (projector.png), in thick lines (thick-lines.png), and for docs/far-points.monge, whose meeting
# points lie far off the surface, at View → Whole Figure (whole-figure.png) and in presentation
# mode at that view (presentation.png),
# every view of the mathematics switched on
# (views.png), the proof in the plane of the Menelaus view (menelaus.png), a German session
# (german.png), two circles of equal radius with their parallel tangents (equal-radii.png, from
# docs/equal-radii.monge), and the proof in space opened beside the window on a 1920 by 1080
# screen: the two touching planes (proof-in-space.png) and, for docs/tops-plane.monge, whose red
# line cuts its circles, the plane through the spheres' tops (proof-tops.png); step 4 of the
# construction (construction.png) and step 2 of the proof in space (proof-step.png). With --every-view it also takes each view alone and all of them
# together, at 100 % and at 200 %, into OUTDIR/views/.
#
#   scripts/screenshots.sh [--every-view] [OUTDIR]     (OUTDIR defaults to docs/)
#
# Needs Xvfb, xdotool and ImageMagick's import; builds what it runs in the dev preset.
set -eu
every_view=no
if [ "${1:-}" = --every-view ]; then
  every_view=yes
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
mkdir -p "$out"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "screenshots: $tool is not installed (see scripts/packages.txt)" >&2
    exit 1
  }
done
cmake --preset dev -S "$root" >/dev/null
cmake --build "$root/build/dev" --target monge-circles themed_app >/dev/null
program="$root/build/dev/app/monge-circles"
themed="$root/build/dev/tests/app/themed_app"
figure="$root/docs/example.monge"
far="$root/docs/far-points.monge"

. "$root/scripts/virtual-display.sh"

# shoot FILE SCREEN WHAT KEYS [VAR=VALUE...] PROGRAM [ARGUMENTS...]: starts PROGRAM on a display
# of SCREEN (WxH), presses KEYS (xdotool key names, space-separated) in its window, and saves
# WHAT (window or screen) to FILE. The key "fill" stretches the window over the whole screen, as
# a window manager maximises it (the virtual display has none).
shoot() {
  file=$1 screen=$2 what=$3 keys=$4
  shift 4
  start_display "$screen"
  LANG=C.UTF-8 in_session "$@" >"$private/app.log" 2>&1 &
  app=$!
  window=$(DISPLAY=":$display" xdotool search --sync --onlyvisible --pid "$app" --name . | head -n 1)
  DISPLAY=":$display" xdotool windowfocus --sync "$window" mousemove 0 0
  sleep 1
  for key in $keys; do
    if [ "$key" = fill ]; then
      DISPLAY=":$display" xdotool windowmove "$window" 0 0 \
        windowsize "$window" "${screen%x*}" "${screen#*x}"
    else
      DISPLAY=":$display" xdotool key --window "$window" "$key"
    fi
    sleep 0.3
  done
  sleep 1
  if [ "$what" = screen ]; then
    DISPLAY=":$display" import -window root "$file"
  else
    DISPLAY=":$display" import -window "$window" "$file"
  fi
  stop_processes
  echo "$file"
}

# shoot_proof FILE FIGURE [KEYS]: starts the program on a 1920 x 1080 display with FIGURE, opens
# View → Proof in Space from the menu, presses KEYS in it, and saves the part of the screen that
# holds both windows to FILE.
shoot_proof() {
  file=$1 shown=$2 keys=${3:-}
  start_display 1920x1080
  LANG=C.UTF-8 in_session "$program" "$shown" >"$private/app.log" 2>&1 &
  app=$!
  window=$(DISPLAY=":$display" xdotool search --sync --onlyvisible --pid "$app" --name . | head -n 1)
  DISPLAY=":$display" xdotool windowfocus --sync "$window" mousemove 0 0
  sleep 1
  DISPLAY=":$display" xdotool key --window "$window" alt+v
  sleep 0.3
  DISPLAY=":$display" xdotool key --window "$window" p
  proof=$(DISPLAY=":$display" xdotool search --sync --onlyvisible --pid "$app" --name "Proof in Space")
  sleep 1
  for key in $keys; do
    DISPLAY=":$display" xdotool key --window "$proof" "$key"
    sleep 0.3
  done
  # Each window as the screen shows it, laid on a plain desktop the size of the two together.
  left=1920 top=1080 right=0 bottom=0 layers=""
  for id in $window $proof; do
    eval "$(DISPLAY=":$display" xdotool getwindowgeometry --shell "$id")"
    DISPLAY=":$display" import -window "$id" "$private/window-$id.png"
    layers="$layers $private/window-$id.png -geometry +$X+$Y -composite"
    [ "$X" -lt "$left" ] && left=$X
    [ "$Y" -lt "$top" ] && top=$Y
    [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
  done
  # shellcheck disable=SC2086
  convert -size 1920x1080 xc:'#d6dae1' $layers \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$file"
  stop_processes
  echo "$file"
}

views="F6 F7 F8 F9"
shoot "$out/screenshot.png" 1280x800 window "" "$program" "$figure"
shoot "$out/dark.png" 1280x800 window "" "$themed" dark "$figure"
shoot "$out/scaled-200.png" 2560x1600 window "" QT_SCALE_FACTOR=2 "$program" "$figure"
shoot "$out/projector.png" 1920x1080 screen "ctrl+9 fill" "$program" "$figure"
shoot "$out/thick-lines.png" 1920x1080 screen "ctrl+9 fill F12" "$program" "$figure"
shoot "$out/whole-figure.png" 1920x1080 screen "ctrl+9 fill alt+9" "$program" "$far"
shoot "$out/presentation.png" 1920x1080 screen "fill alt+9 shift+F5" "$program" "$far"
shoot "$out/views.png" 1280x800 window "$views" "$program" "$figure"
shoot "$out/menelaus.png" 1280x800 window "F4" "$program" "$figure"
shoot "$out/german.png" 1280x800 window "" LANGUAGE=de LANG=de_DE.UTF-8 "$program" "$figure"
shoot "$out/equal-radii.png" 1280x800 window "" "$program" "$root/docs/equal-radii.monge"
shoot_proof "$out/proof-in-space.png" "$figure"
shoot_proof "$out/proof-tops.png" "$root/docs/tops-plane.monge"
shoot "$out/construction.png" 1280x800 window "F2 F3 F3 F3" "$program" "$figure"
shoot_proof "$out/proof-step.png" "$figure" "F2 F3"

if [ "$every_view" = yes ]; then
  mkdir -p "$out/views"
  for scale in 1 2; do
    screen=1280x800
    [ "$scale" = 1 ] || screen=2560x1600
    for view in F6 F7 F8 F9 F4 all; do
      keys=$view
      [ "$view" = all ] && keys=$views
      shoot "$out/views/$view-$((scale * 100)).png" "$screen" window "$keys" \
        QT_SCALE_FACTOR="$scale" "$program" "$figure"
    done
  done
fi
