// Keyboard editing: the keys leave exactly the figures the mouse leaves, within the same ranges.

#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace {

using TKind = TCursorRequest::TKind;

// A built figure of Count random circles, each of which the mouse can take both by its centre
// and by the point 5 pixels to the right of it: neither point lies in a lower-numbered disc, and
// a radius above 5 puts both in the circle's own.
TFigure MakeGrabbableFigure(std::mt19937& Random, int Count) {
  std::uniform_int_distribution<int32_t> Coordinate(0, 568);
  std::uniform_int_distribution<int32_t> Radius(6, 150);
  std::vector<TCircle> Circles;
  while (static_cast<int>(Circles.size()) < Count) {
    const TCircle C{Coordinate(Random), Coordinate(Random), Radius(Random)};
    TFigure Lower;
    Lower.PlaceCircles(Circles);
    if (Lower.FindCircleAt(C.X, C.Y) == 0 && Lower.FindCircleAt(C.X + 5, C.Y) == 0)
      Circles.push_back(C);
  }
  TFigure F;
  F.PlaceCircles(Circles);
  F.RebuildFigure();
  return F;
}

// Random figures of one, two and three circles, and a few chosen ones: equal radii (their pair's
// tangents are parallel), one circle within another, one that covers the whole surface; and the
// chosen ones again with every line a segment no construction makes (parallel, so that they never
// meet), so that an edit recomputing a pair the drag leaves alone shows. In all of them the mouse
// can take every circle by its centre.
std::vector<TFigure> StartFigures() {
  std::vector<TFigure> Figures{
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built),
      MakeFigure({{100, 100, 40}, {400, 120, 40}, {250, 400, 25}}, TLines::Built),
      MakeFigure({{350, 300, 30}, {300, 300, 150}}, TLines::Built),
      MakeFigure({{284, 284, 7}, {300, 30, 20}, {-900000, 900000, 2000000}}, TLines::Built)};
  for (int Chosen = 0; Chosen < 4; ++Chosen) {
    TFigure Marked = Figures[static_cast<std::size_t>(Chosen)];
    for (int I = 1; I <= 6; ++I)
      Marked.TangentLines[I] = MakeLine({1, I}, {3, I});
    Figures.push_back(Marked);
  }
  std::mt19937 Random(20240611);
  for (int Case = 0; Case < 90; ++Case)
    Figures.push_back(MakeGrabbableFigure(Random, 1 + Case % 3));
  return Figures;
}

TEST(KeyboardEditing, MovingACentreByKeysEqualsDraggingIt) {
  std::mt19937 Random(7);
  std::uniform_int_distribution<int32_t> Target(-100, 668);
  for (const TFigure& Start : StartFigures()) {
    for (int I = 1; I <= Start.CircleCount; ++I) {
      const TCircle C = Start.Circles[I];
      TPoint To{Target(Random), Target(Random)};
      if (To == TPoint{C.X, C.Y})
        ++To.X;

      TFigure Mouse = Start;
      Mouse.MouseDown(TMouseButton::Left, C.X, C.Y);
      ASSERT_EQ(Mouse.DragIndex, I);
      ASSERT_TRUE(Mouse.MovingCenter);
      Mouse.MouseMove(To.X, To.Y);
      Mouse.MouseUp();

      TFigure Keys = Start;
      ASSERT_EQ(Keys.SelectCircle(I), TKeyResult::SelectionChanged);
      ASSERT_EQ(Keys.MoveSelectedCircle(To.X - C.X, To.Y - C.Y), TKeyResult::FigureChanged);
      EXPECT_TRUE(SameFigure(Keys, Mouse))
          << Start.CircleCount << " circles, circle " << I << " to " << To.X << "," << To.Y;
    }
  }
}

