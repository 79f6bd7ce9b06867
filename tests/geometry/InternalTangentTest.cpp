// Internal common tangents: worked example, the circles that have none, and seeded invariants.

#include "geometry/UGeometry.h"
#include "tests/support/Collinearity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The smaller circle by the rule the construction orders by: radius, then X, then Y.
const TCircle& SmallerOf(const TCircle& A, const TCircle& B) {
  if (A.R != B.R)
    return A.R < B.R ? A : B;
  if (A.X != B.X)
    return A.X < B.X ? A : B;
  return A.Y < B.Y ? A : B;
}

TFloat DistanceFromCentre(TPoint P, TCircle C) {
  return std::hypot(static_cast<TFloat>(P.X) - C.X, static_cast<TFloat>(P.Y) - C.Y);
}

// Checks what makes I an internal common tangent of C1 and C2 that runs from the smaller circle
// to the larger one.
void ExpectInternalTangent(TLine I, TCircle C1, TCircle C2) {
  const TCircle& Small = SmallerOf(C1, C2);
  const TCircle& Big = &Small == &C1 ? C2 : C1;
  const TFloat D1 = SignedDistance(I, C1.X, C1.Y);
  const TFloat D2 = SignedDistance(I, C2.X, C2.Y);
  // The grown circle is larger than the shrunk one of the external tangents, so the rounded
  // touching points tilt the line a little more: up to about 2.2 pixels over millions of pairs.
  EXPECT_NEAR(static_cast<double>(std::fabs(D1)), C1.R, 2.5);
  EXPECT_NEAR(static_cast<double>(std::fabs(D2)), C2.R, 2.5);
  EXPECT_LT(D1 * D2, 0) << "the centres on opposite sides";
  EXPECT_NEAR(static_cast<double>(DistanceFromCentre(I.P1, Small)), Small.R, 1.5)
      << "starts on the smaller circle";
  EXPECT_NEAR(static_cast<double>(DistanceFromCentre(I.P2, Big)), Big.R, 2.5)
      << "ends on the larger circle";
}

TEST(InternalTangents, WorkedExample) {
  // Centres 300 apart on a horizontal line, radii 100 and 50: the tangents cross the centre line
  // at (200, 200), 100 * 300 / 150 from the larger centre, at asin(150 / 300) = 30 degrees.
  const TCircle Big{0, 200, 100};
  const TCircle Small{300, 200, 50};
  TLine I1, I2;
  ASSERT_TRUE(InternalTangents(Big, Small, I1, I2));
  ExpectInternalTangent(I1, Big, Small);
  ExpectInternalTangent(I2, Big, Small);
  // The touching points on the smaller circle, 50 from its centre at 60 degrees from the centre
  // line: (300 - 25, 200 -+ 43.3); on the larger, (0 + 50, 200 +- 86.6).
  EXPECT_EQ(I1.P1, (TPoint{275, 157}));
  EXPECT_EQ(I2.P1, (TPoint{275, 243}));
  EXPECT_NEAR(I1.P2.X, 50, 1);
  EXPECT_NEAR(I1.P2.Y, 287, 1);
  EXPECT_NEAR(I2.P2.X, 50, 1);
  EXPECT_NEAR(I2.P2.Y, 113, 1);
  TPoint Cross;
  ASSERT_TRUE(LineIntersect(I1, I2, Cross));
  EXPECT_NEAR(Cross.X, 200, 1);
  EXPECT_NEAR(Cross.Y, 200, 1);
}

TEST(InternalTangents, CirclesNotApartHaveNoneAndKeepTheOutputs) {
  struct Case {
    const char* What;
    TCircle C1, C2;
  };
  for (const Case C : {Case{"touching outside", {100, 100, 50}, {180, 100, 30}},
                       Case{"touching outside, askew", {0, 0, 30}, {30, 40, 20}},
                       Case{"overlapping", {100, 100, 50}, {150, 120, 40}},
                       Case{"equal and overlapping", {100, 100, 50}, {130, 100, 50}},
                       Case{"nested", {200, 200, 150}, {220, 210, 30}},
                       Case{"concentric", {200, 200, 100}, {200, 200, 40}},
                       Case{"coincident", {200, 200, 100}, {200, 200, 100}},
                       Case{"two points at one place", {5, 5, 0}, {5, 5, 0}},
                       Case{"negative radius", {0, 0, -10}, {100, 0, 20}}}) {
    const TLine Before = MakeLine({7, 7}, {8, 8});
    TLine I1 = Before, I2 = Before;
    EXPECT_FALSE(InternalTangents(C.C1, C.C2, I1, I2)) << C.What;
    EXPECT_FALSE(InternalTangents(C.C2, C.C1, I1, I2)) << C.What;
    EXPECT_EQ(I1, Before) << C.What;
    EXPECT_EQ(I2, Before) << C.What;
  }
}

