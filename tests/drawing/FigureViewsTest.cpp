// The views drawn over the figure, and the window's own marks: each draws only when asked, only
// on its own geometry, and in its own colour where that geometry says.

#include "drawing/FigureViews.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/ScenePainting.h"
#include "tests/drawing/SurfaceFixture.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

const QColor White(255, 255, 255);

// Every pair apart, every label inside the surface, the red line with its markers in view.
TFigure ThreeApart() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

// Every pair apart, its tangents clear of one another.
TFigure ThreeSpread() {
  return MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built);
}

// The straightness line as the desktop writes it, in its language and numbers.
QString StraightnessText(const TStraightness& S) {
  return QString::fromStdString(StraightnessWords(S, ViewWords()));
}

// A canvas for the layout functions to measure with, on a scratch image.
struct TScratch {
  QImage Image{569, 569, QImage::Format_RGB32};
  QPainter Painter{&Image};
  TCanvas Canvas{Painter, QSize(569, 569)};
};

// The boxes the straightness line can take, as the view lays them out for its texts measured in
// the view font: lower left, lower right, upper left, upper right, kCornerInset from the edges.
// Below the line, where there is no red line, the reason goes in the same block.
std::array<TBox, 4> StraightnessCorners(const TFigure& F) {
  TScratch Scratch;
  const TScene Scene =
      BuildScene(F, {.Straightness = true}, ViewWords(), MeasureOn(Scratch.Canvas));
  int32_t W = 0, H = 0;
  for (const TPrimitive& P : Scene.Primitives)
    if (P.Kind == TPrimitiveKind::Text) {
      W = std::max(W, P.B.X);
      H += P.B.Y;
    }
  const int32_t Near = kCornerInset, Right = 569 - kCornerInset - W,
                Bottom = 569 - kCornerInset - H;
  return {TBox{Near, Bottom, Near + W, Bottom + H}, TBox{Right, Bottom, Right + W, Bottom + H},
          TBox{Near, Near, Near + W, Near + H}, TBox{Right, Near, Right + W, Near + H}};
}

// An antialiased 1-pixel line covers the pixel it passes through only in part: one of the pixels
// round (X, Y) shows the colour clearly.
bool ShowsNear(const QImage& Image, long double X, long double Y, QColor C) {
  const int Cx = static_cast<int>(std::floor(X));
  const int Cy = static_cast<int>(std::floor(Y));
  for (int Dy = -1; Dy <= 1; ++Dy)
    for (int Dx = -1; Dx <= 1; ++Dx)
      if (Image.rect().contains(Cx + Dx, Cy + Dy) &&
          ColourWithin(Pixel(Image, Cx + Dx, Cy + Dy), C, 48))
        return true;
  return false;
}

// The centres of the pixels along L (drawn from pixel centre to pixel centre) from fraction T0
// to T1 of its length, one a pixel apart, that lie at least Inset inside the surface.
std::vector<QPointF> PointsAlong(TLine L, long double T0, long double T1, int Inset = 3) {
  const long double X = L.P1.X + 0.5L, Y = L.P1.Y + 0.5L;
  const long double Dx = static_cast<long double>(L.P2.X) - L.P1.X;
  const long double Dy = static_cast<long double>(L.P2.Y) - L.P1.Y;
  const long double Length = std::hypot(Dx, Dy);
  std::vector<QPointF> Points;
  for (long double T = T0; T <= T1; T += 1 / Length) {
    const long double Px = X + T * Dx, Py = Y + T * Dy;
    if (Px >= Inset && Px <= 569 - Inset && Py >= Inset && Py <= 569 - Inset)
      Points.emplace_back(static_cast<double>(Px), static_cast<double>(Py));
  }
  return Points;
}

// The share of Points where the image shows C.
double ShareShowing(const QImage& Image, const std::vector<QPointF>& Points, QColor C) {
  int Hits = 0;
  for (const QPointF P : Points)
    Hits += ShowsNear(Image, P.x(), P.y(), C);
  return Points.empty() ? 0 : static_cast<double>(Hits) / static_cast<double>(Points.size());
}