// The window moves a circle by one key press at a time; the drag that passes through the same
// points rebuilds the red line once more on release, which must change nothing.
TEST(KeyboardEditing, ArrowStepsEqualADragThroughTheSamePoints) {
  const TPoint Steps[] = {{10, 0}, {10, 0}, {0, -1}, {-1, 0}, {0, 10}, {1, 1}, {-10, -10}};
  for (const TFigure& Start : StartFigures()) {
    for (int I = 1; I <= Start.CircleCount; ++I) {
      const TCircle C = Start.Circles[I];
      TFigure Mouse = Start;
      TFigure Keys = Start;
      Mouse.MouseDown(TMouseButton::Left, C.X, C.Y);
      Keys.SelectCircle(I);
      TPoint At{C.X, C.Y};
      for (const TPoint Step : Steps) {
        At = TPoint{At.X + Step.X, At.Y + Step.Y};
        Mouse.MouseMove(At.X, At.Y);
        ASSERT_EQ(Keys.MoveSelectedCircle(Step.X, Step.Y), TKeyResult::FigureChanged);
      }
      Mouse.MouseUp();
      EXPECT_TRUE(SameFigure(Keys, Mouse)) << Start.CircleCount << " circles, circle " << I;
    }
  }
}

TEST(KeyboardEditing, ResizingByKeysEqualsARimDrag) {
  std::mt19937 Random(11);
  std::uniform_int_distribution<int32_t> Radius(4, 300);
  for (const TFigure& Start : StartFigures()) {
    for (int I = 1; I <= Start.CircleCount; ++I) {
      const TCircle C = Start.Circles[I];
      if (Start.FindCircleAt(C.X + 5, C.Y) != I)
        continue; // the chosen figures include circles the mouse cannot take by the rim
      int32_t R = Radius(Random);
      if (R == C.R)
        ++R;

      TFigure Mouse = Start;
      ASSERT_EQ(Mouse.MouseDown(TMouseButton::Left, C.X + 5, C.Y).Kind, TKind::MoveTo);
      ASSERT_FALSE(Mouse.MovingCenter);
      Mouse.MouseMove(C.X + R, C.Y);
      Mouse.MouseUp();
      ASSERT_EQ(Mouse.Circles[I].R, R);

      TFigure Keys = Start;
      Keys.SelectCircle(I);
      ASSERT_EQ(Keys.ResizeSelectedCircle(R - C.R), TKeyResult::FigureChanged);
      EXPECT_TRUE(SameFigure(Keys, Mouse))
          << Start.CircleCount << " circles, circle " << I << " to radius " << R;
    }
  }
}

TEST(KeyboardEditing, MovesAndSizesStayWithinTheRangesOfAFigureFile) {
  constexpr int32_t L = kCoordinateLimit;
  struct Case {
    TCircle Start;
    int32_t DX, DY, DR;
    TCircle Expected;
    TKeyResult Result;
  };
  const Case Cases[] = {
      {{L - 5, 0, 50}, 10, 0, 0, {L, 0, 50}, TKeyResult::FigureChanged},
      {{L, 0, 50}, 1, 0, 0, {L, 0, 50}, TKeyResult::Nothing},
      {{0, -L + 1, 50}, 0, INT32_MIN, 0, {0, -L, 50}, TKeyResult::FigureChanged},
      {{0, 0, 50}, INT32_MAX, INT32_MAX, 0, {L, L, 50}, TKeyResult::FigureChanged},
      {{-L, L, 50}, INT32_MIN, INT32_MAX, 0, {-L, L, 50}, TKeyResult::Nothing},
      {{3 * L / 2, 0, 50}, 0, 1, 0, {L, 1, 50}, TKeyResult::FigureChanged},
      {{0, 0, 10}, 0, 0, -100, {0, 0, kSmallestRadius}, TKeyResult::FigureChanged},
      {{0, 0, 4}, 0, 0, -1, {0, 0, 4}, TKeyResult::Nothing},
      {{0, 0, 2}, 0, 0, -1, {0, 0, kSmallestRadius}, TKeyResult::FigureChanged},
      {{0, 0, 2'828'420}, 0, 0, 10, {0, 0, 2'828'427}, TKeyResult::FigureChanged},
      {{0, 0, 2'828'427}, 0, 0, 1, {0, 0, 2'828'427}, TKeyResult::Nothing},
      {{0, 0, 50}, 0, 0, INT32_MAX, {0, 0, kLargestRadius}, TKeyResult::FigureChanged},
      {{0, 0, 50}, 0, 0, INT32_MIN, {0, 0, kSmallestRadius}, TKeyResult::FigureChanged},
  };
  for (const Case& C : Cases) {
    TFigure F = MakeFigure({C.Start, {300, 300, 20}}, TLines::Built);
    F.SelectCircle(1);
    const TKeyResult Result =
        C.DR != 0 ? F.ResizeSelectedCircle(C.DR) : F.MoveSelectedCircle(C.DX, C.DY);
    EXPECT_EQ(Result, C.Result) << C.Start.X << "," << C.Start.Y << "," << C.Start.R;
    EXPECT_EQ(F.Circles[1], C.Expected) << C.Start.X << "," << C.Start.Y << "," << C.Start.R;
    EXPECT_EQ(F.Circles[2], (TCircle{300, 300, 20}));
  }
}

