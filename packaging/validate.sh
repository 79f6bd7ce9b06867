#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with the freedesktop validators.
set -eu
dir=$(dirname "$0")
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian packages desktop-file-utils and appstream)"
    exit 77
  fi
done
desktop-file-validate "$dir/org.mongecircles.MongeCircles.desktop"
appstreamcli validate --no-net --explain "$dir/org.mongecircles.MongeCircles.metainfo.xml"