// The distance of the pixel centre (X + 0.5, Y + 0.5) from segment L between pixel centres, or
// from the whole line through it.
long double DistanceFrom(TLine L, int X, int Y, bool WholeLine) {
  const long double Ax = L.P1.X + 0.5L, Ay = L.P1.Y + 0.5L;
  const long double Dx = static_cast<long double>(L.P2.X) - L.P1.X;
  const long double Dy = static_cast<long double>(L.P2.Y) - L.P1.Y;
  const long double Px = X + 0.5L - Ax, Py = Y + 0.5L - Ay;
  const long double Squared = Dx * Dx + Dy * Dy;
  long double T = Squared == 0 ? 0 : (Px * Dx + Py * Dy) / Squared;
  if (!WholeLine)
    T = std::clamp<long double>(T, 0, 1);
  return std::hypot(Px - T * Dx, Py - T * Dy);
}

bool Within(TBox B, int X, int Y) {
  return X >= B.X1 && X < B.X2 && Y >= B.Y1 && Y < B.Y2;
}

// The pixels where After differs from Before that Allowed does not allow, and how many differ.
struct TChanges {
  int Changed = 0;
  int Stray = 0;
  QPoint FirstStray;
};
TChanges CompareChanges(const QImage& Before, const QImage& After,
                        const std::function<bool(int, int)>& Allowed) {
  TChanges C;
  for (int Y = 0; Y < Before.height(); ++Y)
    for (int X = 0; X < Before.width(); ++X)
      if (Before.pixel(X, Y) != After.pixel(X, Y)) {
        ++C.Changed;
        if (!Allowed(X, Y) && C.Stray++ == 0)
          C.FirstStray = QPoint(X, Y);
      }
  return C;
}

// Where the straightness line went with Views on: the index in StraightnessCorners of the box
// that holds every pixel it changes; -1 when they lie in no one box, or too few change to be
// its text.
int StraightnessCorner(const TFigure& F, TViews Views) {
  Views.Straightness = true;
  const QImage With = DrawSurface(F, Views);
  Views.Straightness = false;
  const QImage Without = DrawSurface(F, Views);
  const std::array<TBox, 4> Corners = StraightnessCorners(F);
  for (int Corner = 0; Corner < 4; ++Corner) {
    const TBox B = Corners[static_cast<std::size_t>(Corner)];
    const TChanges Changes =
        CompareChanges(Without, With, [B](int X, int Y) { return Within(B, X, Y); });
    if (Changes.Stray == 0 && Changes.Changed >= 40)
      return Corner;
  }
  return -1;
}

// Within a few steps of a view's colour: closer than any blend of the figure's own colours comes.
bool IsViewColour(QColor C) {
  for (const QColor V :
       {InternalTangentColor, AxisColors[0], AxisColors[1], AxisColors[2], SelectionColor})
    if (ColourWithin(C, V, 12))
      return true;
  return false;
}

TEST(FigureViews, OffTheyDrawNothing) {
  // Two figures where every view has something to show, with no view on: the designed drawing
  // and not one pixel in a view's colour.
  for (const TFigure& F :
       {ThreeApart(),
        MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built)}) {
    const QImage Off = DrawSurface(F, {});
    EXPECT_EQ(CountPixels(Off, IsViewColour), 0);
    for (int Y = 0; Y < 569; ++Y)
      for (int X = 0; X < 569; ++X)
        if (IsViewColour(Pixel(Off, X, Y))) {
          std::printf("%d,%d %s\n", X, Y, Pixel(Off, X, Y).name().toStdString().c_str());
        }
    QImage Designed(569, 569, QImage::Format_RGB32);
    Designed.fill(Qt::gray);
    QPainter Painter(&Designed);
    TCanvas Canvas(Painter, QSize(569, 569));
    DrawFigure(Canvas, F, 937, 635);
    Painter.end();
    EXPECT_EQ(Off, Designed);
  }
}

