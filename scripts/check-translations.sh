#!/bin/sh
# Every translation is complete and knows every string of the sources: lupdate, run over the
# sources into a copy of each .ts file, changes nothing, and no entry is unfinished.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || { echo "lupdate (qt6-l10n-tools) is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -no-obsolete -locations none "$root"/document "$root"/drawing "$root"/app \
    "$root"/web/site/strings.js \
    -ts "$work/$name"
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name: out of date with the sources (cmake --build --preset dev --target update_translations):"
    head -40 "$work/$name.diff"
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  if [ "$unfinished" -ne 0 ]; then
    echo "$name: $unfinished unfinished entries"
    status=1
  fi
done
exit $status
