// The plane view: its mapping both ways, the views a hand can reach, and mouse and keyboard
// editing at a view, whose distances are the designed ones on the surface.

#include "figure/PlaneView.h"
#include "figure/EditSession.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

inline std::ostream& operator<<(std::ostream& Out, const TPlaneView& V) {
  return Out << "{scale " << static_cast<double>(V.Scale) << ", " << V.OffsetX << ", " << V.OffsetY
             << "}";
}

namespace {

using TKind = TCursorRequest::TKind;

TPlaneView ViewOf(TFloat Scale, int32_t OffsetX, int32_t OffsetY) {
  TPlaneView View;
  View.Scale = Scale;
  View.OffsetX = OffsetX;
  View.OffsetY = OffsetY;
  return View;
}

// Views at the scales of a hand's zoom steps and between them (as Whole Figure leaves them), with
// offsets that put the designed surface's corner elsewhere.
std::vector<TPlaneView> SampleViews() {
  std::vector<TPlaneView> Views;
  for (const TFloat Scale : {TFloat{1} / 64, TFloat{0.25}, TFloat{0.5}, TFloat{0.397}, TFloat{1},
                             TFloat{1.682}, TFloat{2}, TFloat{4}, TFloat{16}})
    for (const TPoint Offset : {TPoint{0, 0}, TPoint{-137, 250}, TPoint{300, -41}})
      Views.push_back(ViewOf(Scale, Offset.X, Offset.Y));
  return Views;
}

// The point of the plane surface pixel P shows exactly.
TFloat PlaneCoordinate(TFloat Scale, int32_t Offset, int32_t P) {
  return (static_cast<TFloat>(P) - Offset) / Scale;
}

TEST(PlaneView, TheDesignedViewShowsEveryFigurePixelAsItsOwnSurfacePixel) {
  for (const TPoint P : {TPoint{0, 0}, TPoint{284, 284}, TPoint{568, 568}, TPoint{-1, -1},
                         TPoint{-kCoordinateLimit, kCoordinateLimit}, TPoint{1350, 950}}) {
    EXPECT_EQ(SurfacePixelOf(kDesignedPlaneView, P), P);
    EXPECT_EQ(FigurePixelAt(kDesignedPlaneView, P), P);
  }
  EXPECT_EQ(SurfaceLength(kDesignedPlaneView, 2828427), 2828427);
  EXPECT_EQ(VisibleFigureBox(kDesignedPlaneView), kPaintBoxPixels);
  EXPECT_EQ(HoldPlaneView(kDesignedPlaneView), kDesignedPlaneView);
  // The pointer far off the surface still reads the designed figure's range.
  EXPECT_EQ(FigurePixelAt(kDesignedPlaneView, TPoint{INT32_MIN, INT32_MAX}),
            (TPoint{-kCoordinateLimit, kCoordinateLimit}));
}

// At a scale of 1 or more every figure pixel has a surface pixel of its own and comes back from it;
// at 1 or less every surface pixel shows a figure pixel that comes back to it. Either way the
// figure pixel a surface pixel reads is the nearest to the point it shows.
TEST(PlaneView, MapsBothWaysAndBackAtEveryScale) {
  std::mt19937 Random(29);
  std::uniform_int_distribution<int32_t> Near(-3000, 3000);
  for (const TPlaneView& View : SampleViews()) {
    SCOPED_TRACE(testing::Message() << View);
    for (int Case = 0; Case < 400; ++Case) {
      const TPoint F{Near(Random), Near(Random)};
      const TPoint S = SurfacePixelOf(View, F);
      if (View.Scale >= 1) {
        EXPECT_EQ(FigurePixelAt(View, S), F);
      }
      const TPoint P{Near(Random), Near(Random)};
      const TPoint Back = FigurePixelAt(View, P);
      if (View.Scale <= 1) {
        EXPECT_EQ(SurfacePixelOf(View, Back), P);
      }
      const TFloat X = PlaneCoordinate(View.Scale, View.OffsetX, P.X);
      const TFloat Y = PlaneCoordinate(View.Scale, View.OffsetY, P.Y);
      EXPECT_LE(std::fabs(Back.X - X), 0.5L) << P;
      EXPECT_LE(std::fabs(Back.Y - Y), 0.5L) << P;
    }
  }
}

TEST(PlaneView, TheVisibleBoxIsThePartOfThePlaneOnTheSurface) {
  for (const TPlaneView& View : SampleViews()) {
    SCOPED_TRACE(testing::Message() << View);
    const TPixelBox Box = VisibleFigureBox(View);
    const auto OnSurface = [](TPoint S) {
      return S.X >= 0 && S.X < kPaintBoxSide && S.Y >= 0 && S.Y < kPaintBoxSide;
    };
    EXPECT_TRUE(OnSurface(SurfacePixelOf(View, {Box.Left, Box.Top})));
    EXPECT_TRUE(OnSurface(SurfacePixelOf(View, {Box.Right, Box.Bottom})));
    EXPECT_FALSE(OnSurface(SurfacePixelOf(View, {Box.Left - 1, Box.Top})));
    EXPECT_FALSE(OnSurface(SurfacePixelOf(View, {Box.Left, Box.Top - 1})));
    EXPECT_FALSE(OnSurface(SurfacePixelOf(View, {Box.Right + 1, Box.Bottom})));
    EXPECT_FALSE(OnSurface(SurfacePixelOf(View, {Box.Right, Box.Bottom + 1})));
    // The width in figure pixels is the surface's divided by the scale.
    EXPECT_NEAR(static_cast<double>(Box.Right - Box.Left + 1),
                static_cast<double>(kPaintBoxSide / View.Scale),
                1.0 / static_cast<double>(View.Scale) + 1);
  }
}

TEST(PlaneView, AViewIsHeldWhereTheFigureCanBe) {
  struct TCase {
    TPlaneView Asked;
    TFloat Scale;
  };
  const TCase Cases[] = {
      {ViewOf(1000, 0, 0), kLargestPlaneScale},
      {ViewOf(0.001L, 0, 0), kSmallestPlaneScale},
      {ViewOf(std::nan(""), 5, 5), 1},
      {ViewOf(1, INT32_MAX, INT32_MIN), 1},
      {ViewOf(16, INT32_MIN, INT32_MAX), 16},
      {ViewOf(TFloat{1} / 64, INT32_MAX, INT32_MAX), TFloat{1} / 64},
  };
  for (const TCase& C : Cases) {
    const TPlaneView Held = HoldPlaneView(C.Asked);
    SCOPED_TRACE(testing::Message() << Held);
    EXPECT_EQ(Held.Scale, C.Scale);
    // Some of the surface still shows figure coordinates, and held again the view stays.
    const TPixelBox Box = VisibleFigureBox(Held);
    EXPECT_LE(Box.Left, Box.Right);
    EXPECT_LE(Box.Top, Box.Bottom);
    EXPECT_GE(Box.Left, -kCoordinateLimit);
    EXPECT_LE(Box.Right, kCoordinateLimit);
    EXPECT_EQ(HoldPlaneView(Held), Held);
    // Every circle's centre maps within 32 bits.
    for (const TPoint P : {TPoint{kCoordinateLimit, kCoordinateLimit},
                           TPoint{-kCoordinateLimit, -kCoordinateLimit}}) {
      const TPoint S = SurfacePixelOf(Held, P);
      EXPECT_EQ(FigurePixelAt(Held, S).X, P.X);
    }
  }
}

TEST(PlaneView, ZoomKeepsThePointUnderThePointerAndComesBack) {
  const TPoint Pointer{400, 120};
  TPlaneView View = kDesignedPlaneView;
  // Four steps make a factor of two, exactly.
  View = ZoomPlaneView(View, 4, Pointer.X, Pointer.Y);
  EXPECT_EQ(View.Scale, 2);
  EXPECT_EQ(SurfacePixelOf(View, Pointer), Pointer) << "the pixel under the pointer stays";
  // Each step keeps the plane's point under the pointer within half a pixel of it; seven steps
  // out and seven in come back to the same scale.
  const TPlaneView In = View;
  for (const int Step : {-1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1}) {
    const TFloat X = PlaneCoordinate(View.Scale, View.OffsetX, Pointer.X);
    const TFloat Y = PlaneCoordinate(View.Scale, View.OffsetY, Pointer.Y);
    View = ZoomPlaneView(View, Step, Pointer.X, Pointer.Y);
    EXPECT_LE(std::fabs(View.Scale * X + View.OffsetX - Pointer.X), 0.5L);
    EXPECT_LE(std::fabs(View.Scale * Y + View.OffsetY - Pointer.Y), 0.5L);
  }
  EXPECT_EQ(View.Scale, In.Scale);
  EXPECT_EQ(ZoomPlaneView(View, -4, Pointer.X, Pointer.Y).Scale, 1);

  // A scale between two steps, as Whole Figure leaves it, goes to the next step on its way.
  const TPlaneView Between = ViewOf(0.397L, 170, 200);
  EXPECT_NEAR(ZoomPlaneView(Between, 1, 284, 284).Scale, std::exp2(TFloat{-5} / 4), 1e-15L);
  EXPECT_NEAR(ZoomPlaneView(Between, -1, 284, 284).Scale, std::exp2(TFloat{-6} / 4), 1e-15L);
  // Every step from the smallest scale to the largest, up and back.
  TPlaneView Stepped{kSmallestPlaneScale, 0, 0};
  for (int Step = -24; Step <= 16; ++Step, Stepped = ZoomPlaneView(Stepped, 1, 0, 0))
    EXPECT_NEAR(Stepped.Scale, std::exp2(static_cast<TFloat>(Step) / 4), 1e-15L * Stepped.Scale)
        << Step;
  for (int Step = 16; Step >= -24; --Step, Stepped = ZoomPlaneView(Stepped, -1, 0, 0))
    EXPECT_NEAR(Stepped.Scale, std::exp2(static_cast<TFloat>(Step) / 4), 1e-15L * Stepped.Scale)
        << Step;
  // The ends of the range hold.
  EXPECT_EQ(ZoomPlaneView(kDesignedPlaneView, 100, 0, 0).Scale, kLargestPlaneScale);
  EXPECT_EQ(ZoomPlaneView(kDesignedPlaneView, -100, 0, 0).Scale, kSmallestPlaneScale);
}

TEST(PlaneView, PanMovesThePlaneByWholePixels) {
  const TPlaneView View = PanPlaneView(ViewOf(2, 10, 20), -64, 300);
  EXPECT_EQ(View, ViewOf(2, -54, 320));
  // Beyond the figure's range it stops.
  const TPlaneView Far = PanPlaneView(kDesignedPlaneView, INT64_MAX / 2, 0);
  EXPECT_EQ(Far, PanPlaneView(Far, 1000, 0));
}

// A press and a drag at scales 1/2, 1 and 2, with the plane shifted as well: the distances the
// rules measure are the designed ones on the surface.
class EditingAtAView : public testing::TestWithParam<TPlaneView> {
protected:
  const TPlaneView View = GetParam();
  // A circle of radius 60 whose centre shows at a whole surface pixel.
  TFigure Figure() const {
    const TPoint Centre = FigurePixelAt(View, {250, 260});
    return MakeFigure({{Centre.X, Centre.Y, 60}}, TLines::Built);
  }
  TPoint CentreOnSurface(const TFigure& F) const {
    return SurfacePixelOf(View, {F.Circles[1].X, F.Circles[1].Y});
  }
};

TEST_P(EditingAtAView, ACentreTakesPressesWithinFourSurfacePixels) {
  const TFigure Start = Figure();
  const TPoint C = CentreOnSurface(Start);
  for (const TPoint D : {TPoint{0, 0}, TPoint{4, 0}, TPoint{0, -4}, TPoint{2, 3}, TPoint{-3, -3}}) {
    TFigure F = Start;
    const TPoint P{C.X + D.X, C.Y + D.Y};
    EXPECT_EQ(F.MouseDown(TMouseButton::Left, P, View).Kind, TKind::None) << P;
    EXPECT_TRUE(F.MovingCenter) << P;
    const TPoint At = FigurePixelAt(View, P);
    EXPECT_EQ(F.Circles[1], (TCircle{At.X, At.Y, 60})) << "the centre jumps to the press";
  }
  for (const TPoint D : {TPoint{5, 0}, TPoint{0, 5}, TPoint{-4, 3}, TPoint{3, -4}}) {
    TFigure F = Start;
    EXPECT_EQ(F.MouseDown(TMouseButton::Left, {C.X + D.X, C.Y + D.Y}, View).Kind, TKind::MoveTo)
        << D;
    EXPECT_FALSE(F.MovingCenter) << D;
    EXPECT_EQ(F.Circles[1], Start.Circles[1]) << "a press on the disc sizes; the radius waits";
  }
}

TEST_P(EditingAtAView, TheDiscIsHitWhereItIsDrawnAndTheCursorGoesToItsRim) {
  const TFigure Start = Figure();
  const TPoint C = CentreOnSurface(Start);
  const int32_t Rim = SurfaceLength(View, 60);
  // Just inside the rim as drawn, and just outside.
  TFigure F = Start;
  const TCursorRequest Inside = F.MouseDown(TMouseButton::Left, {C.X + Rim - 1, C.Y}, View);
  EXPECT_EQ(F.DragIndex, 1);
  EXPECT_EQ(Inside.Kind, TKind::MoveTo);
  EXPECT_EQ(Inside.Point, (TPoint{C.X + Rim, C.Y}));
  // Along a slanting ray the cursor lands on the rim, on the surface.
  F = Start;
  const TCursorRequest Slant = F.MouseDown(TMouseButton::Left, {C.X + 12, C.Y + 16}, View);
  ASSERT_EQ(Slant.Kind, TKind::MoveTo);
  EXPECT_NEAR(std::hypot(Slant.Point.X - C.X, Slant.Point.Y - C.Y), Rim, 1.0);
  // Off the disc the press makes a new circle, with the cursor on its rim as the surface shows it.
  F = Start;
  const TPoint Outside{C.X + Rim, C.Y};
  const TCursorRequest New = F.MouseDown(TMouseButton::Left, Outside, View);
  EXPECT_EQ(F.CircleCount, 2);
  const TPoint At = FigurePixelAt(View, Outside);
  EXPECT_EQ(F.Circles[2], (TCircle{At.X, At.Y, 4}));
  const TPoint NewRim = SurfacePixelOf(View, {At.X + 4, At.Y});
  EXPECT_EQ(New.Kind, NewRim == Outside ? TKind::None : TKind::ShiftBy);
  if (New.Kind == TKind::ShiftBy) {
    EXPECT_EQ(New.Point, (TPoint{NewRim.X - Outside.X, NewRim.Y - Outside.Y}));
  }
}

TEST_P(EditingAtAView, ADragThroughTheSessionFollowsThePointerInFigurePixels) {
  TEditSession Session;
  Session.SetFigure(Figure());
  Session.SetPlaneView(View);
  const TPoint C = CentreOnSurface(Session.Figure());
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, C.X, C.Y, Cursor);
  Session.Move(C.X + 40, C.Y - 30);
  const TFinishedEdits Moved = Session.Release();
  const TPoint To = FigurePixelAt(View, {C.X + 40, C.Y - 30});
  EXPECT_EQ(Session.Figure().Circles[1], (TCircle{To.X, To.Y, 60}));
  ASSERT_EQ(Moved.size(), 1U);
  EXPECT_EQ(Moved[0].Kind, TEditKind::Move);

