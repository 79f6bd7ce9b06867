// The surface during the lesson: each step's construction lines, points, names and caption in
// the scene, for the worked figure and the figures that take another way.

#include "scene/ConstructionScene.h"
#include "scene/Colours.h"
#include "scene/ConstructionWords.h"
#include "scene/FigureScene.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixed cells: a box of 6 pixels a byte, 14 down, margins included.
TTextMetrics CellMeasure(const std::string& Text, int32_t) {
  return {static_cast<TPaintFloat>(Text.size()) * 6 - 2 * kTextMarginX, 14 - 2 * kTextMarginY, 0};
}

TViews AtStep(int Step, TViews Views = {}) {
  Views.Construction = true;
  Views.ConstructionStep = Step;
  return Views;
}

TScene SceneOf(const TFigure& F, const TViews& Views, const TViewWords& Words = {}) {
  return BuildScene(F, Views, Words, CellMeasure);
}

TFigure WorkedFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

TPrimitive Shape(TPrimitiveKind Kind, TScenePen Pen, TSceneBrush Brush, TPoint A, TPoint B) {
  return {Kind, Pen, Brush, A, B, {}, {}, 0, {}};
}

long IndexOf(const TScene& S, const TPrimitive& P) {
  const auto Found = std::find(S.Primitives.begin(), S.Primitives.end(), P);
  return Found == S.Primitives.end() ? -1 : Found - S.Primitives.begin();
}

std::vector<std::string> TextsOf(const TScene& S) {
  std::vector<std::string> Texts;
  for (const TPrimitive& P : S.Primitives)
    if (P.Kind == TPrimitiveKind::Text)
      Texts.push_back(P.Text);
  return Texts;
}

bool HasText(const TScene& S, const std::string& Text) {
  const std::vector<std::string> Texts = TextsOf(S);
  return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

TBox BoxOf(const TPrimitive& Text) {
  return {Text.A.X, Text.A.Y, Text.A.X + Text.B.X, Text.A.Y + Text.B.Y};
}

// The caption's lines: the scene's last texts, as many as it takes to hold Caption's length.
std::vector<TPrimitive> CaptionLines(const TScene& S, const std::string& Caption) {
  std::vector<TPrimitive> Lines;
  std::size_t Length = 0;
  for (auto P = S.Primitives.rbegin(); P != S.Primitives.rend() && Length < Caption.size(); ++P)
    if (P->Kind == TPrimitiveKind::Text) {
      Lines.insert(Lines.begin(), *P);
      Length += P->Text.size() + (Length == 0 ? 0 : 1);
    }
  return Lines;
}

std::string CaptionAt(const TFigure& F, int Step) {
  return EnglishStepCaption(MakeConstructionStep(F, Step));
}

const TSceneBrush Clear{};
const TSceneBrush White{true, kBackgroundColour};
const TSceneBrush Slate{true, kConstructionColour};
const TScenePen Dashed{kConstructionColour, 1, TSceneDash::Dash};
const TScenePen Dotted{kConstructionColour, 1, TSceneDash::Dot};
const TScenePen Solid{kConstructionColour, 1, TSceneDash::Solid};

} // namespace

