// Mouse editing driven through the drawing surface, as a user's presses, moves and releases.

#include "WidgetTest.h"
#include "drawing/FigureDrawing.h"

#include <QTest>

namespace {

class MouseEditingTest : public WindowTest {
protected:
  const TFigure& F = Form.Figure();

  void Drag(QPoint From, QPoint To) { DragOn(PaintBox1, From, To); }
  void DrawThreeCircles() { ::DrawThreeCircles(PaintBox1); }
};

TEST_F(MouseEditingTest, DrawingThreeCirclesBuildsTheRedLine) {
  DrawThreeCircles();
  EXPECT_EQ(F.CircleCount, 3);
  EXPECT_EQ(F.Circles[1], (TCircle{167, 405, 80}));
  EXPECT_EQ(F.Circles[2], (TCircle{200, 211, 15}));
  EXPECT_EQ(F.Circles[3], (TCircle{311, 461, 36}));
  EXPECT_EQ(F.DragIndex, 0);
  ASSERT_TRUE(F.HasRedLine());
  const QImage S = Surface();
  EXPECT_GT(CountPixels(S, IsRed), 200);
  const TPoint M = Middle(F.RedLine2);
  EXPECT_TRUE(IsRed(Pixel(S, M.X, M.Y)));

  // A fourth press on empty ground changes nothing.
  Drag({500, 60}, {530, 60});
  EXPECT_EQ(F.CircleCount, 3);
}

TEST_F(MouseEditingTest, MovingByTheCentreAndResizingByTheRimMoveTheLines) {
  DrawThreeCircles();
  const TFigure Before = F;
  const QImage Old = Surface();

  Drag({201, 212}, {260, 180}); // within 5 pixels of circle 2's centre
  EXPECT_EQ(F.Circles[2], (TCircle{260, 180, 15}));
  EXPECT_NE(F.TangentLines[1], Before.TangentLines[1]);
  EXPECT_EQ(F.TangentLines[3].P2, Before.TangentLines[3].P2) << "pair 1-3 is not recomputed";
  ASSERT_TRUE(F.HasRedLine());
  EXPECT_NE(F.RedLine1, Before.RedLine1);

  Drag({167 + 70, 405}, {167 + 100, 405}); // inside circle 1, away from the centre
  EXPECT_EQ(F.Circles[1], (TCircle{167, 405, 100}));
  const QImage New = Surface();
  EXPECT_PRED2(IsNearColour, Pixel(New, 67, 405), CircleColors[0]);
  EXPECT_EQ(Pixel(Old, 67, 405), QColor(Qt::white));
  EXPECT_TRUE(IsDark(Pixel(New, Middle(F.TangentLines[2]).X, Middle(F.TangentLines[2]).Y)));
}

TEST_F(MouseEditingTest, ADragThatLeavesTheSurfaceKeepsSizing) {
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {100, 100});
  for (const QPoint P :
       {QPoint(300, 100), QPoint(900, 100), QPoint(-3000, 100), QPoint(100, -40000)})
    QTest::mouseMove(PaintBox1, P);
  EXPECT_EQ(F.Circles[1], (TCircle{100, 100, 40100}));
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {100, -40000});
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_FALSE(Surface().isNull());
}

TEST_F(MouseEditingTest, RightButtonReleaseEndsTheDrag) {
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(PaintBox1, {150, 100});
  QTest::mousePress(PaintBox1, Qt::RightButton, {}, {150, 100});
  EXPECT_EQ(F.CircleCount, 1);
  QTest::mouseRelease(PaintBox1, Qt::RightButton, {}, {150, 100});
  EXPECT_EQ(F.DragIndex, 0);
  QTest::mouseMove(PaintBox1, {200, 100});
  EXPECT_EQ(F.Circles[1].R, 50);
}

// The surface pixel under a pointer is the one whose square holds it: positions left of or above
// the surface, fractional under a display scaling or at a zoom, fall to the next pixel down, not
// toward zero, so that the pixel just outside the left edge is -1 and never 0.
TEST(PixelAt, FloorsPositionsAtEveryZoom) {
  struct TCase {
    QPointF Position;
    qreal Scale;
    TPoint Expected;
  };
  const TCase Cases[] = {
      {{0.5, 0.99}, 1, {0, 0}},    {{-0.5, -0.01}, 1, {-1, -1}},
      {{-1, -1}, 1, {-1, -1}},     {{-1.01, 568.99}, 1, {-2, 568}},
      {{-1.5, 3.7}, 2, {-1, 1}},   {{-7, -0.5}, 4, {-2, -1}},
      {{-0.2, -3}, 1.5, {-1, -2}}, {{1137.9, -1137.9}, 2, {568, -569}},
      {{-0.3, 0.3}, 0.5, {-1, 0}}, {{-1e12, 1e12}, 1, {-kCoordinateLimit, kCoordinateLimit}},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(TPaintBox::PixelAt(C.Position, C.Scale), C.Expected)
        << "at (" << C.Position.x() << ", " << C.Position.y() << "), scale " << C.Scale;
}

} // namespace
