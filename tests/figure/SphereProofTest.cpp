// The proof in space: the spheres, the cones that touch them in pairs, and the two planes that
// touch all three, on worked figures and on the random figures of many seeds.

#include "figure/SphereProof.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

TFloat Distance(TSpacePoint P, TSpacePoint Q) {
  return std::sqrt((P.X - Q.X) * (P.X - Q.X) + (P.Y - Q.Y) * (P.Y - Q.Y) +
                   (P.Z - Q.Z) * (P.Z - Q.Z));
}

TSpacePoint InSpace(TFloatPoint P) {
  return {P.X, P.Y, 0};
}

// The distance of the centre of sphere I from a plane n . p = d, n = (A, B, Nz), whatever the
// length of n.
TFloat CentreDistance(const TSphereProof& P, int I, TFloat Nz) {
  const TSphere& S = P.Spheres[I];
  return std::fabs(P.A * S.Centre.X + P.B * S.Centre.Y - P.D) /
         std::sqrt(P.A * P.A + P.B * P.B + Nz * Nz);
}

// The diagonal of the box around the three discs.
TFloat FigureSize(const TFigure& F) {
  TFloat Left = INFINITY, Right = -INFINITY, Top = INFINITY, Bottom = -INFINITY;
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TCircle& C = F.Circles[I];
    Left = std::min(Left, static_cast<TFloat>(C.X) - C.R);
    Right = std::max(Right, static_cast<TFloat>(C.X) + C.R);
    Top = std::min(Top, static_cast<TFloat>(C.Y) - C.R);
    Bottom = std::max(Bottom, static_cast<TFloat>(C.Y) + C.R);
  }
  return std::hypot(Right - Left, Bottom - Top);
}

// The exact external centres of the pairs of different radii, found apart from the proof.
std::vector<TFloatPoint> ExactCentres(const TFigure& F) {
  std::vector<TFloatPoint> Centres;
  for (const auto& [A, B] : {std::pair{1, 2}, {1, 3}, {2, 3}}) {
    TFloatPoint E;
    if (ExactExternalCentre(F.Circles[A], F.Circles[B], E))
      Centres.push_back(E);
  }
  return Centres;
}

TFloat LineDistance(const TSphereProof& P, TFloatPoint Q) {
  return std::fabs(P.LineNormal.X * Q.X + P.LineNormal.Y * Q.Y - P.LineOffset);
}

// What must hold wherever the two planes exist: each touches every sphere from the spheres'
// side, at a point of the sphere, and holds every cone's apex, so that their line does.
void ExpectPlanesTouchTheSpheres(const TFigure& F, const TSphereProof& P) {
  ASSERT_EQ(P.Planes, TTangentPlanes::Two);
  const TFloat Size = FigureSize(F);
  EXPECT_LT(P.A * P.A + P.B * P.B, 1);
  EXPECT_NEAR(static_cast<double>(P.A * P.A + P.B * P.B + P.C * P.C), 1, 1e-15);
  for (const bool Upper : {true, false}) {
    for (int I = 1; I <= 3; ++I) {
      const TFloat R = P.Spheres[I].R;
      EXPECT_LE(std::fabs(CentreDistance(P, I, Upper ? -P.C : P.C) - R), 1e-9L * R)
          << "sphere " << I << (Upper ? " above" : " below");
      EXPECT_GT(PlaneDistance(P, InSpace(P.Spheres[I].Centre), Upper), 0) << I;
      const TSpacePoint T = PlaneTouchPoint(P, I, Upper);
      EXPECT_LE(std::fabs(Distance(T, InSpace(P.Spheres[I].Centre)) - R), 1e-9L * R) << I;
      EXPECT_LE(std::fabs(PlaneDistance(P, T, Upper)), 1e-9L * Size) << I;
      EXPECT_EQ(T.Z > 0, Upper) << I;
    }
    for (int K = 1; K <= 3; ++K) {
      if (!P.Cones[K].HasApex)
        continue;
      EXPECT_LE(std::fabs(PlaneDistance(P, InSpace(P.Cones[K].Apex), Upper)), 1e-9L * Size)
          << "the apex of pair " << K;
    }
  }
  ASSERT_TRUE(P.HasLine);
  for (const TFloatPoint E : ExactCentres(F))
    EXPECT_LE(LineDistance(P, E), 1e-9L * Size) << E.X << ", " << E.Y;
}