// Each of the worked figure's construction objects, in its pen and box, from its own step on.
TEST(ConstructionScene, WorkedFigureObjectsFromTheirSteps) {
  struct TObject {
    const char* Name;
    int From, Until;
    TPrimitive Shape;
  };
  const TPrimitiveKind E = TPrimitiveKind::Ellipse, L = TPrimitiveKind::Segment;
  const TObject Objects[] = {
      {"reduced circle", 2, 9,
       Shape(E, {kCircleColours[0], 1, TSceneDash::Dash}, Clear, {190, 400}, {278, 488})},
      {"centre segment", 3, 9, Shape(L, Dotted, Clear, {401, 247}, {234, 444})},
      {"Thales circle", 3, 9, Shape(E, Dashed, Clear, {188, 216}, {446, 474})},
      {"Thales centre", 3, 9, Shape(E, Solid, Slate, {315, 343}, {319, 347})},
      {"radius to K1", 4, 9, Shape(L, Dotted, Clear, {234, 444}, {272, 466})},
      {"radius to K2", 4, 9, Shape(L, Dotted, Clear, {234, 444}, {206, 410})},
      {"K1", 4, 9, Shape(E, Solid, Slate, {270, 464}, {274, 468})},
      {"K2", 4, 9, Shape(E, Solid, Slate, {204, 408}, {208, 412})},
      // The right angle at K1 between the lines to C2 and to C1, 8 pixels along each.
      {"right angle at K1", 4, 9, Shape(L, Solid, Clear, {276, 459}, {269, 455})},
      {"tangent T1", 5, 9, Shape(L, Dashed, Clear, {401, 247}, {272, 466})},
      {"tangent T2", 5, 9, Shape(L, Dashed, Clear, {401, 247}, {206, 410})},
      {"perpendicular radius N1", 6, 9, Shape(L, Solid, Clear, {401, 247}, {431, 265})},
      {"perpendicular radius N2", 6, 9, Shape(L, Solid, Clear, {401, 247}, {379, 220})},
      {"E1 as pushed", 6, 6, Shape(L, {kEdgeColour, 1}, White, {431, 265}, {302, 484})},
      {"E1 carried on", 7, 9, Shape(L, {kEdgeColour, 1}, White, {534, 90}, {302, 484})},
      {"E2 carried on", 7, 9, Shape(L, {kEdgeColour, 1}, White, {534, 90}, {184, 383})},
      {"S12 marked", 7, 8, Shape(E, {kEdgeColour, 2}, White, {532, 88}, {536, 92})},
      {"S23 marked", 8, 8, Shape(E, {kEdgeColour, 2}, White, {513, 498}, {517, 502})},
      {"S12 on the red line", 9, 9, Shape(E, {kRedLineColour, 2}, White, {532, 88}, {536, 92})},
  };
  const TFigure F = WorkedFigure();
  for (int Step = 1; Step <= kConstructionSteps; ++Step) {
    const TScene S = SceneOf(F, AtStep(Step));
    for (const TObject& O : Objects)
      EXPECT_EQ(IndexOf(S, O.Shape) >= 0, Step >= O.From && Step <= O.Until)
          << O.Name << " at step " << Step;
    struct TName {
      const char* Text;
      int From;
    };
    for (const TName N : {TName{"C1", 1},
                          {"C2", 1},
                          {"C3", 1},
                          {"K1", 4},
                          {"K2", 4},
                          {"S12", 7},
                          {"S13", 8},
                          {"S23", 8}})
      EXPECT_EQ(HasText(S, N.Text), Step >= N.From) << N.Text << " at step " << Step;
  }
}

// The construction lies under the figure: just above the background, before the first circle's
// outline; the designed drawing of what the step has built follows unbroken.
TEST(ConstructionScene, ConstructionUnderTheDesignedDrawing) {
  const TFigure F = WorkedFigure();
  const TScene Designed = SceneOf(F, {});
  const TScene Last = SceneOf(F, AtStep(9));
  ASSERT_GT(Last.Primitives.size(), Designed.Primitives.size());
  EXPECT_EQ(Last.Primitives.front(), Designed.Primitives.front()) << "the background first";
  const auto Outline =
      std::find(Last.Primitives.begin(), Last.Primitives.end(), Designed.Primitives[1]);
  ASSERT_NE(Outline, Last.Primitives.end());
  ASSERT_LE(static_cast<std::size_t>(Last.Primitives.end() - Outline), Last.Primitives.size());
  EXPECT_TRUE(std::equal(Designed.Primitives.begin() + 1, Designed.Primitives.end(), Outline))
      << "step 9 draws the finished figure, whole";
  for (auto P = Last.Primitives.begin() + 1; P != Outline; ++P)
    EXPECT_NE(P->Kind, TPrimitiveKind::Text) << "names go over the figure";
  const TPrimitive Reduced =
      Shape(TPrimitiveKind::Ellipse, {kCircleColours[0], 1, TSceneDash::Dash}, Clear, {190, 400},
            {278, 488});
  EXPECT_LT(IndexOf(Last, Reduced), Outline - Last.Primitives.begin());
}

// Off, the switch leaves the designed drawing as it is, whatever step it keeps.
TEST(ConstructionScene, OffByDefault) {
  const TFigure F = WorkedFigure();
  EXPECT_EQ(TViews{}.Construction, false);
  TViews Kept;
  Kept.ConstructionStep = 5;
  EXPECT_EQ(SceneOf(F, Kept), SceneOf(F, {}));
  EXPECT_FALSE(ShownConstructionStep(F, Kept).has_value());
  EXPECT_EQ(ShownConstructionStep(F, AtStep(5))->Step, 5);
}