TEST(InternalTangents, EqualRadiiAreOrderedByPosition) {
  // Equal circles side by side, one above the other, and diagonally: the result is the same
  // whichever comes first, and starts on the circle of smaller X (then smaller Y).
  struct Case {
    TCircle First, Second;
  };
  for (const Case C : {Case{{100, 100, 40}, {300, 100, 40}}, Case{{100, 100, 40}, {100, 300, 40}},
                       Case{{300, 100, 40}, {100, 300, 40}}}) {
    TLine I1, I2, S1, S2;
    ASSERT_TRUE(InternalTangents(C.First, C.Second, I1, I2));
    ASSERT_TRUE(InternalTangents(C.Second, C.First, S1, S2));
    EXPECT_EQ(I1, S1);
    EXPECT_EQ(I2, S2);
    ExpectInternalTangent(I1, C.First, C.Second);
    ExpectInternalTangent(I2, C.First, C.Second);
    // Equal circles cross their internal tangents halfway between the centres.
    TPoint Cross;
    ASSERT_TRUE(LineIntersect(I1, I2, Cross));
    EXPECT_NEAR(Cross.X, (C.First.X + C.Second.X) / 2, 1);
    EXPECT_NEAR(Cross.Y, (C.First.Y + C.Second.Y) / 2, 1);
  }
}

// Random pairs on and around a screen-sized surface, a third of them of equal radii.
TEST(InternalTangents, SeededInvariants) {
  std::mt19937 Rng(20260611);
  std::uniform_int_distribution<int32_t> Coord(-200, 800);
  std::uniform_int_distribution<int32_t> Radius(5, 300);
  int Succeeded = 0;
  for (int N = 0; N < 30000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), N % 3 == 0 ? C1.R : Radius(Rng)};
    const int32_t D = PointDistance({C1.X, C1.Y}, {C2.X, C2.Y});
    SCOPED_TRACE(testing::Message() << "C1 " << C1.X << "," << C1.Y << "," << C1.R << " C2 " << C2.X
                                    << "," << C2.Y << "," << C2.R);
    TLine I1, I2;
    const bool Ok = InternalTangents(C1, C2, I1, I2);
    if (D <= C1.R + C2.R) {
      EXPECT_FALSE(Ok) << "not apart";
    }
    // Within two pixels of touching the rounded Thales circle may lose the crossing.
    if (D > C1.R + C2.R + 2) {
      EXPECT_TRUE(Ok);
    }
    if (!Ok)
      continue;
    ++Succeeded;
    ExpectInternalTangent(I1, C1, C2);
    ExpectInternalTangent(I2, C1, C2);
    EXPECT_NE(I1, I2);
    TLine S1, S2;
    ASSERT_TRUE(InternalTangents(C2, C1, S1, S2));
    EXPECT_EQ(S1, I1);
    EXPECT_EQ(S2, I2);
    if (HasFailure())
      break;
  }
  EXPECT_GT(Succeeded, 10000);
}

// At the limits of the range the constructions are made for nothing overflows (the sanitizer
// build checks), and every success is still tangent to the circles, relative to their size.
TEST(InternalTangents, ExtremeInputsStayDefined) {
  std::mt19937 Rng(41);
  std::uniform_int_distribution<int32_t> Coord(-kCoordinateLimit, kCoordinateLimit);
  std::uniform_int_distribution<int32_t> Radius(0, kCoordinateLimit);
  int Succeeded = 0;
  for (int N = 0; N < 20000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), Radius(Rng)};
    TLine I1, I2;
    if (!InternalTangents(C1, C2, I1, I2))
      continue;
    ++Succeeded;
    const TFloat Scale = std::max(C1.R, C2.R);
    for (const TLine I : {I1, I2})
      for (const TCircle& C : {C1, C2})
        EXPECT_NEAR(static_cast<double>(std::fabs(SignedDistance(I, C.X, C.Y)) / Scale),
                    static_cast<double>(C.R / Scale), 1e-3);
  }
  EXPECT_GT(Succeeded, 1000);
}

} // namespace
