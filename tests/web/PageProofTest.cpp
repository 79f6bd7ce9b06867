// The proof in space on the page: it follows the page's figure, turns and zooms as the page's
// drags, keys and wheel ask, words its line in the page's language, and hands each frame to the
// script in the words TProofWord names, which read back as the scene and its words laid out.

#include "web/PageProof.h"

#include "scene/ProofLayout.h"
#include "web/Page.h"
#include "web/SceneBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::vector<TCircle> kThree{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};

TTextMetrics Measure(const std::string& Text, int32_t FontSize) {
  return {6 * static_cast<TPaintFloat>(Text.size()), FontSize + 4.0 - 2 * kTextMarginY, 0};
}

double At(const std::vector<double>& Words, std::size_t Start, TProofWord Word) {
  return Words[Start + static_cast<std::size_t>(Word)];
}

TSceneColor ColorOf(double Word) {
  const auto W = static_cast<uint32_t>(Word);
  return {static_cast<uint8_t>(W >> 24), static_cast<uint8_t>(W >> 16),
          static_cast<uint8_t>(W >> 8), static_cast<uint8_t>(W)};
}

// A shape as the page's script reads it: the pen's width and dashes as its canvas strokes them.
struct TReadShape {
  TProofShape Shape;
  TProofStroke Stroke;
  friend bool operator==(const TReadShape&, const TReadShape&) = default;
};

// A shape as the script should read it for a canvas of Ratio device pixels a picture pixel.
TReadShape AsRead(TProofShape S, TFloat Ratio) {
  const TProofStroke Stroke = ProofStrokeOf(S.Pen, Ratio);
  S.Pen.Width = 0;
  S.Pen.Dash = TSceneDash::Solid;
  return {S, Stroke};
}

// The shapes out of the words, as the page's script reads them.
std::vector<TReadShape> ReadShapes(const std::vector<double>& Words) {
  std::vector<TReadShape> Shapes;
  std::size_t Next = 1;
  for (int I = 0; I < static_cast<int>(Words.at(0)); ++I) {
    TProofShape S;
    S.Kind = static_cast<TProofShapeKind>(At(Words, Next, TProofWord::Kind));
    S.Fill = static_cast<TProofFill>(At(Words, Next, TProofWord::Fill));
    S.FillColor = ColorOf(At(Words, Next, TProofWord::FillColor));
    S.Pen = {At(Words, Next, TProofWord::PenShown) != 0,
             ColorOf(At(Words, Next, TProofWord::PenColor)), 0, TSceneDash::Solid};
    const TProofStroke Stroke{At(Words, Next, TProofWord::PenWidth),
                              At(Words, Next, TProofWord::DashOn),
                              At(Words, Next, TProofWord::DashOff)};
    S.Radius = At(Words, Next, TProofWord::Radius);
    S.Shade.Centre = {At(Words, Next, TProofWord::ShadeCentreX),
                      At(Words, Next, TProofWord::ShadeCentreY)};
    S.Shade.Radius = At(Words, Next, TProofWord::ShadeRadius);
    S.Shade.Focus = {At(Words, Next, TProofWord::ShadeFocusX),
                     At(Words, Next, TProofWord::ShadeFocusY)};
    S.Shade.Colours = {ColorOf(At(Words, Next, TProofWord::ShadeColor1)),
                       ColorOf(At(Words, Next, TProofWord::ShadeColor2)),
                       ColorOf(At(Words, Next, TProofWord::ShadeColor3)),
                       ColorOf(At(Words, Next, TProofWord::ShadeColor4))};
    const auto Points = static_cast<std::size_t>(At(Words, Next, TProofWord::PointCount));
    Next += kProofWordsPerShape;
    for (std::size_t P = 0; P < Points; ++P, Next += 2)
      S.Points.push_back({Words.at(Next), Words.at(Next + 1)});
    Shapes.push_back({S, Stroke});
  }
  EXPECT_EQ(Next, Words.size());
  return Shapes;
}

TFigure FigureOf(const std::vector<TCircle>& Circles) {
  TFigure F;
  F.PlaceCircles(Circles);
  F.RebuildFigure();
  return F;
}