// The caption is the step's line in the front end's words, in a corner, within the surface,
// broken between words, never within a point, when it is wider than the surface.
TEST(ConstructionScene, CaptionInACornerBrokenBetweenWords) {
  const TFigure F = WorkedFigure();
  for (int Step = 1; Step <= kConstructionSteps; ++Step) {
    SCOPED_TRACE(testing::Message() << "step " << Step);
    const std::string Caption = CaptionAt(F, Step);
    const std::vector<TPrimitive> Lines = CaptionLines(SceneOf(F, AtStep(Step)), Caption);
    std::string Joined;
    for (const TPrimitive& Line : Lines) {
      Joined += (Joined.empty() ? "" : " ") + Line.Text;
      EXPECT_LE(Line.B.X, 569 - 2 * kCornerInset) << Line.Text;
      EXPECT_TRUE(BoxWithin(BoxOf(Line), {0, 0, 569, 569})) << Line.Text;
      EXPECT_EQ(std::count(Line.Text.begin(), Line.Text.end(), '('),
                std::count(Line.Text.begin(), Line.Text.end(), ')'))
          << Line.Text;
      EXPECT_EQ(Line.FontSize, kViewFontSize);
      EXPECT_EQ(Line.Brush, (TSceneBrush{true, kViewBoxColour}));
    }
    EXPECT_EQ(Joined, Caption);
    for (std::size_t I = 1; I < Lines.size(); ++I)
      EXPECT_EQ(Lines[I].A.Y, Lines[I - 1].A.Y + 14) << "stacked";
  }
  EXPECT_EQ(CaptionLines(SceneOf(F, AtStep(6)), CaptionAt(F, 6)).size(), 3u) << "wider than two";
  EXPECT_EQ(CaptionLines(SceneOf(F, AtStep(2)), CaptionAt(F, 2)).front().Text,
            "2. Shrink circle 1 by the radius of circle 2: centre (234,\u00a0444), radius 44.");
}

// The caption keeps clear of a view's text in its corner, and of the figure where it can.
TEST(ConstructionScene, CaptionClearOfOtherTexts) {
  const TFigure F = WorkedFigure();
  for (int Step = 1; Step <= kConstructionSteps; ++Step) {
    const TScene S = SceneOf(F, AtStep(Step, {.Straightness = true}));
    const std::vector<TPrimitive> Lines = CaptionLines(S, CaptionAt(F, Step));
    for (const TPrimitive& P : S.Primitives) {
      if (P.Kind != TPrimitiveKind::Text || std::find(Lines.begin(), Lines.end(), P) != Lines.end())
        continue;
      for (const TPrimitive& Line : Lines)
        EXPECT_FALSE(BoxesOverlap(BoxOf(P), BoxOf(Line)))
            << "step " << Step << ": \"" << Line.Text << "\" over \"" << P.Text << "\"";
    }
  }
}

TEST(ConstructionScene, CaptionInTheFrontEndsWords) {
  TViewWords German;
  German.Construction.Shown = "Schritt %1: %2";
  German.Construction.Reduce =
      "Verkleinere Kreis %1 um den Radius von Kreis %2: Mitte %3, Radius %4.";
  const TScene S = SceneOf(WorkedFigure(), AtStep(2), German);
  EXPECT_EQ(CaptionLines(S, "Schritt 2").back().Text,
            "Schritt 2: Verkleinere Kreis 1 um den Radius von Kreis 2: Mitte (234,\u00a0444), "
            "Radius 44.");
}