// Each view alone, against the figure without it: it changes pixels, and only on what it draws.
TEST(FigureViews, EachDrawsOnlyOnItsOwnGeometry) {
  const TFigure F = ThreeApart();
  const TSimilitude S = MakeSimilitude(F);
  TScratch Scratch;
  const std::vector<TFigureLabel> Labels = LayOutViewLabels(Scratch.Canvas, F);
  // The lower left corner, which nothing covers in this figure.
  const TBox Straightness = StraightnessCorners(F)[0];

  const auto NearInternalTangent = [&S](int X, int Y) {
    for (int K = 1; K <= 3; ++K)
      for (const TLine L : {S.Pairs[K].InternalTangent1, S.Pairs[K].InternalTangent2})
        if (DistanceFrom(L, X, Y, false) <= 1.5L)
          return true;
    return false;
  };
  const auto NearAxisOrCentre = [&S](int X, int Y) {
    for (int K = 1; K <= 3; ++K) {
      if (DistanceFrom(S.Axes[K].Ends, X, Y, true) <= 1.5L)
        return true;
      const TPoint C = S.Pairs[K].Internal;
      if (std::abs(X - C.X) <= kDiamondRadius + 2 && std::abs(Y - C.Y) <= kDiamondRadius + 2)
        return true;
    }
    return false;
  };
  const auto InLabel = [&Labels](int X, int Y) {
    return std::any_of(Labels.begin(), Labels.end(),
                       [X, Y](const TFigureLabel& L) { return Within(L.Placement.Box, X, Y); });
  };
  const auto InStraightness = [Straightness](int X, int Y) { return Within(Straightness, X, Y); };

  struct TCase {
    const char* Name;
    TViews Views;
    std::function<bool(int, int)> Allowed;
  };
  const TCase Cases[] = {
      {"internal tangents", {true, false, false, false}, NearInternalTangent},
      {"centres and axes", {false, true, false, false}, NearAxisOrCentre},
      {"labels", {false, false, true, false}, InLabel},
      {"straightness", {false, false, false, true}, InStraightness},
  };
  const QImage Off = DrawSurface(F, {});
  for (const TCase& C : Cases) {
    const TChanges Changes = CompareChanges(Off, DrawSurface(F, C.Views), C.Allowed);
    EXPECT_GE(Changes.Changed, 100) << C.Name;
    EXPECT_EQ(Changes.Stray, 0) << C.Name << ", first at " << Changes.FirstStray.x() << ","
                                << Changes.FirstStray.y();
  }
}

TEST(FigureViews, InternalTangentsAreDashedInTheirColour) {
  const TFigure F = ThreeSpread();
  const TSimilitude S = MakeSimilitude(F);
  const QImage Off = DrawSurface(F, {});
  const QImage Image = DrawSurface(F, {true, false, false, false});
  for (int K = 1; K <= 3; ++K) {
    ASSERT_TRUE(S.Pairs[K].HasInternalTangents) << K;
    for (const TLine L : {S.Pairs[K].InternalTangent1, S.Pairs[K].InternalTangent2}) {
      // Where the figure leaves white ground under the tangent, the dashes cover six pixels of
      // every ten and the gaps show the ground.
      std::vector<QPointF> Along;
      for (const QPointF P : PointsAlong(L, 0.05L, 0.95L))
        if (Pixel(Off, static_cast<int>(P.x()), static_cast<int>(P.y())) == White)
          Along.push_back(P);
      ASSERT_GE(Along.size(), 20u) << "pair " << K;
      EXPECT_GT(ShareShowing(Image, Along, InternalTangentColor), 0.45) << "pair " << K;
      int Gaps = 0;
      for (const QPointF P : Along)
        Gaps += Pixel(Image, static_cast<int>(P.x()), static_cast<int>(P.y())) == White;
      EXPECT_GE(Gaps, 3) << "pair " << K << " is dashed";
    }
  }
}

