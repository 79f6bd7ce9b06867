// Thick lines for a projector: every line of the figure and of the views widened, the red line
// more, the dots and markers twice their size, in the same colours; and the designed widths
// without it.

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "figure/Similitude.h"
#include "tests/drawing/SurfaceFixture.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

// Every pair apart, its tangents clear of one another.
TFigure ThreeSpread() {
  return MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built);
}

// The red line with its markers in view.
TFigure ThreeApart() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

// Two circles: their tangents run from rim to rim, nothing else near their middles.
TFigure TwoCircles() {
  return MakeFigure({{150, 150, 60}, {400, 300, 30}}, TLines::Built);
}

// How much of pixel P the colour C covers over white, the rest white: none when P is another
// colour, such as where a line of another colour crosses.
double Coverage(QColor P, QColor C) {
  const double D[] = {C.redF() - 1, C.greenF() - 1, C.blueF() - 1};
  const double V[] = {P.redF() - 1, P.greenF() - 1, P.blueF() - 1};
  const double Cover =
      (V[0] * D[0] + V[1] * D[1] + V[2] * D[2]) / (D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
  for (int K = 0; K < 3; ++K)
    if (std::abs(V[K] - Cover * D[K]) > 0.1)
      return 0;
  return std::clamp(Cover, 0.0, 1.0);
}

// The width of the stroke of colour C that crosses the straight line A-B at the fraction T of
// the way: the coverage summed over a run of pixels across it, along the axis nearer to its
// normal, times the cosine between the two.
double WidthAt(const QImage& S, QPointF A, QPointF B, double T, QColor C) {
  const QPointF D = B - A;
  const double Length = std::hypot(D.x(), D.y());
  const QPointF M = A + T * D;
  const bool RunAcross = std::abs(D.y()) >= std::abs(D.x());
  double Sum = 0;
  for (int I = -8; I <= 8; ++I) {
    const int X = static_cast<int>(std::lround(M.x())) + (RunAcross ? I : 0);
    const int Y = static_cast<int>(std::lround(M.y())) + (RunAcross ? 0 : I);
    Sum += Coverage(Pixel(S, X, Y), C);
  }
  return Sum * (RunAcross ? std::abs(D.y()) : std::abs(D.x())) / Length;
}

// The widest of the stroke along the middle part of A-B: a dashed line shows its width on its
// dashes.
double Width(const QImage& S, QPointF A, QPointF B, QColor C) {
  double Widest = 0;
  for (int K = 0; K <= 10; ++K)
    Widest = std::max(Widest, WidthAt(S, A, B, 0.4 + 0.02 * K, C));
  return Widest;
}

QPointF Centre(TPoint P) {
  return {P.X + 0.0, P.Y + 0.0};
}

// How many pixels Distance (within half a pixel) from P show colour C.
int RingInColour(const QImage& S, TPoint P, double Distance, QColor C) {
  int N = 0;
  for (int Y = P.Y - 12; Y <= P.Y + 12; ++Y)
    for (int X = P.X - 12; X <= P.X + 12; ++X)
      if (std::abs(std::hypot(X - P.X, Y - P.Y) - Distance) <= 0.5)
        N += ColourWithin(Pixel(S, X, Y), C, 40);
  return N;
}

struct TWidthCase {
  const char* Name;
  TFigure Figure;
  TViews Views;
  QColor Colour;
  // The line measured, from the figure and its centres of similitude.
  std::function<TLine(const TFigure&, const TSimilitude&)> Line;
  double Designed;
  double Thick;
};

const TViews Tangents{true, false, false, false};
const TViews Axes{false, true, false, false};

const TWidthCase WidthCases[] = {
    {"circle 1's rim at its right",
     ThreeSpread(),
     {},
     CircleColors[0],
     [](const TFigure& F, const TSimilitude&) {
       const TCircle C = F.Circles[1];
       return MakeLine({C.X + C.R, C.Y - 5}, {C.X + C.R, C.Y + 5});
     },
     1,
     3},
    {"circle 3's rim at its bottom",
     ThreeSpread(),
     {},
     CircleColors[2],
     [](const TFigure& F, const TSimilitude&) {
       const TCircle C = F.Circles[3];
       return MakeLine({C.X - 5, C.Y + C.R}, {C.X + 5, C.Y + C.R});
     },
     1,
     3},
    {"a tangent of pair 1",
     TwoCircles(),
     {},
     Black,
     [](const TFigure& F, const TSimilitude&) { return F.TangentLines[1]; },
     1,
     3},
    {"the other tangent of pair 1",
     TwoCircles(),
     {},
     Black,
     [](const TFigure& F, const TSimilitude&) { return F.TangentLines[2]; },
     1,
     3},
    {"the red line",
     ThreeApart(),
     {},
     Red,
     [](const TFigure& F, const TSimilitude&) { return F.RedLine1; },
     2,
     4},
    {"an internal tangent, dashed", ThreeSpread(), Tangents, InternalTangentColor,
     [](const TFigure&, const TSimilitude& S) { return S.Pairs[2].InternalTangent1; }, 1, 3},
    {"axis 1", ThreeSpread(), Axes, AxisColors[0],
     [](const TFigure&, const TSimilitude& S) { return S.Axes[1].Ends; }, 1, 3},
};

class ThickLines : public testing::TestWithParam<TWidthCase> {};

TEST_P(ThickLines, WidenEveryLineAndKeepTheDesignedWidthsOtherwise) {
  const TWidthCase& C = GetParam();
  const TFigure& F = C.Figure;
  const TSimilitude S = MakeSimilitude(F);
  const TLine L = C.Line(F, S);
  ASSERT_NE(L.P1, L.P2);
  for (const bool Thick : {false, true}) {
    TViews Views = C.Views;
    Views.ThickLines = Thick;
    const double Expected = Thick ? C.Thick : C.Designed;
    // A circle's rim is drawn in its darker shade under Thick Lines.
    QColor Colour = C.Colour;
    for (int I = 1; I <= 3; ++I)
      if (Thick && Colour == CircleColors[I - 1])
        Colour = QColorOf(CircleColourFor(I, Views));
    EXPECT_NEAR(Width(DrawSurface(F, Views), Centre(L.P1), Centre(L.P2), Colour), Expected, 0.35)
        << (Thick ? "thick" : "designed");
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ThickLines, testing::ValuesIn(WidthCases),
                         [](const testing::TestParamInfo<TWidthCase>& Info) {
                           std::string Name;
                           for (const char Ch : std::string(Info.param.Name))
                             if (std::isalnum(static_cast<unsigned char>(Ch)))
                               Name += Ch;
                           return Name;
                         });

TEST(ThickLinesMarks, DotsMarkersAndDiamondsAreTwiceTheirSize) {
  const TFigure F = ThreeApart();
  const TSimilitude S = MakeSimilitude(F);
  for (const bool Thick : {false, true}) {
    TViews Views;
    Views.ThickLines = Thick;
    const QImage Image = DrawSurface(F, Views);
    // The axes run through the meeting points, over their markers; the diamonds go over them.
    Views.Axes = true;
    const QImage WithAxes = DrawSurface(F, Views);
    const char* Mode = Thick ? "thick" : "designed";
    // A dot of radius 4 (8), filled in its circle's colour inside its outline, which under Thick
    // Lines is its own colour too: three pixels of another circle's would ring it.
    for (int I = 1; I <= 3; ++I) {
      const TCircle C = F.Circles[I];
      const QColor Own = QColorOf(CircleColourFor(I, Views));
      EXPECT_EQ(Pixel(Image, C.X, C.Y), Own) << Mode << ", dot " << I;
      EXPECT_EQ(Pixel(Image, C.X + 5, C.Y) == Own, Thick) << Mode << ", dot " << I;
      if (Thick) {
        EXPECT_EQ(Pixel(Image, C.X + 8, C.Y), Own) << Mode << ", dot " << I;
      }
    }
    // A marker of radius 2 (4): a red ring round a white middle; at 5 pixels out, only the red
    // line itself crosses the designed one's ring.
    for (const TPoint P : {F.RedLine1.P1, F.RedLine2.P2}) {
      EXPECT_EQ(Pixel(Image, P.X, P.Y), White) << Mode;
      const int Red5 = RingInColour(Image, P, 5, Red);
      if (Thick)
        EXPECT_GE(Red5, 24) << Mode << ", marker at " << P.X << "," << P.Y;
      else
        EXPECT_LE(Red5, 6) << Mode << ", marker at " << P.X << "," << P.Y;
    }
    // A hollow diamond reaching 4 (8) pixels along each axis, outlined 2 (4) pixels wide.
    for (int K = 1; K <= 3; ++K) {
      ASSERT_TRUE(S.Pairs[K].HasInternal);
      const TPoint C = S.Pairs[K].Internal;
      EXPECT_EQ(Pixel(WithAxes, C.X, C.Y), White) << Mode << ", diamond " << K;
      EXPECT_EQ(ColourWithin(Pixel(WithAxes, C.X + 7, C.Y), InternalCentreColor, 40), Thick)
          << Mode << ", diamond " << K;
      EXPECT_EQ(ColourWithin(Pixel(WithAxes, C.X, C.Y - 3), InternalCentreColor, 40), !Thick)
          << Mode << ", diamond " << K;
    }
  }
}

// The black edges are the surface's, not the figure's: they keep their single pixel.
TEST(ThickLinesMarks, LeaveTheSurfacesEdges) {
  TViews Views;
  Views.ThickLines = true;
  const QImage Image = DrawSurface(TFigure{}, Views);
  EXPECT_EQ(Image, DrawSurface(TFigure{}, {}));
  EXPECT_EQ(Pixel(Image, 300, 0), Black);
  EXPECT_EQ(Pixel(Image, 300, 1), White);
}

} // namespace
