// "Make random circles": the draws, the tests an attempt must pass, and the bound on attempts.

#include "figure/RandomFigure.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

constexpr int32_t PW = 569;
constexpr int32_t PH = 569;

// Plays back scripted draws and records the range each one was asked for.
struct TScript {
  std::deque<int32_t> Values;
  std::vector<int32_t> Ranges;

  TRandom Source() {
    return [this](int32_t N) {
      Ranges.push_back(N);
      EXPECT_FALSE(Values.empty()) << "more draws than scripted";
      if (Values.empty())
        return 0;
      const int32_t V = Values.front();
      Values.pop_front();
      EXPECT_GE(V, 0);
      EXPECT_LT(V, N) << "scripted value outside the range asked for";
      return V;
    };
  }
};

TRandom Seeded(std::mt19937& Rng) {
  return [&Rng](int32_t N) { return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng); };
}

// What every accepted figure must be.
void ExpectValidFigure(const TFigure& F) {
  ASSERT_EQ(F.CircleCount, 3);
  EXPECT_EQ(F.DragIndex, 0);
  for (int I = 1; I <= 3; ++I) {
    const TCircle& C = F.Circles[I];
    EXPECT_TRUE(C.X - C.R >= 0 && C.X + C.R <= PW && C.Y - C.R >= 0 && C.Y + C.R <= PH) << I;
    for (int J = 1; J < I; ++J) {
      const TCircle& D = F.Circles[J];
      const int32_t Distance = PointDistance({C.X, C.Y}, {D.X, D.Y});
      EXPECT_TRUE(Distance >= C.R && Distance >= D.R) << "no centre inside another circle";
    }
  }
  for (int L = 1; L <= 6; ++L)
    EXPECT_NE(F.TangentLines[L], UnsetLine) << L;
  EXPECT_TRUE(F.HasRedLine());
  EXPECT_TRUE(InPaintBox(F.RedLine1, PW, PH));
  EXPECT_TRUE(InPaintBox(F.RedLine2, PW, PH));
}

TEST(InPaintBox, BoundsAreInclusive) {
  EXPECT_TRUE(InPaintBox(MakeLine({0, 0}, {569, 569}), PW, PH));
  EXPECT_FALSE(InPaintBox(MakeLine({-1, 0}, {5, 5}), PW, PH));
  EXPECT_FALSE(InPaintBox(MakeLine({5, 5}, {5, 570}), PW, PH));
  EXPECT_FALSE(InPaintBox(UnsetLine, PW, PH));
}

TEST(RandomCircles, DrawsComeInOrderWithTheRangesOfTheWindowWidth) {
  // Three bad attempts and a good one, each rejected by a different test.
  TScript Script;
  Script.Values = {
      316, 0,   0, // circle 1 of radius 326 at x 158: out of bounds
      90,  142, 142, 20,  142,
      152, 10,  0,   0, // circle 2's centre inside circle 1; circle 3 still drawn
      40,  42,  42,  40,  42,
      242, 10,  242, 142, // circles 1 and 2 of equal radius: parallel tangents, no red line
      12,  23,  236, 62,  181,
      122, 76,  107, 174, // everything fits but the red line
      16,  147, 302, 1,   247,
      124, 56,  316, 316, // a good figure
  };
  TFigure F;
  const TRandomFigureResult Result = MakeRandomCircles(F, Script.Source(), 953, PW, PH);
  ASSERT_TRUE(Result.Made);
  EXPECT_EQ(Result.Attempts, 5);
  EXPECT_EQ(Result.WidthUsed, 953);
  EXPECT_TRUE(Script.Values.empty());

  // Radius, y, x for each circle: radii from 317 div i, centres from 317 (then + 158).
  const std::vector<int32_t> Circle1Only = {317, 317, 317};
  const std::vector<int32_t> AllThree = {317, 317, 317, 158, 317, 317, 105, 317, 317};
  std::vector<int32_t> Expected = Circle1Only;
  for (int Attempt = 2; Attempt <= 5; ++Attempt)
    Expected.insert(Expected.end(), AllThree.begin(), AllThree.end());
  EXPECT_EQ(Script.Ranges, Expected);

  EXPECT_EQ(F.Circles[1], (TCircle{460, 305, 26}));
  EXPECT_EQ(F.Circles[2], (TCircle{282, 405, 11}));
  EXPECT_EQ(F.Circles[3], (TCircle{474, 474, 66}));
  ExpectValidFigure(F);
}

TEST(RandomCircles, EveryAcceptedFigureFitsAndOverlapsOccur) {
  std::mt19937 Rng(12345);
  int Overlapping = 0;
  long Attempts = 0;
  constexpr int Figures = 400;
  for (int N = 0; N < Figures; ++N) {
    TFigure F;
    const TRandomFigureResult Result = MakeRandomCircles(F, Seeded(Rng), 953, PW, PH);
    ASSERT_TRUE(Result.Made);
    ASSERT_EQ(Result.WidthUsed, 953) << "found within the bound at the designed width";
    Attempts += Result.Attempts;
    ExpectValidFigure(F);
    for (int I = 1; I <= 3; ++I) {
      EXPECT_GE(F.Circles[I].R, 10);
      EXPECT_LE(F.Circles[I].R, 317 / I + 9);
      EXPECT_GE(F.Circles[I].X, 158);
      EXPECT_LE(F.Circles[I].X, 474);
    }
    for (int I = 1; I <= 3; ++I)
      for (int J = I + 1; J <= 3; ++J) {
        const TCircle &A = F.Circles[I], &B = F.Circles[J];
        Overlapping += PointDistance({A.X, A.Y}, {B.X, B.Y}) < A.R + B.R;
      }
    if (HasFailure())
      break;
  }
  EXPECT_GT(Overlapping, 0) << "partly overlapping circles are accepted";
  RecordProperty("MeanAttempts", std::to_string(static_cast<double>(Attempts) / Figures));
}

TEST(RandomCircles, WideOrTinyWindowsFallBackToTheDesignedWidth) {
  for (const int32_t W : {4000, 100000, 5}) {
    std::mt19937 Rng(static_cast<uint32_t>(W));
    TFigure F;
    const TRandomFigureResult Result = MakeRandomCircles(F, Seeded(Rng), W, PW, PH);
    ASSERT_TRUE(Result.Made) << W;
    EXPECT_EQ(Result.WidthUsed, 953) << W;
    EXPECT_LE(Result.Attempts, 2 * kAttemptsPerWidth);
    ExpectValidFigure(F);
  }
}

TEST(RandomCircles, ASourceThatNeverFitsEndsWithAClearedFigure) {
  TFigure F;
  // Always the largest radius: circle 1 never fits.
  const TRandomFigureResult Result = MakeRandomCircles(
      F, [](int32_t N) { return N - 1; }, 953, PW, PH);
  EXPECT_FALSE(Result.Made);
  EXPECT_EQ(Result.Attempts, 2 * kAttemptsPerWidth);
  EXPECT_EQ(F.CircleCount, 0);
  EXPECT_EQ(F.TangentLines[1], UnsetLine);
  EXPECT_FALSE(F.HasRedLine());
}

} // namespace
