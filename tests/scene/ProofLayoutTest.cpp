// The words of the proof in space on its picture: the status line under the choice of proof, the
// key along the bottom, each on its opaque box, broken to the picture's width in the front end's
// measure; as both front ends lay them out.

#include "scene/ProofLayout.h"
#include "scene/ProofScene.h"
#include "scene/ProofView.h"
#include "scene/ProofWords.h"
#include "scene/SceneCanvas.h"

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A font of 7 pixels a character, whose lines are the font size and 4 high, margins included.
TTextMetrics Measure(const std::string& Text, int32_t FontSize) {
  return {7 * static_cast<TPaintFloat>(Text.size()), FontSize + 4.0 - 2 * kTextMarginY, 0};
}

TProofScene SceneOf(const std::vector<TCircle>& Circles, TProofSize Size) {
  TFigure F;
  F.PlaceCircles(Circles);
  F.RebuildFigure();
  return BuildProofScene(MakeSphereProof(F), StartingProofView(), Size, TProofKind::TouchingPlanes,
                         TProofWords{});
}

const std::vector<TCircle> kWorked{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};

struct TBounds {
  TFloat Left = 1e9, Top = 1e9, Right = -1e9, Bottom = -1e9;
  void Add(TFloat X, TFloat Y) {
    Left = std::min(Left, X);
    Top = std::min(Top, Y);
    Right = std::max(Right, X);
    Bottom = std::max(Bottom, Y);
  }
};

TBounds BoundsOf(const std::vector<TFloatPoint>& Points) {
  TBounds B;
  for (const TFloatPoint P : Points)
    B.Add(P.X, P.Y);
  return B;
}

bool Holds(const TBounds& Outer, const TPrimitive& Text) {
  return Outer.Left <= Text.A.X && Outer.Top <= Text.A.Y && Text.A.X + Text.B.X <= Outer.Right &&
         Text.A.Y + Text.B.Y <= Outer.Bottom;
}

// A box's straight sides join its arcs, each on pixel centres along an axis, where a hairline is
// sharp; its rounded corners lie within them.
void ExpectWordBox(const TProofWordBox& Box) {
  const std::vector<TFloatPoint>& P = Box.Outline;
  ASSERT_EQ(P.size(), 4 * kProofBoxArcPoints);
  const TBounds B = BoundsOf(P);
  for (std::size_t End = kProofBoxArcPoints - 1; End < P.size(); End += kProofBoxArcPoints) {
    const TFloatPoint A = P[End], Next = P[(End + 1) % P.size()];
    const bool Across = std::abs(A.Y - Next.Y) < 1e-9, Down = std::abs(A.X - Next.X) < 1e-9;
    EXPECT_TRUE(Across != Down) << A.X << "," << A.Y;
    const TFloat Edge = Across ? A.Y : A.X;
    EXPECT_NEAR(Edge - std::floor(Edge), 0.5, 1e-9) << Edge;
    EXPECT_TRUE(Edge == (Across ? B.Top : B.Left) || Edge == (Across ? B.Bottom : B.Right));
  }
}

