// The drawn figure, checked at known pixels of the surface.

#include "drawing/FigureDrawing.h"
#include "drawing/Canvas.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QPainter>

#include <vector>

#include <gtest/gtest.h>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Fuchsia = CircleColors[0];
const QColor Lime = CircleColors[1];
const QColor SkyBlue = CircleColors[2];

class DrawingTest : public testing::Test {
protected:
  TFigure F;

  void SetCircles(std::initializer_list<TCircle> Circles) { F = MakeFigure(Circles); }

  // The surface of the designed window as its paint draws F, at the given device pixel ratio;
  // the background rectangle spans the window's client area, 937 x 635.
  QImage Surface(qreal Ratio = 1) const {
    QImage Image(QSize(569, 569) * Ratio, QImage::Format_RGB32);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::gray);
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(569, 569));
    DrawFigure(Canvas, F, 937, 635);
    return Image;
  }
  void MakeAllPairs() {
    F.MakePairTangents(1, 2);
    F.MakePairTangents(1, 3);
    F.MakePairTangents(2, 3);
  }
};

TEST_F(DrawingTest, EmptySurfaceIsWhiteWithABlackTopAndLeftEdge) {
  const QImage S = Surface();
  for (const QPoint P : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(300, 0), QPoint(568, 0),
                         QPoint(0, 300), QPoint(0, 568)})
    EXPECT_EQ(Pixel(S, P.x(), P.y()), Black) << P.x() << "," << P.y();
  for (const QPoint P :
       {QPoint(1, 1), QPoint(300, 300), QPoint(568, 568), QPoint(568, 1), QPoint(1, 568)})
    EXPECT_EQ(Pixel(S, P.x(), P.y()), White) << P.x() << "," << P.y();
}

TEST_F(DrawingTest, OneCircleShowsItsOutlineAndDot) {
  SetCircles({{200, 200, 50}});
  const QImage S = Surface();
  for (const QPoint P : {QPoint(250, 200), QPoint(150, 200), QPoint(200, 150), QPoint(200, 250)})
    EXPECT_PRED2(IsNearColour, Pixel(S, P.x(), P.y()), Fuchsia) << P.x() << "," << P.y();
  EXPECT_EQ(Pixel(S, 200, 200), Fuchsia) << "dot";
  EXPECT_EQ(Pixel(S, 225, 200), White) << "the disc is not filled";
  EXPECT_EQ(Pixel(S, 300, 300), White);
}

TEST_F(DrawingTest, TwoCirclesShowTheirTangentsAndDotsKeepTheLastOutlineColour) {
  SetCircles({{150, 150, 60}, {400, 300, 30}});
  ASSERT_TRUE(F.MakePairTangents(1, 2));
  const QImage S = Surface();
  EXPECT_PRED2(IsNearColour, Pixel(S, 430, 300), Lime) << "outline of circle 2";
  EXPECT_EQ(Pixel(S, 150, 150), Fuchsia) << "dot 1 filled in its own colour";
  EXPECT_PRED2(IsNearColour, Pixel(S, 154, 150), Lime)
      << "dot 1 outlined with the last circle's pen";
  for (int I = 1; I <= 2; ++I) {
    const TPoint M = Middle(F.TangentLines[I]);
    EXPECT_TRUE(IsDark(Pixel(S, M.X, M.Y))) << "tangent " << I;
  }
  EXPECT_EQ(CountPixels(S, IsRed), 0);
}

TEST_F(DrawingTest, ThreeCirclesShowTheRedLineWithWhiteMarkers) {
  SetCircles({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}});
  MakeAllPairs();
  ASSERT_TRUE(F.MakeRedLine());
  for (const TLine& L : {F.RedLine1, F.RedLine2})
    for (const TPoint& P : {L.P1, L.P2})
      ASSERT_TRUE(P.X > 4 && P.X < 564 && P.Y > 4 && P.Y < 564) << "keep the markers in view";
  const QImage S = Surface();
  EXPECT_EQ(Pixel(S, 311, 440), White);
  EXPECT_PRED2(IsNearColour, Pixel(S, 347, 461), SkyBlue) << "outline of circle 3";
  for (const TLine& L : {F.RedLine1, F.RedLine2}) {
    const TPoint M = Middle(L);
    EXPECT_TRUE(IsRed(Pixel(S, M.X, M.Y))) << "red segment at " << M.X << "," << M.Y;
    for (const TPoint& P : {L.P1, L.P2}) {
      EXPECT_EQ(Pixel(S, P.X, P.Y), White) << "marker centre " << P.X << "," << P.Y;
      EXPECT_TRUE(IsRed(Pixel(S, P.X + 2, P.Y))) << "marker ring " << P.X << "," << P.Y;
    }
  }
}

