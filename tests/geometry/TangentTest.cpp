// External common tangents: worked example, seeded invariants and extreme inputs.

#include "geometry/UGeometry.h"
#include "tests/support/Collinearity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// Checks what makes E an external common tangent of C1 and C2, the smaller one being Small.
void ExpectExternalTangent(TLine E, TCircle C1, TCircle C2, const TCircle& Small) {
  const TFloat D1 = SignedDistance(E, C1.X, C1.Y);
  const TFloat D2 = SignedDistance(E, C2.X, C2.Y);
  // The truncated Thales circle and the rounded touching points tilt a line by up to about
  // 1.6 pixels at its far end; 2 still catches a wrong side or a swapped offset.
  EXPECT_NEAR(static_cast<double>(std::fabs(D1)), C1.R, 2.0);
  EXPECT_NEAR(static_cast<double>(std::fabs(D2)), C2.R, 2.0);
  EXPECT_GT(D1 * D2, 0) << "both centres on one side";
  EXPECT_NEAR(PointDistance(E.P1, {Small.X, Small.Y}), Small.R, 1) << "starts on the smaller";
}

TEST(ExternalTangents, WorkedExample) {
  const TCircle Big{200, 200, 100};
  const TCircle Small{400, 250, 40};
  TLine E1, E2;
  ASSERT_TRUE(ExternalTangents(Big, Small, E1, E2));
  ExpectExternalTangent(E1, Big, Small, Small);
  ExpectExternalTangent(E2, Big, Small, Small);
  EXPECT_NE(E1, E2);
}

TEST(ExternalTangents, FailuresLeaveTheOutputsAlone) {
  struct Case {
    const char* What;
    TCircle C1, C2;
  };
  for (const Case C : {Case{"nested", {200, 200, 150}, {220, 210, 30}},
                       Case{"touching inside", {200, 200, 100}, {260, 200, 40}},
                       Case{"concentric", {200, 200, 100}, {200, 200, 40}},
                       Case{"identical", {200, 200, 100}, {200, 200, 100}}}) {
    const TLine Before = MakeLine({7, 7}, {8, 8});
    TLine E1 = Before, E2 = Before;
    EXPECT_FALSE(ExternalTangents(C.C1, C.C2, E1, E2)) << C.What;
    EXPECT_EQ(E1, Before) << C.What;
    EXPECT_EQ(E2, Before) << C.What;
  }
}

// The reduced circle of equal radii is the larger centre itself: the tangents run parallel to
// the line of centres, one on each side, pushed out from it by the radius.
TEST(ExternalTangents, EqualRadiiGiveTwoParallelTangents) {
  const TCircle C1{100, 100, 50};
  const TCircle C2{300, 100, 50};
  TLine E1, E2;
  ASSERT_TRUE(ExternalTangents(C1, C2, E1, E2));
  // From circle 2's centre toward circle 1's: its counter-clockwise side is below on screen.
  EXPECT_EQ(E1, MakeLine({300, 150}, {100, 150}));
  EXPECT_EQ(E2, MakeLine({300, 50}, {100, 50}));
}

TEST(ExternalTangents, EqualRadiiAtEveryDirection) {
  struct Case {
    int32_t Distance, R;
  };
  int Checked = 0;
  for (const Case C : {Case{1, 4}, Case{3, 40}, Case{39, 40}, Case{80, 40}, Case{250, 25},
                       Case{600, 1000}, Case{1'000'000, 2'828'427}}) {
    for (int Degree = 0; Degree < 360; ++Degree) {
      const TFloat A = Degree * std::numbers::pi_v<TFloat> / 180;
      const TCircle C1{0, 0, C.R};
      const TCircle C2{C1.X + Round(C.Distance * std::cos(A)),
                       C1.Y + Round(C.Distance * std::sin(A)), C.R};
      if (C2.X == C1.X && C2.Y == C1.Y)
        continue; // a distance of 1 rounds to no offset on the diagonals
      SCOPED_TRACE(testing::Message() << "distance " << C.Distance << ", radius " << C.R << ", "
                                      << Degree << " degrees");
      TLine E1, E2;
      ASSERT_TRUE(ExternalTangents(C1, C2, E1, E2));
      // Parallel: the same direction, that of the centres, from circle 2 toward circle 1.
      EXPECT_EQ(E1.P2.X - E1.P1.X, C1.X - C2.X);
      EXPECT_EQ(E1.P2.Y - E1.P1.Y, C1.Y - C2.Y);
      EXPECT_EQ(E2.P2.X - E2.P1.X, C1.X - C2.X);
      EXPECT_EQ(E2.P2.Y - E2.P1.Y, C1.Y - C2.Y);
      for (const TLine E : {E1, E2}) {
        const TFloat D1 = SignedDistance(E, C1.X, C1.Y);
        const TFloat D2 = SignedDistance(E, C2.X, C2.Y);
        EXPECT_NEAR(static_cast<double>(std::fabs(D1)), C.R, 1.0);
        EXPECT_NEAR(static_cast<double>(std::fabs(D2)), C.R, 1.0);
        EXPECT_GT(D1 * D2, 0) << "both circles on one side";
      }
      // One on each side: the centres lie between the two.
      EXPECT_LT(SignedDistance(E1, C1.X, C1.Y) * SignedDistance(E2, C1.X, C1.Y), 0);
      ++Checked;
    }
  }
  EXPECT_GT(Checked, 2000);
}

