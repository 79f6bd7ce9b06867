#!/bin/sh
# Runs a test binary in a real X11 session on a virtual display; skips where there is none.
# XVFB_SCREEN sets the display's size (default 1280x1024x24).
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (Debian package xvfb); this test needs a real X11 window"
  exit 77
fi
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1280x1024x24}" "$@"