// Each cone touches both its spheres: every point of a touching circle lies on the sphere, and
// the line from the apex to it is at right angles to the radius there.
void ExpectConesTouchTheSpheres(const TFigure& F, const TSphereProof& P) {
  for (int K = 1; K <= 3; ++K) {
    const TTouchingCone& Cone = P.Cones[K];
    if (!Cone.HasCone)
      continue;
    int A, B;
    PairCircles(K, A, B);
    const TSphere Spheres[2] = {P.Spheres[A], P.Spheres[B]};
    const TFloat Size = FigureSize(F);
    for (int I = 0; I < 2; ++I) {
      const TFloatPoint T = Cone.TouchCentres[static_cast<std::size_t>(I)];
      const TFloat Rho = Cone.TouchRadii[static_cast<std::size_t>(I)];
      // The point of the circle straight above its centre, off the drawing's plane.
      const TSpacePoint Top{T.X, T.Y, Rho};
      const TSpacePoint Centre = InSpace(Spheres[I].Centre);
      EXPECT_LE(std::fabs(Distance(Top, Centre) - Spheres[I].R), 1e-9L * Size) << K;
      const TSpacePoint Apex = InSpace(Cone.Apex);
      const TFloat Dot = (Top.X - Apex.X) * (Top.X - Centre.X) +
                         (Top.Y - Apex.Y) * (Top.Y - Centre.Y) + (Top.Z - Apex.Z) * Top.Z;
      EXPECT_LE(std::fabs(Dot), 1e-9L * Size * Size) << K;
    }
  }
}

TEST(SphereProof, EachCircleIsTheEquatorOfASphere) {
  const TFigure F = MakeFigure({{100, 300, 60}, {300, 300, 30}}, TLines::Built);
  const TSphereProof P = MakeSphereProof(F);
  ASSERT_EQ(P.SphereCount, 2);
  EXPECT_EQ(P.Spheres[1], (TSphere{{100, 300}, 60}));
  EXPECT_EQ(P.Spheres[2], (TSphere{{300, 300}, 30}));
  EXPECT_EQ(P.Planes, TTangentPlanes::TooFewCircles);
  EXPECT_FALSE(P.HasLine);
  // Two spheres already have their cone.
  ASSERT_TRUE(P.Cones[1].HasCone);
  EXPECT_EQ(P.Cones[1].Apex, (TFloatPoint{500, 300}));
  EXPECT_TRUE(P.Cones[1].HasBuilt);
  EXPECT_FALSE(P.Cones[2].HasApex);
  ExpectConesTouchTheSpheres(F, P);
}

// Circles 200 and 224 apart with external centres (500, 300), (250, 0) and (0, -300): the red
// line is 1.2 x - y = 300, and f(p) = -(1.2 x - y - 300) / 8 is r at every centre.
TEST(SphereProof, WorkedExample) {
  const TFigure F = MakeFigure({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}}, TLines::Built);
  const TSphereProof P = MakeSphereProof(F);
  ASSERT_EQ(P.Planes, TTangentPlanes::Two);
  EXPECT_DOUBLE_EQ(static_cast<double>(P.A), -0.15);
  EXPECT_DOUBLE_EQ(static_cast<double>(P.B), 0.125);
  EXPECT_DOUBLE_EQ(static_cast<double>(P.D), -37.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(P.C), std::sqrt(1 - 0.0225 - 0.015625));
  EXPECT_DOUBLE_EQ(static_cast<double>(UpperPlaneHeight(P, 500, 300)), 0);
  // Over a centre the plane stands r / c high.
  EXPECT_DOUBLE_EQ(static_cast<double>(UpperPlaneHeight(P, 100, 300)),
                   static_cast<double>(60 / P.C));
  const TFloatPoint Apexes[] = {{500, 300}, {250, 0}, {0, -300}};
  for (int K = 1; K <= 3; ++K) {
    EXPECT_TRUE(P.Cones[K].HasCone) << K;
    EXPECT_NEAR(static_cast<double>(P.Cones[K].Apex.X), Apexes[K - 1].X, 1e-12) << K;
    EXPECT_NEAR(static_cast<double>(P.Cones[K].Apex.Y), Apexes[K - 1].Y, 1e-12) << K;
    // The pixel tangents' meeting point strays more the farther it lies from the circles.
    ASSERT_TRUE(P.Cones[K].HasBuilt) << K;
    EXPECT_NEAR(P.Cones[K].Built.X, Apexes[K - 1].X, 10) << K;
    EXPECT_NEAR(P.Cones[K].Built.Y, Apexes[K - 1].Y, 10) << K;
  }
  ASSERT_TRUE(P.HasBuiltLine);
  EXPECT_EQ(P.BuiltLine, MakeLine(F.RedLine1.P1, F.RedLine2.P2));
  ExpectPlanesTouchTheSpheres(F, P);
  ExpectConesTouchTheSpheres(F, P);
}

