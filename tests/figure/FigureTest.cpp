// The figure model: its state at creation and after reset, the pairs, and the red line.

#include "figure/MissingRedLine.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pair k's two lines, a horizontal and a vertical one, made to meet exactly at Q.
void MeetAt(TFigure& F, int K, TPoint Q) {
  F.TangentLines[2 * K - 1] = MakeLine({Q.X - 10, Q.Y}, {Q.X + 10, Q.Y});
  F.TangentLines[2 * K] = MakeLine({Q.X, Q.Y - 10}, {Q.X, Q.Y + 10});
}

TEST(Figure, NewFigureIsAllZerosNotReset) {
  const TFigure F;
  EXPECT_EQ(F.CircleCount, 0);
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_FALSE(F.MovingCenter);
  for (int I = 1; I <= 3; ++I)
    EXPECT_EQ(F.Circles[I], TCircle{});
  for (int I = 1; I <= 6; ++I)
    EXPECT_EQ(F.TangentLines[I], TLine{});
  EXPECT_EQ(F.RedLine1, TLine{});
  EXPECT_EQ(F.RedLine2, TLine{});
  EXPECT_FALSE(F.HasRedLine());
}

TEST(Figure, ResetClearsLinesAndDragButKeepsCirclesAndMode) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
  ASSERT_TRUE(F.MakePairTangents(1, 2));
  F.DragIndex = 2;
  F.MovingCenter = true;
  F.ResetFigure();
  EXPECT_EQ(F.CircleCount, 0);
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_TRUE(F.MovingCenter);
  EXPECT_EQ(F.Circles[2], (TCircle{300, 100, 30}));
  for (int I = 1; I <= 6; ++I)
    EXPECT_EQ(F.TangentLines[I], UnsetLine);
  EXPECT_EQ(F.RedLine1, UnsetLine);
  EXPECT_EQ(F.RedLine2, UnsetLine);
  EXPECT_TRUE(IsUnsetPoint(UnsetPoint));
  EXPECT_FALSE(IsUnsetPoint({-1, 0}));
}

// Worked through the construction by hand: circle 1 shrunk by 30 is (100, 100, r 20); the Thales
// circle on (300, 100) and its centre is (200, 100, r 100), which it crosses 98 to the left and 20
// up or down, at (102, 80) and (102, 120). Pushed outward by 30 px, square to the segments from
// (300, 100), the tangents start at (303, 130) and (303, 70).
TEST(Figure, APairsTangentsAsWorkedOut) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}});
  ASSERT_TRUE(F.MakePairTangents(1, 2));
  EXPECT_EQ(F.TangentLines[1], MakeLine({303, 130}, {105, 150}));
  EXPECT_EQ(F.TangentLines[2], MakeLine({303, 70}, {105, 50}));
}

// Each pair writes its two lines and no other, as tangents of its own circles and of no other
// circle; equal radii give two parallel tangents; nested circles unset the pair.
TEST(Figure, EachPairWritesItsOwnTwoLines) {
  struct Case {
    int A, B, First;
  };
  for (const Case C : {Case{1, 2, 1}, Case{1, 3, 3}, Case{2, 3, 5}}) {
    SCOPED_TRACE(testing::Message() << "pair " << C.A << C.B);
    TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
    for (int I = 1; I <= 6; ++I)
      F.TangentLines[I] = MakeLine({I, 1}, {I, 2});
    const TFigure Before = F;
    const int Other = 6 - C.A - C.B;
    ASSERT_TRUE(F.MakePairTangents(C.A, C.B));
    for (int I = 1; I <= 6; ++I) {
      const TLine L = F.TangentLines[I];
      if (I != C.First && I != C.First + 1) {
        EXPECT_EQ(L, Before.TangentLines[I]) << "line " << I;
        continue;
      }
      EXPECT_EQ(TangentFault(L, F.Circles[C.A], F.Circles[C.B]), "") << "line " << I;
      EXPECT_NE(TangentFault(L, F.Circles[C.A], F.Circles[Other]), "") << "line " << I;
    }
    EXPECT_NE(F.TangentLines[C.First], F.TangentLines[C.First + 1]);

    F.Circles[C.B].R = F.Circles[C.A].R;
    ASSERT_TRUE(F.MakePairTangents(C.A, C.B)) << "equal radii";
    const TLine E1 = F.TangentLines[C.First];
    const TLine E2 = F.TangentLines[C.First + 1];
    for (const TLine L : {E1, E2})
      EXPECT_EQ(TangentFault(L, F.Circles[C.A], F.Circles[C.B]), "") << "equal radii";
    EXPECT_EQ(E1.P2.X - E1.P1.X, E2.P2.X - E2.P1.X) << "parallel";
    EXPECT_EQ(E1.P2.Y - E1.P1.Y, E2.P2.Y - E2.P1.Y) << "parallel";
    EXPECT_NE(E1, E2);

    F.Circles[C.B] = {F.Circles[C.A].X + 5, F.Circles[C.A].Y, F.Circles[C.A].R - 10};
    EXPECT_FALSE(F.MakePairTangents(C.A, C.B)) << "nested";
    EXPECT_EQ(F.TangentLines[C.First], UnsetLine);
    EXPECT_EQ(F.TangentLines[C.First + 1], UnsetLine);
  }
}