  // Sized by the rim: the radius is the figure distance to the pointer's figure pixel.
  const TPoint Now = CentreOnSurface(Session.Figure());
  const int32_t Rim = SurfaceLength(View, 60);
  (void)Session.Press(TMouseButton::Left, Now.X + Rim - 2, Now.Y, Cursor);
  Session.Move(Now.X + Rim + 50, Now.Y);
  (void)Session.Release();
  const TPoint Pointer = FigurePixelAt(View, {Now.X + Rim + 50, Now.Y});
  EXPECT_EQ(Session.Figure().Circles[1].R, HitDistance(To.X, To.Y, Pointer.X, Pointer.Y));
  EXPECT_EQ(Session.PlaneView(), HoldPlaneView(View)) << "editing leaves the view alone";
}

// Insert puts its circle at the free pixel of the visible part nearest its anchor, as a search of
// every visible pixel finds it.
TEST_P(EditingAtAView, InsertGoesToTheFreePixelInSightNearestItsAnchor) {
  const TPixelBox Box = VisibleFigureBox(View);
  if (static_cast<int64_t>(Box.Right - Box.Left + 1) * (Box.Bottom - Box.Top + 1) > 2'000'000)
    GTEST_SKIP() << "too many pixels in sight for the search of every one";
  const TPoint Anchors[] = {{284, 284}, {150, 150}, {190, 270}};
  for (const std::vector<TCircle>& Circles :
       {std::vector<TCircle>{}, std::vector<TCircle>{{290, 270, 90}},
        std::vector<TCircle>{{100, 100, 30}, {180, 260, 45}}}) {
    TFigure F;
    F.PlaceCircles(Circles);
    F.RebuildFigure();
    const TPoint Anchor = Anchors[F.CircleCount];
    TPoint Brute;
    const bool Found = NearestFreePixelIn(F, Box, Anchor, Brute);
    TPoint Place;
    ASSERT_EQ(F.FindInsertPlace(Place, Box), Found);
    if (Found) {
      EXPECT_EQ(Place, Brute) << Circles.size() << " circles";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScalesHalfOneTwo, EditingAtAView,
                         testing::Values(ViewOf(0.5L, 0, 0), ViewOf(0.5L, 130, -20),
                                         kDesignedPlaneView, ViewOf(1, -90, 35), ViewOf(2, 0, 0),
                                         ViewOf(2, -300, -250)));

// The same presses at the designed view give exactly what the designed rules give.
TEST(EditingAtTheDesignedView, IsTheDesignedEditing) {
  std::mt19937 Random(7);
  std::uniform_int_distribution<int32_t> Coordinate(-20, 590);
  const TFigure Start = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  for (int Case = 0; Case < 2000; ++Case) {
    const TPoint P{Coordinate(Random), Coordinate(Random)};
    TFigure Designed = Start, AtView = Start;
    const TCursorRequest A = Designed.MouseDown(TMouseButton::Left, P.X, P.Y);
    const TCursorRequest B = AtView.MouseDown(TMouseButton::Left, P, kDesignedPlaneView);
    EXPECT_EQ(A, B) << P;
    EXPECT_TRUE(SameFigure(Designed, AtView)) << P;
  }
}

// The rows of FindInsertPlace agree with a search of every pixel over boxes of the plane around
// and away from the anchors, whatever the discs cover.
TEST(InsertCircle, AgreesWithASearchOfEveryPixelInSight) {
  std::mt19937 Random(2029);
  std::uniform_int_distribution<int32_t> Corner(-300, 500);
  std::uniform_int_distribution<int32_t> Side(1, 300);
  std::uniform_int_distribution<int32_t> Near(0, 500);
  std::uniform_int_distribution<int32_t> Radius(3, 200);
  for (int Case = 0; Case < 120; ++Case) {
    const TPixelBox Box = [&] {
      const int32_t L = Corner(Random), T = Corner(Random);
      return TPixelBox{L, T, L + Side(Random), T + Side(Random)};
    }();
    std::vector<TCircle> Circles;
    for (int I = 0; I <= Case % 3 && I < 2; ++I)
      Circles.push_back({Near(Random), Near(Random), Radius(Random)});
    TFigure F;
    F.PlaceCircles(Circles);
    const TPoint Anchor = std::vector<TPoint>{{284, 284}, {150, 150}, {190, 270}}[Circles.size()];
    TPoint Brute;
    const bool Found = NearestFreePixelIn(F, Box, Anchor, Brute);
    TPoint Place{-7, -7};
    ASSERT_EQ(F.FindInsertPlace(Place, Box), Found) << "case " << Case;
    EXPECT_EQ(Place, Found ? Brute : (TPoint{-7, -7})) << "case " << Case;
  }
}

// At a view far out, the circle goes into the part in sight, and the search stays a row per row.
TEST(InsertCircle, AtAViewFarFromTheAnchorsGoesIntoSight) {
  TEditSession Session;
  Session.SetPlaneView(CentredPlaneView(TFloat{1} / 64, 900000, -800000));
  (void)Session.Key(TEditKey::Insert, false);
  const TPixelBox Box = VisibleFigureBox(Session.PlaneView());
  ASSERT_EQ(Session.Figure().CircleCount, 1);
  const TCircle C = Session.Figure().Circles[1];
  EXPECT_EQ(C, (TCircle{Box.Left, Box.Bottom, 40})) << "the corner nearest (284, 284)";
  EXPECT_EQ(FigureFault(Session.Figure()), "");
}

// The view of the session: a change of it is no step; following shows the whole figure after
// every change; a hand's change ends following; a drag reads the pointer where it began.
TEST(PlaneViewSession, AChangeOfTheViewIsNoStepAndLeavesTheFigure) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built));
  const TFigure Before = Session.Figure();
  const unsigned Settled = Session.SettledCount();
  Session.ShowWholeFigure();
  EXPECT_EQ(Session.PlaneView(), WholeFigureView(Before).View);
  Session.ZoomPlane(3, 100, 100);
  Session.PanPlane(40, -20);
  EXPECT_TRUE(Session.BeginPan(10, 10));
  Session.Move(30, 50);
  const TFinishedEdits Finished = Session.Release();
  EXPECT_TRUE(Finished.empty());
  EXPECT_TRUE(SameFigure(Session.Figure(), Before));
  EXPECT_FALSE(Session.IsPanning());
  EXPECT_EQ(Session.SettledCount(), Settled) << "nothing was settled";
  Session.ShowDesignedPlane();
  EXPECT_EQ(Session.PlaneView(), kDesignedPlaneView);
}

