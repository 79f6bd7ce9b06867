#!/bin/sh
# The rise of peak resident memory in a process that reads one figure file and nothing else: the
# 1 MiB file of ignored numbers (bench/IgnoredNumbers.h) through format/'s text reader, against
# its budget of 30 MB, and through document/'s reader for comparison. Builds the release preset.
#   bench/measure-format-memory.sh [FILE]   another file instead
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target format_peak_memory >/dev/null
tool=build/release/bench/format_peak_memory
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
file=${1:-}
if [ -z "$file" ]; then
  file=$folder/ignored-numbers.monge
  "$tool" sample "$file"
fi
echo "$(wc -c <"$file") bytes: $file"
"$tool" document "$file"
line=$("$tool" format "$file")
echo "$line (budget 30 MB)"
rise=$(echo "$line" | sed -n 's/.*rise \([0-9.]*\) MB$/\1/p')
if awk -v rise="$rise" 'BEGIN { exit !(rise == "" || rise > 30) }'; then
  echo "over budget" >&2
  exit 1
fi
