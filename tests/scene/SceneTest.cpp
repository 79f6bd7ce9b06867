// The scene of a figure: which primitives, in which order, in which pen, brush and box.

#include "figure/FigureWords.h"
#include "figure/MissingRedLine.h"
#include "figure/RandomFigure.h"
#include "scene/Colours.h"
#include "scene/FigureScene.h"
#include "tests/support/FigureFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A font whose texts take a box of W by H pixels, margins included.
TTextMetrics BoxMetrics(int32_t W, int32_t H) {
  return {static_cast<TPaintFloat>(W - 2 * kTextMarginX),
          static_cast<TPaintFloat>(H - 2 * kTextMarginY), 0};
}

// A font of fixed cells: a box of 6 pixels across per byte at size 12, 5 at any other, 14 down;
// so a label's box says which size it was measured at.
TTextMetrics FakeMeasure(const std::string& Text, int32_t FontSize) {
  const int32_t Cell = FontSize == kViewFontSize ? 6 : 5;
  return BoxMetrics(static_cast<int32_t>(Text.size()) * Cell, 14);
}

TScene SceneOf(const TFigure& F, const TViews& Views = {}, const TSceneMarks& Marks = {}) {
  return BuildScene(F, Views, {}, FakeMeasure, kDesignedClientWidth, kDesignedClientHeight, Marks);
}

TFigure ThreeSpread() {
  return MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built);
}

TPrimitive Shape(TPrimitiveKind Kind, TScenePen Pen, TSceneBrush Brush, TPoint A, TPoint B) {
  TPrimitive P;
  P.Kind = Kind;
  P.Pen = Pen;
  P.Brush = Brush;
  P.A = A;
  P.B = B;
  return P;
}

std::vector<TPrimitive> OfKind(const TScene& S, TPrimitiveKind Kind) {
  std::vector<TPrimitive> Found;
  std::copy_if(S.Primitives.begin(), S.Primitives.end(), std::back_inserter(Found),
               [Kind](const TPrimitive& P) { return P.Kind == Kind; });
  return Found;
}

constexpr TSceneBrush Clear{};
constexpr TSceneBrush WhiteBrush{true, kBackgroundColour};

} // namespace

// Failures name the primitive's kind, pen, brush and box rather than its bytes.
void PrintTo(const TPrimitive& P, std::ostream* Out) {
  const auto Colour = [](TSceneColor C) {
    return std::to_string(C.R) + "," + std::to_string(C.G) + "," + std::to_string(C.B) + "," +
           std::to_string(C.A);
  };
  *Out << "kind " << int(P.Kind) << ", pen " << Colour(P.Pen.Color) << " w" << P.Pen.Width
       << " dash " << int(P.Pen.Dash) << ", brush "
       << (P.Brush.Solid ? Colour(P.Brush.Color) : std::string("clear")) << ", (" << P.A.X << ", "
       << P.A.Y << ")-(" << P.B.X << ", " << P.B.Y << ")";
  if (P.Kind == TPrimitiveKind::Text)
    *Out << " \"" << P.Text << "\" at " << P.FontSize;
}

// The designed drawing of a worked figure, primitive by primitive: the background, the three
// outlines, the dots (each in its own colour, outlined in the last outline's pen), the tangents
// pair by pair from their meeting point to the larger circle, and the red line with its markers
// on top. The meeting points are (R2 C1 - R1 C2) / (R2 - R1): (733.3, 110) for circles 1 and 2,
// (383.3, 553.3) for 1 and 3, (133.3, 870) for 2 and 3; circles 1 and 2 share the tangent y = 110.
TEST(Scene, WorkedFigureInDrawingOrder) {
  const TScenePen Edge{kEdgeColour, 1, TSceneDash::Solid};
  const TScenePen Sky{kCircleColours[2], 1, TSceneDash::Solid};
  const TScenePen Red{kRedLineColour, 2, TSceneDash::Solid};
  const auto Ellipse = [](TScenePen Pen, TSceneBrush Brush, TPoint A, TPoint B) {
    return Shape(TPrimitiveKind::Ellipse, Pen, Brush, A, B);
  };
  const auto Segment = [](TScenePen Pen, TPoint A, TPoint B) {
    return Shape(TPrimitiveKind::Segment, Pen, WhiteBrush, A, B);
  };
  const std::vector<TPrimitive> Expected = {
      Shape(TPrimitiveKind::Rectangle, Edge, WhiteBrush, {0, 0}, {937, 635}),
      Ellipse({kCircleColours[0], 1}, Clear, {80, 110}, {220, 250}),
      Ellipse({kCircleColours[1], 1}, Clear, {360, 110}, {440, 190}),
      Ellipse({kCircleColours[2], 1}, Clear, {275, 395}, {325, 445}),
      Ellipse(Sky, {true, kCircleColours[0]}, {146, 176}, {154, 184}),
      Ellipse(Sky, {true, kCircleColours[1]}, {396, 146}, {404, 154}),
      Ellipse(Sky, {true, kCircleColours[2]}, {296, 416}, {304, 424}),
      Segment(Edge, {734, 110}, {166, 248}),
      Segment(Edge, {734, 110}, {150, 110}),
      Segment(Edge, {383, 553}, {98, 226}),
      Segment(Edge, {383, 553}, {215, 153}),
      Segment(Edge, {133, 870}, {362, 138}),
      Segment(Edge, {133, 870}, {437, 166}),
      Segment(Red, {133, 870}, {383, 553}),
      Ellipse(Red, WhiteBrush, {131, 868}, {135, 872}),
      Ellipse(Red, WhiteBrush, {381, 551}, {385, 555}),
      Segment(Red, {383, 553}, {734, 110}),
      Ellipse(Red, WhiteBrush, {381, 551}, {385, 555}),
      Ellipse(Red, WhiteBrush, {732, 108}, {736, 112}),
  };
  const TScene S = SceneOf(ThreeSpread());
  ASSERT_EQ(S.Primitives.size(), Expected.size());
  for (size_t I = 0; I < Expected.size(); ++I)
    EXPECT_EQ(S.Primitives[I], Expected[I]) << "primitive " << I;
}

