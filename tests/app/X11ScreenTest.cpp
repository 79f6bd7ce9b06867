// The window on the real X11 platform and on screens of several sizes (CTest runs this binary on
// virtual displays of 1280 x 1024, 1024 x 600 and 800 x 600): it opens inside the available area,
// zoomed out when that is smaller than the window, the mouse rules' cursor moves follow the
// zoom, and a form larger than the window scrolls by the wheel over any of its controls.

#include "ScriptedDialogs.h"
#include "X11Input.h"
#include "X11Test.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "tests/support/FigureFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RealScreenTest : public testing::Test {
protected:
  void SetUp() override { MONGE_SKIP_UNLESS_X11(); }
};

TEST_F(RealScreenTest, TheWindowOpensInsideTheAvailableArea) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.PlaceOnScreen();
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  QTest::qWait(100);
  const QRect Available = Window.screen()->availableGeometry();
  const TForm1& Form = Window.Form();
  const QRect Footer(Form.findChild<QWidget*>("StaticText1")->mapToGlobal(QPoint(0, 0)),
                     Form.findChild<QWidget*>("StaticText1")->size());
  std::printf("screen %dx%d: window %dx%d at %d,%d, zoom %.2f\n", Available.width(),
              Available.height(), Window.frameGeometry().width(), Window.frameGeometry().height(),
              Window.frameGeometry().x(), Window.frameGeometry().y(), Form.Zoom());
  EXPECT_TRUE(Available.contains(Window.frameGeometry()))
      << "frame " << Window.frameGeometry().x() << "," << Window.frameGeometry().y() << " "
      << Window.frameGeometry().width() << "x" << Window.frameGeometry().height();
  EXPECT_TRUE(Available.contains(Footer)) << "the footer shows whole";
  const bool Fits = Available.width() >= 937 && Available.height() >= 635 + 40;
  if (Fits) {
    EXPECT_EQ(Form.Zoom(), 1);
  } else {
    EXPECT_LT(Form.Zoom(), 1);
    EXPECT_GE(Form.Zoom(), TForm1::kMinZoom);
  }
  EXPECT_EQ(Form.size(), Form.ZoomedSize())
      << "the whole form shows at its zoom: " << Form.width() << "x" << Form.height() << " for "
      << Form.ZoomedSize().width() << "x" << Form.ZoomedSize().height();
}

TEST_F(RealScreenTest, CursorMovesFollowTheZoom) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.SetZoom(1.5);
  Window.move(0, 0);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  auto* PaintBox1 = Window.Form().findChild<TPaintBox*>("PaintBox1");
  Window.Form().SetFigure(MakeFigure({{200, 200, 80}}));
  // A press 50 surface pixels from the centre sends the cursor 30 further, to (248, 264).
  const QPoint Press(qRound(230.5 * 1.5), qRound(240.5 * 1.5));
  QCursor::setPos(PaintBox1->mapToGlobal(Press));
  QTest::qWait(50);
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, Press);
  EXPECT_EQ(QCursor::pos(), PaintBox1->mapToGlobal(QPoint(372, 396)));
  QTest::qWait(200);
  EXPECT_EQ(Window.Form().Figure().Circles[1], (TCircle{200, 200, 80}))
      << "the moved cursor reports a move that sizes the circle to what it was";
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, QPoint(372, 396));
}

TEST_F(RealScreenTest, TheWheelScrollsALargerFormAndCtrlWheelZoomsAboutThePointer) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.move(0, 0);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Window.SetZoom(4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Form().size() == Window.Form().ZoomedSize(); }));
  auto* Area = Window.findChild<TFormArea*>();
  ASSERT_NE(Area, nullptr);
  QScrollBar* Down = Area->verticalScrollBar();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Down->isVisible(); }));
  const TForm1& Form = Window.Form();
  // The middle of what shows of a control.
  const auto Shown = [Area](QWidget* Control) {
    const QRect InArea(Control->mapTo(Area->viewport(), QPoint(0, 0)), Control->size());
    return Area->viewport()->mapToGlobal(InArea.intersected(Area->viewport()->rect()).center());
  };
  // Over the surface, the instructions and a button, each brought into view first.
  for (const char* Name : {"PaintBox1", "Memo1", "ResetBtn"}) {
    auto* Control = Form.findChild<QWidget*>(Name);
    Area->ensureWidgetVisible(Control, 0, 0);
    QTest::qWait(50);
    const int Before = Down->value();
    ASSERT_TRUE(TurnWheel(Shown(Control), -1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Down->value() > Before; }, 2000)) << Name;
    EXPECT_EQ(Form.Zoom(), 4) << Name;
  }
  // Ctrl+wheel over the surface zooms out a step, the surface pixel under the pointer staying.
  auto* PaintBox1 = Form.findChild<TPaintBox*>("PaintBox1");
  Area->ensureWidgetVisible(PaintBox1, 0, 0);
  QTest::qWait(50);
  const QPoint Pointer = Shown(PaintBox1);
  const auto SurfaceUnder = [&] {
    return QPointF(PaintBox1->mapFromGlobal(Pointer)) / Form.Zoom();
  };
  const QPointF Spot = SurfaceUnder();
  ASSERT_TRUE(TurnWheel(Pointer, -1, true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Zoom() == 3; }, 2000)) << Form.Zoom();
  QTest::qWait(100);
  EXPECT_NEAR(SurfaceUnder().x(), Spot.x(), 1);
  EXPECT_NEAR(SurfaceUnder().y(), Spot.y(), 1);
}

} // namespace
