// The two cursor moves of mouse editing, in a real X11 window (run under xvfb-run).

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

} // namespace