TEST(Scene, FewerCirclesDrawOnlyTheirOwnShapes) {
  struct TCase {
    const char* Name;
    TFigure Figure;
    size_t Ellipses;
    size_t Segments;
  };
  const TCase Cases[] = {
      {"empty", MakeFigure({}), 0, 0},
      {"one circle", MakeFigure({{200, 200, 50}}, TLines::Built), 2, 2},
      {"two circles", MakeFigure({{200, 200, 50}, {400, 300, 30}}, TLines::Built), 4, 4},
      // Equal circles have no red line: its markers would be stray dots in a corner.
      {"equal circles", MakeFigure({{150, 150, 40}, {400, 150, 40}, {270, 400, 40}}, TLines::Built),
       6, 6},
  };
  for (const TCase& C : Cases) {
    const TScene S = SceneOf(C.Figure);
    ASSERT_FALSE(S.Primitives.empty()) << C.Name;
    EXPECT_EQ(S.Primitives.front().Kind, TPrimitiveKind::Rectangle) << C.Name;
    EXPECT_EQ(OfKind(S, TPrimitiveKind::Ellipse).size(), C.Ellipses) << C.Name;
    EXPECT_EQ(OfKind(S, TPrimitiveKind::Segment).size(), C.Segments) << C.Name;
    for (const TPrimitive& P : S.Primitives)
      EXPECT_NE(P.Pen.Color, kRedLineColour) << C.Name;
  }
}

// With every view off the scene is the designed drawing itself; each view only adds after it.
TEST(Scene, ViewsOnlyAddAfterTheDesignedDrawing) {
  const TFigure F = ThreeSpread();
  const TScene Designed = SceneOf(F);
  const TSceneMarks NoMarks{};
  const TViews Cases[] = {{.InternalTangents = true},
                          {.Axes = true},
                          {.Labels = true},
                          {.Straightness = true},
                          {true, true, true, true, false}};
  for (const TViews& V : Cases) {
    const TScene S = SceneOf(F, V, NoMarks);
    ASSERT_GT(S.Primitives.size(), Designed.Primitives.size());
    EXPECT_TRUE(
        std::equal(Designed.Primitives.begin(), Designed.Primitives.end(), S.Primitives.begin()));
  }
  // The marks go last of all, over the views.
  const TScene Marked = SceneOf(F, {}, {.SelectedCircle = 2, .FocusFrame = true});
  ASSERT_EQ(Marked.Primitives.size(), Designed.Primitives.size() + 2);
  const TPrimitive& Ring = Marked.Primitives[Marked.Primitives.size() - 2];
  const TCircle& C = F.Circles[2];
  EXPECT_EQ(Ring, Shape(TPrimitiveKind::Ellipse, {kSelectionColour, 2, TSceneDash::Dash}, Clear,
                        {C.X - C.R - 4, C.Y - C.R - 4}, {C.X + C.R + 4, C.Y + C.R + 4}));
  EXPECT_EQ(Marked.Primitives.back(),
            Shape(TPrimitiveKind::Rectangle, {kFocusColour, 1, TSceneDash::Dot}, Clear, {2, 2},
                  {567, 567}));
  // A selection of a circle that does not exist draws nothing.
  EXPECT_EQ(SceneOf(MakeFigure({{200, 200, 50}}), {}, {.SelectedCircle = 2}),
            SceneOf(MakeFigure({{200, 200, 50}})));
}

// Thick Lines widens every pen of the figure and grows its marks; the surface's edge keeps its
// pixel.
TEST(Scene, ThickLinesWidths) {
  const TFigure F = ThreeSpread();
  for (const bool Thick : {false, true}) {
    const TScene S = SceneOf(F, {.Axes = true, .ThickLines = Thick});
    const int32_t Line = Thick ? 3 : 1, Red = Thick ? 4 : 2, Scale = Thick ? 2 : 1;
    EXPECT_EQ(S.Primitives.front().Pen.Width, 1) << Thick;
    for (const TPrimitive& P : S.Primitives) {
      const int32_t Across = P.B.X - P.A.X;
      if (P.Kind == TPrimitiveKind::Segment) {
        EXPECT_EQ(P.Pen.Width, P.Pen.Color == kRedLineColour ? Red : Line) << Thick;
      } else if (P.Kind == TPrimitiveKind::Ellipse && !P.Brush.Solid) {
        EXPECT_EQ(P.Pen.Width, Line) << "outline, " << Thick;
      } else if (P.Kind == TPrimitiveKind::Ellipse && P.Brush.Color == kBackgroundColour) {
        EXPECT_EQ(Across, 2 * 2 * Scale) << "marker, " << Thick;
      } else if (P.Kind == TPrimitiveKind::Ellipse) {
        EXPECT_EQ(Across, 2 * 4 * Scale) << "dot, " << Thick;
      }
      if (P.Kind == TPrimitiveKind::Polygon) {
        EXPECT_EQ(P.Pen.Width, 2 * Scale) << "diamond, " << Thick;
        ASSERT_EQ(P.Points.size(), 4u);
        EXPECT_EQ(P.Points[1].X - P.Points[3].X, 2 * 4 * Scale) << "diamond, " << Thick;
      }
    }
  }
}

TEST(Scene, ViewLinesInTheirColoursAndDashes) {
  const TFigure F = ThreeSpread();
  const TScene S = SceneOf(F, {.InternalTangents = true, .Axes = true});
  const TSimilitude Sim = MakeSimilitude(F);
  size_t Dashed = 0;
  std::vector<TSceneColor> AxisColours;
  for (const TPrimitive& P : S.Primitives) {
    if (P.Pen.Color == kInternalTangentColour && P.Kind == TPrimitiveKind::Segment) {
      EXPECT_EQ(P.Pen.Dash, TSceneDash::Dash);
      ++Dashed;
    }
    for (const TSceneColor C : kAxisColours)
      if (P.Pen.Color == C && P.Kind == TPrimitiveKind::Segment) {
        EXPECT_EQ(P.Pen.Dash, TSceneDash::Solid);
        AxisColours.push_back(C);
      }
  }
  size_t Tangents = 0;
  for (int K = 1; K <= 3; ++K)
    Tangents += Sim.Pairs[K].HasInternalTangents ? 2 : 0;
  EXPECT_EQ(Dashed, Tangents);
  EXPECT_GT(Tangents, 0u);
  for (int K = 1; K <= 3; ++K) {
    if (Sim.Axes[K].Exists) {
      EXPECT_NE(std::find(AxisColours.begin(), AxisColours.end(), kAxisColours[K - 1]),
                AxisColours.end())
          << "axis " << K;
    }
  }
}

