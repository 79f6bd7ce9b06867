#!/bin/sh
# Checks that includes point down the layers only:
#   geometry <- figure <- format, scene <- document, drawing <- app; web uses the plain layers.
# Every quoted include names its layer ("figure/Figure.h"), so the owner of a header is read off
# its path. A file of a layer may include its own layer's headers and those of the layers below
# it; nothing in a plain C++ layer includes a Qt header. (The build enforces the links: see
# cmake/Layers.cmake.)
set -eu
cd "$(dirname "$0")/.."

layers="geometry figure format scene document drawing app web"

below() {
  case "$1" in
  geometry) echo "" ;;
  figure) echo "geometry" ;;
  format | scene) echo "geometry figure" ;;
  document | drawing) echo "geometry figure format scene" ;;
  app) echo "geometry figure format scene document drawing" ;;
  web) echo "geometry figure format scene" ;;
  esac
}

plain() {
  case "$1" in
  geometry | figure | format | scene | web) return 0 ;;
  *) return 1 ;;
  esac
}

failed=0
for layer in $layers; do
  [ -d "$layer" ] || continue
  allowed="$layer $(below "$layer")"
  for file in $(find "$layer" -name '*.h' -o -name '*.cpp' | sort); do
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
      owner=${header%%/*}
      if [ "$owner" = "$header" ]; then
        # A bare name: only a file generated beside the source (moc's output) may be one.
        case "$header" in
        *.moc | moc_* | ui_*) continue ;;
        esac
        echo "$file includes \"$header\" without naming its layer" >&2
        failed=1
        continue
      fi
      case " $layers " in
      *" $owner "*) ;;
      *)
        echo "$file includes \"$header\", which is in no layer" >&2
        failed=1
        continue
        ;;
      esac
      case " $allowed " in
      *" $owner "*) ;;
      *)
        echo "$file includes $header from $owner/, which $layer/ may not use" >&2
        failed=1
        ;;
      esac
    done
    if plain "$layer" && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" >&2; then
      echo "$file is plain C++ but includes a Qt header" >&2
      failed=1
    fi
  done
done
if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "includes name their layer and point down; the plain C++ layers include no Qt header"
