// The decisions of mouse editing, without a window.

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

namespace {

using TKind = TCursorRequest::TKind;

TEST(HitDistance, TruncatesAndNeverGoesBelowFour) {
  EXPECT_EQ(HitDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(HitDistance(0, 0, 6, 6), 8); // 8.49
  EXPECT_EQ(HitDistance(0, 0, 1, 1), 4);
  EXPECT_EQ(HitDistance(7, 7, 7, 7), 4);
  // Both sides are 200000 long and their squares add up to 80000000000, which does not fit in 32
  // bits, so the sum needs a wider type.
  EXPECT_EQ(HitDistance(-100000, -100000, 100000, 100000), 282842);
}

TEST(FindCircleAt, LowestNumberWinsAndSmallCirclesCannotBeHit) {
  const TFigure F = MakeFigure({{100, 100, 50}, {130, 100, 50}, {300, 300, 4}});
  // The point is 20 from the first centre and only 10 from the second, yet circle 1 wins: the
  // order of the numbers decides, not nearness.
  EXPECT_EQ(F.FindCircleAt(120, 100), 1) << "inside both discs";
  EXPECT_EQ(F.FindCircleAt(170, 100), 2);
  EXPECT_EQ(F.FindCircleAt(149, 100), 1);
  EXPECT_EQ(F.FindCircleAt(150, 100), 2) << "the rim itself is outside";
  // Even at its own centre the distance counts as 4, which is not less than the radius of 4.
  EXPECT_EQ(F.FindCircleAt(300, 300), 0) << "radius 4 is never hit";
  EXPECT_EQ(F.FindCircleAt(400, 100), 0);
}

TEST(MouseDown, OnEmptyGroundMakesACircleAndShiftsTheCursor) {
  TFigure F = MakeFigure({{100, 100, 50}});
  const TCursorRequest Request = F.MouseDown(TMouseButton::Left, 300, 250);
  // The new circle has radius 4, so a shift of 4 to the right puts the cursor on its rim, and the
  // drag goes on as a resize.
  EXPECT_EQ(Request, (TCursorRequest{TKind::ShiftBy, {4, 0}}));
  EXPECT_EQ(F.CircleCount, 2);
  EXPECT_EQ(F.DragIndex, 2);
  EXPECT_FALSE(F.MovingCenter);
  EXPECT_EQ(F.Circles[2], (TCircle{300, 250, 4}));

  // The cursor's move arrives as a move: the radius follows it.
  F.MouseMove(304, 250);
  EXPECT_EQ(F.Circles[2].R, 4);
  F.MouseMove(340, 250);
  EXPECT_EQ(F.Circles[2].R, 40);
  EXPECT_NE(F.TangentLines[1], UnsetLine);
  F.MouseUp();
  EXPECT_EQ(F.DragIndex, 0);
}

TEST(MouseDown, OnATinyCircleMakesANewOne) {
  TFigure F = MakeFigure({{100, 100, 4}});
  EXPECT_EQ(F.MouseDown(TMouseButton::Left, 101, 100).Kind, TKind::ShiftBy);
  EXPECT_EQ(F.CircleCount, 2);
  EXPECT_EQ(F.DragIndex, 2);
}

TEST(MouseDown, NearTheCentreStartsAMoveAndTheCentreJumps) {
  // These presses are 0, 4.24 and 4.47 from the centre. Cut down, each stays below 5 and moves the
  // circle, while (105, 100) in the next test gives 5 and resizes it.
  for (const TPoint Press : {TPoint{100, 100}, TPoint{103, 103}, TPoint{104, 102}}) {
    TFigure F = MakeFigure({{100, 100, 50}});
    EXPECT_EQ(F.MouseDown(TMouseButton::Left, Press.X, Press.Y).Kind, TKind::None);
    EXPECT_TRUE(F.MovingCenter);
    EXPECT_EQ(F.DragIndex, 1);
    EXPECT_EQ(F.Circles[1], (TCircle{Press.X, Press.Y, 50}));
    // The centre goes to the cursor itself; no offset from the press is kept.
    F.MouseMove(200, 220);
    EXPECT_EQ(F.Circles[1], (TCircle{200, 220, 50}));
  }
}

TEST(MouseDown, FartherInStartsAResizeWithTheCursorOnTheRim) {
  struct Case {
    TPoint Press;
    TPoint Rim;
  };
  // Circle (100, 100) of radius 50; the rim point comes from a truncated step along the ray.
  for (const Case C : {Case{{105, 100}, {150, 100}}, Case{{100, 80}, {100, 50}},
                       Case{{90, 110}, {65, 135}}, Case{{130, 139}, {130, 139}}}) {
    TFigure F = MakeFigure({{100, 100, 50}});
    const TCursorRequest Request = F.MouseDown(TMouseButton::Left, C.Press.X, C.Press.Y);
    EXPECT_FALSE(F.MovingCenter);
    EXPECT_EQ(F.DragIndex, 1);
    EXPECT_EQ(F.Circles[1].R, 50) << "a press does not change the radius";
    // The step from the centre is truncated toward zero, not the final coordinate: for (90, 110)
    // it is (-35.36, 35.36), cut to (-35, 35), which gives (65, 135). For (130, 139) the exact rim
    // point (130.49, 139.63) falls back on the press itself.
    EXPECT_EQ(Request, (TCursorRequest{TKind::MoveTo, C.Rim})) << C.Press.X << "," << C.Press.Y;
    EXPECT_NEAR(PointDistance({100, 100}, Request.Point), 50, 1);
    F.MouseMove(100, 400);
    EXPECT_EQ(F.Circles[1], (TCircle{100, 100, 300}));
    F.MouseMove(101, 101);
    EXPECT_EQ(F.Circles[1].R, 4) << "never below 4";
  }
}

// Three circles are the limit, so a press that hits none of them has nothing to make or select.
TEST(MouseDown, WithThreeCirclesEmptyGroundChangesNothing) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
  const TFigure Before = F;
  EXPECT_EQ(F.MouseDown(TMouseButton::Left, 500, 500).Kind, TKind::None);
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_EQ(F.CircleCount, 3);
  EXPECT_EQ(F.Circles[1], Before.Circles[1]);
}

TEST(MouseDown, OtherButtonsNeitherMakeNorSelectButTheirReleaseEndsADrag) {
  TFigure F = MakeFigure({{100, 100, 50}});
  for (const TMouseButton B : {TMouseButton::Right, TMouseButton::Middle}) {
    EXPECT_EQ(F.MouseDown(B, 300, 300).Kind, TKind::None);
    EXPECT_EQ(F.MouseDown(B, 100, 100).Kind, TKind::None);
    EXPECT_EQ(F.CircleCount, 1);
    EXPECT_EQ(F.DragIndex, 0);
  }
  F.MouseDown(TMouseButton::Left, 100, 100);
  ASSERT_EQ(F.DragIndex, 1);
  F.MouseDown(TMouseButton::Right, 300, 300);
  EXPECT_EQ(F.DragIndex, 1) << "a right press during a drag leaves it alone";
  // MouseUp takes no button, so the release of any button ends the drag, even one whose press was
  // ignored.
  F.MouseUp();
  EXPECT_EQ(F.DragIndex, 0);
  F.MouseMove(250, 250);
  EXPECT_EQ(F.Circles[1], (TCircle{100, 100, 50}));
}

// Dragging each circle recomputes exactly the pairs that contain it; the others keep their
// lines (here marked with a sentinel segment no construction makes).
TEST(MouseMove, RecomputesThePairsOfTheDraggedCircle) {
  // Both lines of a pair get this same segment. They are then one line without a single meeting
  // point, so MakeRedLine stops at such a pair instead of extending its lines, and the marker
  // survives with three circles too.
  const TLine Sentinel = MakeLine({1, 2}, {3, 4});
  struct Case {
    int Count, Dragged;
    bool Changed[3]; // pairs 1-2, 1-3, 2-3
  };
  for (const Case C : {Case{1, 1, {false, false, false}}, Case{2, 1, {true, false, false}},
                       Case{3, 1, {true, true, false}}, Case{2, 2, {true, false, false}},
                       Case{3, 2, {true, false, true}}, Case{3, 3, {false, true, true}}}) {
    TFigure F = MakeFigure({{100, 100, 60}, {350, 120, 30}, {220, 350, 45}});
    // All three circles stay in the array, but those above the count must not take part, so with
    // two circles pairs 1-3 and 2-3 keep the marker.
    F.CircleCount = C.Count;
    for (int I = 1; I <= 6; ++I)
      F.TangentLines[I] = Sentinel;
    const TCircle D = F.Circles[C.Dragged];
    F.MouseDown(TMouseButton::Left, D.X, D.Y); // by the centre
    F.MouseMove(D.X + 7, D.Y + 3);
    for (int K = 1; K <= 3; ++K) {
      EXPECT_EQ(F.TangentLines[2 * K - 1] != Sentinel, C.Changed[K - 1])
          << C.Count << " circles, dragging " << C.Dragged << ", pair " << K;
      EXPECT_EQ(F.TangentLines[2 * K] != Sentinel, C.Changed[K - 1]);
    }
  }
}

TEST(MouseMove, WithThreeCirclesTheRedLineFollowsEveryMoveAndRelease) {
  TFigure F = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}});
  F.MakePairTangents(1, 2);
  F.MakePairTangents(1, 3);
  F.MakePairTangents(2, 3);
  // The pairs were computed directly and no red line was built yet, so it is this move, without
  // any drag, that makes it.
  F.MouseMove(10, 10); // no button held
  ASSERT_TRUE(F.HasRedLine());
  const TLine Before = F.RedLine1;

  F.MouseDown(TMouseButton::Left, 200, 211);
  F.MouseMove(230, 200);
  EXPECT_TRUE(F.HasRedLine());
  EXPECT_NE(F.RedLine1, Before);
  // Building the line again on a copy must change nothing, which shows that the move left it in
  // step with the current tangents.
  TFigure Check = F;
  Check.MakeRedLine();
  EXPECT_EQ(F.RedLine1, Check.RedLine1);

  // Circle 2 made as large as circle 1: their pair fails and the red line goes.
  F.MouseUp();
  // A press 10 from the centre is inside radius 15 but not below 5, so it starts a resize, and the
  // next move sets the radius to 80.
  F.MouseDown(TMouseButton::Left, 230 + 10, 200);
  ASSERT_FALSE(F.MovingCenter);
  F.MouseMove(230 + 80, 200);
  EXPECT_EQ(F.Circles[2].R, 80);
  EXPECT_FALSE(F.HasRedLine());
  EXPECT_EQ(F.RedLine1, UnsetLine);
  F.MouseUp();
  EXPECT_FALSE(F.HasRedLine());
}

TEST(MouseMove, FarOutsideTheSurfaceStaysDefined) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}});
  F.MouseDown(TMouseButton::Left, 120, 100); // resize circle 1
  for (const TPoint P : {TPoint{-100000, -100000}, TPoint{100000, 100000},
                         TPoint{INT32_MAX, INT32_MIN}, TPoint{INT32_MIN, 5}}) {
    F.MouseMove(P.X, P.Y);
    EXPECT_GE(F.Circles[1].R, 4);
  }
  F.MouseUp();
  // The moves above leave circle 1 so large that it would cover (300, 100) and, having the lowest
  // number, take the press meant for circle 2.
  F.Circles[1].R = 50;
  F.MouseDown(TMouseButton::Left, 300, 100); // move circle 2 by its centre
  // Each coordinate is limited separately, x at the lower end and y at the upper.
  F.MouseMove(INT32_MIN, INT32_MAX);
  EXPECT_EQ(F.Circles[2].X, -kCoordinateLimit);
  EXPECT_EQ(F.Circles[2].Y, kCoordinateLimit);
}

} // namespace