// Labels are measured at the view font's size by the caller's measure and placed in boxes of
// that size, on the surface below and right of its black edges, none over another.
TEST(Scene, LabelsPlacedWithTheCallersMeasure) {
  const TFigure F = ThreeSpread();
  const TScene S = SceneOf(F, {.Labels = true});
  const std::vector<TPrimitive> Texts = OfKind(S, TPrimitiveKind::Text);
  const std::vector<TFigureLabel> Laid = LayOutViewLabels(F, FakeMeasure, kDesignedSurface);
  ASSERT_FALSE(Texts.empty());
  size_t Placed = 0;
  for (const TFigureLabel& L : Laid)
    if (L.Placement.Placed) {
      ASSERT_LT(Placed, Texts.size());
      const TPrimitive& T = Texts[Placed++];
      EXPECT_EQ(T.Text, L.Text);
      EXPECT_EQ(T.A, (TPoint{L.Placement.Box.X1, L.Placement.Box.Y1}));
      EXPECT_EQ(T.B, (TPoint{static_cast<int32_t>(L.Text.size()) * 6, 14})) << T.Text;
      EXPECT_EQ(L.Placement.Box.X2 - L.Placement.Box.X1, T.B.X);
      EXPECT_EQ(T.FontSize, kViewFontSize);
      EXPECT_EQ(T.TextColor, kViewTextColour);
      EXPECT_EQ(T.Brush, (TSceneBrush{true, kViewBoxColour}));
      EXPECT_TRUE(BoxWithin(L.Placement.Box, {1, 1, 569, 569})) << T.Text;
    }
  EXPECT_EQ(Placed, Texts.size());
  EXPECT_EQ(Texts.front().Text.rfind("C1 ", 0), 0u) << Texts.front().Text;
  for (size_t I = 0; I < Texts.size(); ++I)
    for (size_t J = I + 1; J < Texts.size(); ++J)
      EXPECT_FALSE(BoxesOverlap(
          {Texts[I].A.X, Texts[I].A.Y, Texts[I].A.X + Texts[I].B.X, Texts[I].A.Y + Texts[I].B.Y},
          {Texts[J].A.X, Texts[J].A.Y, Texts[J].A.X + Texts[J].B.X, Texts[J].A.Y + Texts[J].B.Y}))
          << Texts[I].Text << " / " << Texts[J].Text;
}

// The straightness line is the caller's words, in a corner box of the measured size.
TEST(Scene, StraightnessInTheCallersWordsInACorner) {
  const TFigure F = ThreeSpread();
  TViewWords Texts;
  Texts.OffTheLine = "gerade";
  const TScene S = BuildScene(F, {.Straightness = true}, Texts, FakeMeasure);
  const std::vector<TPrimitive> Found = OfKind(S, TPrimitiveKind::Text);
  ASSERT_EQ(Found.size(), 1u);
  const TPrimitive& T = Found.front();
  EXPECT_EQ(T.Text, "gerade");
  EXPECT_EQ(T.B, (TPoint{36, 14}));
  const TPoint Corners[] = {
      {4, 569 - 4 - 14}, {569 - 4 - 36, 569 - 4 - 14}, {4, 4}, {569 - 4 - 36, 4}};
  EXPECT_NE(std::find(std::begin(Corners), std::end(Corners), T.A), std::end(Corners))
      << T.A.X << ", " << T.A.Y;
  // Left to the scene, the words are English.
  const TScene English = SceneOf(F, {.Straightness = true});
  EXPECT_EQ(OfKind(English, TPrimitiveKind::Text).front().Text.rfind("Off the line: ", 0), 0u);
  // Fewer than three circles have no line to measure.
  EXPECT_TRUE(OfKind(SceneOf(MakeFigure({{200, 200, 50}, {400, 300, 30}}, TLines::Built),
                             {.Straightness = true}),
                     TPrimitiveKind::Text)
                  .empty());
}

// A corner text leaves in view what it would hide: of the lower corners, each clear of every
// line, the one that would cover a circle's rim, or a centre's dot, is passed over for the other.
TEST(Scene, CornerTextsLeaveRimsAndDotsInView) {
  TViewWords Words;
  Words.OffTheLine = "straight";
  const TPoint LowerLeft{4, 569 - 4 - 14}, LowerRight{569 - 4 - 48, 569 - 4 - 14};
  const struct {
    const char* Name;
    TCircle First;
  } Cases[] = {
      // Centred far below the surface's left: the rim runs through the lower left corner's box
      // (its corners lie 534 and 563 pixels from the centre), the tangents far from it.
      {"a rim", {-400, 900, 550}},
      // The whole lower left box lies inside this circle, whose dot overlaps the box's top row.
      {"a dot", {30, 548, 100}},
  };
  for (const auto& C : Cases) {
    const TFigure F = MakeFigure({C.First, {350, 200, 30}, {480, 330, 15}}, TLines::Built);
    ASSERT_TRUE(F.HasRedLine()) << C.Name;
    const std::vector<TPrimitive> Texts =
        OfKind(BuildScene(F, {.Straightness = true}, Words, FakeMeasure), TPrimitiveKind::Text);
    ASSERT_EQ(Texts.size(), 1u) << C.Name;
    EXPECT_EQ(Texts[0].B, (TPoint{48, 14})) << C.Name;
    EXPECT_EQ(Texts[0].A, LowerRight) << C.Name;
  }
  // Without a circle there, the lower left, first of the corners.
  const TFigure Without =
      MakeFigure({{140, 200, 45}, {350, 200, 30}, {480, 330, 15}}, TLines::Built);
  const std::vector<TPrimitive> Texts =
      OfKind(BuildScene(Without, {.Straightness = true}, Words, FakeMeasure), TPrimitiveKind::Text);
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0].A, LowerLeft);
}

