// The construction of the external tangents with its intermediate values: the worked pair's
// numbers, each route, and ExternalTangents as its last step for any pair.

#include "geometry/UGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TFloat FromCentre(TPoint P, TCircle C) {
  return std::hypot(static_cast<TFloat>(P.X) - C.X, static_cast<TFloat>(P.Y) - C.Y);
}

} // namespace

// The first two circles of docs/example.monge, step by step as a lesson shows them.
TEST(ExternalConstruction, WorkedPairStepByStep) {
  const TCircle C1{234, 444, 79}, C2{401, 247, 35};
  const TExternalConstruction C = ConstructExternalTangents(C1, C2);
  EXPECT_EQ(C.Route, TTangentRoute::Construction);
  EXPECT_TRUE(C.FirstIsBig);
  EXPECT_EQ(C.Big, C1);
  EXPECT_EQ(C.Small, C2);
  EXPECT_EQ(C.Reduced, (TCircle{234, 444, 44}));
  ASSERT_TRUE(C.HasThales);
  // The midpoint (317.5, 345.5) truncated; half the rounded distance 258.
  EXPECT_EQ(C.Thales, (TCircle{317, 345, 129}));
  EXPECT_EQ(C.Thales, ThalesCircle(C.Reduced, {401, 247}));
  EXPECT_EQ(PointDistance({234, 444}, {401, 247}), 258);
  EXPECT_EQ(C.K1, (TPoint{272, 466}));
  EXPECT_EQ(C.K2, (TPoint{206, 410}));
  EXPECT_EQ(C.T1, (TLine{{401, 247}, {272, 466}}));
  EXPECT_EQ(C.T2, (TLine{{401, 247}, {206, 410}}));
  EXPECT_EQ(C.N1, (TLine{{401, 247}, {431, 265}}));
  EXPECT_EQ(C.N2, (TLine{{401, 247}, {379, 220}}));
  EXPECT_EQ(C.E1, (TLine{{431, 265}, {302, 484}}));
  EXPECT_EQ(C.E2, (TLine{{379, 220}, {184, 383}}));

  const TExternalConstruction Swapped = ConstructExternalTangents(C2, C1);
  EXPECT_FALSE(Swapped.FirstIsBig);
  TExternalConstruction Reordered = Swapped;
  Reordered.FirstIsBig = true;
  EXPECT_EQ(Reordered, C) << "the larger circle is Big whichever comes first";
}

TEST(ExternalConstruction, EachRouteReachesItsOwnSteps) {
  struct TCase {
    const char* Name;
    TCircle C1, C2;
    TTangentRoute Route;
    bool HasThales;
  };
  const TCase Cases[] = {
      {"apart", {200, 200, 100}, {400, 250, 40}, TTangentRoute::Construction, true},
      {"overlapping", {300, 300, 100}, {380, 300, 50}, TTangentRoute::Construction, true},
      {"equal radii", {200, 400, 60}, {420, 220, 60}, TTangentRoute::EqualRadii, false},
      // Radii a pixel apart: the whole-pixel Thales circle misses the reduced circle of radius 1.
      {"a pixel apart", {400, 26, 21}, {60, 510, 20}, TTangentRoute::TouchingPoints, true},
      {"nested", {300, 300, 100}, {320, 300, 30}, TTangentRoute::None, true},
      {"touching from inside", {300, 300, 100}, {370, 300, 30}, TTangentRoute::None, true},
      {"concentric", {300, 300, 100}, {300, 300, 30}, TTangentRoute::None, true},
      {"one circle twice", {300, 300, 50}, {300, 300, 50}, TTangentRoute::None, false},
  };
  for (const TCase& T : Cases) {
    SCOPED_TRACE(T.Name);
    const TExternalConstruction C = ConstructExternalTangents(T.C1, T.C2);
    EXPECT_EQ(C.Route, T.Route);
    EXPECT_EQ(C.HasThales, T.HasThales);
    EXPECT_EQ(C.Reduced.R, C.Big.R - C.Small.R);
    const TPoint S{C.Small.X, C.Small.Y};
    switch (C.Route) {
    case TTangentRoute::Construction:
      EXPECT_EQ(C.T1, MakeLine(S, C.K1));
      EXPECT_EQ(C.T2, MakeLine(S, C.K2));
      break;
    case TTangentRoute::EqualRadii:
      // The segment of the centres stands for both tangents, pushed out to either side.
      EXPECT_EQ(C.T1, MakeLine(S, {C.Big.X, C.Big.Y}));
      EXPECT_EQ(C.T2, C.T1);
      EXPECT_EQ(C.N1.P2.X - S.X, S.X - C.N2.P2.X);
      EXPECT_EQ(C.N1.P2.Y - S.Y, S.Y - C.N2.P2.Y);
      break;
    case TTangentRoute::TouchingPoints: {
      TLine F1, F2;
      ASSERT_TRUE(TangentsFromTouchingPoints(C.Big, C.Small, F1, F2));
      EXPECT_EQ(C.E1, F1);
      EXPECT_EQ(C.E2, F2);
      EXPECT_EQ(C.T1, TLine{}) << "no crossings, no tangents from the point";
      break;
    }
    case TTangentRoute::None:
      EXPECT_EQ(C.E1, TLine{});
      EXPECT_EQ(C.E2, TLine{});
      break;
    }
    TLine E1{{7, 7}, {7, 7}}, E2 = E1;
    const TLine Before = E1;
    const bool Ok = ExternalTangents(T.C1, T.C2, E1, E2);
    EXPECT_EQ(Ok, C.Route != TTangentRoute::None);
    EXPECT_EQ(E1, Ok ? C.E1 : Before);
    EXPECT_EQ(E2, Ok ? C.E2 : Before);
  }
}