TEST(FigureViews, AxesCrossTheWholeSurfaceInTheirColoursAndCentresAreMarked) {
  const TFigure F = ThreeApart();
  const TSimilitude S = MakeSimilitude(F);
  const QImage Image = DrawSurface(F, {false, true, false, false});
  for (int K = 1; K <= 3; ++K) {
    ASSERT_TRUE(S.Axes[K].Exists) << K;
    // The line through the axis's ends, far beyond them both ways: clipped to the surface it
    // runs from one edge to the other.
    const TLine Ends = S.Axes[K].Ends;
    const std::vector<QPointF> Across = PointsAlong(Ends, -20, 21);
    ASSERT_GE(Across.size(), 200u) << K;
    EXPECT_GT(ShareShowing(Image, Across, AxisColors[K - 1]), 0.75) << "axis " << K;
    for (const QPointF End : {Across.front(), Across.back()})
      EXPECT_TRUE(ShowsNear(Image, End.x(), End.y(), AxisColors[K - 1]))
          << "axis " << K << " reaches the edge at " << End.x() << "," << End.y();
    for (int J = 1; J <= 3; ++J)
      if (J != K) {
        EXPECT_LT(ShareShowing(Image, Across, AxisColors[J - 1]), 0.2) << K << " vs " << J;
      }
  }
  for (int K = 1; K <= 3; ++K) {
    const TPoint C = S.Pairs[K].Internal;
    EXPECT_EQ(Pixel(Image, C.X, C.Y), White) << "hollow diamond " << K;
    for (const QPoint Rim : {QPoint(C.X + 2, C.Y - 2), QPoint(C.X - 2, C.Y + 2)})
      EXPECT_PRED3(ColourWithin, Pixel(Image, Rim.x(), Rim.y()), InternalCentreColor, 24)
          << "diamond " << K << " at " << Rim.x() << "," << Rim.y();
  }
  // The red line stays as it was drawn: its two segments, not carried on to the edges.
  const TLine Red = MakeLine(F.RedLine1.P1, F.RedLine2.P2);
  int RedBeyond = 0, Beyond = 0;
  for (const QPointF P : PointsAlong(Red, -20, 21)) {
    const int X = static_cast<int>(P.x()), Y = static_cast<int>(P.y());
    if (DistanceFrom(F.RedLine1, X, Y, false) > 6 && DistanceFrom(F.RedLine2, X, Y, false) > 6) {
      ++Beyond;
      RedBeyond += IsRed(Pixel(Image, X, Y));
    }
  }
  EXPECT_GE(Beyond, 20);
  EXPECT_EQ(RedBeyond, 0);
}

TEST(FigureViews, LabelsAreMeasuredInTheirFontAndReadable) {
  const TFigure F = ThreeApart();
  TScratch Scratch;
  const std::vector<TFigureLabel> Labels = LayOutViewLabels(Scratch.Canvas, F);
  ASSERT_EQ(Labels.size(), 6u) << "three circles and three meeting points";
  const QImage Image = DrawSurface(F, {false, false, true, false});
  const std::vector<TKeptPoint> Kept = FigureKeptPoints(F, kPointRadii);
  for (std::size_t I = 0; I < Labels.size(); ++I) {
    const TFigureLabel& L = Labels[I];
    const TBox B = L.Placement.Box;
    ASSERT_TRUE(L.Placement.Placed && L.Placement.Inside) << L.Text;
    const TTextSize Extent =
        TextBoxOf(Scratch.Canvas.MeasureText(QString::fromStdString(L.Text), kViewFontSize));
    EXPECT_EQ(B.X2 - B.X1, Extent.Width) << L.Text;
    EXPECT_EQ(B.Y2 - B.Y1, Extent.Height) << L.Text;
    for (std::size_t J = 0; J < I; ++J)
      EXPECT_FALSE(BoxesOverlap(B, Labels[J].Placement.Box)) << L.Text << " / " << Labels[J].Text;
    for (const TKeptPoint& P : Kept)
      EXPECT_FALSE(BoxesOverlap(B, KeptBox(P))) << L.Text;
    int Ink = 0;
    for (int Y = B.Y1; Y < B.Y2; ++Y)
      for (int X = B.X1; X < B.X2; ++X)
        Ink += ColourWithin(Pixel(Image, X, Y), ViewTextColor, 40);
    EXPECT_GE(Ink, 15) << L.Text;
  }
}

TEST(FigureViews, LabelsKeepOffTheBlackEdges) {
  // Centred beside its anchor, the first label would start on row 0.
  const TFigure F = MakeFigure({{100, 8, 5}, {300, 300, 40}}, TLines::Built);
  TScratch Scratch;
  const std::vector<TFigureLabel> Labels = LayOutViewLabels(Scratch.Canvas, F);
  ASSERT_EQ(Labels.size(), 2u);
  const QImage Image = DrawSurface(F, {false, false, true, false});
  for (const TFigureLabel& L : Labels) {
    const TBox B = L.Placement.Box;
    ASSERT_TRUE(L.Placement.Placed && L.Placement.Inside) << L.Text;
    EXPECT_GE(B.X1, 1) << L.Text;
    EXPECT_GE(B.Y1, 1) << L.Text;
    for (int X = B.X1; X < B.X2; ++X)
      EXPECT_EQ(Pixel(Image, X, 0), QColor(Qt::black)) << L.Text << " over the top edge at " << X;
  }
}

