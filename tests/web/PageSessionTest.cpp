// The page's editing: one finished edit for each gesture, run of keys, button and animation, and
// the same figures as the figure's own operations give.

#include "web/PageSession.h"

#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const std::vector<TCircle> kThree{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};

TEST(PageSession, AGestureIsOneEditWhenItChangedTheFigure) {
  TPageSession S;
  TCursorRequest Request;
  EXPECT_EQ(S.Press(TMouseButton::Left, 100, 100, Request), kPageRedraw);
  EXPECT_EQ(Request.Kind, TCursorRequest::TKind::ShiftBy);
  for (int X = 101; X <= 140; ++X)
    EXPECT_EQ(S.Move(X, 100), kPageRedraw);
  EXPECT_EQ(S.Release(), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::NewCircle);
  EXPECT_EQ(S.Figure().Circles[1], (TCircle{100, 100, 40}));

  // A press by the centre and a release where it was moves nothing: no edit.
  EXPECT_EQ(S.Press(TMouseButton::Left, 100, 100, Request), kPageRedraw);
  EXPECT_EQ(S.Release(), kPageRedraw);
  // The right button makes nothing either.
  S.Press(TMouseButton::Right, 300, 300, Request);
  EXPECT_EQ(S.Release(), kPageRedraw);
  EXPECT_EQ(S.Figure().CircleCount, 1);

  S.Press(TMouseButton::Left, 101, 100, Request);
  S.Move(120, 130);
  EXPECT_EQ(S.Release(), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::MoveCircle);
  EXPECT_EQ(S.LastStepCircle(), 1);
}

TEST(PageSession, ARunOfKeysOnOneCircleIsOneEdit) {
  TPageSession S;
  S.ShowCircles(kThree);
  EXPECT_EQ(S.Key(TPageKey::Circle2, false), kPageRedraw);
  EXPECT_EQ(S.Key(TPageKey::Right, true), kPageRedraw);
  EXPECT_EQ(S.Key(TPageKey::PageUp, false), kPageRedraw);
  EXPECT_EQ(S.Key(TPageKey::Grow, false), kPageRedraw);
  // Choosing circle 3 ends the run on circle 2, one edit named after its first change.
  EXPECT_EQ(S.Key(TPageKey::Circle3, false), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::MoveCircle);
  EXPECT_EQ(S.LastStepCircle(), 2);
  TFigure Expected = MakeFigure({kThree[0], kThree[1], kThree[2]}, TLines::Built);
  Expected.DragCentreTo(2, 411, 247);
  Expected.DragRadiusTo(2, 46);
  EXPECT_TRUE(ShowsSameFigure(S.Figure(), Expected));

  EXPECT_EQ(S.Key(TPageKey::Down, false), kPageRedraw);
  EXPECT_EQ(S.Key(TPageKey::Up, false), kPageRedraw);
  // Back where it started: the run ends, but it made no edit.
  EXPECT_EQ(S.EndKeyRun(), 0);
  EXPECT_EQ(S.Key(TPageKey::Escape, false), kPageRedraw);
  EXPECT_EQ(S.Key(TPageKey::Escape, false), 0);
  // No selection: the arrows do nothing.
  EXPECT_EQ(S.Key(TPageKey::Left, false), 0);
}

TEST(PageSession, InsertAndTheButtonsAreEditsOfTheirOwn) {
  TPageSession S;
  EXPECT_EQ(S.Key(TPageKey::Insert, false), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::NewCircle);
  EXPECT_EQ(S.Figure().Circles[1], (TCircle{284, 284, 40}));
  EXPECT_EQ(S.Figure().SelectedCircle(), 1);
  // A key run on the new circle is ended by the button, and both are reported.
  S.Key(TPageKey::Left, false);
  EXPECT_EQ(S.Reset(), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::Reset);
  EXPECT_EQ(S.Reset(), kPageRedraw);
}

TEST(PageSession, RandomCirclesAreTheDesktopsForTheSameSeed) {
  for (uint32_t Seed : {0u, 1u, 7u, 4294967295u}) {
    TPageSession S;
    EXPECT_EQ(S.MakeRandomCircles(Seed), kPageRedraw | kPageFinished);
    TSeededRandom Random(Seed);
    TFigure Expected;
    MakeRandomCircles(Expected, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide,
                      kPaintBoxSide);
    EXPECT_TRUE(ShowsSameFigure(S.Figure(), Expected)) << Seed;
    EXPECT_EQ(S.Figure().CircleCount, 3);
  }
}

TEST(PageSession, AWholeAnimationIsOneEditAndAnyPressOrKeyEndsIt) {
  TPageSession S;
  S.ShowCircles(kThree);
  const TFigure Start = S.Figure();
  EXPECT_EQ(S.StartAnimation(5), 0);
  ASSERT_TRUE(S.IsAnimating());
  for (int Frame = 1; Frame <= 100; ++Frame)
    EXPECT_EQ(S.AnimationFrame(Frame * 16.0), kPageRedraw);
  EXPECT_FALSE(ShowsSameFigure(S.Figure(), Start));
  // The key only stops it.
  const TFigure Moved = S.Figure();
  EXPECT_EQ(S.Key(TPageKey::Insert, false), kPageRedraw | kPageFinished);
  EXPECT_EQ(S.LastStep(), TPageStep::Animate);
  EXPECT_FALSE(S.IsAnimating());
  EXPECT_TRUE(ShowsSameFigure(S.Figure(), Moved));

  S.StartAnimation(5);
  S.AnimationFrame(500);
  TCursorRequest Request;
  EXPECT_EQ(S.Press(TMouseButton::Left, 1, 1, Request), kPageRedraw | kPageFinished);
  EXPECT_FALSE(S.IsAnimating());

  // Nothing to move: it does not start.
  TPageSession Empty;
  Empty.StartAnimation(5);
  EXPECT_FALSE(Empty.IsAnimating());
  EXPECT_EQ(Empty.AnimationFrame(16), 0);
}

} // namespace
