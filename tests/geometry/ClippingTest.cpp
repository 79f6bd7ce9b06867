// The part of a segment over a box, as its parameters: the cases where a clipper goes wrong are
// the segment along a side, through a corner only, and the one parallel to a side outside it.

#include "geometry/Clipping.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipParameters, KeepsThePartWithinTheBox) {
  struct Case {
    const char* Name;
    double X, Y, Dx, Dy;
    bool Within;
    double T0, T1;
  };
  // The box [0, 10] × [0, 10].
  const Case Cases[] = {
      {"wholly inside", 2, 2, 6, 6, true, 0, 1},
      {"across, both ends out", -10, 5, 40, 0, true, 0.25, 0.5},
      {"in from the left", -5, 5, 10, 0, true, 0.5, 1},
      {"along the top side", -5, 0, 20, 0, true, 0.25, 0.75},
      {"through the corner only", -5, 5, 10, -10, true, 0.5, 0.5},
      {"parallel above it", -5, -1, 20, 0, false, 0, 0},
      {"short of it", -5, 5, 4, 0, false, 0, 0},
      {"a point inside", 3, 3, 0, 0, true, 0, 1},
      {"a point outside", 11, 3, 0, 0, false, 0, 0},
  };
  for (const Case& C : Cases) {
    double T0 = -1, T1 = -1;
    const bool Within = ClipParameters(C.X, C.Y, C.Dx, C.Dy, 0.0, 0.0, 10.0, 10.0, T0, T1);
    EXPECT_EQ(Within, C.Within) << C.Name;
    if (Within && C.Within) {
      EXPECT_DOUBLE_EQ(T0, C.T0) << C.Name;
      EXPECT_DOUBLE_EQ(T1, C.T1) << C.Name;
    }
  }
}

} // namespace