TEST_F(DrawingTest, NoRedLineMeansNoRedPixels) {
  // Circles 1 and 3 of equal radius: their tangents are parallel, so there is no red line.
  SetCircles({{120, 200, 40}, {330, 150, 50}, {280, 330, 40}});
  MakeAllPairs();
  ASSERT_FALSE(F.MakeRedLine());
  const QImage Parallel = Surface();
  EXPECT_EQ(CountPixels(Parallel, IsRed), 0);
  // Both parallel tangents are drawn, a radius either side of the line of centres.
  for (const TLine& L : {F.TangentLines[3], F.TangentLines[4]}) {
    const TPoint M = Middle(L);
    EXPECT_TRUE(IsDark(Pixel(Parallel, M.X, M.Y))) << "tangent at " << M.X << "," << M.Y;
  }
  EXPECT_EQ(Pixel(Parallel, 200, 265), White) << "between them, on the line of centres";

  // A new figure, before any reset, whose red segments are still zero segments at (0, 0).
  TFigure Fresh;
  Fresh.Circles[1] = {120, 200, 40};
  Fresh.Circles[2] = {330, 150, 50};
  Fresh.Circles[3] = {280, 330, 20};
  Fresh.CircleCount = 3;
  F = Fresh;
  EXPECT_EQ(CountPixels(Surface(), IsRed), 0);
}

TEST_F(DrawingTest, FarEndsStillDrawTheVisiblePart) {
  SetCircles({{100, 100, 30}});
  // A tangent pair of two nearly equal circles can meet billions of pixels away.
  F.TangentLines[1] = MakeLine({-2'000'000'000, -2'000'000'000}, {2'000'000'000, 2'000'000'000});
  F.TangentLines[2] = MakeLine({-2'000'000'000, 400}, {2'000'000'000, 400});
  const QImage S = Surface();
  EXPECT_TRUE(IsDark(Pixel(S, 400, 400)));
  EXPECT_TRUE(IsDark(Pixel(S, 284, 284)));
  EXPECT_TRUE(IsDark(Pixel(S, 500, 400)));
  EXPECT_TRUE(IsDark(Pixel(S, 20, 400)));
  EXPECT_EQ(Pixel(S, 300, 200), White);
}

// A radius of a million pixels is one the mouse can make; the rim shows where it crosses the
// surface, and only there.
TEST_F(DrawingTest, HugeCirclesShowTheirRimOnlyWhereItCrosses) {
  struct TCase {
    TCircle Circle;
    std::vector<QPoint> OnRim;
    std::vector<QPoint> Clear;
  };
  const TCase Cases[] = {
      // The rim runs down column 284, bending by less than a tenth of a pixel.
      {{1'000'284, 284, 1'000'000},
       {{284, 3}, {284, 284}, {284, 565}},
       {{280, 284}, {288, 284}, {100, 100}, {500, 500}}},
      // The rim runs across the surface's diagonal from top right to bottom left.
      {{-1'000'000, -1'000'000, 1'414'615},
       {{384, 184}, {184, 384}, {284, 284}},
       {{274, 274}, {294, 294}, {100, 100}, {500, 500}}},
      // The whole surface lies inside the circle: only the centre's dot shows.
      {{284, 284, 1'000'000}, {}, {{100, 100}, {500, 500}, {3, 565}, {565, 3}}},
      // The whole surface lies outside, next to the rim.
      {{1'000'300, 284, 1'000'000}, {}, {{100, 100}, {290, 284}, {565, 565}}},
  };
  for (const TCase& Case : Cases) {
    SetCircles({Case.Circle});
    const QImage S = Surface();
    // A diagonal rim one pixel wide covers no pixel whole.
    for (const QPoint P : Case.OnRim)
      EXPECT_PRED3(ColourWithin, Pixel(S, P.x(), P.y()), Fuchsia, 96)
          << Case.Circle.X << " " << P.x() << "," << P.y();
    for (const QPoint P : Case.Clear)
      EXPECT_EQ(Pixel(S, P.x(), P.y()), White) << Case.Circle.X << " " << P.x() << "," << P.y();
  }
}

TEST_F(DrawingTest, CrispAtTwiceTheDevicePixels) {
  SetCircles({{200, 200, 50}});
  const QImage S = Surface(2);
  ASSERT_EQ(S.size(), QSize(1138, 1138));
  EXPECT_EQ(Pixel(S, 600, 0), Black);
  EXPECT_EQ(Pixel(S, 600, 1), Black);
  EXPECT_EQ(Pixel(S, 600, 2), White) << "the 1-pixel edge covers exactly two device rows";
  EXPECT_EQ(Pixel(S, 0, 600), Black);
  EXPECT_EQ(Pixel(S, 1, 600), Black);
  EXPECT_EQ(Pixel(S, 2, 600), White);
  EXPECT_PRED2(IsNearColour, Pixel(S, 501, 401), Fuchsia) << "rim at (250, 200)";
  EXPECT_EQ(Pixel(S, 401, 401), Fuchsia) << "dot at (200, 200)";
}

} // namespace
