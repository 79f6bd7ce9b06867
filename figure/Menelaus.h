#pragma once

// The proof in the plane: Menelaus' theorem on the triangle of the three centres. Each meeting
// point lies on the line through its pair's centres and divides that side externally in the
// ratio of the radii. Menelaus: three points on the sides' lines of a triangle are collinear
// exactly when the product of the three signed ratios in which they divide the sides, taken
// round the triangle, is -1. For the external centres it is (-r1/r2)(-r2/r3)(-r3/r1) = -1, so
// they lie on one line: the red line.

#include "figure/Figure.h"
#include "figure/Similitude.h"

#include <array>

// One side of the triangle, from the centre of circle From to that of circle To, and the pair's
// meeting point Q on it: AQ / QB signed (negative outside the segment).
struct TMenelausSide {
  int From = 0;
  int To = 0;
  // The pair (numbered as the figure numbers them) whose meeting point this is.
  int Pair = 0;
  // The meeting point as the figure built it in whole pixels, and its ratio on the side's line
  // (measured along the side: the point's foot on it).
  bool HasBuilt = false;
  TPoint Built;
  TFloat BuiltRatio = 0;
  // The exact centre of similitude and its ratio, -R(From) / R(To).
  TFloatPoint Exact;
  TFloat ExactRatio = 0;
};

// Why the figure has no triangle whose sides the meeting points divide.
enum class TNoMenelaus {
  // The triangle is there.
  NotMissing,
  FewerThanThree,
  // Circles A and B have one radius: their meeting point lies at infinity, on no side's line.
  SameSize,
  // The three centres lie on one line.
  CentresOnOneLine
};

struct TMenelaus {
  // Three circles of three different radii, with centres not all on one line: the triangle
  // and the exact ratios exist.
  bool Exists = false;
  // Otherwise why not; A and B are the first pair of equal radii, in the figure's pair order.
  TNoMenelaus Missing = TNoMenelaus::FewerThanThree;
  int A = 0;
  int B = 0;
  // Round the triangle: 1 -> 2, 2 -> 3, 3 -> 1.
  std::array<TMenelausSide, 3> Sides{};
  // With all three meeting points built: the product of their ratios, -1 up to the pixels.
  bool HasBuiltProduct = false;
  TFloat BuiltProduct = 0;
  // The product of the exact ratios: -1 up to the rounding of the floats.
  TFloat ExactProduct = 0;
};

[[nodiscard]] TMenelaus MeasureMenelaus(const TFigure& Figure);