// Where Insert places circle N: (284, 284), (150, 150), (190, 270).
TPoint AnchorOf(int Circle) {
  const TPoint Anchors[] = {{284, 284}, {150, 150}, {190, 270}};
  return Anchors[Circle - 1];
}

// The nearest free pixel to the next circle's anchor by brute force over the whole surface:
// least squared distance, then least y, then least x.
bool NearestFreePixel(const TFigure& F, TPoint& P) {
  return NearestFreePixelIn(F, kPaintBoxPixels, AnchorOf(F.CircleCount + 1), P);
}

TEST(InsertCircle, GoesToTheFreePixelNearestItsAnchorWithAFreeRadius) {
  struct Case {
    std::vector<TCircle> Circles;
    TCircle Expected;
  };
  const Case Cases[] = {
      {{}, {284, 284, 40}},
      {{{150, 150, 4}}, {150, 150, 40}},  // a circle of radius 4 is never hit
      {{{150, 150, 10}}, {150, 140, 40}}, // twelve pixels lie 10 away; the topmost wins
      {{{146, 150, 5}}, {151, 150, 40}},  // of the four neighbours only the right one is free
      {{{100, 100, 40}}, {150, 150, 60}}, // 40 is taken
      {{{284, 284, 401}}, {0, 0, 40}},    // only the four corners are free
      {{{150, 300, 310}}, {71, 0, 40}},   // the nearest free point, (150, -10), is off the surface
      // Circle 2 takes (190, 265), the one topmost pixel 5 away; two remain on the row below.
      {{{190, 270, 5}, {190, 256, 10}}, {187, 266, 40}},
      {{{284, 284, 40}, {150, 150, 60}}, {190, 270, 25}},
      {{{284, 284, 60}, {400, 400, 25}}, {190, 270, 40}},
      {{{300, 300, 25}, {500, 500, 40}}, {190, 270, 60}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Circles.size() << " circles, expecting " << C.Expected.X
                                    << "," << C.Expected.Y << " r " << C.Expected.R);
    TFigure F;
    F.PlaceCircles(C.Circles);
    F.RebuildFigure();
    TPoint Place;
    ASSERT_TRUE(F.FindInsertPlace(Place));
    EXPECT_EQ(Place, (TPoint{C.Expected.X, C.Expected.Y}));
    TPoint Brute;
    ASSERT_TRUE(NearestFreePixel(F, Brute));
    EXPECT_EQ(Brute, (TPoint{C.Expected.X, C.Expected.Y}));

    const int N = F.CircleCount + 1;
    EXPECT_EQ(F.InsertCircle(), TKeyResult::FigureChanged);
    EXPECT_EQ(F.CircleCount, N);
    EXPECT_EQ(F.Circles[N], C.Expected);
    EXPECT_EQ(F.SelectedCircle(), N);
    EXPECT_EQ(F.DragIndex, 0);
  }
}

