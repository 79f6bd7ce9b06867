// The scene at a plane view: the shapes of the figure where the view shows them, the surface's
// edges, dots, markers and texts at their designed sizes, and the figure's own numbers in words.

#include "figure/ShownFigure.h"
#include "figure/WholeFigure.h"
#include "scene/Colours.h"
#include "scene/FigureScene.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts 6 pixels across per byte.
TTextMetrics FakeMeasure(const std::string& Text, int32_t) {
  return {static_cast<TPaintFloat>(Text.size()) * 6, 12, 9};
}

TScene SceneAt(const TFigure& F, const TPlaneView& View, const TViews& Views = {},
               const TSceneMarks& Marks = {}) {
  return BuildScene(F, Views, {}, FakeMeasure, kDesignedClientWidth, kDesignedClientHeight, Marks,
                    kDesignedSurface, TSurfaceBorder::Designed, View);
}

// The worked figure of the plane's issue, whose meeting points lie far off the surface.
TFigure FarPoints() {
  return MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built);
}

struct TViewCase {
  const char* Name;
  TPlaneView View;
};

const TViewCase kViews[] = {
    {"Shifted", {1, 40, -30}},         {"Half", {0.5L, 100, 120}},
    {"Double", {2, -250, -200}},       {"WholeFigure", {0.3L, 150, 80}},
    {"FarOut", {1.0L / 64, 280, 280}}, {"FarIn", {16, -4000, -4000}},
};

class PlaneScene : public testing::TestWithParam<TViewCase> {};

// Outlines scale with the view; the dots and markers keep their designed radii about the points
// the view shows; tangents and the red line end where the view maps their ends; the background
// and its black top and left edges stay where they are.
TEST_P(PlaneScene, DrawsTheShapesWhereTheViewShowsThem) {
  const TPlaneView& View = GetParam().View;
  const TFigure F = FarPoints();
  const TScene Designed = SceneAt(F, kDesignedPlaneView);
  const TScene S = SceneAt(F, View);
  ASSERT_EQ(S.Primitives.size(), Designed.Primitives.size());
  EXPECT_EQ(S.Primitives[0], Designed.Primitives[0]) << "the surface's edges";
  for (int I = 1; I <= 3; ++I) {
    const TCircle& C = F.Circles[I];
    const int32_t X = Round(View.Scale * C.X) + View.OffsetX;
    const int32_t Y = Round(View.Scale * C.Y) + View.OffsetY;
    const int32_t R = Round(View.Scale * C.R);
    const TPrimitive& Outline = S.Primitives[I];
    EXPECT_EQ(Outline.A, (TPoint{X - R, Y - R})) << I;
    EXPECT_EQ(Outline.B, (TPoint{X + R, Y + R})) << I;
    const TPrimitive& Dot = S.Primitives[3 + I];
    EXPECT_EQ(Dot.A, (TPoint{X - kCentreDotRadius, Y - kCentreDotRadius})) << I;
    EXPECT_EQ(Dot.B, (TPoint{X + kCentreDotRadius, Y + kCentreDotRadius})) << I;
  }
  for (int L = 1; L <= 6; ++L) {
    const TPrimitive& Tangent = S.Primitives[6 + L];
    const TLine& T = F.TangentLines[L];
    for (const auto& [Drawn, End] : {std::pair{Tangent.A, T.P1}, std::pair{Tangent.B, T.P2}}) {
      EXPECT_EQ(Drawn.X, Round(View.Scale * End.X) + View.OffsetX) << L;
      EXPECT_EQ(Drawn.Y, Round(View.Scale * End.Y) + View.OffsetY) << L;
    }
  }
  // The red line's markers, after its segments, at their designed radius.
  for (std::size_t I = 13; I < S.Primitives.size(); ++I) {
    if (S.Primitives[I].Kind == TPrimitiveKind::Ellipse) {
      EXPECT_EQ(S.Primitives[I].B.X - S.Primitives[I].A.X, 2 * kMarkerRadius) << I;
    }
  }
  // Thick Lines keep their designed widths at every view.
  const TScene Thick = SceneAt(F, View, {.ThickLines = true});
  const TScene ThickDesigned = SceneAt(F, kDesignedPlaneView, {.ThickLines = true});
  for (std::size_t I = 0; I < Thick.Primitives.size(); ++I)
    EXPECT_EQ(Thick.Primitives[I].Pen, ThickDesigned.Primitives[I].Pen) << I;
}