// Random pairs on and around a screen-sized surface.
TEST(ExternalTangents, SeededInvariants) {
  std::mt19937 Rng(20261222);
  std::uniform_int_distribution<int32_t> Coord(-200, 800);
  std::uniform_int_distribution<int32_t> Radius(5, 300);
  int Succeeded = 0;
  for (int N = 0; N < 20000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle& Small = C1.R < C2.R ? C1 : C2;
    const TCircle& Big = C1.R < C2.R ? C2 : C1;
    const int32_t D = PointDistance({C1.X, C1.Y}, {C2.X, C2.Y});
    TLine E1, E2;
    const bool Ok = ExternalTangents(C1, C2, E1, E2);
    SCOPED_TRACE(testing::Message() << "C1 " << C1.X << "," << C1.Y << "," << C1.R << " C2 " << C2.X
                                    << "," << C2.Y << "," << C2.R);
    if (C1.R == C2.R) {
      EXPECT_EQ(Ok, D > 0) << "equal radii on distinct centres";
    } else if (D < Big.R - Small.R - 2) {
      EXPECT_FALSE(Ok) << "nested";
    }
    // A reduced circle of radius 1 or 2 is lost in the rounding of the Thales circle.
    if (Big.R - Small.R >= 3 && D > Big.R - Small.R + 2) {
      EXPECT_TRUE(Ok);
    }
    if (!Ok)
      continue;
    ++Succeeded;
    ExpectExternalTangent(E1, C1, C2, Small);
    ExpectExternalTangent(E2, C1, C2, Small);
    if (C1.R != C2.R) {
      TLine S1, S2;
      ASSERT_TRUE(ExternalTangents(C2, C1, S1, S2));
      EXPECT_EQ(S1, E1);
      EXPECT_EQ(S2, E2);
    }
    if (HasFailure())
      break;
  }
  EXPECT_GT(Succeeded, 10000);
}

// Three circles apart from each other with clearly different radii: the tangent pairs meet on
// one line (Monge's theorem), up to the rounding of the constructions. Where the tangents of a
// pair meet at a narrow angle, a pixel of rounding moves their meeting point a long way, so
// such pairs are left out.
TEST(ExternalTangents, ThreeMeetingPointsAreCollinear) {
  std::mt19937 Rng(7);
  std::uniform_int_distribution<int32_t> Coord(0, 569);
  std::uniform_int_distribution<int32_t> Radius(10, 150);
  int Checked = 0;
  for (int N = 0; N < 800000; ++N) {
    TCircle C[3];
    for (TCircle& Circle : C)
      Circle = {Coord(Rng), Coord(Rng), Radius(Rng)};
    TPoint Q[3];
    bool Ok = true;
    for (int K = 0; K < 3 && Ok; ++K) {
      const TCircle& A = C[K == 2 ? 1 : 0];
      const TCircle& B = C[K == 0 ? 1 : 2];
      TLine E1, E2;
      Ok = IsWellConditionedPair(A, B) && ExternalTangents(A, B, E1, E2) &&
           LineIntersect(E1, E2, Q[K]) && IsNearSurface(Q[K]);
    }
    if (!Ok)
      continue;
    ++Checked;
    EXPECT_LE(MiddleOffLine(Q), kCollinearityTolerance)
        << Q[0].X << "," << Q[0].Y << " " << Q[1].X << "," << Q[1].Y << " " << Q[2].X << ","
        << Q[2].Y;
  }
  EXPECT_GT(Checked, 1000);
}

// Coordinates and radii at the limits of the range the constructions are made for: nothing
// overflows (the sanitizer build checks), and every success is still a tangent.
TEST(ExternalTangents, ExtremeInputsStayDefined) {
  std::mt19937 Rng(99);
  std::uniform_int_distribution<int32_t> Coord(-kCoordinateLimit, kCoordinateLimit);
  std::uniform_int_distribution<int32_t> Radius(0, 2 * kCoordinateLimit);
  for (int N = 0; N < 20000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), Radius(Rng)};
    TLine E1, E2;
    if (!ExternalTangents(C1, C2, E1, E2))
      continue;
    TPoint P;
    (void)LineIntersect(E1, E2, P);
    const TFloat Scale = std::max(C1.R, C2.R);
    EXPECT_NEAR(static_cast<double>(std::fabs(SignedDistance(E1, C1.X, C1.Y)) / Scale),
                static_cast<double>(C1.R / Scale), 1e-3);
  }
}

} // namespace