// The figures whose planes are not two: what the system says and what is left to show.
TEST(SphereProof, FiguresWithoutTwoPlanes) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    TTangentPlanes Planes;
    bool HasLine;
    std::vector<int> Cones; // the pairs that have a cone
  } Cases[] = {
      {"no circles", {}, TTangentPlanes::TooFewCircles, false, {}},
      {"one circle", {{100, 100, 40}}, TTangentPlanes::TooFewCircles, false, {}},
      {"centres on one line",
       {{100, 100, 10}, {200, 200, 20}, {300, 300, 40}},
       TTangentPlanes::CollinearCentres,
       true,
       {1, 2, 3}},
      {"one centre thrice",
       {{200, 200, 10}, {200, 200, 20}, {200, 200, 40}},
       TTangentPlanes::CollinearCentres,
       false,
       {}},
      // The random figure of seed 3.
      {"the red line cuts the circles",
       {{334, 377, 101}, {191, 230, 42}, {218, 329, 15}},
       TTangentPlanes::None,
       true,
       {1, 2, 3}},
      // A small circle inside a big one: no tangents and no cone, yet an exact centre.
      {"a circle within another",
       {{200, 200, 100}, {220, 210, 20}, {400, 320, 30}},
       TTangentPlanes::None,
       true,
       {2, 3}},
      // Circles standing on the line y = 0, which is their red line and touches them all.
      {"circles on one ruler",
       {{100, 50, 50}, {300, 30, 30}, {200, 80, 80}},
       TTangentPlanes::Upright,
       true,
       {1, 2, 3}},
      {"three of one size",
       {{100, 100, 30}, {300, 120, 30}, {200, 300, 30}},
       TTangentPlanes::Parallel,
       false,
       {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFigure F;
    F.PlaceCircles(Case.Circles);
    F.RebuildFigure();
    const TSphereProof P = MakeSphereProof(F);
    EXPECT_EQ(P.SphereCount, static_cast<int>(Case.Circles.size()));
    EXPECT_EQ(P.Planes, Case.Planes);
    EXPECT_EQ(P.HasLine, Case.HasLine);
    for (int K = 1; K <= 3; ++K)
      EXPECT_EQ(P.Cones[K].HasCone,
                std::find(Case.Cones.begin(), Case.Cones.end(), K) != Case.Cones.end())
          << "pair " << K;
    if (P.HasLine) {
      for (const TFloatPoint E : ExactCentres(F))
        EXPECT_LE(LineDistance(P, E), 1e-9L * FigureSize(F)) << E.X << ", " << E.Y;
    }
    if (P.Planes == TTangentPlanes::None || P.Planes == TTangentPlanes::Upright) {
      // Every circle reaches the red line, by the same ratio: its distance is r / sqrt(a^2 + b^2).
      for (int I = 1; I <= 3; ++I)
        EXPECT_LE(LineDistance(P, P.Spheres[I].Centre), P.Spheres[I].R * (1 + 1e-15L)) << I;
    }
    ExpectConesTouchTheSpheres(F, P);
  }
}

TEST(SphereProof, TwoEqualCirclesHaveACylinderAndTheLineIsParallelToThem) {
  const TFigure F = MakeFigure({{100, 300, 30}, {300, 300, 30}, {200, 100, 10}}, TLines::Built);
  const TSphereProof P = MakeSphereProof(F);
  ExpectPlanesTouchTheSpheres(F, P);
  EXPECT_FALSE(P.Cones[1].HasApex);
  EXPECT_TRUE(P.Cones[2].HasCone);
  EXPECT_TRUE(P.Cones[3].HasCone);
  EXPECT_NEAR(static_cast<double>(P.LineNormal.X), 0, 1e-18);
}

TEST(SphereProof, TouchingCirclesHaveNoCone) {
  // Circle 2 touches circle 1 from inside: the apex is the point where they touch.
  const TFigure F = MakeFigure({{200, 200, 100}, {250, 200, 50}});
  const TSphereProof P = MakeSphereProof(F);
  EXPECT_TRUE(P.Cones[1].HasApex);
  EXPECT_FALSE(P.Cones[1].HasCone);
}

// Near the upright case c is tiny: here Det^2 - Na^2 - Nb^2 = 1 for Det = 250,000,000,017, so
// c = 1 / Det, about 4e-12, where 1 - a^2 - b^2 in floating point is 0 or noise. The planes
// still touch every sphere, standing almost upright on the red line.
TEST(SphereProof, PlaneHeightNearTheUprightCaseKeepsItsDigits) {
  const TFigure F = MakeFigure(
      {{-300'000, -300'000, 100'000}, {399'430, 201'493, 692'508}, {-493'479, -81'291, 290'168}},
      TLines::Built);
  const TSphereProof P = MakeSphereProof(F);
  ASSERT_EQ(P.Planes, TTangentPlanes::Two);
  const TFloat Exact = TFloat{1} / TFloat{250'000'000'017};
  EXPECT_NEAR(static_cast<double>(P.C / Exact), 1, 1e-9);
  // Where the planes stand over the surface, a finite height.
  const TFloat Z = UpperPlaneHeight(P, 0, 0);
  EXPECT_TRUE(std::isfinite(Z));
  EXPECT_GT(std::fabs(Z), 1e6L);
  for (int I = 1; I <= 3; ++I) {
    const TSpacePoint T = PlaneTouchPoint(P, I, true);
    EXPECT_NEAR(static_cast<double>(Distance(T, InSpace(P.Spheres[I].Centre)) / P.Spheres[I].R), 1,
                1e-9)
        << I;
  }
}

// The plane through the tops: each top lies in it, it meets the surface in the red line, and the
// line through two tops meets the surface at that pair's exact meeting point.
void ExpectTopsPlaneProves(const TFigure& F, const TSphereProof& P) {
  ASSERT_TRUE(HasTopsPlane(P));
  const TFloat Size = FigureSize(F);
  for (int I = 1; I <= 3; ++I) {
    const TSpacePoint Top = SphereTop(P, I);
    EXPECT_EQ(Top.Z, P.Spheres[I].R);
    EXPECT_LE(std::fabs(TopsPlaneHeight(P, Top.X, Top.Y) - Top.Z), 1e-9L * Size) << I;
  }
  for (int K = 1; K <= 3; ++K) {
    const TTouchingCone& Cone = P.Cones[K];
    if (!Cone.HasApex)
      continue;
    int A, B;
    PairCircles(K, A, B);
    const TSpacePoint Ta = SphereTop(P, A), Tb = SphereTop(P, B);
    // Where the line through the two tops comes down to z = 0.
    const TFloat T = Ta.Z / (Ta.Z - Tb.Z);
    const TFloatPoint Down{Ta.X + (Tb.X - Ta.X) * T, Ta.Y + (Tb.Y - Ta.Y) * T};
    EXPECT_LE(std::hypot(Down.X - Cone.Apex.X, Down.Y - Cone.Apex.Y), 1e-9L * Size) << K;
    EXPECT_LE(std::fabs(TopsPlaneHeight(P, Cone.Apex.X, Cone.Apex.Y)), 1e-9L * Size) << K;
    EXPECT_LE(LineDistance(P, Cone.Apex), 1e-9L * Size) << K;
  }
}

TEST(SphereProof, ThePlaneThroughTheTops) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    bool Holds;
  } Cases[] = {
      {"two touching planes", {{100, 300, 60}, {300, 300, 30}, {200, 100, 20}}, true},
      {"the red line cuts the circles", {{334, 377, 101}, {191, 230, 42}, {218, 329, 15}}, true},
      {"circles on one ruler", {{100, 50, 50}, {300, 30, 30}, {200, 80, 80}}, true},
      {"two of one size", {{100, 300, 30}, {300, 300, 30}, {200, 100, 10}}, true},
      {"three of one size", {{100, 100, 30}, {300, 120, 30}, {200, 300, 30}}, false},
      {"centres on one line", {{100, 100, 10}, {200, 200, 20}, {300, 300, 40}}, false},
      {"two circles", {{100, 100, 10}, {200, 200, 20}}, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFigure F;
    F.PlaceCircles(Case.Circles);
    F.RebuildFigure();
    const TSphereProof P = MakeSphereProof(F);
    EXPECT_EQ(HasTopsPlane(P), Case.Holds);
    if (Case.Holds)
      ExpectTopsPlaneProves(F, P);
  }
}

// Over the random figures of many seeds: wherever the planes exist they touch every sphere and
// meet in the line of the exact centres; wherever they do not (about one in seven), a^2 + b^2 >= 1,
// the red line reaches into every circle, and the plane through the tops proves the red line.
TEST(SphereProof, RandomFiguresOfManySeeds) {
  constexpr uint32_t kSeeds = 3000;
  int WithoutPlanes = 0;
  for (uint32_t Seed = 1; Seed <= kSeeds; ++Seed) {
    SCOPED_TRACE(testing::Message() << "seed " << Seed);
    const TFigure F = SeededFigure(Seed);
    ASSERT_EQ(F.CircleCount, 3);
    const TSphereProof P = MakeSphereProof(F);
    ExpectConesTouchTheSpheres(F, P);
    if (P.Planes == TTangentPlanes::Two) {
      ExpectPlanesTouchTheSpheres(F, P);
      continue;
    }
    ++WithoutPlanes;
    ASSERT_TRUE(P.Planes == TTangentPlanes::None || P.Planes == TTangentPlanes::Upright)
        << static_cast<int>(P.Planes);
    EXPECT_GE(P.A * P.A + P.B * P.B, 1);
    // The red line through two of the exact centres, found apart from the planes.
    const std::vector<TFloatPoint> E = ExactCentres(F);
    ASSERT_EQ(E.size(), 3u);
    bool Crosses = false;
    for (int I = 1; I <= 3; ++I)
      Crosses = Crosses || DistanceFromLine(P.Spheres[I].Centre, E[0], E[2]) <= P.Spheres[I].R;
    EXPECT_TRUE(Crosses);
    ExpectTopsPlaneProves(F, P);
  }
  std::printf("%d of %u seeded figures have no plane touching all three spheres\n", WithoutPlanes,
              kSeeds);
  RecordProperty("SeedsWithoutPlanes", WithoutPlanes);
  EXPECT_GT(WithoutPlanes, 0);
  EXPECT_LT(WithoutPlanes, static_cast<int>(kSeeds));
}

// Which pair lies inside another, and which pair is of one size, told in the figure's pair order.
TEST(SphereProof, NestedAndEqualPairs) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    int Inner, Outer; // 0 for none
    int EqualA, EqualB;
  } Cases[] = {
      {"apart", {{100, 300, 60}, {300, 300, 30}, {200, 100, 20}}, 0, 0, 0, 0},
      {"circle 2 inside circle 1", {{200, 200, 100}, {220, 210, 20}, {400, 320, 30}}, 2, 1, 0, 0},
      {"circle 1 touching circle 3 from inside",
       {{250, 200, 50}, {500, 500, 20}, {200, 200, 100}},
       1,
       3,
       0,
       0},
      {"circles 2 and 3 of one size", {{100, 300, 60}, {300, 300, 30}, {200, 100, 30}}, 0, 0, 2, 3},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFigure F;
    F.PlaceCircles(Case.Circles);
    F.RebuildFigure();
    const TSphereProof P = MakeSphereProof(F);
    int Inner = 0, Outer = 0, A = 0, B = 0;
    EXPECT_EQ(NestedPair(P, Inner, Outer), Case.Inner != 0);
    EXPECT_EQ(Inner, Case.Inner);
    EXPECT_EQ(Outer, Case.Outer);
    EXPECT_EQ(EqualPair(P, A, B), Case.EqualA != 0);
    EXPECT_EQ(A, Case.EqualA);
    EXPECT_EQ(B, Case.EqualB);
  }
}

} // namespace