TEST(PlaneViewSession, PanningTakesTheOtherButtonsAndNeverEdits) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{150, 150, 60}}, TLines::Built));
  TCursorRequest Cursor;
  // Pressed on the circle's centre, the right button pans: the press itself takes hold.
  for (const TMouseButton Button : {TMouseButton::Right, TMouseButton::Middle}) {
    const TPlaneView Start = Session.PlaneView();
    (void)Session.Press(Button, 150, 150, Cursor);
    ASSERT_TRUE(Session.IsPanning());
    Session.Move(190, 120);
    EXPECT_EQ(Session.PlaneView(), PanPlaneView(Start, 40, -30));
    EXPECT_EQ(Session.Figure().Circles[1], (TCircle{150, 150, 60}));
    EXPECT_TRUE(Session.Release().empty());
    Session.Move(300, 300);
    EXPECT_EQ(Session.PlaneView(), PanPlaneView(Start, 40, -30)) << "the release let go";
  }
  // During a left drag the other buttons take no hold, and their release ends the drag.
  Session.ShowDesignedPlane();
  (void)Session.Press(TMouseButton::Left, 150, 150, Cursor);
  (void)Session.Press(TMouseButton::Right, 160, 150, Cursor);
  EXPECT_FALSE(Session.IsPanning());
  EXPECT_FALSE(Session.BeginPan(160, 150));
  Session.Move(170, 150);
  EXPECT_EQ(Session.PlaneView(), kDesignedPlaneView);
  EXPECT_EQ(Session.Figure().Circles[1], (TCircle{170, 150, 60}));
  (void)Session.Release();
  EXPECT_FALSE(Session.IsDragging());
}