// A marker at the very edge of the 32-bit plane would need a box that does not fit: it is left
// out, and nothing else is.
TEST(Scene, MarkersBeyondThePlaneAreLeftOut) {
  TFigure F = ThreeSpread();
  const size_t Before = OfKind(SceneOf(F), TPrimitiveKind::Ellipse).size();
  F.RedLine1.P1 = {std::numeric_limits<int32_t>::max() - 1, 10};
  EXPECT_EQ(OfKind(SceneOf(F), TPrimitiveKind::Ellipse).size(), Before - 1);
}

TEST(Scene, AxisAcrossSurfaceKeepsItsLine) {
  const TLine Ends{{100, 100}, {110, 105}};
  const TLine L = AxisAcrossSurface(Ends, kDesignedSurface);
  // Whole steps of (10, 5) from each end.
  EXPECT_EQ((L.P1.X - 100) * 5, (L.P1.Y - 100) * 10);
  EXPECT_EQ((L.P2.X - 110) * 5, (L.P2.Y - 105) * 10);
  EXPECT_LT(L.P1.X, -8);
  EXPECT_GT(L.P2.X, 569 + 8);
  const TLine Point{{50, 50}, {50, 50}};
  EXPECT_EQ(AxisAcrossSurface(Point, kDesignedSurface), Point);
}

namespace {

// Three radii with every meeting point on the surface.
TFigure PointsOnTheSurface() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

// The same words in the same box, font and colours; a text keeps whatever pen was last set,
// which paints nothing of it.
bool SameText(const TPrimitive& A, const TPrimitive& B) {
  return A.Kind == B.Kind && A.A == B.A && A.B == B.B && A.Text == B.Text &&
         A.FontSize == B.FontSize && A.TextColor == B.TextColor && A.Brush == B.Brush;
}

TBox BoxOf(const TPrimitive& Text) {
  return {Text.A.X, Text.A.Y, Text.A.X + Text.B.X, Text.A.Y + Text.B.Y};
}

// The grey segments the Menelaus view draws, solid (the triangle's sides) or dashed (their
// extensions to the meeting points).
std::vector<TPrimitive> TriangleSegments(const TScene& S, TSceneDash Dash = TSceneDash::Solid) {
  std::vector<TPrimitive> Found;
  for (const TPrimitive& P : OfKind(S, TPrimitiveKind::Segment))
    if (P.Pen.Color == kTriangleColour && P.Pen.Dash == Dash)
      Found.push_back(P);
  return Found;
}

// The Menelaus texts in words that say which they are: "ratio 12" for the side from circle 1 to
// circle 2, "product line" for the product line.
TViewWords TaggedMenelausTexts() {
  TViewWords Texts;
  Texts.MenelausFactor = "ratio %4%5";
  Texts.MenelausProduct = "product line";
  return Texts;
}

// The border is the background rectangle's outline: past the surface to the client area for the
// designed top and left edges, the surface's own box for all four, the background's colour for
// none; nothing else in the scene changes.
TEST(SceneBorder, IsTheBackgroundRectanglesOutline) {
  const struct {
    TSurfaceBorder Border;
    TPoint Corner;
    TSceneColor Pen;
  } Cases[] = {
      {TSurfaceBorder::Designed, {kDesignedClientWidth, kDesignedClientHeight}, kEdgeColour},
      {TSurfaceBorder::Full, {kDesignedSurface.Width, kDesignedSurface.Height}, kEdgeColour},
      {TSurfaceBorder::None, {kDesignedClientWidth, kDesignedClientHeight}, kBackgroundColour},
  };
  const TScene Designed = SceneOf(ThreeSpread());
  for (const auto& C : Cases) {
    const TScene S = BuildScene(ThreeSpread(), {}, {}, FakeMeasure, kDesignedClientWidth,
                                kDesignedClientHeight, {}, kDesignedSurface, C.Border);
    ASSERT_EQ(S.Primitives.size(), Designed.Primitives.size());
    const TPrimitive& Background = S.Primitives.front();
    EXPECT_EQ(Background.Kind, TPrimitiveKind::Rectangle);
    EXPECT_EQ(Background.A, (TPoint{0, 0}));
    EXPECT_EQ(Background.B, C.Corner);
    EXPECT_EQ(Background.Pen.Color, C.Pen);
    EXPECT_EQ(Background.Brush.Color, kBackgroundColour);
    EXPECT_TRUE(
        std::equal(S.Primitives.begin() + 1, S.Primitives.end(), Designed.Primitives.begin() + 1));
  }
}

} // namespace