// A frame is the proof's scene and its words laid out, every shape and text, in order, as the
// desktop's window paints them, each pen as wide as the desktop strokes it at the display's
// ratio; for every proof, view and ratio.
TEST(PageProof, AFrameReadsBackAsTheSceneAndItsWords) {
  TPageProof Proof;
  Proof.SetSize(480, 400);
  Proof.SetChoiceHeight(21);
  const TFigure Figure = FigureOf(kThree);
  ASSERT_TRUE(Proof.Follow(Figure));
  const TSphereProof Sphere = MakeSphereProof(Figure);
  for (const TProofKind Kind : {TProofKind::TouchingPlanes, TProofKind::TopsPlane})
    for (const TProofTurn Turn : {TProofTurn::Left, TProofTurn::Down}) {
      const TFloat Ratio = Turn == TProofTurn::Left ? 1 : 1.5;
      Proof.SetPreferred(Kind);
      Proof.Turn(Turn, true);
      const std::vector<TReadShape> Shapes = ReadShapes(Proof.Frame(Measure, Ratio));
      const TProofScene Scene =
          BuildProofScene(Sphere, Proof.View(), {480, 400}, Kind, TProofWords{});
      const TProofOverlay Overlay = LayOutProofWords(Scene, Measure, 21);
      std::vector<TProofShape> Drawn = Scene.Shapes;
      for (const TProofWordBox& Box : Overlay.Boxes)
        Drawn.push_back(WordBoxShape(Box));
      Drawn.insert(Drawn.end(), Overlay.Symbols.begin(), Overlay.Symbols.end());
      std::vector<TReadShape> Expected;
      for (const TProofShape& S : Drawn)
        Expected.push_back(AsRead(S, Ratio));
      EXPECT_EQ(Shapes, Expected);
      EXPECT_GT(Scene.Shapes.size(), 20u);
      for (const TReadShape& S : Shapes) {
        const TFloat Device = S.Stroke.Width * Ratio;
        EXPECT_GE(Device, 1) << "a line is at least one device pixel wide";
        EXPECT_NEAR(Device, std::nearbyint(Device), 1e-9) << "and whole device pixels";
      }
      std::vector<TPaintFloat> Texts;
      std::string Bytes;
      FlattenShapes(ResolveScene(Overlay.Texts,
                                 {{480, 400}, {true, {Ratio, 0}, {Ratio, 0}}, TOutside::Clipped}),
                    Texts, Bytes);
      EXPECT_EQ(Proof.TextShapes(Ratio), Texts);
      EXPECT_EQ(Proof.TextShapeBytes(), Bytes);
    }
}

TEST(PageProof, FollowsTheFigureAndTellsWhatItShows) {
  TPage Page;
  TPageProof Proof;
  EXPECT_FALSE(Proof.Follow(Page.Figure())) << "it starts with no circles";
  TPageProofState State = Proof.State();
  EXPECT_EQ(State.Shown, TProofKind::None);
  EXPECT_FALSE(State.ChoiceShown);
  EXPECT_TRUE(State.Description.starts_with("No circles yet")) << State.Description;

  Page.ShowCircles(kThree);
  EXPECT_TRUE(Proof.Follow(Page.Figure()));
  EXPECT_FALSE(Proof.Follow(Page.Figure())) << "the same figure again";
  State = Proof.State();
  EXPECT_EQ(State.Shown, TProofKind::TouchingPlanes);
  EXPECT_EQ(State.Choices, (TProofChoices{true, true}));
  EXPECT_TRUE(State.ChoiceShown);
  EXPECT_EQ(State.Name, TProofWords{}.Name);
  EXPECT_TRUE(State.Description.starts_with("Two planes touch all three spheres"));
  Proof.SetPreferred(TProofKind::TopsPlane);
  EXPECT_EQ(Proof.State().Shown, TProofKind::TopsPlane);

  // A drag on the surface: the proof follows each move.
  const std::vector<double> Before = Proof.Frame(Measure, 1);
  Page.Press(TMouseButton::Left, 401, 247);
  Page.Move(380, 240);
  EXPECT_TRUE(Proof.Follow(Page.Figure()));
  EXPECT_NE(Proof.Frame(Measure, 1), Before);
  Page.Release();
  Page.Undo();
  EXPECT_TRUE(Proof.Follow(Page.Figure()));
  EXPECT_EQ(Proof.Frame(Measure, 1), Before);
}

