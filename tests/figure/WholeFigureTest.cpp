// View → Whole Figure: every circle, every meeting point and the red line in sight, with a margin,
// centred, from 1 : 64 to 4 : 1, and what it says when the points lie farther.

#include "figure/WholeFigure.h"
#include "figure/Similitude.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Whether the view shows figure point P within the margin.
bool ShowsWithinMargin(const TPlaneView& View, TPoint P) {
  const TFloat X = View.Scale * P.X + View.OffsetX, Y = View.Scale * P.Y + View.OffsetY;
  const TFloat Low = kWholeFigureMargin - 1, High = kPaintBoxSide - kWholeFigureMargin;
  return X >= Low && X <= High && Y >= Low && Y <= High;
}

// The meeting points as the figure builds them: where each pair's tangents start once extended.
std::vector<TPoint> MeetingPoints(const TFigure& F) {
  std::vector<TPoint> Points;
  for (int K = 1; K <= 3; ++K)
    if (TPoint P; MakeExternalCentre(F, K, P))
      Points.push_back(P);
  return Points;
}

TEST(WholeFigure, HoldsTheThreeMeetingPointsOfCirclesDrawnByHand) {
  const TFigure F = MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built);
  ASSERT_TRUE(F.HasRedLine());
  const std::vector<TPoint> Points = MeetingPoints(F);
  // Far off the designed surface, exactly at (1350, 230), (450, 710) and (0, 950), and as built
  // in whole pixels a few pixels from there.
  EXPECT_EQ(Points, (std::vector<TPoint>{{1349, 230}, {451, 713}, {-1, 950}}));
  const TWholeFigure W = WholeFigureView(F);
  EXPECT_TRUE(W.HoldsEverything);
  for (const TPoint P : Points)
    EXPECT_TRUE(ShowsWithinMargin(W.View, P)) << P.X << ", " << P.Y;
  // The points span 1350 pixels across: the surface's 536 between the margins hold them at
  // 536 : 1350.
  EXPECT_NEAR(static_cast<double>(W.View.Scale), 536.0 / 1350, 1e-12);
  EXPECT_EQ(WholeFigureFault(F), "");
}

TEST(WholeFigure, IsDesignedWithoutCirclesAndAtMostFourToOne) {
  EXPECT_EQ(WholeFigureView(TFigure{}).View, kDesignedPlaneView);
  EXPECT_EQ(
      WholeFigureView(MakeFigure({{100, 100, 20}, {500, 300, 30}, {300, 300, 40}})).View,
      WholeFigureView(MakeFigure({{100, 100, 20}, {500, 300, 30}, {300, 300, 40}}, TLines::None))
          .View);
  // One small circle: blown up no more than 4 : 1, in the middle.
  const TWholeFigure Small = WholeFigureView(MakeFigure({{-500, 40, 10}}, TLines::Built));
  EXPECT_EQ(Small.View.Scale, kWholeFigureLargestScale);
  EXPECT_EQ(SurfacePixelOf(Small.View, {-500, 40}), (TPoint{284, 284}));
  EXPECT_TRUE(Small.HoldsEverything);
}

// Radii a pixel apart put a meeting point thousands of pixels out: beyond 1 : 64 the view keeps
// the circles and shows the red line running off towards the far points, and says so.
TEST(WholeFigure, SaysWhenThePointsLieFartherThanOneToSixtyFour) {
  const TFigure F = MakeFigure({{100, 300, 100}, {500, 300, 101}, {300, 100, 40}}, TLines::Built);
  ASSERT_TRUE(F.HasRedLine());
  const TWholeFigure W = WholeFigureView(F);
  EXPECT_EQ(W.View.Scale, kWholeFigureSmallestScale);
  EXPECT_FALSE(W.HoldsEverything);
  EXPECT_TRUE(W.HoldsCircles);
  EXPECT_EQ(WholeFigureFault(F), "");
  // The red line crosses the view: some point of it shows within the margin.
  bool Crosses = false;
  for (const TLine& L : {F.RedLine1, F.RedLine2})
    for (int Step = 0; Step <= 1000 && !Crosses; ++Step) {
      const TFloat T = Step / TFloat{1000};
      Crosses = ShowsWithinMargin(
          W.View, {Round(L.P1.X + T * (L.P2.X - L.P1.X)), Round(L.P1.Y + T * (L.P2.Y - L.P1.Y))});
    }
  EXPECT_TRUE(Crosses);
}

// Seeded random figures fit the designed surface by construction; with radii 2 to 5 apart their
// meeting points lie thousands of pixels out, and Whole Figure still holds all three.
TEST(WholeFigure, HoldsAllThreePointsOf200FiguresWhoseRadiiDifferByTwoToFive) {
  // The same figures with any standard library: the ranges of the designed window's random
  // figures, centres 158 to 475, radii falling from circle 1 to 3.
  TSeededRandom Random(20260611);
  const auto Centre = [&Random] { return 158 + Random(318); };
  const auto Smallest = [&Random] { return 10 + Random(31); };
  const auto Apart = [&Random] { return 2 + Random(4); };
  int Made = 0, Farthest = 0;
  while (Made < 200) {
    const int32_t R3 = Smallest(), R2 = R3 + Apart(), R1 = R2 + Apart();
    const int32_t X1 = Centre(), Y1 = Centre(), X2 = Centre(), Y2 = Centre(), X3 = Centre(),
                  Y3 = Centre();
    const TFigure F = MakeFigure({{X1, Y1, R1}, {X2, Y2, R2}, {X3, Y3, R3}}, TLines::Built);
    const std::vector<TPoint> Points = MeetingPoints(F);
    if (!F.HasRedLine() || Points.size() != 3)
      continue; // a circle within another: no tangents, no theorem to show
    ++Made;
    const TWholeFigure W = WholeFigureView(F);
    EXPECT_TRUE(W.HoldsEverything) << FigureText(F);
    for (const TPoint P : Points) {
      EXPECT_TRUE(ShowsWithinMargin(W.View, P)) << P.X << ", " << P.Y << " in " << FigureText(F);
      Farthest = std::max({Farthest, std::abs(P.X - 284), std::abs(P.Y - 284)});
    }
    EXPECT_EQ(WholeFigureFault(F), "") << FigureText(F);
  }
  std::printf("farthest meeting point %d pixels from the surface's centre\n", Farthest);
  EXPECT_GT(Farthest, 5000) << "the figures reach far beyond the surface";
}

} // namespace