// The triangle runs round the centres, 1-2, 2-3, 3-1, in thin grey after the other views' lines
// and before every text; only three circles of three radii with centres off one line make one,
// and without it the view adds nothing at all, whatever else is on.
TEST(Scene, MenelausTriangleOnlyForThreeDifferentRadii) {
  const TFigure F = ThreeSpread();
  for (const bool Thick : {false, true}) {
    const TScene S = SceneOf(F, {.InternalTangents = true,
                                 .Axes = true,
                                 .Labels = true,
                                 .Straightness = true,
                                 .ThickLines = Thick,
                                 .Menelaus = true});
    const std::vector<TPrimitive> Sides = TriangleSegments(S);
    ASSERT_EQ(Sides.size(), 3u) << Thick;
    const int Ends[][2] = {{1, 2}, {2, 3}, {3, 1}};
    for (size_t I = 0; I < 3; ++I) {
      const TCircle& A = F.Circles[Ends[I][0]];
      const TCircle& B = F.Circles[Ends[I][1]];
      EXPECT_EQ(Sides[I],
                Shape(TPrimitiveKind::Segment, {kTriangleColour, Thick ? 3 : 1, TSceneDash::Solid},
                      Sides[I].Brush, {A.X, A.Y}, {B.X, B.Y}))
          << "side " << I << ", " << Thick;
    }
    // Each side carried on, dashed, from the centre the meeting point lies beyond to the point.
    const std::vector<TPrimitive> Extensions = TriangleSegments(S, TSceneDash::Dash);
    const TMenelaus M = MeasureMenelaus(F);
    ASSERT_EQ(Extensions.size(), 3u) << Thick;
    for (size_t I = 0; I < 3; ++I) {
      const TMenelausSide& Side = M.Sides[I];
      const TCircle& Near = F.Circles[Side.BuiltRatio < -1 ? Side.To : Side.From];
      EXPECT_EQ(Extensions[I],
                Shape(TPrimitiveKind::Segment, {kTriangleColour, Thick ? 3 : 1, TSceneDash::Dash},
                      Extensions[I].Brush, {Near.X, Near.Y}, Side.Built))
          << "extension " << I << ", " << Thick;
    }
    // Drawing order: every view's line before the triangle, every text after it.
    const auto First = std::find(S.Primitives.begin(), S.Primitives.end(), Sides.front());
    const auto Last = std::find(S.Primitives.begin(), S.Primitives.end(), Extensions.back());
    for (auto P = S.Primitives.begin(); P != S.Primitives.end(); ++P) {
      if (P < First) {
        EXPECT_NE(P->Kind, TPrimitiveKind::Text) << Thick;
      }
      if (P > Last) {
        EXPECT_EQ(P->Kind, TPrimitiveKind::Text) << "after the triangle, " << Thick;
      }
    }
  }

  const struct {
    const char* What;
    TFigure Figure;
  } None[] = {
      {"no circle", TFigure{}},
      {"two circles", MakeFigure({{150, 150, 40}, {400, 300, 20}}, TLines::Built)},
      {"two equal radii",
       MakeFigure({{150, 150, 40}, {400, 300, 20}, {200, 450, 40}}, TLines::Built)},
      {"centres on one line",
       MakeFigure({{100, 100, 10}, {200, 200, 20}, {300, 300, 30}}, TLines::Built)},
  };
  // Without a triangle the view draws no line; with three circles it says why in a corner.
  const TViews Others{true, true, true, true, false};
  for (const auto& C : None) {
    EXPECT_TRUE(MenelausTriangleSides(C.Figure).empty()) << C.What;
    EXPECT_TRUE(MenelausSideExtensions(C.Figure).empty()) << C.What;
    TViews All = Others;
    All.Menelaus = true;
    for (const auto& [Without, With] :
         {std::pair{TViews{}, TViews{.Menelaus = true}}, std::pair{Others, All}}) {
      const TScene Off = SceneOf(C.Figure, Without);
      const TScene On = SceneOf(C.Figure, With);
      ASSERT_GE(On.Primitives.size(), Off.Primitives.size()) << C.What;
      EXPECT_TRUE(std::equal(Off.Primitives.begin(), Off.Primitives.end(), On.Primitives.begin(),
                             [](const TPrimitive& A, const TPrimitive& B) {
                               return A.Kind != TPrimitiveKind::Text ? A == B : SameText(A, B);
                             }))
          << C.What;
      std::vector<std::string> Added;
      for (size_t I = Off.Primitives.size(); I < On.Primitives.size(); ++I) {
        EXPECT_EQ(On.Primitives[I].Kind, TPrimitiveKind::Text) << C.What;
        Added.push_back(On.Primitives[I].Text);
      }
      const bool Says = C.Figure.CircleCount == 3;
      EXPECT_EQ(!Added.empty(), Says) << C.What;
      if (Says) {
        EXPECT_TRUE(Added.back().find("centres lie on one line") != std::string::npos ||
                    Added.back().find("meeting point lies at infinity") != std::string::npos)
            << C.What << ": " << Added.back();
      }
    }
  }
}

// Each ratio, in the caller's words and at the views' font size (Thick Lines' too), sits beside its
// own point inside the surface; the product line takes a corner. No text of the view lies over a
// label, over the straightness line or over another, and the texts the other views drew stay as
// they were.
TEST(Scene, MenelausTextsBesideTheirPointsClearOfOtherTexts) {
  const TFigure F = PointsOnTheSurface();
  const TMenelaus M = MeasureMenelaus(F);
  ASSERT_TRUE(M.Exists);
  TViewWords Texts = TaggedMenelausTexts();
  Texts.OffTheLine = "straightness line";
  const TViews Others{.Labels = true, .Straightness = true};
  const TViews ThickOthers{.Labels = true, .Straightness = true, .ThickLines = true};
  for (const TViews& Before : {TViews{}, Others, TViews{.ThickLines = true}, ThickOthers}) {
    TViews Views = Before;
    Views.Menelaus = true;
    const int32_t Cell = StrokesFor(Views).FontSize == kViewFontSize ? 6 : 5;
    const std::vector<TPrimitive> Without =
        OfKind(BuildScene(F, Before, Texts, FakeMeasure), TPrimitiveKind::Text);
    const std::vector<TPrimitive> With =
        OfKind(BuildScene(F, Views, Texts, FakeMeasure), TPrimitiveKind::Text);
    // The other views' texts come first, unmoved; then the product and the three ratios.
    ASSERT_EQ(With.size(), Without.size() + 4) << Before.Labels;
    EXPECT_TRUE(std::equal(Without.begin(), Without.end(), With.begin(), SameText))
        << Before.Labels;
    for (size_t I = 0; I < 3; ++I) {
      const TPrimitive& T = With[Without.size() + 1 + I];
      const TMenelausSide& Side = M.Sides[I];
      ASSERT_TRUE(Side.HasBuilt);
      ASSERT_TRUE(BoxWithin({Side.Built.X, Side.Built.Y, Side.Built.X + 1, Side.Built.Y + 1},
                            {0, 0, 569, 569}));
      EXPECT_EQ(T.Text, "ratio " + std::to_string(Side.From) + std::to_string(Side.To));
      EXPECT_EQ(T.B, (TPoint{static_cast<int32_t>(T.Text.size()) * Cell, 14})) << T.Text;
      EXPECT_EQ(T.FontSize, StrokesFor(Views).FontSize);
      EXPECT_EQ(T.TextColor, kViewTextColour);
      EXPECT_EQ(T.Brush, (TSceneBrush{true, kViewBoxColour}));
      const TBox Box = BoxOf(T);
      EXPECT_TRUE(BoxWithin(Box, {1, 1, 569, 569})) << T.Text;
      // Beside the point: clear of its marker, and no farther than a label looks for room.
      const int32_t Dx = std::max({Box.X1 - Side.Built.X, 0, Side.Built.X - Box.X2});
      const int32_t Dy = std::max({Box.Y1 - Side.Built.Y, 0, Side.Built.Y - Box.Y2});
      EXPECT_GE(std::max(Dx, Dy), kMarkerRadius) << T.Text;
      EXPECT_LE(std::max(Dx, Dy), kLabelGap + kLabelReach + kLabelStep) << T.Text;
    }
    const TPrimitive& Product = With[Without.size()];
    EXPECT_EQ(Product.Text, "product line");
    const TPoint W = Product.B;
    const TPoint Corners[] = {
        {4, 569 - 4 - W.Y}, {569 - 4 - W.X, 569 - 4 - W.Y}, {4, 4}, {569 - 4 - W.X, 4}};
    EXPECT_NE(std::find(std::begin(Corners), std::end(Corners), Product.A), std::end(Corners))
        << Product.A.X << ", " << Product.A.Y;
    for (size_t I = 0; I < With.size(); ++I)
      for (size_t J = I + 1; J < With.size(); ++J)
        EXPECT_FALSE(BoxesOverlap(BoxOf(With[I]), BoxOf(With[J])))
            << With[I].Text << " / " << With[J].Text;
  }
}

