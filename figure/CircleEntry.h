#pragma once

// A circle typed in, as the desktop's dialog and the page's form take it: the centre's x and y
// and the radius, each a whole number in the range a figure file holds (format/FigureText.h),
// so that what is typed in can be saved and opened again.

#include "figure/Figure.h"
#include "geometry/UGeometry.h"

#include <cstdint>
#include <string_view>

enum class TCircleField : uint8_t { X, Y, R };

enum class TCircleEntryFault : uint8_t {
  Fine,
  // Nothing but spaces.
  Empty,
  // Not digits with at most a sign before them: "1.5", "1e3", "12 000", "abc".
  NotWhole,
  // A whole number outside the field's range.
  OutOfRange
};

struct TCircleEntryProblem {
  TCircleEntryFault Fault = TCircleEntryFault::Fine;
  TCircleField Field = TCircleField::X;
  // The field's range, for the words that say what it takes.
  int32_t Low = 0;
  int32_t High = 0;
  friend bool operator==(const TCircleEntryProblem&, const TCircleEntryProblem&) = default;
};

struct TCircleFieldRange {
  int32_t Low = 0;
  int32_t High = 0;
};
// x and y within +-kCoordinateLimit, r from kSmallestRadius to kLargestRadius.
[[nodiscard]] TCircleFieldRange CircleFieldRange(TCircleField Field);

// Reads the three fields as typed: spaces around a number are let be, a plus, a minus or the
// minus sign U+2212 may stand before its digits, and leading zeros are allowed. Circle is written
// only when all three read; otherwise Problem names the first field at fault (x, then y, then r)
// and why.
[[nodiscard]] bool ReadCircleEntry(std::string_view X, std::string_view Y, std::string_view R,
                                   TCircle& Circle, TCircleEntryProblem& Problem);

// The circle Enter on the surface types in: the selected one, while the circles stand still and
// none is held by a drag; 0 where Enter types nothing in.
[[nodiscard]] int CircleEnterTypesIn(const TFigure& Figure, bool Animating);
