#!/bin/sh
# The animation of the README's figure (docs/example.monge) at the export's defaults (6 s at 25
# frames a second, scale 1, drift seed 1), as a GIF and as a WebP, each with the time the program
# took to write it, beside what `gifsicle -O3` makes of the same GIF; then the same with every
# view on in Thick Lines. Usage: scripts/measure-animation-size.sh [PROGRAM]. Needs gifsicle.
set -eu
app=$(realpath "${1:-build/release/app/monge-circles}")
figure=$(dirname "$0")/../docs/example.monge
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Milliseconds since some fixed moment.
now() { date +%s%3N; }

for views in designed all; do
  set -- "$figure"
  [ "$views" = all ] && set -- "$@" --views all
  for kind in gif webp; do
    start=$(now)
    "$app" "$@" --export "$work/animation.$kind"
    echo "$views $kind: $(stat -c %s "$work/animation.$kind") bytes in $(($(now) - start)) ms"
  done
  gifsicle -O3 "$work/animation.gif" -o "$work/smaller.gif"
  echo "$views gifsicle -O3 of the GIF: $(stat -c %s "$work/smaller.gif") bytes"
done