// The straightness line and the product line each take a corner of their own, even where the
// same corner would suit both best.
TEST(Scene, MenelausProductAndStraightnessInDifferentCorners) {
  const TFigure F = ThreeSpread();
  TViewWords Texts = TaggedMenelausTexts();
  Texts.OffTheLine = "product line";
  const std::vector<TPrimitive> Found =
      OfKind(BuildScene(F, {.Straightness = true, .Menelaus = true}, Texts, FakeMeasure),
             TPrimitiveKind::Text);
  ASSERT_EQ(Found.size(), 5u);
  // Alone, the product line would take the straightness line's corner: same words, same size.
  const std::vector<TPrimitive> Alone =
      OfKind(BuildScene(F, {.Straightness = true}, Texts, FakeMeasure), TPrimitiveKind::Text);
  ASSERT_EQ(Alone.size(), 1u);
  EXPECT_TRUE(SameText(Found.front(), Alone.front()));
  EXPECT_EQ(Found[1].Text, "product line");
  EXPECT_NE(Found[1].A, Found.front().A);
  EXPECT_FALSE(BoxesOverlap(BoxOf(Found.front()), BoxOf(Found[1])));
}

// Left to the scene, the view's words are English: each point's factor as built with its exact
// one, and the product line.
TEST(Scene, EnglishMenelausTexts) {
  const TScene S = SceneOf(ThreeSpread(), {.Menelaus = true});
  const std::vector<TPrimitive> Found = OfKind(S, TPrimitiveKind::Text);
  ASSERT_GE(Found.size(), 4u);
  EXPECT_EQ(Found.front().Text.rfind("Menelaus: (\u2212", 0), 0u) << Found.front().Text;
  const auto S12 = std::find_if(Found.begin(), Found.end(), [](const TPrimitive& P) {
    return P.Text.rfind("S12: \u2212", 0) == 0;
  });
  ASSERT_NE(S12, Found.end());
  EXPECT_NE(S12->Text.find(" (exact \u22127/4 = \u2212r1 : r2)"), std::string::npos) << S12->Text;
}

namespace {

// Three circles whose first pair in the figure's order, (1, 2), has tangents that do not meet in
// one whole pixel, found among radii one apart set barely outside each other's reduced circle;
// circle 3 keeps clear of both.
TFigure TangentsApart() {
  for (int32_t D = 1; D <= 40; ++D)
    for (int32_t Degrees = 0; Degrees < 360; ++Degrees) {
      const double T = Degrees * 3.14159265358979323846 / 180;
      const TCircle Big{200, 200, 60};
      const TCircle Small{200 + static_cast<int32_t>(std::lround(D * std::cos(T))),
                          200 + static_cast<int32_t>(std::lround(D * std::sin(T))), 59};
      TFigure F = MakeFigure({Big, Small, {450, 450, 30}}, TLines::Built);
      int A = 0, B = 0;
      if (WhyNoRedLine(F, A, B) == TNoRedLine::TangentsDoNotMeet && A == 1 && B == 2)
        return F;
    }
  return {};
}

} // namespace