// A red line whose first segment joins two meeting points that happen to lie on a marker is still
// a red line.
TEST(RedLine, SegmentsThatLookLikeMarkersStillCount) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
  F.RedLine1 = MakeLine({-1, -1}, {-1, -1});
  F.RedLine2 = MakeLine({-1, -1}, {40, 70});
  EXPECT_TRUE(F.HasRedLine());
  F.RedLine1 = TLine{};
  F.RedLine2 = MakeLine({0, 0}, {40, 70});
  EXPECT_TRUE(F.HasRedLine());
  F.RedLine2 = TLine{};
  EXPECT_FALSE(F.HasRedLine());
}

// Rebuilding computes exactly the pairs whose circles exist, each the tangents of its own two
// circles, and with three circles the red line through their meeting points.
TEST(Figure, RebuildComputesThePairsOfTheCirclesThatExist) {
  const TCircle Circles[] = {{100, 100, 60}, {350, 120, 30}, {220, 350, 45}};
  constexpr int PairA[] = {0, 1, 1, 2};
  constexpr int PairB[] = {0, 2, 3, 3};
  for (int Count = 0; Count <= 3; ++Count) {
    SCOPED_TRACE(testing::Message() << Count << " circles");
    TFigure F;
    F.PlaceCircles(std::span(Circles, static_cast<std::size_t>(Count)));
    ASSERT_EQ(F.CircleCount, Count);
    F.RebuildFigure();
    for (int K = 1; K <= 3; ++K) {
      const TLine L1 = F.TangentLines[2 * K - 1];
      const TLine L2 = F.TangentLines[2 * K];
      if (PairB[K] > Count) {
        EXPECT_EQ(L1, UnsetLine) << "pair " << K;
        EXPECT_EQ(L2, UnsetLine) << "pair " << K;
        continue;
      }
      for (const TLine L : {L1, L2}) {
        ASSERT_NE(L, UnsetLine) << "pair " << K;
        EXPECT_EQ(TangentFault(L, Circles[PairA[K] - 1], Circles[PairB[K] - 1]), "")
            << "pair " << K;
      }
    }
    EXPECT_EQ(F.HasRedLine(), Count == 3);
    EXPECT_EQ(FigureFault(F), "") << FigureText(F);
  }
}

TEST(RedLine, OrdersThePointsAlongTheLine) {
  struct Case {
    const char* What;
    TPoint Q1, Q2, Q3;
    TLine Red1, Red2;
  };
  for (const Case C : {
           Case{"by x", {50, 5}, {10, 1}, {90, 9}, {{10, 1}, {50, 5}}, {{50, 5}, {90, 9}}},
           Case{"by x, descending",
                {90, 0},
                {50, 0},
                {10, 0},
                {{10, 0}, {50, 0}},
                {{50, 0}, {90, 0}}},
           Case{"equal x by y", {7, 40}, {7, 80}, {7, 20}, {{7, 20}, {7, 40}}, {{7, 40}, {7, 80}}},
           // two equal lowest x: the lower index stays the lowest
           Case{"ties", {10, 1}, {10, 2}, {30, 3}, {{10, 1}, {10, 2}}, {{10, 2}, {30, 3}}},
           // all three the same point: the line shrinks to it
           Case{"coincident",
                {50, 50},
                {50, 50},
                {50, 50},
                {{50, 50}, {50, 50}},
                {{50, 50}, {50, 50}}},
       }) {
    TFigure F = MakeFigure({TCircle{}, TCircle{}, TCircle{}});
    MeetAt(F, 1, C.Q1);
    MeetAt(F, 2, C.Q2);
    MeetAt(F, 3, C.Q3);
    ASSERT_TRUE(F.MakeRedLine()) << C.What;
    EXPECT_EQ(F.RedLine1, C.Red1) << C.What;
    EXPECT_EQ(F.RedLine2, C.Red2) << C.What;
    EXPECT_TRUE(F.HasRedLine()) << C.What;
    // Every tangent now starts at its pair's meeting point and keeps its end.
    EXPECT_EQ(F.TangentLines[1].P1, C.Q1);
    EXPECT_EQ(F.TangentLines[4].P1, C.Q2);
    EXPECT_EQ(F.TangentLines[6], MakeLine(C.Q3, {C.Q3.X, C.Q3.Y + 10}));
  }
}

