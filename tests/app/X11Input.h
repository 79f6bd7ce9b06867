#pragma once

// Real input for the X11 tests, sent through the X server's test extension so that it reaches
// the program as a user's would: Qt hands the platform's events on to the control's parents,
// which it does not for events a test sends.

#include <QPoint>

// Moves the pointer to Global (screen pixels) and turns the wheel there by Notches, away from the
// user when above 0, with Ctrl held when Control is and Shift when Shift is. False when the
// display cannot take it.
bool TurnWheel(QPoint Global, int Notches, bool Control = false, bool Shift = false);

// Presses Button (1 left, 2 middle, 3 right) at From, moves the pointer to To in Steps and
// releases it there (screen pixels). False when the display cannot take it.
bool DragButton(unsigned Button, QPoint From, QPoint To, int Steps = 4);