// Two fingers: the second cancels what the first began, with no step, and from then on the pair
// scales the plane with their spread about their midpoint and carries it with them.
TEST(PlaneViewSession, ASecondFingerCancelsTheGestureAndPinchesThePlane) {
  struct TCase {
    const char* What;
    TPoint Press;
    TPoint Move;
  };
  const TCase Cases[] = {
      {"a new circle", {400, 400}, {460, 400}},
      {"a move", {150, 150}, {200, 220}},
      {"a resize by the rim", {210, 150}, {260, 150}},
  };
  for (const TCase& Case : Cases) {
    TEditSession Session;
    Session.SetFigure(MakeFigure({{150, 150, 60}}, TLines::Built));
    const TFigure Before = Session.Figure();
    TCursorRequest Cursor;
    (void)Session.Press(TMouseButton::Left, Case.Press.X, Case.Press.Y, Cursor);
    Session.Move(Case.Move.X, Case.Move.Y);
    ASSERT_FALSE(SameFigure(Session.Figure(), Before)) << Case.What;
    Session.BeginPinch(Case.Move.X, Case.Move.Y, 100, 100);
    EXPECT_TRUE(SameFigure(Session.Figure(), Before)) << Case.What;
    EXPECT_FALSE(Session.IsDragging()) << Case.What;
    EXPECT_TRUE(Session.Release().empty()) << Case.What << ": no step";
    EXPECT_TRUE(SameFigure(Session.Figure(), Before)) << Case.What;
  }
  TEditSession Session;
  Session.SetFollowing(true);
  const TPlaneView Start = Session.PlaneView();
  Session.BeginPinch(100, 200, 300, 200);
  EXPECT_FALSE(Session.IsFollowing()) << "a hand's change";
  // Spread to twice the distance and moved by (20, 10): the plane doubles about (200, 200),
  // whose point now shows at (220, 210).
  Session.MovePinch(20, 210, 420, 210);
  const TPlaneView Pinched = Session.PlaneView();
  EXPECT_EQ(Pinched.Scale, 2 * Start.Scale);
  EXPECT_EQ(SurfacePixelOf(Pinched, FigurePixelAt(Start, {200, 200})), (TPoint{220, 210}));
  // Fingers back where they began give the view they found.
  Session.MovePinch(100, 200, 300, 200);
  EXPECT_EQ(Session.PlaneView(), Start);
  // Never beyond the hand's scales, however far the fingers spread or close.
  Session.MovePinch(0, 0, 0, 100000);
  EXPECT_EQ(Session.PlaneView().Scale, kLargestPlaneScale);
  Session.MovePinch(200, 200, 201, 200);
  EXPECT_EQ(Session.PlaneView().Scale, kSmallestPlaneScale);
  Session.EndPinch();
  const TPlaneView Ended = Session.PlaneView();
  Session.MovePinch(0, 0, 300, 300);
  EXPECT_EQ(Session.PlaneView(), Ended) << "the pinch let go";
  // A touchpad's pinch keeps the point under the pointer; a factor that is no number does nothing.
  Session.ShowDesignedPlane();
  Session.ScalePlane(4, 100, 100);
  EXPECT_EQ(Session.PlaneView(), (TPlaneView{4, -300, -300}));
  for (const TFloat Bad : {TFloat{0}, TFloat{-2}, std::numeric_limits<TFloat>::quiet_NaN(),
                           std::numeric_limits<TFloat>::infinity()}) {
    Session.ScalePlane(Bad, 50, 50);
    EXPECT_EQ(Session.PlaneView(), (TPlaneView{4, -300, -300})) << Bad;
  }
}