// The labels say the figure's own coordinates, set beside where the view shows them; the
// selection ring runs just outside the rim as shown.
TEST_P(PlaneScene, WordsStayTheFiguresAndMarksFollowTheView) {
  const TPlaneView& View = GetParam().View;
  const TFigure F = FarPoints();
  const std::vector<TFigureLabel> Laid = LayOutFigureLabels(
      F,
      [](const std::string& T) {
        return TTextSize{static_cast<int32_t>(T.size()) * 6, 14};
      },
      {1, 1, kPaintBoxSide, kPaintBoxSide}, kPointRadii, View);
  ASSERT_GE(Laid.size(), 3u);
  EXPECT_EQ(Laid[0].Text.rfind("C1 (150, 150) r 60", 0), 0u) << Laid[0].Text;
  std::vector<std::string> Said;
  for (const TFigureLabel& L : LayOutFigureLabels(
           F,
           [](const std::string& T) {
             return TTextSize{static_cast<int32_t>(T.size()) * 6, 14};
           },
           {1, 1, kPaintBoxSide, kPaintBoxSide}, kPointRadii))
    Said.push_back(L.Text);
  for (const TPrimitive& P : SceneAt(F, View, {.Labels = true}).Primitives) {
    if (P.Kind == TPrimitiveKind::Text) {
      EXPECT_NE(std::find(Said.begin(), Said.end(), P.Text), Said.end()) << P.Text;
    }
  }
  for (const TFigureLabel& L : Laid)
    if (L.Placement.Placed) {
      TPoint At;
      ASSERT_TRUE(ShownPointOf(View, L.Anchor, At));
      // A label of a point off the surface waits at its edge.
      if (At.X < 0 || At.Y < 0 || At.X >= kPaintBoxSide || At.Y >= kPaintBoxSide)
        continue;
      const TBox& B = L.Placement.Box;
      const int64_t Reach = kLabelReach + 2 * Round(View.Scale * 60) + B.X2 - B.X1 + B.Y2 - B.Y1;
      EXPECT_LE(std::abs(int64_t{At.X} - B.X1), Reach) << L.Text;
      EXPECT_LE(std::abs(int64_t{At.Y} - B.Y1), Reach) << L.Text;
    }

  const TScene Marked = SceneAt(F, View, {}, {.SelectedCircle = 2});
  const TPrimitive& Ring = Marked.Primitives.back();
  const TCircle C = ShownCircleOf(View, F.Circles[2]);
  EXPECT_EQ(Ring.A, (TPoint{C.X - C.R - kSelectionGap, C.Y - C.R - kSelectionGap}));
  EXPECT_EQ(Ring.B, (TPoint{C.X + C.R + kSelectionGap, C.Y + C.R + kSelectionGap}));
}

INSTANTIATE_TEST_SUITE_P(Views, PlaneScene, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<TViewCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// Whole Figure at 1 : 64 that cannot hold the meeting points says so on the surface, in the
// caller's words; it says nothing at the designed view, at a view it holds whole, or once the
// plane has moved from its view.
TEST(PlaneScene, WholeFigureSaysWhenThePointsLieFarther) {
  const TFigure F = MakeFigure({{100, 300, 100}, {500, 300, 101}, {300, 100, 40}}, TLines::Built);
  const TWholeFigure W = WholeFigureView(F);
  ASSERT_FALSE(W.HoldsEverything);
  TViewWords Words;
  Words.PointsFarther = "farther";
  const auto Says = [&Words](const TFigure& Shown, const TPlaneView& View, const TViews& Views) {
    for (const TPrimitive& P :
         BuildScene(Shown, Views, Words, FakeMeasure, kDesignedClientWidth, kDesignedClientHeight,
                    {}, kDesignedSurface, TSurfaceBorder::Designed, View)
             .Primitives)
      if (P.Kind == TPrimitiveKind::Text && P.Text == "farther")
        return true;
    return false;
  };
  EXPECT_TRUE(Says(F, W.View, {}));
  EXPECT_TRUE(Says(F, W.View, {.Straightness = true})) << "below the straightness line";
  EXPECT_FALSE(Says(F, kDesignedPlaneView, {}));
  EXPECT_FALSE(Says(F, PanPlaneView(W.View, 30, 0), {}));
  EXPECT_FALSE(Says(FarPoints(), WholeFigureView(FarPoints()).View, {})) << "held whole";
  EXPECT_TRUE(WritesViewWords({}, W.View)) << "the desktop hands over its words there";
}

// Radii a pixel apart put the meeting points thousands of pixels out; zoomed in 16 times the
// view would carry them past 32 bits, so their lines are cut far outside the surface instead,
// still along the line, and every view's shapes fit.
TEST(PlaneScene, FarMeetingPointsAreCutAlongTheirLines) {
  const TFigure F = MakeFigure({{100, 100, 40}, {400, 120, 41}, {250, 400, 42}}, TLines::Built);
  const TViews Every{.InternalTangents = true,
                     .Axes = true,
                     .Labels = true,
                     .Straightness = true,
                     .Menelaus = true};
  for (const TPlaneView& View : {TPlaneView{16, -2000, -1500}, TPlaneView{1.0L / 64, 280, 280}}) {
    const TScene S = SceneAt(F, View, Every);
    for (const TPrimitive& P : S.Primitives)
      for (const TPoint Q : {P.A, P.B}) {
        EXPECT_LE(std::abs(int64_t{Q.X}), int64_t{kShownReach} * 2) << int(P.Kind);
        EXPECT_LE(std::abs(int64_t{Q.Y}), int64_t{kShownReach} * 2) << int(P.Kind);
      }
  }
  // From (-2e9, 7) to (2e9, 9) at 16 : 1, cut where x reaches the reach, y about 128 at both.
  const TLine Cut = ShownLineOf({16, 0, 0}, {{-2'000'000'000, 7}, {2'000'000'000, 9}});
  EXPECT_EQ(Cut.P1.X, -kShownReach);
  EXPECT_EQ(Cut.P2.X, kShownReach);
  EXPECT_NEAR(Cut.P1.Y, 128, 1);
  EXPECT_NEAR(Cut.P2.Y, 128, 1);
  EXPECT_EQ(ShownLineOf({2, 5, 5}, UnsetLine), UnsetLine) << "an unset line stays unset";
  EXPECT_EQ(ShownLineOf({2, 5, 5}, TLine{}), TLine{});
}

} // namespace
