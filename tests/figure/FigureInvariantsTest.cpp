// The rules of FigureInvariants.h: every figure the program makes keeps them, pairs left behind
// by a press included, and figures broken by hand, one rule each, are caught.

#include "tests/support/FigureInvariants.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

constexpr int32_t kSurface = 569;

TEST(FigureInvariants, AcceptFiguresBeforeAnyPairIsComputed) {
  TFigure Placed = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
  TFigure Reset = MakeFigure({{100, 100, 50}, {300, 100, 30}}, TLines::Built);
  Reset.ResetFigure();
  // A new figure holds zero segments, which MakeRedLine refuses as one line, not as a point.
  TFigure New;
  New.CircleCount = 3;
  New.Circles[1] = {100, 100, 50};
  New.Circles[2] = {300, 100, 30};
  New.Circles[3] = {200, 300, 20};
  New.MakeRedLine();
  for (const TFigure& F : {TFigure{}, Placed, Reset, New})
    EXPECT_EQ(FigureFault(F), "") << FigureText(F);
}

TEST(FigureInvariants, AcceptRandomFigures) {
  for (const int32_t W : {kDesignedWindowWidth, 600, 1200})
    for (uint32_t Seed = 1; Seed <= 100; ++Seed) {
      std::mt19937 Rng(Seed);
      const TRandom Random = [&Rng](int32_t N) {
        return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
      };
      TFigure F;
      ASSERT_TRUE(MakeRandomCircles(F, Random, W, kSurface, kSurface).Made);
      EXPECT_EQ(FigureFault(F), "") << "width " << W << ", seed " << Seed;
    }
}

// Two of these meeting points lie at (-1, -1), so the red line's second segment is the very
// marker of an unset line; it still meets the first one there.
TEST(FigureInvariants, AcceptARedSegmentThatIsTheUnsetMarker) {
  const TFigure F =
      MakeFigure({{100, 100, 143}, {25603, 25600, 36205}, {386304, 386304, 546201}}, TLines::Built);
  ASSERT_EQ(F.RedLine2, UnsetLine);
  ASSERT_EQ(F.RedLine1, (TLine{{-3, -7}, {-1, -1}}));
  EXPECT_EQ(FigureFault(F), "");
}

// Equal circles keep two parallel tangents and no red line; a centre moved by a press since
// leaves them parallel, and a pair broken out of parallel is caught.
TEST(FigureInvariants, AcceptTheParallelTangentsOfEqualCircles) {
  TFigure F = MakeFigure({{150, 150, 40}, {400, 170, 40}, {260, 420, 40}}, TLines::Built);
  TFigure Overlapping = MakeFigure({{284, 284, 60}, {300, 290, 60}}, TLines::Built);
  ASSERT_FALSE(F.HasRedLine());
  for (int Line = 1; Line <= 6; ++Line)
    ASSERT_NE(F.TangentLines[Line], UnsetLine) << Line;
  ASSERT_NE(Overlapping.TangentLines[1], UnsetLine);
  EXPECT_EQ(FigureFault(F), "") << FigureText(F);
  EXPECT_EQ(FigureFault(Overlapping), "") << FigureText(Overlapping);
  F.MouseDown(TMouseButton::Left, F.Circles[2].X + 3, F.Circles[2].Y);
  F.MouseUp();
  EXPECT_EQ(FigureFault(F), "") << FigureText(F);
  F.TangentLines[1].P2.X += 1;
  EXPECT_NE(FigureFault(F).find("has circles of equal radii 40, but its lines"), std::string::npos)
      << FigureFault(F);
}

// A press less than 5 px from a centre puts the centre there and recomputes nothing; a release
// at once keeps it so, click after click, while MakeRedLine goes on joining the old points.
TEST(FigureInvariants, AcceptPairsLeftBehindByPressesOnACentre) {
  TFigure F = MakeFigure({{150, 150, 60}, {400, 170, 30}, {260, 420, 15}}, TLines::Built);
  ASSERT_TRUE(F.HasRedLine());
  for (int Click = 0; Click < 5; ++Click) {
    F.MouseDown(TMouseButton::Left, F.Circles[1].X, F.Circles[1].Y + 4);
    F.MouseUp();
  }
  ASSERT_EQ(F.Circles[1], (TCircle{150, 170, 60}));
  EXPECT_NE(TangentFault(F.TangentLines[1], F.Circles[1], F.Circles[2]), "")
      << "the old tangent no longer touches the moved circle";
  EXPECT_EQ(FigureFault(F), "") << FigureText(F);
}