// Three Inserts make a figure to show the theorem on: three sizes, apart, and a red line that
// crosses the surface.
TEST(InsertCircle, ThreeOnAnEmptySurfaceShowTheRedLine) {
  TFigure F;
  for (int I = 0; I < 3; ++I)
    ASSERT_EQ(F.InsertCircle(), TKeyResult::FigureChanged);
  EXPECT_EQ(F.Circles[1], (TCircle{284, 284, 40}));
  EXPECT_EQ(F.Circles[2], (TCircle{150, 150, 60}));
  EXPECT_EQ(F.Circles[3], (TCircle{190, 270, 25}));
  ASSERT_TRUE(F.HasRedLine());
  EXPECT_EQ(F.RedLine1, MakeLine({32, 247}, {219, 356}));
  EXPECT_EQ(F.RedLine2, MakeLine({219, 356}, {553, 553}));
  EXPECT_EQ(FigureFault(F), "") << FigureText(F);
}

// Circles the mouse made count as any other: the next Insert makes the next number, at its own
// anchor, of a radius none of them has.
TEST(InsertCircle, AfterCirclesTheMouseMadeTakesTheNextNumber) {
  TFigure F;
  F.MouseDown(TMouseButton::Left, 300, 300);
  F.MouseMove(360, 300);
  F.MouseUp();
  ASSERT_EQ(F.Circles[1], (TCircle{300, 300, 60}));
  ASSERT_EQ(F.InsertCircle(), TKeyResult::FigureChanged);
  EXPECT_EQ(F.Circles[2], (TCircle{150, 150, 40}));
  ASSERT_EQ(F.InsertCircle(), TKeyResult::FigureChanged);
  EXPECT_EQ(F.Circles[3], (TCircle{190, 270, 25}));
  EXPECT_EQ(FigureFault(F), "") << FigureText(F);
}

TEST(InsertCircle, AgreesWithASearchOfTheWholeSurface) {
  std::mt19937 Random(3);
  // Round the anchors of circles 2 and 3, and as far off as the surface's edges.
  std::uniform_int_distribution<int32_t> Near(100, 320);
  std::uniform_int_distribution<int32_t> Radius(5, 260);
  for (int Case = 0; Case < 48; ++Case) {
    std::vector<TCircle> Circles;
    for (int I = 0; I <= Case % 2; ++I)
      Circles.push_back({Near(Random), Near(Random), Radius(Random)});
    TFigure F;
    F.PlaceCircles(Circles);
    TPoint Place, Brute;
    const bool Found = F.FindInsertPlace(Place);
    ASSERT_EQ(Found, NearestFreePixel(F, Brute));
    if (Found) {
      EXPECT_EQ(Place, Brute) << "case " << Case;
    }
  }
}

TEST(InsertCircle, LeavesTheFigureTheMouseLeavesWhenItMakesACircleThere) {
  for (const TFigure& Start : StartFigures()) {
    for (int Count = 0; Count < Start.CircleCount; ++Count) {
      TFigure Before = Start;
      Before.CircleCount = Count;
      Before.RebuildFigure();
      TFigure Keys = Before;
      TPoint Place;
      if (!Before.FindInsertPlace(Place)) {
        EXPECT_EQ(Keys.InsertCircle(), TKeyResult::Nothing);
        continue;
      }
      ASSERT_EQ(Keys.InsertCircle(), TKeyResult::FigureChanged);
      const TCircle Made = Keys.Circles[Count + 1];

      TFigure Mouse = Before;
      ASSERT_EQ(Mouse.MouseDown(TMouseButton::Left, Made.X, Made.Y).Kind, TKind::ShiftBy);
      Mouse.MouseMove(Made.X + Made.R, Made.Y);
      Mouse.MouseUp();
      EXPECT_TRUE(SameFigure(Keys, Mouse)) << "circle " << Count + 1;
    }
  }
}

TEST(InsertCircle, DoesNothingWithThreeCirclesOrASurfaceWithNoRoom) {
  for (const TFigure& Start :
       {MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}}, TLines::Built),
        MakeFigure({{284, 284, 402}}, TLines::Built),
        MakeFigure({{0, 0, 600}, {568, 568, 600}}, TLines::Built)}) {
    TFigure F = Start;
    TPoint Place{7, 7};
    if (F.CircleCount < 3) {
      EXPECT_FALSE(F.FindInsertPlace(Place));
      EXPECT_EQ(Place, (TPoint{7, 7})) << "written only on success";
    }
    EXPECT_EQ(F.InsertCircle(), TKeyResult::Nothing);
    EXPECT_TRUE(SameFigure(F, Start));
    EXPECT_EQ(F.SelectedCircle(), 0);
  }
}