// Over many seeded pairs: ExternalTangents gives the construction's last step, TangentsFromPoint
// its tangents from the point, and each intermediate value is what its step says.
TEST(ExternalConstruction, EveryStepHoldsForRandomPairs) {
  std::mt19937 Rng(30);
  std::uniform_int_distribution<int32_t> Coord(0, 568);
  std::uniform_int_distribution<int32_t> Radius(4, 280);
  int Constructed = 0;
  for (int N = 0; N < 20000; ++N) {
    const TCircle C1{Coord(Rng), Coord(Rng), Radius(Rng)};
    const TCircle C2{Coord(Rng), Coord(Rng), Radius(Rng)};
    SCOPED_TRACE(testing::Message() << "C1 " << C1.X << "," << C1.Y << "," << C1.R << " C2 " << C2.X
                                    << "," << C2.Y << "," << C2.R);
    const TExternalConstruction C = ConstructExternalTangents(C1, C2);
    TLine E1, E2;
    const bool Ok = ExternalTangents(C1, C2, E1, E2);
    ASSERT_EQ(Ok, C.Route != TTangentRoute::None);
    if (Ok) {
      ASSERT_EQ(E1, C.E1);
      ASSERT_EQ(E2, C.E2);
    }
    if (C.Route == TTangentRoute::None && C.Reduced.R > 0 && !WithinReducedCircle(C.Big, C.Small))
      ADD_FAILURE() << "tangents lost outside the reduced circle";
    if (C.Route != TTangentRoute::Construction)
      continue;
    ++Constructed;
    const TPoint S{C.Small.X, C.Small.Y};
    TLine T1, T2;
    ASSERT_TRUE(TangentsFromPoint(C.Reduced, S, T1, T2));
    EXPECT_EQ(T1, C.T1);
    EXPECT_EQ(T2, C.T2);
    // Measured from the Thales centre, a crossing lies on that circle to the rounding of its
    // point, and on the reduced circle to the truncations of the Thales centre and radius too.
    for (const TPoint K : {C.K1, C.K2}) {
      EXPECT_NEAR(static_cast<double>(FromCentre(K, C.Thales)), C.Thales.R, 1.0);
      EXPECT_NEAR(static_cast<double>(FromCentre(K, C.Reduced)), C.Reduced.R, 2.0);
    }
    for (const TLine& Normal : {C.N1, C.N2}) {
      EXPECT_EQ(Normal.P1, S);
      EXPECT_NEAR(static_cast<double>(FromCentre(Normal.P2, C.Small)), C.Small.R, 1.0);
    }
    EXPECT_EQ(C.E1.P1, C.N1.P2);
    EXPECT_EQ(C.E2.P1, C.N2.P2);
    EXPECT_EQ(C.E1.P2.X - C.E1.P1.X, C.T1.P2.X - C.T1.P1.X) << "pushed, not turned";
    EXPECT_EQ(C.E2.P2.Y - C.E2.P1.Y, C.T2.P2.Y - C.T2.P1.Y);
    if (HasFailure())
      return;
  }
  EXPECT_GT(Constructed, 5000);
}

TEST(ExternalConstruction, WithinTheReducedCircleInIntegers) {
  struct TCase {
    TCircle Big, Small;
    bool Within;
  };
  const TCase Cases[] = {
      {{300, 300, 100}, {370, 300, 30}, true},  // on the reduced rim: touching from inside
      {{300, 300, 100}, {371, 300, 30}, false}, // a pixel beyond it
      {{300, 300, 100}, {349, 349, 30}, true},  // 49² + 49² = 4802 < 4900
      {{300, 300, 100}, {350, 350, 30}, false}, // 5000 > 4900
      {{300, 300, 50}, {300, 300, 50}, true},   // one centre, equal radii
      {{300, 300, 50}, {301, 300, 50}, false},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(WithinReducedCircle(C.Big, C.Small), C.Within)
        << C.Small.X << "," << C.Small.Y << "," << C.Small.R;
}
