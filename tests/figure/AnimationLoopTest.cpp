// The loop an animation is recorded as, on the desktop and on the page alike.

#include "figure/Animation.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The loop both front ends record: frame 0 is the figure as it stands, frame K and frame N - K
// are one figure, the middle frame is the drift at half the loop, and a frame outside the loop
// or a loop of no frames leaves the figure as it is.
TEST(AnimationLoop, ComesBackToItsStartWithoutAJump) {
  const std::vector<TFigure> Starts{
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built),
      MakeFigure({{284, 284, 284}, {50, 500, 30}}, TLines::Built), TFigure{}};
  for (const TFigure& Start : Starts) {
    const TAnimationLoop Loop(Start, 3);
    ASSERT_EQ(Loop.Frames(), kDefaultAnimationSeconds * kDefaultAnimationFps);
    EXPECT_TRUE(SameFigure(Loop.FigureAt(0), Start));
    for (int K = 1; K < Loop.Frames(); ++K)
      EXPECT_TRUE(SameFigure(Loop.FigureAt(K), Loop.FigureAt(Loop.Frames() - K))) << K;
    TFigure Middle = Start;
    TDrift(Start, 3).ApplyAt(Middle, 500.0 * kDefaultAnimationSeconds);
    EXPECT_TRUE(SameFigure(Loop.FigureAt(Loop.Frames() / 2), Middle));
    for (const int Outside : {-1, Loop.Frames(), INT32_MAX})
      EXPECT_TRUE(SameFigure(Loop.FigureAt(Outside), Start)) << Outside;
  }
  const TFigure& Start = Starts[0];
  const struct {
    int Seconds, FramesPerSecond, Frames;
  } Lengths[] = {{1, 1, 1}, {60, 60, 3600}, {0, 25, 0},
                 {6, 0, 0}, {-6, -25, 0},   {INT32_MAX, 2, INT32_MAX}};
  for (const auto& L : Lengths) {
    const TAnimationLoop Loop(Start, 3, L.Seconds, L.FramesPerSecond);
    EXPECT_EQ(Loop.Frames(), L.Frames) << L.Seconds << " " << L.FramesPerSecond;
    EXPECT_TRUE(SameFigure(Loop.FigureAt(0), Start));
  }
}

} // namespace