// The status line sits under the choice of proof where one is offered and at the top where none
// is; its lines keep to the picture's width, one under the other, on their box; so do the key's
// rows along the bottom, its symbols beside its words.
TEST(ProofLayout, WordsOnTheirBoxesWithinThePicture) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    TProofSize Size;
    bool Choice;
  } Cases[] = {
      {"the worked figure", kWorked, {600, 540}, true},
      {"the worked figure, narrow", kWorked, {240, 400}, true},
      {"a circle inside another",
       {{200, 200, 100}, {220, 210, 20}, {400, 320, 30}},
       {600, 540},
       false},
      {"no circles", {}, {300, 220}, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TProofScene Scene = SceneOf(Case.Circles, Case.Size);
    const TProofOverlay Overlay = LayOutProofWords(Scene, Measure, 22);
    EXPECT_EQ(Overlay.ChoiceShown, Case.Choice);
    ASSERT_FALSE(Overlay.Boxes.empty());
    ExpectWordBox(Overlay.Boxes[0]);
    const TBounds StatusBox = BoundsOf(Overlay.Boxes[0].Outline);

    // The status's lines, then the key's rows.
    const std::vector<TPrimitive>& Texts = Overlay.Texts.Primitives;
    std::size_t I = 0;
    std::string Status;
    int32_t Y = Case.Choice ? kProofChoiceAt.Y + 22 + 7 : 9;
    for (; I < Texts.size() && Texts[I].FontSize == kProofStatusFontPixels; ++I) {
      const TPrimitive& Line = Texts[I];
      EXPECT_EQ(Line.Kind, TPrimitiveKind::Text);
      EXPECT_EQ(Line.A.X, 9);
      EXPECT_EQ(Line.A.Y, Y) << "one line under the other";
      Y += Line.B.Y;
      EXPECT_LE(Line.A.X + Line.B.X, Case.Size.Width - 9) << Line.Text;
      EXPECT_EQ(Line.B, (TPoint{TextBoxOf(Measure(Line.Text, Line.FontSize)).Width, Line.B.Y}));
      EXPECT_TRUE(Holds(StatusBox, Line)) << Line.Text;
      EXPECT_EQ(Line.TextColor, kProofTextColour);
      Status += (Status.empty() ? "" : " ") + Line.Text;
    }
    EXPECT_EQ(Status, Scene.Status) << "broken at spaces only";
    EXPECT_GT(I, Case.Size.Width < 300 ? 2u : 0u) << "the narrow picture breaks the line";

    if (Scene.Key.empty()) {
      EXPECT_EQ(I, Texts.size());
      EXPECT_EQ(Overlay.Boxes.size(), 1u);
      EXPECT_TRUE(Overlay.Symbols.empty());
      continue;
    }
    ASSERT_EQ(Overlay.Boxes.size(), 2u);
    ExpectWordBox(Overlay.Boxes[1]);
    const TBounds KeyBox = BoundsOf(Overlay.Boxes[1].Outline);
    EXPECT_EQ(KeyBox.Left, 8.5);
    EXPECT_EQ(KeyBox.Bottom, Case.Size.Height - 8.5);
    EXPECT_GT(KeyBox.Top, StatusBox.Bottom) << "the key below the status";
    std::size_t Symbols = 0;
    for (const TProofKeyRow& Row : Scene.Key)
      Symbols += Row.Symbol.size();
    EXPECT_EQ(Overlay.Symbols.size(), Symbols);
    for (const TProofShape& Shape : Overlay.Symbols) {
      const TBounds Symbol = BoundsOf(Shape.Points);
      const TFloat Reach = Shape.Radius;
      EXPECT_GE(Symbol.Left - Reach, 12);
      EXPECT_LE(Symbol.Right + Reach, 36) << "left of the words";
      EXPECT_GT(Symbol.Top - Reach, KeyBox.Top);
      EXPECT_LT(Symbol.Bottom + Reach, KeyBox.Bottom);
    }
    int32_t Lowest = 0;
    std::string Words;
    for (; I < Texts.size(); ++I) {
      EXPECT_EQ(Texts[I].FontSize, kProofKeyFontPixels);
      EXPECT_EQ(Texts[I].A.X, 45);
      EXPECT_LE(Texts[I].A.X + Texts[I].B.X, Case.Size.Width - 9) << Texts[I].Text;
      EXPECT_TRUE(Holds(KeyBox, Texts[I])) << Texts[I].Text;
      Lowest = std::max(Lowest, Texts[I].A.Y + Texts[I].B.Y);
      Words += Texts[I].Text + " ";
    }
    EXPECT_LE(Lowest, Case.Size.Height - 12);
    std::string Rows;
    for (const TProofKeyRow& Row : Scene.Key)
      Rows += Row.Text + " ";
    EXPECT_EQ(Words, Rows);
  }
}

// A row of the key is 18 pixels high, or as high as its lines where a narrow picture breaks its
// words; each row's symbol about the middle of its row.
TEST(ProofLayout, KeyRowsStandOnTheBottom) {
  const TProofScene Scene = SceneOf(kWorked, {600, 540});
  const TProofOverlay Overlay = LayOutProofWords(Scene, Measure, 22);
  ASSERT_EQ(Scene.Key.size(), 6u);
  // Every row on one line at this width, the last one's middle 12 + 9 above the bottom.
  const TBounds Last = BoundsOf(Overlay.Symbols.back().Points);
  EXPECT_NEAR((Last.Top + Last.Bottom) / 2, 540 - 12 - 9, 3);
  const TBounds Key = BoundsOf(Overlay.Boxes[1].Outline);
  EXPECT_EQ(Key.Top, 540 - 12 - 6 * 18 - 4.5);

  const TProofScene Narrow = SceneOf(kWorked, {240, 540});
  const TProofOverlay Broken = LayOutProofWords(Narrow, Measure, 22);
  EXPECT_LT(BoundsOf(Broken.Boxes[1].Outline).Top, Key.Top) << "rows of two lines are higher";
}

} // namespace
