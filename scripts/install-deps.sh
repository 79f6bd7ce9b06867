#!/bin/sh
# Installs the Debian packages listed in packages.txt that are not installed yet. A line
# "PACKAGE ?COMMAND" is wanted only while COMMAND is not on the PATH at all, whoever installed it.
set -eu

list="$(dirname "$0")/packages.txt"
missing=""
while read -r pkg condition; do
  case "$pkg" in
  '' | '#'*) continue ;;
  esac
  case "$condition" in
  '?'*) ! command -v "${condition#?}" >/dev/null 2>&1 || continue ;;
  esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $pkg"
  fi
done <"$list"
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "install-deps: these packages are missing and sudo is not available:$missing" >&2
  exit 1
fi

echo "install-deps: installing$missing"
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