// Step by step, each frame is the scene's at that step and the line says the step, for both
// proofs; Previous and Next stay within the steps, and the whole proof has neither.
TEST(PageProof, GoesStepByStepAsTheDesktopsWindow) {
  TPageProof Proof;
  Proof.SetSize(480, 400);
  const TFigure Figure = FigureOf(kThree);
  ASSERT_TRUE(Proof.Follow(Figure));
  const TSphereProof Sphere = MakeSphereProof(Figure);
  EXPECT_FALSE(Proof.StepBy(+1)) << "the whole proof has no next step";
  EXPECT_EQ(Proof.State().Step, 0);
  for (const TProofKind Kind : {TProofKind::TouchingPlanes, TProofKind::TopsPlane}) {
    Proof.SetPreferred(Kind);
    Proof.SetStepByStep(true);
    EXPECT_FALSE(Proof.StepBy(-1)) << "no step before the first";
    for (int Step = 1; Step <= kProofSteps; ++Step) {
      const TPageProofState State = Proof.State();
      EXPECT_EQ(State.Step, Step);
      EXPECT_TRUE(State.StepByStep);
      EXPECT_EQ(State.CanStepBack, Step > 1);
      EXPECT_EQ(State.CanStepOn, Step < kProofSteps);
      EXPECT_EQ(State.Description, ProofDescriptionWords(Sphere, Kind, TProofWords{}, Step));
      EXPECT_TRUE(State.Description.starts_with("Step " + std::to_string(Step) + " of 5: "))
          << State.Description;
      EXPECT_EQ(State.StepLine, ProofStepWords(Sphere, Kind, Step, TProofWords{}));
      EXPECT_TRUE(State.Description.starts_with(State.StepLine));
      const TProofScene Scene =
          BuildProofScene(Sphere, Proof.View(), {480, 400}, Kind, TProofWords{}, Step);
      const std::vector<TReadShape> Shapes = ReadShapes(Proof.Frame(Measure, 1));
      ASSERT_GE(Shapes.size(), Scene.Shapes.size());
      for (std::size_t I = 0; I < Scene.Shapes.size(); ++I)
        EXPECT_EQ(Shapes[I], AsRead(Scene.Shapes[I], 1)) << "step " << Step << ", shape " << I;
      EXPECT_EQ(Proof.StepBy(+1), Step < kProofSteps);
    }
    EXPECT_EQ(Proof.State().Step, kProofSteps);
    EXPECT_TRUE(Proof.StepBy(-1));
    EXPECT_EQ(Proof.State().Step, kProofSteps - 1);
    Proof.SetStepByStep(false);
    EXPECT_FALSE(Proof.State().StepByStep);
    EXPECT_EQ(Proof.State().StepLine, "");
    EXPECT_EQ(Proof.State().Description, ProofDescriptionWords(Sphere, Kind, TProofWords{}));
  }
  // Without a proof to show, a step asked for waits: the line says why there is none.
  Proof.SetStepByStep(true);
  ASSERT_TRUE(Proof.Follow(FigureOf({})));
  EXPECT_TRUE(Proof.State().Description.starts_with("No circles yet"));
  EXPECT_FALSE(Proof.StepBy(+1));
}

// Drags, keys and the wheel turn and zoom the view as the desktop's do; Home goes back.
TEST(PageProof, TurnsAndZoomsAsTheDesktopsWindow) {
  TPageProof Proof;
  Proof.SetSize(500, 300);
  const TProofView Start = StartingProofView();
  EXPECT_EQ(Proof.View(), Start);
  Proof.TurnBall(250, 150, 290, 170);
  EXPECT_EQ(Proof.View(), TurnProofBall(Start, {250, 150}, {290, 170}, {500, 300}));
  Proof.ResetView();
  Proof.Turn(TProofTurn::Right, false);
  EXPECT_EQ(Proof.View(), TurnProofView(Start, TProofTurn::Right, false));
  Proof.Zoom(100);
  EXPECT_EQ(Proof.View().Zoom, kMaxProofZoom);
  Proof.Zoom(-200);
  EXPECT_EQ(Proof.View().Zoom, kMinProofZoom);
  Proof.SetView({Start.Rotation, 50});
  EXPECT_EQ(Proof.View().Zoom, kMaxProofZoom);
  Proof.ResetView();
  EXPECT_EQ(Proof.View(), Start);
}

// The words in the page's language, their numbers with its decimal sign and never a group
// separator, which would read as the comma between x and y.
TEST(PageProof, WordsItsLineInThePagesLanguage) {
  TPageProof Proof;
  Proof.Follow(FigureOf(kThree));
  TProofWords German;
  German.TwoPlanes = "Zwei Ebenen: %1.";
  German.Point = "(%1 | %2)";
  German.Numbers = {"?", "?", 9};
  Proof.SetWords(German, ",");
  const std::string Line = Proof.State().Description;
  // A point's spaces do not break.
  EXPECT_TRUE(Line.starts_with("Zwei Ebenen: (533,8\u00a0|\u00a090,3), (522,8")) << Line;
}

} // namespace