// Why there is no red line, in the words the description speaks, below the straightness line in
// its corner, or where it would be when only the Menelaus view is on; nothing when the red line
// is there or neither view is on.
TEST(Scene, WhyNoRedLineInTheStraightnessCorner) {
  const struct {
    const char* Why;
    TFigure Figure;
    TNoRedLine Reason;
    const char* Written;
  } Cases[] = {
      {"red line", ThreeSpread(), TNoRedLine::NotMissing, ""},
      {"same size", MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 40}}, TLines::Built),
       TNoRedLine::SameSize,
       "No red line: circles 2 and 3 are the same size, so their tangents are parallel and meet "
       "at infinity."},
      {"inside", MakeFigure({{250, 250, 150}, {270, 260, 30}, {480, 480, 20}}, TLines::Built),
       TNoRedLine::Inside,
       "No red line: circle 2 lies inside circle 1, so they have no external tangents."},
      {"apart", TangentsApart(), TNoRedLine::TangentsDoNotMeet,
       "No red line: the tangents of circles 1 and 2, drawn in whole pixels, do not meet in one "
       "point."},
  };
  // A measure wide enough for a line to hold each sentence whole.
  const TMeasureText Narrow = [](const std::string& Text, int32_t) {
    return BoxMetrics(static_cast<int32_t>(Text.size()) * 4, 14);
  };
  TViewWords Words;
  Words.OffTheLine = "straightness";
  TFigureWords Spoken;
  Spoken.SameSize = Words.SameSize;
  Spoken.Inside = Words.Inside;
  Spoken.TangentsDoNotMeet = Words.TangentsDoNotMeet;
  for (const auto& C : Cases) {
    ASSERT_EQ(C.Figure.CircleCount, 3) << C.Why;
    int A = 0, B = 0;
    ASSERT_EQ(WhyNoRedLine(C.Figure, A, B), C.Reason) << C.Why;
    EXPECT_EQ(NoRedLineWords(C.Figure, Words), C.Written) << C.Why;
    // The screen reader hears the same sentence.
    if (*C.Written) {
      EXPECT_NE(DescribeFigure(C.Figure, {}, Spoken).find(C.Written), std::string::npos) << C.Why;
    }
    const auto Texts = [&](const TViews& Views) {
      std::vector<TPrimitive> Found;
      for (const TPrimitive& P :
           OfKind(BuildScene(C.Figure, Views, Words, Narrow), TPrimitiveKind::Text))
        if (P.Text == "straightness" || P.Text == C.Written)
          Found.push_back(P);
      return Found;
    };
    const std::vector<TPrimitive> Both = Texts({.Straightness = true});
    ASSERT_EQ(Both.size(), *C.Written ? 2u : 1u) << C.Why;
    EXPECT_EQ(Both.front().Text, "straightness") << C.Why;
    if (*C.Written) {
      // Directly below the straightness line, set against the same side of the surface.
      const TPrimitive& Line = Both.front();
      const TPrimitive& Reason = Both.back();
      EXPECT_EQ(Reason.A.Y, Line.A.Y + Line.B.Y) << C.Why;
      EXPECT_TRUE(Reason.A.X == Line.A.X || Reason.A.X + Reason.B.X == Line.A.X + Line.B.X)
          << C.Why;
      EXPECT_TRUE(BoxWithin(BoxOf(Reason), {0, 0, 569, 569})) << C.Why;
      EXPECT_EQ(Reason.FontSize, kViewFontSize) << C.Why;
    }
    const std::vector<TPrimitive> Menelaus = Texts({.Menelaus = true});
    ASSERT_EQ(Menelaus.size(), *C.Written ? 1u : 0u) << C.Why;
    if (*C.Written) {
      // Alone, in the corner the straightness line takes by the same rule.
      const TPrimitive& Reason = Menelaus.front();
      const TPoint W = Reason.B;
      const TPoint Corners[] = {
          {4, 569 - 4 - W.Y}, {569 - 4 - W.X, 569 - 4 - W.Y}, {4, 4}, {569 - 4 - W.X, 4}};
      EXPECT_NE(std::find(std::begin(Corners), std::end(Corners), Reason.A), std::end(Corners))
          << C.Why;
    }
    EXPECT_TRUE(Texts({.Labels = true}).empty()) << C.Why;
    EXPECT_TRUE(Texts({}).empty()) << C.Why;
  }
}

// A sentence wider than the surface is broken at its spaces into lines that fit, one under the
// other, and no word is lost.
TEST(Scene, LongCornerTextsWrapToTheSurface) {
  const TFigure F = MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 40}}, TLines::Built);
  const TScene S = BuildScene(F, {.Straightness = true}, {}, FakeMeasure);
  std::vector<TPrimitive> Lines;
  for (const TPrimitive& P : OfKind(S, TPrimitiveKind::Text))
    if (P.Text.rfind("Off the line", 0) != 0)
      Lines.push_back(P);
  const std::string Sentence = TViewWords{}.SameSize;
  ASSERT_GT(static_cast<int32_t>(Sentence.size()) * 6, 569 - 8);
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0].Text + " " + Lines[1].Text,
            "No red line: circles 2 and 3 are the same size, so their tangents are parallel and "
            "meet at infinity.");
  for (const TPrimitive& L : Lines)
    EXPECT_TRUE(BoxWithin(BoxOf(L), {4, 4, 565, 565})) << L.Text;
  EXPECT_EQ(Lines[1].A.Y, Lines[0].A.Y + Lines[0].B.Y);

  // Each line the longest that fits; a word wider than the surface alone on its own.
  TScene Scratch;
  const TMeasureText Measure = FakeMeasure;
  TSceneCanvas Canvas(Scratch, kDesignedSurface, Measure);
  Canvas.SetFontSize(kViewFontSize);
  EXPECT_EQ(WrapText(Canvas, "aaa bbb ccc dd", 42),
            (std::vector<std::string>{"aaa bbb", "ccc dd"}));
  EXPECT_EQ(WrapText(Canvas, "aaaaaaaaaa b", 42), (std::vector<std::string>{"aaaaaaaaaa", "b"}));
  EXPECT_EQ(WrapText(Canvas, "short", 42), (std::vector<std::string>{"short"}));
}