// The figure of the README's pictures: with the view font, circle 3's label used to sit over
// half of its rim. No label covers a rim now, and only two cross a line: circle 3's, boxed in by
// four tangents within its reach, and S13's, which with its name is too wide to fit between the
// four tangents that meet at it, the red line and the surface's edge.
TEST(FigureViews, LabelsOfTheReadmeFigureLeaveItsLinesInView) {
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  TScratch Scratch;
  const std::vector<TFigureLabel> Labels = LayOutViewLabels(Scratch.Canvas, F);
  ASSERT_EQ(Labels.size(), 6u);
  const QImage Without = DrawSurface(F, {});
  int Crossing = 0;
  for (const TFigureLabel& L : Labels) {
    const TBox B = L.Placement.Box;
    ASSERT_TRUE(L.Placement.Placed && L.Placement.Inside) << L.Text;
    int Drawn = 0, Rim = 0;
    for (int Y = B.Y1; Y < B.Y2; ++Y)
      for (int X = B.X1; X < B.X2; ++X) {
        if (Pixel(Without, X, Y) == White)
          continue;
        ++Drawn;
        for (int I = 1; I <= 3; ++I) {
          const TCircle C = F.Circles[I];
          Rim += std::abs(std::hypot(X - C.X, Y - C.Y) - C.R) < 1.5;
        }
      }
    EXPECT_EQ(Rim, 0) << L.Text << " covers a rim";
    Crossing += Drawn > 0;
  }
  EXPECT_LE(Crossing, 2);
}

// Answers for the views' context only, so that a lookup in any other context shows.
class TGermanViews : public QTranslator {
public:
  QString translate(const char* Context, const char* Source, const char* /*Disambiguation*/,
                    int /*N*/) const override {
    if (std::string_view(Context) != "TFigureViews")
      return {};
    const std::string_view Text(Source);
    if (Text == "Off the line: %1 as drawn, %2 exact")
      return QStringLiteral("Abseits der Linie: %1 gezeichnet, %2 genau");
    if (Text == "%1 px")
      return QStringLiteral("%1 Pixel");
    if (Text == "none")
      return QStringLiteral("keiner");
    return {};
  }
  bool isEmpty() const override { return false; }
};

TEST(FigureViews, StraightnessSpeaksTheUsersLanguageAndNumbers) {
  struct TCase {
    bool HasPixel;
    long double Pixel;
    bool HasExact;
    long double Exact;
    const char* English;
    const char* German;
  };
  // Two decimals, never an exponent, whatever the size of the number; "none" for a number that
  // does not exist.
  const TCase Cases[] = {
      {true, 0.76L, true, 2.9e-17L, "Off the line: 0.76 px as drawn, 0.00 px exact",
       "Abseits der Linie: 0,76 Pixel gezeichnet, 0,00 Pixel genau"},
      {true, 0.983L, true, 2.2e-15L, "Off the line: 0.98 px as drawn, 0.00 px exact",
       "Abseits der Linie: 0,98 Pixel gezeichnet, 0,00 Pixel genau"},
      {true, 0, true, 0.0051L, "Off the line: 0.00 px as drawn, 0.01 px exact",
       "Abseits der Linie: 0,00 Pixel gezeichnet, 0,01 Pixel genau"},
      {true, 312.5L, false, 0, "Off the line: 312.50 px as drawn, none exact",
       "Abseits der Linie: 312,50 Pixel gezeichnet, keiner genau"},
      {false, 0, false, 0, "Off the line: none as drawn, none exact",
       "Abseits der Linie: keiner gezeichnet, keiner genau"},
  };
  const QLocale Saved;
  for (const TCase& C : Cases) {
    TStraightness S;
    S.HasPixel = C.HasPixel;
    S.PixelOffLine = C.Pixel;
    S.HasExact = C.HasExact;
    S.ExactOffLine = C.Exact;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StraightnessText(S).toStdString(), C.English);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TGermanViews Translator;
    QCoreApplication::installTranslator(&Translator);
    EXPECT_EQ(StraightnessText(S).toStdString(), C.German);
    QCoreApplication::removeTranslator(&Translator);
  }
  QLocale::setDefault(Saved);

  // A measured figure's exact centres lie on one line to the rounding of the floats.
  const TStraightness Measured = MeasureStraightness(ThreeApart());
  ASSERT_TRUE(Measured.HasPixel && Measured.HasExact);
  EXPECT_TRUE(StraightnessText(Measured).endsWith(QStringLiteral(", 0.00 px exact")))
      << StraightnessText(Measured).toStdString();
}

