#!/bin/sh
# Checks the desktop integration: the desktop entry and the AppStream metainfo with the
# freedesktop validators, and the figure files' MIME type as a desktop would read it, through a
# private MIME database built from our XML. A check whose tool is missing is skipped and named;
# then the whole test reports itself skipped (77) once the others have passed.
set -eu
dir=$(cd "$(dirname "$0")" && pwd)
id=org.mongecircles.MongeCircles
desktop="$dir/$id.desktop"
metainfo="$dir/$id.metainfo.xml"
mimexml="$dir/$id.xml"
# The program's own name for its files, so that the desktop and the program cannot drift apart.
header="$dir/../document/FigureFile.h"
type=$(sed -n 's/.*kFigureFileMimeType\[\] = "\([^"]*\)".*/\1/p' "$header")
suffix=$(sed -n 's/.*kFigureFileSuffix\[\] = "\([^"]*\)".*/\1/p' "$header")

skipped=""
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
have() {
  if command -v "$1" >/dev/null 2>&1; then
    return 0
  fi
  echo "skipped: $2 ($1 is not installed; Debian package $3)"
  skipped="$skipped $1"
  return 1
}

if [ -z "$type" ] || [ -z "$suffix" ]; then
  fail "no MIME type or suffix found in $header"
fi

# The desktop entry opens one figure file (the program takes one FILE at most) of our type.
grep -qx "MimeType=$type;" "$desktop" || fail "$desktop does not declare MimeType=$type;"
grep -qx 'Exec=monge-circles %f' "$desktop" || fail "$desktop does not pass one file: Exec=monge-circles %f"
grep -qF "<mediatype>$type</mediatype>" "$metainfo" || fail "$metainfo does not provide <mediatype>$type</mediatype>"

if have desktop-file-validate "the desktop entry" desktop-file-utils; then
  desktop-file-validate "$desktop"
fi
if have appstreamcli "the AppStream metainfo" appstream; then
  appstreamcli validate --no-net --explain "$metainfo"
fi

if have xmllint "the MIME XML's form" libxml2-utils; then
  # shared-mime-info's schema where a distribution ships it; Debian does not.
  schema=""
  for candidate in /usr/share/shared-mime-info/*.xsd /usr/share/mime/*.xsd; do
    if [ -f "$candidate" ]; then
      schema="$candidate"
      break
    fi
  done
  if [ -n "$schema" ]; then
    xmllint --noout --schema "$schema" "$mimexml"
  else
    xmllint --noout "$mimexml"
  fi
  [ "$(xmllint --xpath 'namespace-uri(/*)' "$mimexml")" = http://www.freedesktop.org/standards/shared-mime-info ] ||
    fail "$mimexml is not in the shared-mime-info namespace"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mime="$tmp/share/mime"
if have update-mime-database "the MIME database built from our XML" shared-mime-info; then
  mkdir -p "$mime/packages"
  cp "$mimexml" "$mime/packages/"
  # The system's own types too, so that the parent type is a known one, as on a desktop.
  if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
    cp /usr/share/mime/packages/freedesktop.org.xml "$mime/packages/"
  fi
  # update-mime-database exits 0 whatever it rejects, and says so on stdout or stderr.
  XDG_DATA_DIRS="$tmp/share" update-mime-database "$mime" >"$tmp/said" 2>&1
  if [ -s "$tmp/said" ]; then
    cat "$tmp/said" >&2
    fail "update-mime-database did not take $mimexml as it is"
  fi
  grep -qxF "$type" "$mime/types" || fail "the database has no type $type"
  grep -qxF "50:$type:*.$suffix" "$mime/globs2" || fail "globs2 does not map *.$suffix to $type"
  grep -qxF "$type application/json" "$mime/subclasses" || fail "$type is not a sub-class of application/json"
  grep -qxF "$type:$id" "$mime/icons" || fail "$type does not take the program's icon $id"
  grep -qF "<comment>Monge's circle theorem figure</comment>" "$mime/${type%%/*}/${type#*/}.xml" ||
    fail "$type has not its comment"
  grep -qF '"format": "monge-circles"' "$mime/magic" || fail "the magic does not know the program's files"
fi

# The desktop's list of programs for each type names ours for figure files.
mkdir -p "$tmp/share/applications"
cp "$desktop" "$tmp/share/applications/"
if have update-desktop-database "the desktop's programs by type" desktop-file-utils; then
  update-desktop-database "$tmp/share/applications"
  grep -qxF "$type=$id.desktop;" "$tmp/share/applications/mimeinfo.cache" ||
    fail "the desktop's mimeinfo.cache does not give $type to $id.desktop"
fi

# What a file manager does: name the type of a figure file, by its name and, without one, by its
# first bytes, and pick the program that opens it. GLib's gio comes with most desktops but not
# with the packages the build needs, so without it this part is left out, not counted as skipped.
if [ -f "$mime/mime.cache" ] && ! command -v gio >/dev/null 2>&1; then
  echo "not checked: the file type and default program as GLib sees them (no gio; Debian package libglib2.0-bin)"
elif [ -f "$mime/mime.cache" ]; then
  mkdir -p "$tmp/figures" "$tmp/bin" "$tmp/config"
  printf '{\n  "format": "monge-circles",\n  "version": 1,\n  "circles": []\n}\n' >"$tmp/figures/x.$suffix"
  cp "$tmp/figures/x.$suffix" "$tmp/figures/unnamed"
  # GLib lists an entry only when its program is on the PATH.
  printf '#!/bin/sh\n' >"$tmp/bin/monge-circles"
  chmod +x "$tmp/bin/monge-circles"
  desktop_env() {
    env PATH="$tmp/bin:$PATH" XDG_DATA_HOME="$tmp/share" XDG_DATA_DIRS="$tmp/share" \
      XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/config" "$@"
  }
  for file in "x.$suffix" unnamed; do
    found=$(desktop_env gio info -a standard::content-type "$tmp/figures/$file" |
      sed -n 's/^ *standard::content-type: //p')
    [ "$found" = "$type" ] || fail "GLib takes $file for ${found:-nothing}, not $type"
  done
  desktop_env gio mime "$type" | grep -q "^Default application for .*: $id\.desktop\$" ||
    fail "the desktop does not open $type with $id.desktop"
fi

echo "desktop entry, metainfo and MIME type $type (*.$suffix) checked"
if [ -n "$skipped" ]; then
  echo "SKIPPED in part, for want of:$skipped"
  exit 77
fi
