#!/bin/sh
# clang-tidy's bug-prone and performance checks over the product's sources (the layers, the
# program and the page's C++; not the tests), on the compile commands of a configured build and
# of the page's build (make web), whose files are read as emscripten compiles them. Any finding
# fails.
#   scripts/run-tidy.sh [BUILD_DIR [WEB_BUILD_DIR]]        (default build/dev, build/web)
# bugprone-easily-swappable-parameters is left out: it flags the designed signatures, such as
# AngledLine(L, Q, Length, Offset), whose order is fixed.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/dev}
web=${2:-build/web}
[ -f "$build/compile_commands.json" ] || {
  echo "run-tidy: no $build/compile_commands.json; configure the build first" >&2
  exit 1
}
[ -f "$web/compile_commands.json" ] || {
  echo "run-tidy: no $web/compile_commands.json; build the page first (make web)" >&2
  exit 1
}
checks='-*,bugprone-*,-bugprone-easily-swappable-parameters,performance-*'
files=$(git ls-files 'geometry/*.cpp' 'figure/*.cpp' 'format/*.cpp' 'scene/*.cpp' \
  'document/*.cpp' 'drawing/*.cpp' 'app/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# shellcheck disable=SC2086
# The compile commands are GCC's: a warning option only GCC knows is no finding of clang's.
printf '%s\n' $files | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  -checks="$checks" -warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option \
  -header-filter="$(pwd)/(geometry|figure|format|scene|document|drawing|app)/" >"$log" 2>&1 ||
  status=$?
# The page's: its compile commands name em++, whose target, system root and definitions em++
# itself tells (its options for LLVM's code generation mean nothing to clang-tidy).
web_files=$(git ls-files 'web/*.cpp' ':!web/test/*')
web_args=$(em++ --cflags | tr ' ' '\n' |
  grep -v -e '^-mllvm$' -e '^-combiner-global-alias-analysis' -e '^-enable-emscripten-sjlj' \
    -e '^-disable-lsr' -e '^$' | sed 's/^/--extra-arg-before=/')
# shellcheck disable=SC2086
printf '%s\n' $web_files | xargs -P "$(nproc)" -n 2 clang-tidy -p "$web" --quiet $web_args \
  -checks="$checks" -warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option \
  -header-filter="$(pwd)/(geometry|figure|format|scene|web)/" >>"$log" 2>&1 || status=$?
if [ "${status:-0}" -ne 0 ]; then
  grep -E 'warning:|error:' "$log" >&2 || cat "$log" >&2
  echo "run-tidy: clang-tidy found the above" >&2
  exit 1
fi
echo "clang-tidy (bugprone-*, performance-*) finds nothing in the product and the page"