// Presses, moves and releases of every button on and around the surface and far off it, from a
// new figure and after resets; a third of the presses land near a centre.
TEST(FigureInvariants, AcceptFiguresTheMouseEdits) {
  std::mt19937 Rng(20261222);
  const auto Pick = [&Rng](int32_t Lo, int32_t Hi) {
    return std::uniform_int_distribution<int32_t>(Lo, Hi)(Rng);
  };
  const auto AnyPoint = [&Pick]() {
    return Pick(0, 9) == 0 ? TPoint{Pick(-100000, 100000), Pick(-100000, 100000)}
                           : TPoint{Pick(-50, 620), Pick(-50, 620)};
  };
  TFigure F;
  for (int Event = 1; Event <= 20000; ++Event) {
    const int Kind = Pick(0, 99);
    if (Kind < 30) {
      TPoint P = AnyPoint();
      if (F.CircleCount > 0 && Pick(0, 2) == 0) {
        const TCircle& C = F.Circles[Pick(1, F.CircleCount)];
        P = {C.X + Pick(-4, 4), C.Y + Pick(-4, 4)};
      }
      F.MouseDown(static_cast<TMouseButton>(Pick(0, 5) == 0 ? Pick(1, 2) : 0), P.X, P.Y);
    } else if (Kind < 75) {
      const TPoint P = AnyPoint();
      F.MouseMove(P.X, P.Y);
    } else if (Kind < 97) {
      F.MouseUp();
    } else {
      F.ResetFigure();
    }
    ASSERT_EQ(FigureFault(F), "") << "after event " << Event << " in " << FigureText(F);
  }
}

struct TBrokenFigure {
  const char* Name;
  std::function<void(TFigure&)> Break;
  const char* Fault; // a part of the message
};

class BrokenFigure : public testing::TestWithParam<TBrokenFigure> {};

// A finished three-circle figure with its red line, before it is broken.
TFigure SoundFigure() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

TEST(FigureInvariants, TheSoundFigureKeepsEveryRule) {
  const TFigure F = SoundFigure();
  ASSERT_TRUE(F.HasRedLine());
  EXPECT_EQ(FigureFault(F), "");
}

TEST_P(BrokenFigure, IsCaught) {
  TFigure F = SoundFigure();
  GetParam().Break(F);
  EXPECT_NE(FigureFault(F).find(GetParam().Fault), std::string::npos)
      << "got \"" << FigureFault(F) << "\"";
}

// The red line's points by x: RedLine1 runs from the leftmost to the middle one.
void SwapRedLineEnds(TFigure& F) {
  const TPoint Lo = F.RedLine1.P1, Mid = F.RedLine1.P2, Hi = F.RedLine2.P2;
  F.RedLine1 = MakeLine(Hi, Mid);
  F.RedLine2 = MakeLine(Mid, Lo);
}

INSTANTIATE_TEST_SUITE_P(
    FigureInvariants, BrokenFigure,
    testing::Values(
        TBrokenFigure{"CircleCountAboveThree", [](TFigure& F) { F.CircleCount = 4; },
                      "CircleCount is 4"},
        TBrokenFigure{"DragIndexBeyondTheCircles", [](TFigure& F) { F.DragIndex = 4; },
                      "DragIndex is 4"},
        TBrokenFigure{"RadiusBelowFour", [](TFigure& F) { F.Circles[2].R = 3; },
                      "circle 2 (200, 211, r 3) has a radius outside"},
        TBrokenFigure{"CentreBeyondTheLimit", [](TFigure& F) { F.Circles[3].Y = -1000001; },
                      "circle 3 (311, -1000001, r 36) lies beyond"},
        TBrokenFigure{"OneTangentUnset", [](TFigure& F) { F.TangentLines[4] = UnsetLine; },
                      "pair 2 (circles 1 and 3): one line is unset"},
        TBrokenFigure{"OneRedSegmentUnset", [](TFigure& F) { F.RedLine2 = UnsetLine; },
                      "one red segment is unset"},
        TBrokenFigure{"PairOfACircleThatIsGone", [](TFigure& F) { F.CircleCount = 2; },
                      "pair 2 (circles 1 and 3) is set, but circle 3 does not exist"},
        TBrokenFigure{"RadiusChangedWithoutItsPairs",
                      [](TFigure& F) { F.Circles[3].R = F.Circles[1].R; },
                      "pair 2 (circles 1 and 3) has circles of equal radii 80, but its lines"},
        TBrokenFigure{"RedLineWithoutAPair",
                      [](TFigure& F) {
                        F.TangentLines[5] = UnsetLine;
                        F.TangentLines[6] = UnsetLine;
                      },
                      "the red line is set, but pair 3"},
        TBrokenFigure{"TangentsOfAPairApart", [](TFigure& F) { F.TangentLines[2].P1.X += 1; },
                      "not at one meeting point"},
        TBrokenFigure{"RedSegmentsApart", [](TFigure& F) { F.RedLine2.P1.Y += 1; },
                      "the red segments do not meet"},
        TBrokenFigure{"RedLineBackwards", SwapRedLineEnds, "out of order along x"},
        TBrokenFigure{"RedLineOffAMeetingPoint", [](TFigure& F) { F.RedLine2.P2.Y += 7; },
                      "not through the meeting points"}),
    [](const testing::TestParamInfo<TBrokenFigure>& Info) { return Info.param.Name; });

