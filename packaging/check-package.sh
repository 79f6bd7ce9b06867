#!/bin/sh
# Checks the built Debian package: it holds the program, its desktop entry, its metainfo, the
# figure files' MIME type and its icons; it depends on the fonts the layout needs; its
# description is clean; its binary is stripped.
set -eu
deb=$(ls build/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/monge-circles \
            ./usr/share/applications/org.mongecircles.MongeCircles.desktop \
            ./usr/share/metainfo/org.mongecircles.MongeCircles.metainfo.xml \
            ./usr/share/mime/packages/org.mongecircles.MongeCircles.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.mongecircles.MongeCircles.svg \
            ./usr/share/icons/hicolor/16x16/apps/org.mongecircles.MongeCircles.png \
            ./usr/share/icons/hicolor/24x24/apps/org.mongecircles.MongeCircles.png \
            ./usr/share/icons/hicolor/32x32/apps/org.mongecircles.MongeCircles.png \
            ./usr/share/icons/hicolor/48x48/apps/org.mongecircles.MongeCircles.png; do
  if ! printf '%s\n' "$contents" | grep -qF " $file"; then
    echo "the package lacks $file" >&2
    exit 1
  fi
done
if ! dpkg-deb -f "$deb" Depends | grep -qw fonts-liberation2; then
  echo "the package does not depend on fonts-liberation2" >&2
  exit 1
fi
description=$(dpkg-deb -f "$deb" Description)
summary=$(printf '%s\n' "$description" | head -n 1)
if printf '%s\n' "$description" | tail -n +2 | grep -qE '^ *;|^ *'"$summary"'$'; then
  echo "the package's long description is not clean:" >&2
  printf '%s\n' "$description" >&2
  exit 1
fi
binary=$(mktemp)
trap 'rm -f "$binary"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/monge-circles >"$binary"
if ! file "$binary" | grep -q ', stripped'; then
  echo "the packaged binary is not stripped" >&2
  exit 1
fi
echo "package $deb: program, desktop entry, metainfo, MIME type and icons present; depends on fonts-liberation2; clean description; stripped binary"