TEST(RedLine, FailsAtTheFirstPairWithoutAPointAndKeepsEarlierPairs) {
  struct Case {
    const char* What;
    TLine Pair2First, Pair2Second;
  };
  for (const Case C : {
           Case{"unset", UnsetLine, UnsetLine},
           Case{"parallel", MakeLine({0, 0}, {10, 0}), MakeLine({0, 5}, {10, 5})},
           // zero segments of a pair never computed: one line, so no meeting point exists
           Case{"never computed", TLine{}, TLine{}},
       }) {
    TFigure F = MakeFigure({TCircle{}, TCircle{}, TCircle{}});
    MeetAt(F, 1, {20, 30});
    F.TangentLines[3] = C.Pair2First;
    F.TangentLines[4] = C.Pair2Second;
    MeetAt(F, 3, {40, 50});
    const TLine Pair3 = F.TangentLines[5];
    F.RedLine1 = MakeLine({1, 1}, {2, 2});
    F.RedLine2 = F.RedLine1;
    EXPECT_FALSE(F.MakeRedLine()) << C.What;
    EXPECT_EQ(F.RedLine1, UnsetLine) << C.What;
    EXPECT_EQ(F.RedLine2, UnsetLine) << C.What;
    EXPECT_FALSE(F.HasRedLine());
    EXPECT_EQ(F.TangentLines[1].P1, (TPoint{20, 30})) << "pair 1 keeps its extension";
    EXPECT_EQ(F.TangentLines[5], Pair3) << "pair 3 is not reached";
  }
}

TEST(RedLine, ANewFigureWithThreeCirclesHasNoRedLine) {
  TFigure F; // all zeros: pairs 2 and 3 are zero segments
  F.Circles[1] = {100, 100, 50};
  F.Circles[2] = {300, 100, 30};
  F.Circles[3] = {200, 300, 20};
  F.CircleCount = 3;
  ASSERT_TRUE(F.MakePairTangents(1, 2));
  EXPECT_FALSE(F.MakeRedLine());
  EXPECT_FALSE(F.HasRedLine());
}

// Seeded figures of three circles: the red line joins three points of one line, and building it
// again gives the same line.
TEST(RedLine, SeededFiguresAreStable) {
  std::mt19937 Rng(31);
  std::uniform_int_distribution<int32_t> Coord(50, 520);
  std::uniform_int_distribution<int32_t> Radius(10, 120);
  int Built = 0;
  for (int N = 0; N < 3000; ++N) {
    TFigure F = MakeFigure({{Coord(Rng), Coord(Rng), Radius(Rng)},
                            {Coord(Rng), Coord(Rng), Radius(Rng)},
                            {Coord(Rng), Coord(Rng), Radius(Rng)}});
    const bool Pair1 = F.MakePairTangents(1, 2);
    const bool Pair2 = F.MakePairTangents(1, 3);
    const bool Pair3 = F.MakePairTangents(2, 3);
    const bool Pairs = Pair1 && Pair2 && Pair3;
    const bool Built1 = F.MakeRedLine();
    EXPECT_EQ(Built1, F.HasRedLine());
    if (!Pairs) {
      EXPECT_FALSE(Built1);
      continue;
    }
    if (!Built1)
      continue;
    ++Built;
    const TFigure Once = F;
    ASSERT_TRUE(F.MakeRedLine());
    EXPECT_EQ(F.RedLine1, Once.RedLine1);
    EXPECT_EQ(F.RedLine2, Once.RedLine2);
    EXPECT_EQ(F.RedLine1.P2, F.RedLine2.P1);
    EXPECT_LE(F.RedLine1.P1.X, F.RedLine1.P2.X);
    EXPECT_LE(F.RedLine2.P1.X, F.RedLine2.P2.X);
  }
  EXPECT_GT(Built, 1000);
}

// A teacher's figure: circles 2 and 3 of one size have parallel tangents and no red line; a pixel
// more or less on circle 3 and the pair has its tangents and the figure its red line, as it has
// two pixels away. The construction in whole pixels loses them a pixel away.
TEST(RedLine, ComesBackAsSoonAsOneOfTwoEqualCirclesGrowsOrShrinks) {
  struct Case {
    int32_t Radius;
    bool RedLine;
  };
  for (const Case C :
       {Case{18, true}, Case{19, true}, Case{20, false}, Case{21, true}, Case{22, true}}) {
    SCOPED_TRACE(testing::Message() << "circle 3 of radius " << C.Radius);
    TFigure F = MakeFigure({{455, 340, 80}, {60, 510, 20}, {400, 26, 20}}, TLines::Built);
    ASSERT_EQ(F.SelectCircle(3), TKeyResult::SelectionChanged);
    ASSERT_EQ(F.ResizeSelectedCircle(C.Radius - 20) == TKeyResult::FigureChanged, C.Radius != 20);
    EXPECT_NE(F.TangentLines[5], UnsetLine) << "pair 2-3's tangents";
    EXPECT_NE(F.TangentLines[6], UnsetLine);
    EXPECT_EQ(F.HasRedLine(), C.RedLine);
    int A = 0, B = 0;
    EXPECT_EQ(WhyNoRedLine(F, A, B), C.RedLine ? TNoRedLine::NotMissing : TNoRedLine::SameSize);
    EXPECT_EQ(FigureFault(F), "");
  }
}

} // namespace
