// External tangents where the construction in whole pixels loses them: radii a pixel apart, and a
// smaller centre all but on the larger circle shrunk by the smaller radius. They come from the
// rounded touching points, and are held to what a drawn tangent must be.

#include "geometry/UGeometry.h"
#include "tests/support/Collinearity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

TFloat FromCentre(TPoint P, const TCircle& C) {
  return std::hypot(static_cast<TFloat>(P.X) - C.X, static_cast<TFloat>(P.Y) - C.Y);
}

TFloat Length(TLine L) {
  return std::hypot(static_cast<TFloat>(L.P2.X) - L.P1.X, static_cast<TFloat>(L.P2.Y) - L.P1.Y);
}

// Both centres on one side; within 1.5 pixels of each rim where the segment is at least
// 1.5 sqrt(R) long, R the larger radius; otherwise its ends within a pixel of their rims.
void ExpectBuiltTangent(TLine E, const TCircle& Big, const TCircle& Small) {
  const TFloat DBig = SignedDistance(E, Big.X, Big.Y);
  const TFloat DSmall = SignedDistance(E, Small.X, Small.Y);
  EXPECT_GT(DBig * DSmall, 0) << "both centres on one side";
  if (Length(E) >= 1.5L * std::sqrt(static_cast<TFloat>(Big.R))) {
    EXPECT_NEAR(static_cast<double>(std::fabs(DBig)), Big.R, 1.5);
    EXPECT_NEAR(static_cast<double>(std::fabs(DSmall)), Small.R, 1.5);
  }
  EXPECT_NEAR(static_cast<double>(FromCentre(E.P1, Small)), Small.R, 1.0)
      << "starts on the smaller";
  EXPECT_NEAR(static_cast<double>(FromCentre(E.P2, Big)), Big.R, 1.0) << "ends on the larger";
}

// What the construction's own tangents have always been held to: within 2 pixels of each rim
// (its rounded touching points tilt a line by up to about 1.6 pixels), both centres on one side.
void ExpectConstructedTangent(TLine E, const TCircle& Big, const TCircle& Small) {
  const TFloat DBig = SignedDistance(E, Big.X, Big.Y);
  const TFloat DSmall = SignedDistance(E, Small.X, Small.Y);
  EXPECT_GT(DBig * DSmall, 0) << "both centres on one side";
  EXPECT_NEAR(static_cast<double>(std::fabs(DBig)), Big.R, 2.0);
  EXPECT_NEAR(static_cast<double>(std::fabs(DSmall)), Small.R, 2.0);
}

// The designed steps alone: the tangents from the smaller centre to the shrunk larger circle.
bool ConstructionSucceeds(const TCircle& Big, const TCircle& Small) {
  TLine T1, T2;
  return TangentsFromPoint(MakeCircle(Big.X, Big.Y, Big.R - Small.R), {Small.X, Small.Y}, T1, T2);
}

struct TPairCase {
  int32_t BigR, SmallR;
  // How far beyond the shrunk circle's rim the smaller centre lies, before rounding.
  std::vector<TFloat> Beyond;
};

