#pragma once

// The byte language both fuzz targets speak: a sequence of operations, each an opcode byte and
// its little-endian operands read from the front; a missing operand reads as 0. Every operation
// on the figure is one the program performs, so that each figure reached is one it can show.
//
//   'C' n, then n % 4 circles (x, y, r)   PlaceCircles: a reset figure of those circles
//   'B'                                   RebuildFigure: every pair and, with three, the red line
//   'D' button x y                        MouseDown (button % 3: left, right, middle) at the view
//   'M' x y                               MouseMove to the figure pixel x y shows at the view
//   'V' steps x y                         the plane view for the presses and moves that follow:
//                                         scale 2^((steps % 41 - 24) / 4), offsets x y, held
//   'U'                                   MouseUp
//   'R' w seed n, then n % 10 draws       a few attempts of "Make random circles"
//   'W' w seed n, then n % 10 draws       the whole "Make random circles" (see below)
//   'Z'                                   ResetFigure
//   'N'                                   a new figure, whose lines are zero segments, not unset
//   'G' x y r x y r                       the external tangents of two circles, apart from F
//   'I' x y x y x y x y                   where two arbitrary segments meet, apart from F
//
// Operands are 32-bit integers unless named a byte (button, n). Circle coordinates stay as they
// are within +-kCoordinateLimit and wrap into it otherwise, radii likewise into 4..2,828,427 (the
// largest a drag makes), so that hand-written seeds read as they are meant. Mouse coordinates are
// passed whole: the editing clamps them itself. A random figure's width is w % 20000; its draws
// come first from the input, then from a generator seeded by seed. 'R' makes up to 8 attempts
// and clears the figure when none succeeds, as the whole loop does when it gives up. 'W' runs the
// whole loop once per input for a width of 250..1000, a few hundred attempts at most; other
// widths take up to 200,000, so only an input holding that one operation, complete, and nothing
// else, whose bytes add up to a multiple of 256, runs the loop for them; elsewhere they get the
// attempts of 'R'.

#include "figure/Figure.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TFuzzBytes {
public:
  TFuzzBytes(const uint8_t* Input, size_t Length) : Data(Input), Size(Length) {}
  [[nodiscard]] bool Empty() const { return Position >= Size; }
  // Every byte read, and none missing: the last operation had all its operands.
  [[nodiscard]] bool Exhausted() const { return Position == Size && !Short; }
  // The sum of all the input's bytes.
  [[nodiscard]] unsigned Sum() const;
  uint8_t Byte() {
    if (Empty()) {
      Short = true;
      return 0;
    }
    return Data[Position++];
  }
  int32_t Int();
  // A centre coordinate within +-kCoordinateLimit.
  int32_t Coordinate();
  // A radius a circle of the figure can have.
  int32_t Radius();

private:
  const uint8_t* Data;
  size_t Size;
  size_t Position = 0;
  bool Short = false;
};

// What one operation did.
enum class TStep {
  Unknown,  // not an operation of this language; nothing was read past the opcode
  Geometry, // worked on the geometry alone; the figure is as it was
  Figure,   // may have changed the figure
};

// What lasts from one operation of an input to the next.
struct TScriptState {
  int Steps = 0; // operations begun, this one included
  bool WholeRandomUsed = false;
  // The designed view until a 'V' sets another.
  TPlaneView View;
};

// Carries out operation Op on F with operands from Bytes, checking on the way what the
// operation itself promises; a broken promise ends the process through Fail.
TStep RunFigureOperation(uint8_t Op, TFuzzBytes& Bytes, TFigure& F, TScriptState& State);

// Reports What on stderr and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& What);
