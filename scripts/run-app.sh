#!/bin/sh
# Starts the program, or says clearly why it cannot show a window here.
set -eu
app="$1"
if [ ! -x "$app" ]; then
  echo "The program is not built yet ($app is missing)." >&2
  exit 1
fi
exec "$app"