TEST(PlaneViewSession, FollowingShowsTheWholeFigureAfterEveryChange) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built));
  Session.SetFollowing(true);
  EXPECT_EQ(Session.PlaneView(), WholeFigureView(Session.Figure()).View) << "at once";
  const TPlaneView Start = Session.PlaneView();
  // A drag of circle 3 by its centre: the view follows, yet the pointer is read in the view the
  // drag began in, so that the circle goes where the pointer went and no further.
  const TPoint C = SurfacePixelOf(Start, {300, 430});
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, C.X, C.Y, Cursor);
  for (int Step = 1; Step <= 10; ++Step) {
    Session.Move(C.X + 3 * Step, C.Y);
    EXPECT_EQ(Session.PlaneView(), WholeFigureView(Session.Figure()).View) << Step;
  }
  (void)Session.Release();
  const TPoint To = FigurePixelAt(Start, {C.X + 30, C.Y});
  EXPECT_EQ(Session.Figure().Circles[3], (TCircle{To.X, To.Y, 30}));
  // A key, the animation and undo (a figure set) follow too.
  (void)Session.Key(TEditKey::Circle1, false);
  (void)Session.Key(TEditKey::GrowMore, false);
  EXPECT_EQ(Session.PlaneView(), WholeFigureView(Session.Figure()).View);
  (void)Session.StartAnimation(TSeededRandom(3));
  ASSERT_TRUE(Session.Frame(900));
  EXPECT_EQ(Session.PlaneView(), WholeFigureView(Session.Figure()).View);
  (void)Session.StopAnimation();
  // A hand's zoom ends following.
  Session.ZoomPlane(1, 284, 284);
  EXPECT_FALSE(Session.IsFollowing());
  const TPlaneView Zoomed = Session.PlaneView();
  (void)Session.Key(TEditKey::GrowMore, false);
  EXPECT_EQ(Session.PlaneView(), Zoomed);
}

TEST(PlaneViewSession, ResetAndRandomCirclesGoBackToTheDesignedPlaneUndoDoesNot) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{150, 150, 60}}, TLines::Built));
  Session.ZoomPlane(-3, 0, 0);
  const TPlaneView Zoomed = Session.PlaneView();
  Session.SetFigure(MakeFigure({{100, 100, 20}}, TLines::Built));
  EXPECT_EQ(Session.PlaneView(), Zoomed) << "as undo sets a figure";
  (void)Session.MakeRandomCircles(TSeededRandom(5), kDesignedWindowWidth);
  EXPECT_EQ(Session.PlaneView(), kDesignedPlaneView);
  Session.PanPlane(10, 10);
  (void)Session.Reset();
  EXPECT_EQ(Session.PlaneView(), kDesignedPlaneView);
  // While following, they leave the whole figure.
  Session.SetFollowing(true);
  (void)Session.MakeRandomCircles(TSeededRandom(5), kDesignedWindowWidth);
  EXPECT_EQ(Session.PlaneView(), WholeFigureView(Session.Figure()).View);
  EXPECT_NE(Session.PlaneView(), kDesignedPlaneView);
}

} // namespace