// Thick Lines draws the view texts half as large again, circles 2 and 3 in darker shades, and
// each dot outlined in its own colour; without it the designed colours and outlines stay.
TEST(Scene, ThickLinesColoursAndTexts) {
  const TFigure F = ThreeSpread();
  for (const bool Thick : {false, true}) {
    const TViews Views{.Labels = true, .Straightness = true, .ThickLines = Thick, .Menelaus = true};
    const TScene S = SceneOf(F, Views);
    std::vector<TPrimitive> Outlines, Dots;
    for (const TPrimitive& P : OfKind(S, TPrimitiveKind::Ellipse)) {
      if (!P.Brush.Solid && P.Pen.Color != kSelectionColour)
        Outlines.push_back(P);
      else if (P.Brush.Solid && P.Brush.Color != kBackgroundColour)
        Dots.push_back(P);
    }
    ASSERT_EQ(Outlines.size(), 3u);
    ASSERT_EQ(Dots.size(), 3u);
    for (int I = 1; I <= 3; ++I) {
      const TSceneColor Own = Thick ? kThickCircleColours[I - 1] : kCircleColours[I - 1];
      EXPECT_EQ(CircleColourFor(I, Views), Own);
      EXPECT_EQ(Outlines[I - 1].Pen.Color, Own) << I << Thick;
      EXPECT_EQ(Dots[I - 1].Brush.Color, Own) << I << Thick;
      EXPECT_EQ(Dots[I - 1].Pen.Color, Thick ? Own : kCircleColours[2]) << I << Thick;
    }
    const std::vector<TPrimitive> Texts = OfKind(S, TPrimitiveKind::Text);
    ASSERT_GT(Texts.size(), 6u);
    for (const TPrimitive& T : Texts)
      EXPECT_EQ(T.FontSize, Thick ? 18 : 12) << T.Text;
  }
  EXPECT_EQ(kThickCircleColours[0], kCircleColours[0]);
}

namespace {

// The contrast of a colour on white as the accessibility guidelines reckon it: the relative
// luminances of the two, each plus 0.05, divided.
double ContrastOnWhite(TSceneColor C) {
  const auto Linear = [](uint8_t Channel) {
    const double V = Channel / 255.0;
    return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
  };
  const double Luminance = 0.2126 * Linear(C.R) + 0.7152 * Linear(C.G) + 0.0722 * Linear(C.B);
  return 1.05 / (Luminance + 0.05);
}

} // namespace

// Under Thick Lines every circle reads on white at 3 : 1 or more, where lime and sky blue do not.
TEST(SceneColours, ThickShadesReadOnWhite) {
  EXPECT_NEAR(ContrastOnWhite({0, 0, 0}), 21, 1e-9);
  EXPECT_NEAR(ContrastOnWhite({255, 255, 255}), 1, 1e-9);
  EXPECT_NEAR(ContrastOnWhite(kCircleColours[1]), 1.37, 0.005);
  EXPECT_NEAR(ContrastOnWhite(kCircleColours[2]), 1.70, 0.005);
  for (int I = 0; I < 3; ++I) {
    EXPECT_GE(ContrastOnWhite(kThickCircleColours[I]), 3) << "circle " << I + 1;
    // A darker shade of the same colour: no channel brighter, the brightest still the same one.
    const TSceneColor D = kCircleColours[I], T = kThickCircleColours[I];
    EXPECT_LE(T.R, D.R);
    EXPECT_LE(T.G, D.G);
    EXPECT_LE(T.B, D.B);
    EXPECT_EQ(std::max({D.R, D.G, D.B}) == D.G, std::max({T.R, T.G, T.B}) == T.G);
  }
}

// Views that write none of the words draw the same scene whatever words they are given, so a
// front end may leave its translations alone for them.
TEST(Scene, OnlyTheViewsThatWriteWordsTakeThem) {
  TViewWords Odd;
  for (std::string TViewWords::*Template : kViewWordTemplates)
    Odd.*Template = "odd %1 %2";
  Odd.Numbers = {"d", "g", 1};
  const TFigure Figures[] = {
      ThreeSpread(), MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 40}}, TLines::Built),
      MakeFigure({{100, 100, 10}, {200, 200, 20}, {300, 300, 30}}, TLines::Built)};
  for (const TFigure& F : Figures)
    for (int Bits = 0; Bits < 64; ++Bits) {
      const TViews Views{(Bits & 1) != 0, (Bits & 2) != 0,  (Bits & 4) != 0,
                         (Bits & 8) != 0, (Bits & 16) != 0, (Bits & 32) != 0};
      const bool Same =
          BuildScene(F, Views, Odd, FakeMeasure) == BuildScene(F, Views, {}, FakeMeasure);
      EXPECT_EQ(Same, !WritesViewWords(Views)) << Bits;
    }
}

// Over seeded random figures, each point's label is the factor its product line multiplies, as
// built, and names its exact factor from the radii: the two never disagree.
TEST(Scene, EachMenelausLabelIsAFactorOfItsProduct) {
  const TMeasureText Narrow = [](const std::string& Text, int32_t) {
    return BoxMetrics(static_cast<int32_t>(Text.size()) * 2, 14);
  };
  int Checked = 0;
  for (uint32_t Seed = 1; Seed <= 300; ++Seed) {
    TSeededRandom Random(Seed);
    TFigure F;
    MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
    const TMenelaus M = MeasureMenelaus(F);
    if (!M.HasBuiltProduct)
      continue;
    std::string Product;
    std::vector<std::string> Labels;
    for (const TPrimitive& P :
         OfKind(BuildScene(F, {.Menelaus = true}, {}, Narrow), TPrimitiveKind::Text))
      if (P.Text.rfind("S", 0) == 0)
        Labels.push_back(P.Text);
      else
        Product += P.Text + " ";
    for (const std::string& Label : Labels) {
      const std::size_t Colon = Label.find(": "), Open = Label.find(" (exact ");
      ASSERT_NE(Open, std::string::npos) << Label;
      const std::string Factor = Label.substr(Colon + 2, Open - Colon - 2);
      EXPECT_NE(Product.find("(" + Factor + ")"), std::string::npos)
          << "seed " << Seed << ": " << Label << " / " << Product;
      ++Checked;
    }
    for (const TMenelausSide& Side : M.Sides) {
      const std::string Exact = FormatFraction(-int64_t{F.Circles[Side.From].R},
                                               F.Circles[Side.To].R, TViewWords{}.Numbers);
      const bool Named = std::any_of(Labels.begin(), Labels.end(), [&](const std::string& L) {
        return L.find("(exact " + Exact + " = \u2212r" + std::to_string(Side.From) + " : r" +
                      std::to_string(Side.To) + ")") != std::string::npos;
      });
      EXPECT_TRUE(Named || Labels.size() < 3) << "seed " << Seed << ", side " << Side.From;
    }
  }
  EXPECT_GT(Checked, 300);
}