// Radii one pixel apart at 0 to 3 pixels beyond the shrunk circle of radius 1 and farther across
// the surface, and larger differences 0 to 3 pixels beyond theirs, at every whole degree.
TEST(TouchingPointTangents, EveryDirectionNearTheShrunkCircle) {
  const TPairCase Cases[] = {
      {5, 4, {0.3L, 1, 2.5L}},     {21, 20, {0.5L, 1, 1.5L, 2, 3, 80, 399}},
      {20, 19, {0.2L, 1.5L, 340}}, {101, 100, {0.7L, 5}},
      {281, 280, {2.5L, 560}},     {22, 20, {0.2L, 1}},
      {60, 20, {0.5L, 1, 2, 3}},   {280, 4, {0.1L, 0.7L, 1.4L, 2.9L}},
      {990'004, 4, {0.5L}},        {990'000, 400'000, {1.5L}},
  };
  int Built = 0, ByTouchingPoints = 0;
  for (const TPairCase& C : Cases) {
    for (const TFloat Beyond : C.Beyond) {
      for (int Degree = 0; Degree < 360; ++Degree) {
        const TFloat A = Degree * std::numbers::pi_v<TFloat> / 180;
        const TFloat Away = C.BigR - C.SmallR + Beyond;
        const TCircle Big{300, 300, C.BigR};
        const TCircle Small{Big.X + Round(Away * std::cos(A)), Big.Y + Round(Away * std::sin(A)),
                            C.SmallR};
        const int64_t Dx = Small.X - Big.X, Dy = Small.Y - Big.Y;
        const int64_t Reduced = C.BigR - C.SmallR;
        SCOPED_TRACE(testing::Message() << "big (300, 300, " << Big.R << "), small (" << Small.X
                                        << ", " << Small.Y << ", " << Small.R << ")");
        TLine E1, E2;
        const bool Ok = ExternalTangents(Big, Small, E1, E2);
        // Rounded onto or into the shrunk circle: inside, or touching from inside. The construction
        // has always kept what it builds a little way inside.
        if (Dx * Dx + Dy * Dy <= Reduced * Reduced) {
          EXPECT_EQ(Ok, ConstructionSucceeds(Big, Small));
          continue;
        }
        // Ends of exact touching points two pixels apart cannot round onto one pixel.
        const TFloat Exact = std::sqrt(static_cast<TFloat>(Dx * Dx + Dy * Dy - Reduced * Reduced));
        if (Exact >= 2) {
          EXPECT_TRUE(Ok) << "tangents " << static_cast<double>(Exact) << " px long exist";
        }
        if (!Ok)
          continue;
        ++Built;
        if (ConstructionSucceeds(Big, Small)) {
          ExpectConstructedTangent(E1, Big, Small);
          ExpectConstructedTangent(E2, Big, Small);
        } else {
          ++ByTouchingPoints;
          ExpectBuiltTangent(E1, Big, Small);
          ExpectBuiltTangent(E2, Big, Small);
        }
        TLine S1, S2;
        ASSERT_TRUE(ExternalTangents(Small, Big, S1, S2));
        EXPECT_EQ(S1, E1) << "the order of the circles does not matter";
        EXPECT_EQ(S2, E2);
        if (HasFailure())
          return;
      }
    }
  }
  EXPECT_GT(Built, 7000);
  EXPECT_GT(ByTouchingPoints, 2500) << "the construction fails in most of these";
}

// Where the construction succeeds its own integers stand; the touching points pair their two lines
// as it does, E1 with E1, so that a pair keeps its line numbers as it passes from one to the other.
TEST(TouchingPointTangents, PairAsTheConstructionDoes) {
  std::mt19937 Rng(2027);
  std::uniform_int_distribution<int32_t> Coord(0, 568);
  std::uniform_int_distribution<int32_t> Radius(4, 280);
  int Compared = 0;
  for (int N = 0; N < 20000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), Radius(Rng)};
    if (C1.R == C2.R)
      continue;
    const TCircle& Big = C1.R < C2.R ? C2 : C1;
    const TCircle& Small = C1.R < C2.R ? C1 : C2;
    TLine E1, E2, F1, F2;
    if (!ConstructionSucceeds(Big, Small) || !TangentsFromTouchingPoints(Big, Small, F1, F2))
      continue;
    ASSERT_TRUE(ExternalTangents(C1, C2, E1, E2));
    SCOPED_TRACE(testing::Message() << "C1 " << C1.X << "," << C1.Y << "," << C1.R << " C2 " << C2.X
                                    << "," << C2.Y << "," << C2.R);
    const auto Gap = [](TLine A, TLine B) {
      return Length(MakeLine(A.P1, B.P1)) + Length(MakeLine(A.P2, B.P2));
    };
    EXPECT_LT(Gap(E1, F1) + Gap(E2, F2), Gap(E1, F2) + Gap(E2, F1));
    ++Compared;
    if (HasFailure())
      return;
  }
  EXPECT_GT(Compared, 10000);
}

TEST(TouchingPointTangents, NoneWhereThereAreNone) {
  struct Case {
    const char* What;
    TCircle Big, Small;
  };
  for (const Case& C : {Case{"equal radii", {100, 100, 40}, {200, 100, 40}},
                        Case{"the larger given second", {100, 100, 20}, {200, 100, 40}},
                        Case{"touching from inside", {100, 100, 50}, {124, 132, 10}},
                        Case{"touching from inside, a pixel apart", {100, 100, 21}, {100, 101, 20}},
                        Case{"nested", {100, 100, 50}, {110, 100, 20}},
                        Case{"concentric", {100, 100, 50}, {100, 100, 20}},
                        // Both tangents are a pixel's rounding of the touching point itself.
                        Case{"ends on one pixel", {100, 100, 18}, {101, 104, 14}},
                        Case{"a point has no side", {0, 0, 6}, {0, 7, 0}}}) {
    const TLine Before = MakeLine({7, 7}, {8, 8});
    TLine E1 = Before, E2 = Before;
    EXPECT_FALSE(TangentsFromTouchingPoints(C.Big, C.Small, E1, E2)) << C.What;
    EXPECT_EQ(E1, Before) << C.What;
    EXPECT_EQ(E2, Before) << C.What;
  }
}

} // namespace
