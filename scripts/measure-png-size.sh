#!/bin/sh
# The exported PNG against what `optipng -o1` makes of the same pixels: for the random figures of
# seeds 1..COUNT and for the empty figure, the median, smallest and largest ratio of the sizes.
# Usage: scripts/measure-png-size.sh [PROGRAM] [COUNT] [SCALE]. Needs optipng.
set -eu
app=$(realpath "${1:-build/release/app/monge-circles}")
count=${2:-400}
scale=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The size of the program's PNG and of optipng's, on one line.
sizes() {
  optipng -quiet -o1 -out "$work/small.png" "$1"
  echo "$(stat -c %s "$1") $(stat -c %s "$work/small.png")"
  rm -f "$work/small.png"
}

printf '{"format": "monge-circles", "version": 1, "circles": []}\n' >"$work/empty.monge"
"$app" "$work/empty.monge" --export "$work/empty.png" --scale "$scale"
sizes "$work/empty.png" | {
  read -r size small
  echo "empty figure at scale $scale: $size bytes, optipng -o1 $small bytes"
}

seed=1
while [ "$seed" -le "$count" ]; do
  "$app" --random --seed "$seed" --export "$work/figure.png" --scale "$scale"
  sizes "$work/figure.png"
  seed=$((seed + 1))
done | awk -v scale="$scale" '
  { ratio[NR] = $1 / $2; size[NR] = $1; small[NR] = $2 }
  function median(a, n,   i, j, t, b) {
    for (i = 1; i <= n; i++) b[i] = a[i]
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && b[j - 1] > b[j]; j--) { t = b[j]; b[j] = b[j - 1]; b[j - 1] = t }
    return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
  }
  END {
    lo = hi = ratio[1]
    for (i = 2; i <= NR; i++) { if (ratio[i] < lo) lo = ratio[i]; if (ratio[i] > hi) hi = ratio[i] }
    printf "%d seeded figures at scale %d: median %d bytes, optipng -o1 median %d bytes\n",
           NR, scale, median(size, NR), median(small, NR)
    printf "ratio to optipng -o1: median %.3f, smallest %.3f, largest %.3f\n",
           median(ratio, NR), lo, hi
  }'
