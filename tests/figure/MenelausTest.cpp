// Menelaus' theorem on the triangle of the centres: each meeting point divides its side in the
// ratio -r(A) / r(B), and the product round the triangle is -1.

#include "figure/Menelaus.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(Menelaus, WorkedExample) {
  // Q12 = (20 (100, 100) - 10 (300, 100)) / 10 = (-100, 100): 200 before A along A-B, 400 from
  // B, so AQ / QB = -200 / 400 = -10 / 20.
  const TFigure F = MakeFigure({{100, 100, 10}, {300, 100, 20}, {200, 300, 40}}, TLines::Built);
  const TMenelaus M = MeasureMenelaus(F);
  ASSERT_TRUE(M.Exists);
  const struct {
    int From, To, Pair;
    TFloat Ratio;
  } Expected[] = {{1, 2, 1, -0.5L}, {2, 3, 3, -0.5L}, {3, 1, 2, -4.0L}};
  for (std::size_t I = 0; I < 3; ++I) {
    const TMenelausSide& S = M.Sides[I];
    EXPECT_EQ(S.From, Expected[I].From);
    EXPECT_EQ(S.To, Expected[I].To);
    EXPECT_EQ(S.Pair, Expected[I].Pair);
    EXPECT_EQ(S.ExactRatio, Expected[I].Ratio);
    EXPECT_TRUE(S.HasBuilt);
    // The built points are a pixel or two off the exact ones (pair 2's lies two pixels along).
    EXPECT_NEAR(static_cast<double>(S.BuiltRatio), static_cast<double>(S.ExactRatio),
                0.025 * std::abs(static_cast<double>(S.ExactRatio)));
  }
  EXPECT_EQ(M.Sides[0].Exact, (TFloatPoint{-100, 100}));
  EXPECT_EQ(M.ExactProduct, -1);
  ASSERT_TRUE(M.HasBuiltProduct);
  EXPECT_NEAR(static_cast<double>(M.BuiltProduct), -1, 0.03);
}

TEST(Menelaus, NeedsATriangleOfThreeDifferentRadii) {
  const struct {
    const char* Name;
    TFigure Figure;
  } Cases[] = {
      {"two circles", MakeFigure({{100, 100, 10}, {300, 100, 20}}, TLines::Built)},
      {"equal radii", MakeFigure({{100, 100, 10}, {300, 100, 20}, {200, 300, 10}}, TLines::Built)},
      {"centres on one line",
       MakeFigure({{100, 100, 10}, {200, 200, 20}, {300, 300, 30}}, TLines::Built)},
  };
  for (const auto& Case : Cases)
    EXPECT_FALSE(MeasureMenelaus(Case.Figure).Exists) << Case.Name;
}

TEST(Menelaus, ExactRatiosWithoutMeetingPoints) {
  // Circle 2 inside circle 1: no tangents for pair 1, but the triangle and its exact ratios
  // are there.
  const TFigure F = MakeFigure({{200, 200, 100}, {210, 200, 20}, {450, 400, 30}}, TLines::Built);
  const TMenelaus M = MeasureMenelaus(F);
  ASSERT_TRUE(M.Exists);
  EXPECT_FALSE(M.Sides[0].HasBuilt);
  EXPECT_FALSE(M.HasBuiltProduct);
  EXPECT_NEAR(static_cast<double>(M.ExactProduct), -1, 1e-15);
}

// Over seeded random figures: -1 exactly up to the floats, and up to the pixels as built.
TEST(Menelaus, ProductIsMinusOneForSeededFigures) {
  for (uint32_t Seed = 1; Seed <= 300; ++Seed) {
    TSeededRandom Random(Seed);
    TFigure F;
    MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
    const TMenelaus M = MeasureMenelaus(F);
    ASSERT_TRUE(M.Exists) << "seed " << Seed;
    EXPECT_NEAR(static_cast<double>(M.ExactProduct), -1, 1e-15) << "seed " << Seed;
    ASSERT_TRUE(M.HasBuiltProduct) << "seed " << Seed;
    EXPECT_LT(M.BuiltProduct, 0) << "seed " << Seed;
    for (const TMenelausSide& S : M.Sides) {
      const TCircle A = F.Circles[S.From];
      const TCircle B = F.Circles[S.To];
      EXPECT_EQ(S.ExactRatio, -static_cast<TFloat>(A.R) / B.R);
      // A built point is within a few pixels of the exact one; its ratio follows, the more
      // loosely the nearer the ratio is to -1 and the point to infinity.
      EXPECT_NEAR(static_cast<double>(S.BuiltRatio), static_cast<double>(S.ExactRatio),
                  0.1 * std::abs(static_cast<double>(S.ExactRatio)) + 0.05)
          << "seed " << Seed << " side " << S.From << "-" << S.To;
    }
  }
}

} // namespace
