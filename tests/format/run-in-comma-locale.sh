#!/bin/sh
# Runs a test binary's tests of numbers (those its second argument names, FigureTextNumbers.*
# unless given) in a locale whose decimal point is a comma, built for the run where the system
# has none installed (glibc's localedef and its locale sources are enough). Skips (77) where
# there is none and none can be built.
set -eu
tests=$1
filter=${2:-FigureTextNumbers.*}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if localedef -i de_DE -f UTF-8 "$folder/de_DE.UTF-8" >/dev/null 2>&1; then
  export LOCPATH="$folder"
elif ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "no locale with a decimal comma, and none can be built" >&2
  exit 77
fi
status=0
out=$("$tests" --gtest_filter="$filter") || status=$?
echo "$out"
if [ "$status" -eq 0 ] && echo "$out" | grep -q '^\[  SKIPPED \]'; then
  echo "the tests skipped in a locale with a decimal comma" >&2
  status=1
fi
exit "$status"
