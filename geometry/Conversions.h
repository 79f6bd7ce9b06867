#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The floating type of every computation: extended precision (a 64-bit significand) where the
// machine has it. WebAssembly has none, and its long double is a 128-bit type done in software,
// four times slower; there double stands in, and a result can differ by a pixel only where a
// value lies within rounding distance of a half. MONGE_DOUBLE_FLOAT builds a native program with
// the page's type, so that the two can be compared figure for figure.
#if defined(__EMSCRIPTEN__) || defined(MONGE_DOUBLE_FLOAT)
using TFloat = double;
#else
using TFloat = long double;
#endif

// The floating type of what a painter is handed (scene/Shapes.h): double, the type Qt's painter,
// a browser's canvas and an SVG reader compute in, so that an edge is snapped to device pixels
// as the painter that draws it would place it, and a shape comes out the same on the desktop and
// on the page.
using TPaintFloat = double;

// The three ways a value becomes an integer in this program. Each one is part of the
// geometry's contract: the figure is computed and drawn in whole pixels, and which pixel a
// value lands on depends on the rule.
//
// Round and Trunc expect a value whose result fits in 32 bits; the constructions keep their
// inputs small enough for that (see kCoordinateLimit), and where a result may not fit (a far
// intersection point) the caller asks FitsInt32 first.

// Halves go to the even neighbour: nearbyint in the default rounding mode, not std::round,
// which sends them away from zero.
[[nodiscard]] inline int32_t Round(TFloat Value) {
  return static_cast<int32_t>(std::nearbyint(Value));
}

// Toward zero.
[[nodiscard]] inline int32_t Trunc(TFloat Value) {
  return static_cast<int32_t>(Value);
}

// Integer division toward zero, as C++'s / on integers.
[[nodiscard]] constexpr int32_t Div(int32_t Numerator, int32_t Denominator) {
  return Numerator / Denominator;
}

// True when Round(Value) is a 32-bit integer; false for infinities and NaN.
[[nodiscard]] inline bool FitsInt32(TFloat Value) {
  const TFloat Rounded = std::nearbyint(Value);
  return Rounded >= std::numeric_limits<int32_t>::min() &&
         Rounded <= std::numeric_limits<int32_t>::max();
}