// The line goes to the corner that covers the fewest drawn things, and of corners that cover
// equally few to the first of lower left, lower right, upper left, upper right. Here some
// corners are free and the rest are not: it takes the first free one, found from the pixels of
// the figure drawn without it.
TEST(FigureViews, StraightnessTakesTheFirstOfTheCornersItCoversLeast) {
  struct TCase {
    const char* Name;
    TFigure Figure;
    int Corner;
  };
  const TCase Cases[] = {
      {"every corner free", ThreeApart(), 0},
      {"lower left taken",
       MakeFigure({{60, 500, 70}, {250, 300, 30}, {120, 200, 20}}, TLines::Built), 1},
      {"lower corners taken",
       MakeFigure({{40, 530, 60}, {530, 530, 45}, {300, 300, 20}}, TLines::Built), 2},
      // Circles in three corners: their tangents run along the edges and across the middle.
      {"only upper right free",
       MakeFigure({{40, 530, 30}, {530, 530, 34}, {40, 40, 24}}, TLines::Built), 3},
  };
  const TViews Views{false, false, false, true};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    const QImage Without = DrawSurface(C.Figure, {});
    const std::array<TBox, 4> Corners = StraightnessCorners(C.Figure);
    // Free: the figure alone shows nothing but white in the box or one pixel round it.
    std::array<bool, 4> Free{};
    for (std::size_t I = 0; I < 4; ++I) {
      const TBox B = Corners[I];
      Free[I] = true;
      for (int Y = B.Y1 - 1; Y <= B.Y2; ++Y)
        for (int X = B.X1 - 1; X <= B.X2; ++X)
          Free[I] = Free[I] && Pixel(Without, X, Y) == White;
    }
    const auto FirstFree = std::find(Free.begin(), Free.end(), true) - Free.begin();
    ASSERT_EQ(FirstFree, C.Corner) << "the figure no longer frees the corners it was made for";
    EXPECT_EQ(StraightnessCorner(C.Figure, Views), C.Corner);
  }
  // With fewer than three circles there is nothing to say.
  const TFigure Two = MakeFigure({{150, 150, 60}, {400, 300, 30}}, TLines::Built);
  EXPECT_EQ(DrawSurface(Two, Views), DrawSurface(Two, {}));
}

TEST(FigureViews, AxisAcrossSurfaceKeepsItsLine) {
  const QSize Surface(569, 569);
  struct TCase {
    const char* Name;
    TLine Ends;
  };
  const TCase Cases[] = {
      {"short, inside", MakeLine({280, 280}, {283, 281})},
      {"vertical", MakeLine({100, 300}, {100, 310})},
      {"from far off", MakeLine({-2'000'000'000, 5}, {2'000'000'000, 7})},
      {"both ends on one side", MakeLine({-5000, -5000}, {-4000, -3990})},
  };
  for (const TCase& C : Cases) {
    const TLine L = AxisAcrossSurface(C.Ends, Surface);
    // Both given points stay on the new line, and the new ends lie off the surface.
    for (const TPoint P : {C.Ends.P1, C.Ends.P2})
      EXPECT_LE(DistanceFrom(L, P.X, P.Y, true), 0.5L) << C.Name;
    for (const TPoint P : {L.P1, L.P2})
      EXPECT_FALSE(P.X >= 0 && P.X < 569 && P.Y >= 0 && P.Y < 569) << C.Name;
  }
  const TLine Point = MakeLine({10, 10}, {10, 10});
  EXPECT_EQ(AxisAcrossSurface(Point, Surface), Point);
}