struct TLineCase {
  const char* Name;
  TLine Line;
  bool Tangent;
};

// The circles of the constructions' own example, and lines that are or are not their external
// tangents.
const TCircle A{200, 200, 100};
const TCircle B{400, 250, 40};

TLine Constructed(int Which) {
  TLine E1, E2;
  EXPECT_TRUE(ExternalTangents(A, B, E1, E2));
  return Which == 1 ? E1 : E2;
}

// The fault the construction is most easily written with: the first tangent from the smaller
// centre pushed to its clockwise side instead of its counter-clockwise one.
TLine PushedInward() {
  TLine T1, T2;
  EXPECT_TRUE(TangentsFromPoint(MakeCircle(A.X, A.Y, A.R - B.R), {B.X, B.Y}, T1, T2));
  MoveLineTo(T1, AngledLine(T1, {B.X, B.Y}, B.R, -kHalfPi).P2);
  return T1;
}

// The first tangent as MakeRedLine leaves it: from where the two meet to the larger circle.
TLine FromMeetingPoint() {
  TPoint Q;
  EXPECT_EQ(MeetLines(Constructed(1), Constructed(2), Q), TMeeting::AtPoint);
  return {Q, Constructed(1).P2};
}

TLine Shifted(TLine L, int32_t DX, int32_t DY) {
  return {{L.P1.X + DX, L.P1.Y + DY}, {L.P2.X + DX, L.P2.Y + DY}};
}

TEST(FigureInvariants, TangentFaultTellsExternalTangentsFromOtherLines) {
  // For (0, 0, 10) and (100, 0, 30) an internal tangent runs through (25, 0) at asin(0.4).
  const TCircle Small{0, 0, 10};
  const TCircle Large{100, 0, 30};
  EXPECT_NE(TangentFault({{25, 0}, {942, 400}}, Small, Large).find("runs between the centres"),
            std::string::npos);

  const TLineCase Cases[] = {
      {"the first constructed tangent", Constructed(1), true},
      {"the second constructed tangent", Constructed(2), true},
      {"the first, from the meeting point on", FromMeetingPoint(), true},
      {"the first, four pixels lower", Shifted(Constructed(1), 0, 4), false},
      {"the second, four pixels higher", Shifted(Constructed(2), 0, -4), false},
      {"the line of centres", {{A.X, A.Y}, {B.X, B.Y}}, false},
      {"the first pushed to the wrong side", PushedInward(), false},
  };
  for (const TLineCase& C : Cases)
    EXPECT_EQ(TangentFault(C.Line, A, B).empty(), C.Tangent) << C.Name;
}

// Where the construction in whole pixels fails, a tangent may run between two rounded touching
// points a pixel apart, in whatever direction that pixel gives: its ends are what it is held to.
TEST(FigureInvariants, AShortTangentIsHeldByItsEnds) {
  const TCircle Big{300, 300, 144};
  const TCircle Small{301, 323, 121};
  TLine E1, E2;
  ASSERT_TRUE(ExternalTangents(Big, Small, E1, E2));
  const TLineCase Cases[] = {
      {"the first built", E1, true},
      {"the second built", E2, true},
      {"a pixel long, pointing along the radius", {{312, 444}, {312, 443}}, true},
      {"the same, two pixels inside", {{312, 442}, {312, 441}}, false},
      {"the same direction, long", {{312, 444}, {312, 300}}, false},
  };
  for (const TLineCase& C : Cases)
    EXPECT_EQ(TangentFault(C.Line, Big, Small).empty(), C.Tangent) << C.Name;
}

} // namespace
