/*
 * Feeds pointer, button and key events to the X server through the XTest extension, over a
 * connection of its own that each call opens and closes. Both calls return once the server has
 * taken the events, not once the program has handled them, so a caller still has to wait for the
 * effect.
 */
#include "X11Input.h"

#include <cstdlib>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The display with its test extension, or null.
Display* OpenTestDisplay() {
  Display* X = XOpenDisplay(nullptr);
  if (!X)
    return nullptr;
  int Event = 0, Error = 0, Major = 0, Minor = 0;
  if (!XTestQueryExtension(X, &Event, &Error, &Major, &Minor)) {
    XCloseDisplay(X);
    return nullptr;
  }
  return X;
}

} // namespace

bool DragButton(unsigned Button, QPoint From, QPoint To, int Steps) {
  Display* X = OpenTestDisplay();
  if (!X)
    return false;
  XTestFakeMotionEvent(X, -1, From.x(), From.y(), CurrentTime);
  XTestFakeButtonEvent(X, Button, True, CurrentTime);
  for (int I = 1; I <= Steps; ++I) {
    // Measured from From each time, so rounding never adds up and the last step lands on To: x
    // from 251 to 290 in 4 steps gives 261, 271, 280, 290.
    const QPoint P = From + (To - From) * I / Steps;
    XTestFakeMotionEvent(X, -1, P.x(), P.y(), CurrentTime);
    XSync(X, False);
  }
  XTestFakeButtonEvent(X, Button, False, CurrentTime);
  XSync(X, False);
  XCloseDisplay(X);
  return true;
}

bool TurnWheel(QPoint Global, int Notches, bool Control, bool Shift) {
  Display* X = OpenTestDisplay();
  if (!X)
    return false;
  XTestFakeMotionEvent(X, -1, Global.x(), Global.y(), CurrentTime);
  const KeyCode Ctrl = XKeysymToKeycode(X, XK_Control_L);
  const KeyCode ShiftKey = XKeysymToKeycode(X, XK_Shift_L);
  if (Control)
    XTestFakeKeyEvent(X, Ctrl, True, CurrentTime);
  if (Shift)
    XTestFakeKeyEvent(X, ShiftKey, True, CurrentTime);
  // Buttons 4 and 5 are the wheel's notches up and down.
  const unsigned Button = Notches > 0 ? 4 : 5;
  for (int I = 0; I < std::abs(Notches); ++I) {
    XTestFakeButtonEvent(X, Button, True, CurrentTime);
    XTestFakeButtonEvent(X, Button, False, CurrentTime);
  }
  // The server keeps a faked key down until its release, so a missing one would modify later
  // input.
  if (Shift)
    XTestFakeKeyEvent(X, ShiftKey, False, CurrentTime);
  if (Control)
    XTestFakeKeyEvent(X, Ctrl, False, CurrentTime);
  XSync(X, False);
  XCloseDisplay(X);
  return true;
}