// Figures at the ends of what editing can make, each drawn with every view and mark: far
// meeting points, no red line, circles inside one another or on one spot, the largest radius.
TEST(FigureViews, FiguresAtTheLimitsDrawEveryViewInView) {
  constexpr int32_t L = kCoordinateLimit;
  const TFigure Cases[] = {
      MakeFigure({{100, 300, 40}, {450, 310, 41}, {280, 100, 20}}, TLines::Built),
      MakeFigure({{120, 200, 40}, {330, 150, 50}, {280, 330, 40}}, TLines::Built),
      MakeFigure({{284, 284, 200}, {284, 284, 100}, {300, 290, 20}}, TLines::Built),
      MakeFigure({{200, 200, 30}, {200, 200, 30}, {200, 200, 30}}, TLines::Built),
      MakeFigure({{-L, -L, kSmallestRadius}, {L, L, kLargestRadius}, {L, -L, 1000}}, TLines::Built),
      MakeFigure({{284 - kLargestRadius + 50, 284, kLargestRadius}, {400, 100, 4}, {500, 500, 9}},
                 TLines::Built),
  };
  const TViews All{true, true, true, true};
  for (std::size_t I = 0; I < std::size(Cases); ++I) {
    const TFigure& F = Cases[I];
    for (int Circle = 1; Circle <= F.CircleCount; ++Circle) {
      const QImage Marked = DrawSurface(F, All, {Circle, true});
      EXPECT_EQ(Pixel(Marked, kFocusInset, kFocusInset), FocusColor) << I << ", circle " << Circle;
    }
    TScratch Scratch;
    for (const TFigureLabel& Label : LayOutViewLabels(Scratch.Canvas, F))
      EXPECT_TRUE(!Label.Placement.Inside || BoxWithin(Label.Placement.Box, {1, 1, 569, 569}))
          << I << ": " << Label.Text;
    const int Corner = StraightnessCorner(F, All);
    ASSERT_GE(Corner, 0) << I;
    const TBox Box = StraightnessCorners(F)[static_cast<std::size_t>(Corner)];
    EXPECT_TRUE(
        BoxWithin(Box, {kCornerInset, kCornerInset, 569 - kCornerInset, 569 - kCornerInset}))
        << I;
    // The text says something, whatever is missing.
    const QImage Image = DrawSurface(F, All);
    int Ink = 0;
    for (int Y = Box.Y1; Y < Box.Y2; ++Y)
      for (int X = Box.X1; X < Box.X2; ++X)
        Ink += IsDark(Pixel(Image, X, Y));
    EXPECT_GE(Ink, 40) << I;
  }
}

TEST(WindowMarks, SelectionRingOnlyWhenAskedAndOnlyRoundTheCircle) {
  const TFigure F = ThreeApart();
  const TViews All{true, true, true, true};
  const QImage Without = DrawSurface(F, All);
  EXPECT_EQ(CountPixels(Without, [](QColor C) { return ColourWithin(C, SelectionColor, 40); }), 0);
  for (int I = 1; I <= 3; ++I) {
    const TCircle C = F.Circles[I];
    const QImage With = DrawSurface(F, All, {I, false});
    const TChanges Changes = CompareChanges(Without, With, [C](int X, int Y) {
      return std::abs(std::hypot(X + 0.5 - (C.X + 0.5), Y + 0.5 - (C.Y + 0.5)) -
                      (C.R + kSelectionGap)) <= 2;
    });
    EXPECT_GE(Changes.Changed, 30) << I;
    EXPECT_EQ(Changes.Stray, 0) << I;
    int Ring = 0, Shown = 0;
    for (int K = 0; K < 180; ++K) {
      const double A = K * 2 * M_PI / 180;
      const double X = C.X + 0.5 + (C.R + kSelectionGap) * std::cos(A);
      const double Y = C.Y + 0.5 + (C.R + kSelectionGap) * std::sin(A);
      ++Ring;
      Shown += ShowsNear(With, X, Y, SelectionColor);
    }
    EXPECT_GT(Shown, Ring / 2) << "dashed ring round circle " << I;
    EXPECT_LT(Shown, Ring) << "with gaps, round circle " << I;
  }
  for (const int None : {0, 4, -1})
    EXPECT_EQ(DrawSurface(F, All, {None, false}), Without) << None;
  const TFigure Two = MakeFigure({{150, 150, 60}, {400, 300, 30}});
  EXPECT_EQ(DrawSurface(Two, {}, {3, false}), DrawSurface(Two, {})) << "no circle 3";
}

