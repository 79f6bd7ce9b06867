// The clippers: the part of a segment or of an endless line over a box, as its parameters, where
// a clipper goes wrong along a side, through a corner only and parallel to a side outside it; and
// the part of a polygon on one side of a line or a plane, or within a box, as its corners and area.

#include "geometry/Clipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

namespace {

struct TXY {
  double X = 0;
  double Y = 0;
};

struct TXYZ {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Twice the signed area of a polygon, by the shoelace formula.
double TwiceArea(const std::vector<TXY>& P) {
  double A = 0;
  for (std::size_t I = 0; I < P.size(); ++I) {
    const TXY Q = P[I], R = P[(I + 1) % P.size()];
    A += Q.X * R.Y - R.X * Q.Y;
  }
  return A;
}

// The endless line keeps every parameter of its points within the box, of either sign; the
// segment's clipper would stop at 0 and 1.
TEST(ClipLineParameters, KeepsThePartOfTheWholeLineWithinTheBox) {
  struct Case {
    const char* Name;
    double X, Y, Dx, Dy;
    bool Within;
    double T0, T1;
  };
  // The box [0, 10] × [0, 10].
  const Case Cases[] = {
      {"from inside, both ways", 5, 5, 1, 0, true, -5, 5},
      {"from far off, short steps", -20, 5, 2, 0, true, 10, 15},
      {"backward through it", 30, 5, 10, 0, true, -3, -2},
      {"along the bottom side", 3, 10, 0, 1, true, -10, 0},
      {"diagonal through two corners", 0, 0, 1, 1, true, 0, 10},
      {"through one corner only", -5, 5, 1, -1, true, 5, 5},
      {"parallel beside it", 11, 0, 0, 1, false, 0, 0},
      {"missing a corner", -5, 4, 1, -1, false, 0, 0},
      {"no direction", 5, 5, 0, 0, false, 0, 0},
  };
  for (const Case& C : Cases) {
    double T0 = -1, T1 = -1;
    const bool Within = ClipLineParameters(C.X, C.Y, C.Dx, C.Dy, 0.0, 0.0, 10.0, 10.0, T0, T1);
    EXPECT_EQ(Within, C.Within) << C.Name;
    if (Within && C.Within) {
      EXPECT_DOUBLE_EQ(T0, C.T0) << C.Name;
      EXPECT_DOUBLE_EQ(T1, C.T1) << C.Name;
    }
  }
}

// A polygon against the half-plane x <= 4, as its area and its corners: wholly inside, wholly
// outside, cut across, touching the boundary with a corner, and a side lying along it.
TEST(ClipPolygonToHalfSpace, KeepsThePartOnItsSide) {
  const auto Side = [](const TXY& P) { return 4 - P.X; };
  struct Case {
    const char* Name;
    std::vector<TXY> Polygon;
    std::size_t Corners;
    double TwiceArea;
  };
  const Case Cases[] = {
      {"inside", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 8},
      {"outside", {{5, 0}, {9, 0}, {9, 2}, {5, 2}}, 0, 0},
      {"cut across", {{0, 0}, {8, 0}, {8, 2}, {0, 2}}, 4, 16},
      {"a corner on the boundary", {{0, 0}, {4, 1}, {0, 2}}, 3, 8},
      {"a triangle cut to a quadrilateral", {{0, 0}, {8, 0}, {0, 8}}, 4, 48},
      {"a side along the boundary", {{2, 0}, {4, 0}, {4, 2}, {2, 2}}, 4, 8},
      {"nothing", {}, 0, 0},
  };
  for (const Case& C : Cases) {
    const std::vector<TXY> Kept = ClipPolygonToHalfSpace(C.Polygon, Side);
    EXPECT_EQ(Kept.size(), C.Corners) << C.Name;
    EXPECT_DOUBLE_EQ(TwiceArea(Kept), C.TwiceArea) << C.Name;
    for (const TXY& P : Kept)
      EXPECT_LE(P.X, 4) << C.Name;
  }
}

// In space the crossing takes its height along with it: a square standing in the plane x = z
// cut by the plane z = 1 keeps the lower half, whose new corners lie at height 1.
TEST(ClipPolygonToHalfSpace, CarriesEveryCoordinateOfAPointInSpace) {
  const std::vector<TXYZ> Square{{0, 0, 0}, {0, 4, 0}, {2, 4, 2}, {2, 0, 2}};
  const std::vector<TXYZ> Kept =
      ClipPolygonToHalfSpace(Square, [](const TXYZ& P) { return 1 - P.Z; });
  ASSERT_EQ(Kept.size(), 4u);
  int AtTheCut = 0;
  for (const TXYZ& P : Kept) {
    EXPECT_DOUBLE_EQ(P.X, P.Z);
    EXPECT_LE(P.Z, 1);
    AtTheCut += P.Z == 1 ? 1 : 0;
  }
  EXPECT_EQ(AtTheCut, 2);
}

TEST(ClipPolygonToBox, KeepsThePartWithinTheBox) {
  struct Case {
    const char* Name;
    std::vector<TXY> Polygon;
    double TwiceArea;
  };
  // The box [0, 10] × [0, 10].
  const Case Cases[] = {
      {"inside", {{1, 1}, {3, 1}, {3, 3}}, 4},
      {"covering it", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, 200},
      {"over one corner", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 50},
      {"a diamond round it, cut to an octagon", {{5, -5}, {15, 5}, {5, 15}, {-5, 5}}, 200},
      {"beside it", {{11, 0}, {20, 0}, {20, 10}}, 0},
  };
  for (const Case& C : Cases) {
    const std::vector<TXY> Kept = ClipPolygonToBox(C.Polygon, 0.0, 0.0, 10.0, 10.0);
    EXPECT_DOUBLE_EQ(std::fabs(TwiceArea(Kept)), C.TwiceArea) << C.Name;
    for (const TXY& P : Kept) {
      EXPECT_GE(P.X, 0) << C.Name;
      EXPECT_LE(P.X, 10) << C.Name;
      EXPECT_GE(P.Y, 0) << C.Name;
      EXPECT_LE(P.Y, 10) << C.Name;
    }
  }
}

} // namespace