// Equal radii: no reduced or Thales circle; the centre segment, dotted, then as both tangents
// from the point, dashed, drawn once; the radii pushed out to both sides.
TEST(ConstructionScene, EqualRadiiDrawTheCentreSegment) {
  const TFigure F = MakeFigure({{200, 400, 60}, {420, 220, 60}, {430, 430, 30}}, TLines::Built);
  const TPrimitive Segment3 = Shape(TPrimitiveKind::Segment, Dotted, Clear, {420, 220}, {200, 400});
  const TPrimitive Segment5 = Shape(TPrimitiveKind::Segment, Dashed, Clear, {420, 220}, {200, 400});
  for (int Step = 1; Step <= kConstructionSteps; ++Step) {
    const TScene S = SceneOf(F, AtStep(Step));
    EXPECT_EQ(IndexOf(S, Segment3) >= 0, Step == 3 || Step == 4) << Step;
    EXPECT_EQ(std::count(S.Primitives.begin(), S.Primitives.end(), Segment5), Step >= 5 ? 1 : 0)
        << Step;
    for (const TPrimitive& P : S.Primitives)
      EXPECT_FALSE(P.Kind == TPrimitiveKind::Ellipse && P.Pen.Dash == TSceneDash::Dash)
          << "no reduced or Thales circle, step " << Step;
    EXPECT_EQ(HasText(S, "S12"), false) << "the tangents never meet";
  }
  const TScene Pushed = SceneOf(F, AtStep(6));
  EXPECT_GE(IndexOf(Pushed, Shape(TPrimitiveKind::Segment, Solid, Clear, {420, 220}, {458, 266})),
            0);
  EXPECT_GE(IndexOf(Pushed, Shape(TPrimitiveKind::Segment, Solid, Clear, {420, 220}, {382, 174})),
            0);
}

// Where the whole-pixel steps miss, the four exact touching points are marked; nested circles
// get as far as their Thales circle and no further.
TEST(ConstructionScene, TouchingPointsAndNestedCircles) {
  const TFigure OneApart = MakeFigure({{400, 26, 21}, {60, 510, 20}}, TLines::Built);
  const TScene Touching = SceneOf(OneApart, AtStep(5));
  for (const TPoint P : {TPoint{44, 499}, TPoint{76, 522}, TPoint{383, 14}, TPoint{417, 38}})
    EXPECT_GE(IndexOf(Touching, Shape(TPrimitiveKind::Ellipse, Solid, Slate, {P.X - 2, P.Y - 2},
                                      {P.X + 2, P.Y + 2})),
              0)
        << P.X << ", " << P.Y;
  EXPECT_FALSE(HasText(Touching, "K1"));

  const TFigure Nested = MakeFigure({{300, 300, 100}, {320, 300, 30}}, TLines::Built);
  const TScene Seventh = SceneOf(Nested, AtStep(7));
  EXPECT_GE(IndexOf(Seventh, Shape(TPrimitiveKind::Ellipse, Dashed, Clear, {300, 290}, {320, 310})),
            0)
      << "the Thales circle";
  for (const TPrimitive& P : Seventh.Primitives)
    EXPECT_FALSE(P.Kind == TPrimitiveKind::Segment && P.Pen.Color == kEdgeColour &&
                 P.A != UnsetPoint)
        << "no tangents";
}

// One circle has step 1 only; two circles stop at step 7 with their meeting point.
TEST(ConstructionScene, FewerCircles) {
  const TFigure One = MakeFigure({{300, 300, 50}}, TLines::Built);
  EXPECT_EQ(SceneOf(One, AtStep(6)), SceneOf(One, AtStep(1)));
  const TFigure Two = MakeFigure({{234, 444, 79}, {401, 247, 35}}, TLines::Built);
  const TScene Last = SceneOf(Two, AtStep(9));
  EXPECT_EQ(Last, SceneOf(Two, AtStep(7)));
  EXPECT_TRUE(HasText(Last, "S12"));
  for (const TPrimitive& P : Last.Primitives)
    EXPECT_NE(P.Pen.Color, kRedLineColour);
}

// Thick Lines widens the construction's pens and grows its dots and marks.
TEST(ConstructionScene, ThickLines) {
  const TScene S = SceneOf(WorkedFigure(), AtStep(8, {.ThickLines = true}));
  const TScenePen Wide{kConstructionColour, 3, TSceneDash::Dash};
  EXPECT_GE(IndexOf(S, Shape(TPrimitiveKind::Ellipse, Wide, Clear, {188, 216}, {446, 474})), 0);
  EXPECT_GE(IndexOf(S, Shape(TPrimitiveKind::Ellipse, Solid, Slate, {268, 462}, {276, 470})), 0)
      << "K1's dot twice as large";
  EXPECT_GE(
      IndexOf(S, Shape(TPrimitiveKind::Ellipse, {kEdgeColour, 4}, White, {530, 86}, {538, 94})), 0)
      << "S12's marker";
}