TEST(WindowMarks, FocusFrameOnlyWhenAskedDottedJustInsideTheEdge) {
  const TFigure F = ThreeApart();
  const TViews All{true, true, true, true};
  const QImage Without = DrawSurface(F, All);
  const QImage With = DrawSurface(F, All, {0, true});
  constexpr int Near = kFocusInset, Far = 568 - kFocusInset;
  const TChanges Changes = CompareChanges(Without, With, [](int X, int Y) {
    const bool Across = X >= Near && X <= Far;
    const bool Down = Y >= Near && Y <= Far;
    return (Across && (Y == Near || Y == Far)) || (Down && (X == Near || X == Far));
  });
  EXPECT_EQ(Changes.Stray, 0) << Changes.FirstStray.x() << "," << Changes.FirstStray.y();
  // Every other pixel, from the corner, on whole pixels: nothing grey.
  for (int At = Near; At <= 560; ++At) {
    const QColor Expected = (At - Near) % 2 == 0 ? FocusColor : Pixel(Without, At, Near);
    EXPECT_EQ(Pixel(With, At, Near), Expected) << "top at " << At;
    const QColor Left = (At - Near) % 2 == 0 ? FocusColor : Pixel(Without, Near, At);
    EXPECT_EQ(Pixel(With, Near, At), Left) << "left at " << At;
  }
  EXPECT_EQ(Pixel(With, 1, 1), White) << "a white pixel between the frame and the black edge";
}

} // namespace

namespace {

bool AllDigitsLatin(const std::string& Utf8) {
  const QString Text = QString::fromStdString(Utf8);
  return std::none_of(Text.begin(), Text.end(),
                      [](QChar C) { return C.isDigit() && (C < u'0' || C > u'9'); });
}

} // namespace

// The desktop writes the numbers of its views as its locale separates them, in Latin digits
// whatever the locale: Persian and Arabic take the full stop and the comma.
TEST(FigureViews, NumbersInTheLocalesSeparatorsAndLatinDigits) {
  const QLocale Saved;
  for (const char* Name : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR"}) {
    const QLocale Locale{QString::fromLatin1(Name)};
    for (const double Value : {1234.5, 0.0926, 12345678.125, 1234.0})
      EXPECT_EQ(QString::fromStdString(FormatFixed(Value, 2, NumberFormatOf(Locale))),
                Locale.toString(Value, 'f', 2))
          << Name << " " << Value;
  }
  for (const char* Name : {"fa_IR", "ar_EG", "ar_SA", "hi_IN", "bn_BD"}) {
    const QLocale Locale{QString::fromLatin1(Name)};
    const TNumberFormat Format = NumberFormatOf(Locale);
    const std::string Written = FormatFixed(-12345.678, 2, Format);
    EXPECT_TRUE(AllDigitsLatin(Written)) << Name << ": " << Written;
    EXPECT_NE(Written.find("345"), std::string::npos) << Name << ": " << Written;
    // The texts the surface shows, the labels among them, in Latin digits too.
    QLocale::setDefault(Locale);
    const TFigure F = ThreeApart();
    const TScene Scene =
        BuildScene(F, {.Labels = true, .Straightness = true, .Menelaus = true}, ViewWords(), {});
    int Texts = 0;
    for (const TPrimitive& P : Scene.Primitives)
      if (P.Kind == TPrimitiveKind::Text) {
        ++Texts;
        EXPECT_TRUE(AllDigitsLatin(P.Text)) << Name << ": " << P.Text;
      }
    EXPECT_GT(Texts, 8) << Name;
  }
  QLocale::setDefault(Saved);
  // The C locale writes no group separator.
  EXPECT_EQ(FormatFixed(1234567.5, 2, NumberFormatOf(QLocale::c())), "1234567.50");
}

// Untranslated, the desktop's templates are the scene's own English ones, word for word.
TEST(FigureViews, TheDesktopsEnglishTemplatesAreTheScenes) {
  const QLocale Saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TViewWords Expected;
  Expected.Numbers = {".", ",", 1};
  EXPECT_EQ(ViewWords(), Expected);
  QLocale::setDefault(Saved);
}
