// The two cursor moves of mouse editing, in a real X11 window (run under xvfb-run), at the designed
// plane view and at another; and the plane moved by the real wheel and buttons.

#include "X11Input.h"
#include "X11Test.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "tests/support/FigureFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RealWindowTest : public RealFormTest {
protected:
  void SetUp() override {
    RealFormTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    PaintBox1 = Form.findChild<TPaintBox*>("PaintBox1");
  }

  TPaintBox* PaintBox1 = nullptr;
};

TEST_F(RealWindowTest, AResizePressPutsTheCursorOnTheRim) {
  Form.SetFigure(MakeFigure({{200, 200, 80}}));
  const TFigure& F = Form.Figure();
  QCursor::setPos(PaintBox1->mapToGlobal(QPoint(230, 240)));
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {230, 240});
  // 50 pixels from the centre, so the cursor goes 30 further along the ray: (18, 24).
  EXPECT_EQ(QCursor::pos(), PaintBox1->mapToGlobal(QPoint(248, 264)));
  // The server reports the moved cursor as a move, which sizes the circle to where it was.
  QTest::qWait(200);
  EXPECT_EQ(F.Circles[1], (TCircle{200, 200, 80}));
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {248, 264});
}

TEST_F(RealWindowTest, ANewCirclePutsTheCursorOnItsRim) {
  const QPoint Press(100, 400);
  QCursor::setPos(PaintBox1->mapToGlobal(Press));
  QTest::qWait(50);
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, Press);
  EXPECT_EQ(QCursor::pos(), PaintBox1->mapToGlobal(Press + QPoint(4, 0)));
  QTest::qWait(200);
  EXPECT_EQ(Form.Figure().Circles[1], (TCircle{100, 400, 4}));
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, Press + QPoint(4, 0));
}

// At 2 : 1 with the plane moved, the rim as drawn: a press 24 surface pixels from the centre of a
// circle of radius 40 (80 on the surface) sends the cursor 56 further along the ray.
TEST_F(RealWindowTest, AtAnotherViewTheCursorGoesToTheRimAsDrawn) {
  TPlaneView View;
  View.Scale = 2;
  View.OffsetX = -100;
  View.OffsetY = -160;
  Form.SetPlaneView(View);
  Form.SetFigure(MakeFigure({{150, 200, 40}}));
  const TPoint Centre = SurfacePixelOf(View, {150, 200});
  ASSERT_EQ(Centre, (TPoint{200, 240}));
  const QPoint Press(200 + 24, 240);
  QCursor::setPos(PaintBox1->mapToGlobal(Press));
  QTest::qWait(50);
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, Press);
  EXPECT_EQ(QCursor::pos(), PaintBox1->mapToGlobal(QPoint(280, 240)));
  QTest::qWait(200);
  EXPECT_EQ(Form.Figure().Circles[1], (TCircle{150, 200, 40}))
      << "the moved cursor reports a move that sizes the circle to what it was";
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, QPoint(280, 240));

  // A new circle of radius 4 shows 8 across: the cursor goes 8 to the right.
  const QPoint Empty(400, 400);
  QCursor::setPos(PaintBox1->mapToGlobal(Empty));
  QTest::qWait(50);
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, Empty);
  EXPECT_EQ(QCursor::pos(), PaintBox1->mapToGlobal(Empty + QPoint(8, 0)));
  QTest::qWait(200);
  EXPECT_EQ(Form.Figure().Circles[2], (TCircle{250, 280, 4}));
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, Empty + QPoint(8, 0));
}

// Real input through the X server: a drag by the centre at another view moves the circle in
// figure pixels, the right button drags the plane, and Shift+wheel zooms it about the pointer.
TEST_F(RealWindowTest, TheRealMouseEditsAndMovesThePlaneAtAnotherView) {
  TPlaneView View;
  View.Scale = 0.5L;
  View.OffsetX = 100;
  View.OffsetY = 50;
  Form.SetPlaneView(View);
  Form.SetFigure(MakeFigure({{300, 400, 120}}, TLines::Built));
  // The centre shows at (250, 250); dragged 40 to the right, it goes 80 figure pixels.
  ASSERT_TRUE(DragButton(1, PaintBox1->mapToGlobal(QPoint(251, 250)),
                         PaintBox1->mapToGlobal(QPoint(290, 250))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Figure().Circles[1].X == 380; }, 2000))
      << Form.Figure().Circles[1].X;
  EXPECT_EQ(Form.Figure().Circles[1], (TCircle{380, 400, 120}));
  // The right button, pressed on the circle, drags the plane and leaves the figure.
  ASSERT_TRUE(DragButton(3, PaintBox1->mapToGlobal(QPoint(290, 250)),
                         PaintBox1->mapToGlobal(QPoint(250, 300))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.PlaneView() != View; }, 2000));
  QTest::qWait(100);
  EXPECT_EQ(Form.PlaneView(), PanPlaneView(View, -40, 50));
  EXPECT_EQ(Form.Figure().Circles[1], (TCircle{380, 400, 120}));
  // Shift+wheel: four notches double the scale, the point under the pointer staying.
  const QPoint Pointer(250, 300);
  const TPoint Under = FigurePixelAt(Form.PlaneView(), TPaintBox::PixelAt(Pointer));
  ASSERT_TRUE(TurnWheel(PaintBox1->mapToGlobal(Pointer), 4, false, true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.PlaneView().Scale == 1; }, 2000))
      << static_cast<double>(Form.PlaneView().Scale);
  const TPoint Now = FigurePixelAt(Form.PlaneView(), TPaintBox::PixelAt(Pointer));
  EXPECT_NEAR(Now.X, Under.X, 2);
  EXPECT_NEAR(Now.Y, Under.Y, 2);
  EXPECT_EQ(Form.Zoom(), 1) << "the form's zoom stays";
}

} // namespace
