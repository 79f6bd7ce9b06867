#!/bin/sh
# Checks that includes point down the layers only: geometry <- figure <- document, drawing <- app.
# A file of a layer may include its own layer's headers and those of the layers below it; nothing
# in geometry/ or figure/ includes a Qt header. (The build enforces the links: see
# cmake/Layers.cmake.)
set -eu
cd "$(dirname "$0")/.."

below() {
  case "$1" in
  geometry) echo "" ;;
  figure) echo "geometry" ;;
  document | drawing) echo "geometry figure" ;;
  app) echo "geometry figure document drawing" ;;
  esac
}

failed=0
for layer in geometry figure document drawing app; do
  [ -d "$layer" ] || continue
  allowed="$layer $(below "$layer")"
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    # Quoted includes name a header of one of our layers.
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
      owner=""
      for candidate in geometry figure document drawing app; do
        if [ -e "$candidate/$header" ]; then
          owner=$candidate
        fi
      done
      case " $allowed " in
      *" $owner "*) ;;
      *)
        if [ -n "$owner" ]; then
          echo "$file includes $header from $owner/, a layer above $layer/" >&2
          failed=1
        fi
        ;;
      esac
    done
    case "$layer" in
    geometry | figure)
      if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" >&2; then
        echo "$file is plain C++ but includes a Qt header" >&2
        failed=1
      fi
      ;;
    esac
  done
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "includes point down the layers; geometry/ and figure/ include no Qt header"