TEST(SelectCircle, OnlyAnExistingCircleCanBeSelected) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}}, TLines::Built);
  EXPECT_EQ(F.SelectedCircle(), 0);
  EXPECT_EQ(F.SelectCircle(3), TKeyResult::Nothing);
  EXPECT_EQ(F.SelectedCircle(), 0);
  EXPECT_EQ(F.SelectCircle(2), TKeyResult::SelectionChanged);
  for (const int Missing : {3, 0, -1, 4}) {
    EXPECT_EQ(F.SelectCircle(Missing), TKeyResult::Nothing) << Missing;
    EXPECT_EQ(F.SelectedCircle(), 2);
  }
  EXPECT_EQ(F.SelectCircle(2), TKeyResult::Nothing) << "already selected";
  EXPECT_EQ(F.SelectCircle(1), TKeyResult::SelectionChanged);
  EXPECT_EQ(F.ClearSelection(), TKeyResult::SelectionChanged);
  EXPECT_EQ(F.ClearSelection(), TKeyResult::Nothing);

  const TFigure Before = F;
  EXPECT_EQ(F.MoveSelectedCircle(10, 0), TKeyResult::Nothing) << "nothing is selected";
  EXPECT_EQ(F.ResizeSelectedCircle(10), TKeyResult::Nothing);
  EXPECT_TRUE(SameFigure(F, Before));

  TFigure Empty;
  EXPECT_EQ(Empty.SelectCircle(1), TKeyResult::Nothing);
}

TEST(SelectCircle, ASelectionAboveTheCountOfANewFigureMeansNone) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}, {200, 300, 20}}, TLines::Built);
  F.SelectCircle(3);
  F.PlaceCircles(std::vector<TCircle>{{100, 100, 50}});
  EXPECT_EQ(F.SelectedCircle(), 0);
  EXPECT_EQ(F.MoveSelectedCircle(1, 1), TKeyResult::Nothing);
  EXPECT_EQ(F.Circles[1], (TCircle{100, 100, 50}));
}

// Keys start no drag: after any of them a mouse move with no button held takes no circle along.
TEST(KeyboardEditing, LeavesNoDragBehind) {
  TFigure F = MakeFigure({{100, 100, 50}}, TLines::Built);
  F.InsertCircle();
  F.SelectCircle(1);
  F.MoveSelectedCircle(5, 5);
  F.ResizeSelectedCircle(-10);
  EXPECT_EQ(F.DragIndex, 0);
  const TFigure Before = F;
  F.MouseMove(400, 400);
  EXPECT_TRUE(SameFigure(F, Before));
}

TEST(KeyboardEditing, KeysAreRefusedWhileTheMouseDragsACircle) {
  TFigure F = MakeFigure({{100, 100, 50}, {300, 100, 30}}, TLines::Built);
  F.SelectCircle(2);
  F.MouseDown(TMouseButton::Left, 100, 100);
  ASSERT_EQ(F.DragIndex, 1);
  const TFigure During = F;
  EXPECT_EQ(F.SelectCircle(1), TKeyResult::Nothing);
  EXPECT_EQ(F.MoveSelectedCircle(10, 10), TKeyResult::Nothing);
  EXPECT_EQ(F.ResizeSelectedCircle(10), TKeyResult::Nothing);
  EXPECT_EQ(F.InsertCircle(), TKeyResult::Nothing);
  EXPECT_EQ(F.ClearSelection(), TKeyResult::Nothing);
  EXPECT_TRUE(SameFigure(F, During));
  EXPECT_EQ(F.SelectedCircle(), 2);

  F.MouseMove(120, 110);
  F.MouseUp();
  EXPECT_EQ(F.Circles[1], (TCircle{120, 110, 50})) << "the drag went on as before";
  EXPECT_EQ(F.MoveSelectedCircle(10, 10), TKeyResult::FigureChanged);
  EXPECT_EQ(F.Circles[2], (TCircle{310, 110, 30}));
}

} // namespace
