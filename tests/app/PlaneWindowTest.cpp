// The plane view and the presentation mode in the window: the View menu's plane items and keys,
// Shift+wheel and the other buttons' drag, editing at another view, and presenting with every key
// still working and the layout put back afterwards.

#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

const TFigure HandDrawn =
    MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built);

class PlaneWindowTest : public testing::Test {
protected:
  PlaneWindowTest() : Window(std::make_unique<TScriptedDialogs>()) {
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::setActiveWindow(&Window);
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Window.StartWith(HandDrawn, QStringLiteral("Make Random Circles"));
  }

  // The item of the menus (submenus too) whose text, without its access key, starts with Text.
  QAction* Item(const QString& Text) const {
    for (QMenu* Menu : Window.menuBar()->findChildren<QMenu*>())
      for (QAction* A : Menu->actions())
        if (!A->menu() && A->text().remove('&').startsWith(Text))
          return A;
    return nullptr;
  }
  void Key(QKeyCombination Combination) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Window,
                    Combination.key(), Combination.keyboardModifiers());
  }
  // A wheel turn over the surface at widget point At, Notches away from the user.
  void Wheel(QPoint At, int Notches, Qt::KeyboardModifiers Keys) {
    QWheelEvent Event(At, PaintBox1->mapToGlobal(At), {}, {0, 120 * Notches}, Qt::NoButton, Keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(PaintBox1, &Event);
  }
  // The first whole point of the surface widget within the surface pixel where figure pixel P
  // shows (at a scale of 1 or more, each surface pixel holds one).
  QPoint WidgetPointOf(TPoint P) const {
    const TPoint S = SurfacePixelOf(Form->PlaneView(), P);
    const qreal Scale = Form->SurfaceScale();
    return {static_cast<int>(std::ceil(S.X * Scale)), static_cast<int>(std::ceil(S.Y * Scale))};
  }

  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
};

TEST_F(PlaneWindowTest, TheViewMenuNamesBothZoomsAndGivesThePlaneItsKeys) {
  struct TCase {
    const char* Text;
    QKeySequence Key;
  };
  for (const TCase& C :
       {TCase{"Zoom Size In", QKeySequence::ZoomIn}, TCase{"Zoom Size Out", QKeySequence::ZoomOut},
        TCase{"Actual Size", QKeySequence(QStringLiteral("Ctrl+0"))},
        TCase{"Fit to Window", QKeySequence(QStringLiteral("Ctrl+9"))},
        TCase{"Presentation Mode", QKeySequence(QStringLiteral("Shift+F5"))},
        TCase{"Zoom Plane In", QKeySequence(QStringLiteral("Alt++"))},
        TCase{"Zoom Plane Out", QKeySequence(QStringLiteral("Alt+-"))},
        TCase{"Designed Plane", QKeySequence(QStringLiteral("Alt+0"))},
        TCase{"Whole Figure", QKeySequence(QStringLiteral("Alt+9"))},
        TCase{"Keep Whole Figure in View", QKeySequence()},
        TCase{"Left", QKeySequence(QStringLiteral("Alt+Left"))},
        TCase{"Down", QKeySequence(QStringLiteral("Alt+Down"))}}) {
    const QAction* A = Item(QString::fromUtf8(C.Text));
    ASSERT_NE(A, nullptr) << C.Text;
    EXPECT_EQ(A->shortcut(), C.Key) << C.Text;
  }
}

// No key of the window's items is another's, nor one the surface or the proof window keeps for
// itself; the plane's hold Alt, and Presentation Mode is Shift+F5.
TEST_F(PlaneWindowTest, NoTwoItemsShareAKeyAndNoneTakesTheSurfacesOrTheProofsKeys) {
  std::map<QString, QString> Taken;
  for (const QAction* A : Window.actions())
    for (const QKeySequence& Key : A->shortcuts()) {
      const QString Name = Key.toString();
      const auto [It, New] = Taken.emplace(Name, A->text());
      EXPECT_TRUE(New) << A->text().toStdString() << " and " << It->second.toStdString()
                       << " share " << Name.toStdString();
    }
  for (const char* Own :
       {"1", "2", "3", "Left", "Right", "Up", "Down", "Shift+Left", "Shift+Right", "Shift+Up",
        "Shift+Down", "+", "=", "-", "PgUp", "PgDown", "Ins", "Esc", "Home"})
    EXPECT_EQ(Taken.count(QKeySequence(QString::fromLatin1(Own)).toString()), 0U) << Own;
}

TEST_F(PlaneWindowTest, ThePlaneItemsMoveTheViewAndAreNoStepOfTheFigure) {
  const int Steps = Window.History().UndoCount();
  Item("Whole Figure")->trigger();
  const TWholeFigure Whole = WholeFigureView(HandDrawn);
  EXPECT_EQ(Form->PlaneView(), Whole.View);
  Key(Qt::ALT | Qt::Key_Plus);
  EXPECT_GT(Form->PlaneView().Scale, Whole.View.Scale);
  Key(Qt::ALT | Qt::Key_Minus);
  Key(Qt::ALT | Qt::Key_Minus);
  EXPECT_LT(Form->PlaneView().Scale, Whole.View.Scale);
  const TPlaneView Before = Form->PlaneView();
  Key(Qt::ALT | Qt::Key_Left);
  EXPECT_EQ(Form->PlaneView(), PanPlaneView(Before, kPaintBoxSide / 8, 0))
      << "Left shows more of what lies to the left";
  Key(Qt::ALT | Qt::Key_Down);
  EXPECT_EQ(Form->PlaneView(), PanPlaneView(Before, kPaintBoxSide / 8, -kPaintBoxSide / 8));
  Key(Qt::ALT | Qt::Key_0);
  EXPECT_EQ(Form->PlaneView(), kDesignedPlaneView);
  Key(Qt::ALT | Qt::Key_9);
  EXPECT_EQ(Form->PlaneView(), Whole.View);
  EXPECT_EQ(Window.History().UndoCount(), Steps);
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), HandDrawn));
  EXPECT_FALSE(Window.isWindowModified());
}

TEST_F(PlaneWindowTest, KeepingTheWholeFigureInViewFollowsEditsUntilAHandMovesThePlane) {
  QAction* Follow = Item("Keep Whole Figure in View");
  Follow->trigger();
  ASSERT_TRUE(Follow->isChecked());
  EXPECT_EQ(Form->PlaneView(), WholeFigureView(HandDrawn).View);
  Window.UndoEdit();
  EXPECT_EQ(Form->PlaneView(), kDesignedPlaneView) << "the whole of no figure";
  Window.RedoEdit();
  EXPECT_EQ(Form->PlaneView(), WholeFigureView(HandDrawn).View);
  // Dragging circle 3's centre: the view follows every move.
  const QPoint C = WidgetPointOf({300, 430});
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, C);
  QTest::mouseMove(PaintBox1, C + QPoint(20, 0));
  EXPECT_EQ(Form->PlaneView(), WholeFigureView(Form->Figure()).View);
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, C + QPoint(20, 0));
  // A hand's zoom takes the plane back, and the item goes off.
  Key(Qt::ALT | Qt::Key_Plus);
  EXPECT_FALSE(Follow->isChecked());
  EXPECT_FALSE(Form->FollowsWholeFigure());
}

TEST_F(PlaneWindowTest, ShiftWheelZoomsThePlaneAboutThePointerAndCtrlWheelTheForm) {
  const QPoint At(400, 120);
  const TPoint Under =
      FigurePixelAt(Form->PlaneView(), TPaintBox::PixelAt(At, Form->SurfaceScale()));
  Wheel(At, 4, Qt::ShiftModifier);
  EXPECT_EQ(Form->PlaneView().Scale, 2);
  EXPECT_EQ(FigurePixelAt(Form->PlaneView(), TPaintBox::PixelAt(At, Form->SurfaceScale())), Under)
      << "the point under the pointer stays";
  EXPECT_EQ(Form->Zoom(), 1);
  Wheel(At, -8, Qt::ShiftModifier);
  EXPECT_EQ(Form->PlaneView().Scale, 0.5L);
  // Ctrl+wheel and the plain wheel are the window's, for the form (see RealWindowTest on X11,
  // where Qt hands them on).
  for (const Qt::KeyboardModifiers Keys :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::NoModifier),
        Qt::ControlModifier | Qt::ShiftModifier}) {
    QWheelEvent Event(At, PaintBox1->mapToGlobal(At), {}, {0, 120}, Qt::NoButton, Keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(PaintBox1, &Event);
    EXPECT_FALSE(Event.isAccepted());
    EXPECT_EQ(Form->PlaneView().Scale, 0.5L);
  }
}

TEST_F(PlaneWindowTest, TheOtherButtonsDragThePlaneAndNeverEdit) {
  const int Steps = Window.History().UndoCount();
  for (const Qt::MouseButton Button : {Qt::RightButton, Qt::MiddleButton}) {
    const TPlaneView Start = Form->PlaneView();
    // Pressed on circle 1's centre.
    const QPoint C = WidgetPointOf({150, 150});
    QTest::mousePress(PaintBox1, Button, {}, C);
    QTest::mouseMove(PaintBox1, C + QPoint(30, 40));
    QTest::mouseRelease(PaintBox1, Button, {}, C + QPoint(30, 40));
    EXPECT_EQ(Form->PlaneView(), PanPlaneView(Start, 30, 40));
    EXPECT_TRUE(ShowsSameFigure(Form->Figure(), HandDrawn));
  }
  EXPECT_EQ(Window.History().UndoCount(), Steps);
  // During a left drag they do nothing, and the left release ends the drag as designed.
  const TPlaneView Start = Form->PlaneView();
  const QPoint C = WidgetPointOf({150, 150});
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, C);
  QTest::mousePress(PaintBox1, Qt::RightButton, {}, C);
  QTest::mouseMove(PaintBox1, C + QPoint(10, 0));
  EXPECT_EQ(Form->PlaneView(), Start);
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, C + QPoint(10, 0));
  EXPECT_FALSE(Form->IsDragging());
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{160, 150, 60}));
}

// At twice the scale and the plane moved, the mouse takes a circle where it is drawn, by the
// designed distances on the surface, and moves and sizes it in figure pixels.
TEST_F(PlaneWindowTest, TheMouseEditsAtAnotherView) {
  TPlaneView View;
  View.Scale = 2;
  View.OffsetX = -300;
  View.OffsetY = -560;
  Form->SetPlaneView(View);
  const QPoint C = WidgetPointOf({300, 430});
  ASSERT_EQ(C, QPoint(300, 300));
  DragOn(PaintBox1, C + QPoint(3, 0), C + QPoint(42, -20));
  EXPECT_EQ(Form->Figure().Circles[3], (TCircle{321, 420, 30}));
  const QPoint Moved = WidgetPointOf({321, 420});
  // 55 surface pixels right of the centre lies inside the disc as drawn (60 across at 2 : 1).
  DragOn(PaintBox1, Moved + QPoint(55, 0), Moved + QPoint(80, 0));
  EXPECT_EQ(Form->Figure().Circles[3], (TCircle{321, 420, 40}));
  // Off every disc a press makes no circle with three, but a Reset clears, and the next circle
  // is made where the pointer is.
  Form->ResetBtnClick();
  EXPECT_EQ(Form->PlaneView(), kDesignedPlaneView) << "Reset leaves the designed plane";
  Form->SetPlaneView(View);
  DragOn(PaintBox1, WidgetPointOf({300, 330}), WidgetPointOf({300, 330}) + QPoint(100, 0));
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{300, 330, 50}));
  // Insert puts the next circle in sight: (150, 150) is not, at this view.
  PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(PaintBox1, Qt::Key_Insert);
  const TPixelBox Box = VisibleFigureBox(View);
  const TCircle Inserted = Form->Figure().Circles[2];
  EXPECT_GE(Inserted.X, Box.Left);
  EXPECT_GE(Inserted.Y, Box.Top);
  EXPECT_EQ(Box, (TPixelBox{150, 280, 434, 564}));
  EXPECT_EQ(Inserted, (TCircle{150, 280, 40}));
}

TEST_F(PlaneWindowTest, NewAndOpenLeaveTheDesignedPlane) {
  QTemporaryDir Folder;
  const QString File = Folder.filePath(QStringLiteral("figure.monge"));
  QString Error;
  ASSERT_TRUE(WriteFigureFile(File, HandDrawn, Error)) << Error.toStdString();
  Form->ShowWholeFigure();
  ASSERT_TRUE(Window.OpenFile(File));
  EXPECT_EQ(Form->PlaneView(), kDesignedPlaneView);
  Form->ShowWholeFigure();
  Window.NewFigure();
  EXPECT_EQ(Form->PlaneView(), kDesignedPlaneView);
}

// Presenting: the surface alone fills the window at the largest scale that fits, square and in
// the middle, in Thick Lines, the plane view kept; leaving puts back every control, the zoom, the
// views, the menu bar and the focus.
class PresentationTest : public PlaneWindowTest {
protected:
  struct TLayout {
    std::map<QString, QRect> Geometry;
    std::map<QString, bool> Visible;
    qreal Zoom;
    TViews Views;
    bool MenuBar;
    QSize Window;
    bool operator==(const TLayout&) const = default;
  };
  TLayout Layout() const {
    TLayout L{{}, {}, Form->Zoom(), Form->Views(), Window.menuBar()->isVisible(), Window.size()};
    for (const TDesignedControl& C : DesignedControls) {
      const auto* W = Form->findChild<QWidget*>(C.Name);
      L.Geometry[C.Name] = W->geometry();
      L.Visible[C.Name] = W->isVisible();
    }
    return L;
  }
};

TEST_F(PresentationTest, TheSurfaceFillsTheWindowAndEverythingComesBack) {
  Window.SetZoom(1.25);
  Form->ShowWholeFigure();
  const TPlaneView Plane = Form->PlaneView();
  auto* Memo1 = Form->findChild<TMemo*>("Memo1");
  Memo1->setFocus();
  const TLayout Before = Layout();
  for (const bool ByEscape : {false, true}) {
    SCOPED_TRACE(ByEscape ? "left by Escape" : "left by the same key");
    Key(Qt::SHIFT | Qt::Key_F5);
    ASSERT_TRUE(Window.IsPresenting());
    EXPECT_FALSE(Window.menuBar()->isVisible());
    for (const char* Hidden : {"Memo1", "MakeRandBtn", "ResetBtn", "StaticText1"})
      EXPECT_FALSE(Form->findChild<QWidget*>(Hidden)->isVisible()) << Hidden;
    // The largest square the window's area holds, in its middle.
    const QSize Area = Form->size();
    const int Side = std::min(Area.width(), Area.height());
    EXPECT_EQ(PaintBox1->geometry(),
              QRect((Area.width() - Side) / 2, (Area.height() - Side) / 2, Side, Side));
    EXPECT_EQ(Form->size(), Window.centralWidget()->size()) << "no scroll bars";
    EXPECT_DOUBLE_EQ(Form->SurfaceScale(), qreal(Side) / kPaintBoxSide);
    EXPECT_TRUE(Form->Views().ThickLines);
    EXPECT_EQ(Form->PlaneView(), Plane);
    EXPECT_TRUE(PaintBox1->hasFocus()) << "the keys edit the figure";
    // The focus frame's dots would lie along the surface's third row.
    const QImage Top = PaintBox1->grab().toImage();
    const int Row = qRound(2.5 * Form->SurfaceScale());
    int Dots = 0;
    for (int X = Side / 4; X < Side / 2; ++X)
      Dots += Top.pixelColor(X, Row).lightness() < 200;
    EXPECT_EQ(Dots, 0) << "no keyboard focus frame on the projector";
    // Drawn at that scale: the surface's black top and left edges a surface pixel wide, the
    // margin white.
    const QImage Shown = PaintBox1->grab().toImage();
    EXPECT_EQ(Shown.size(), QSize(Side, Side));
    EXPECT_EQ(Shown.pixelColor(0, Side / 2), QColor(Qt::black));
    EXPECT_EQ(Shown.pixelColor(Side / 2, 0), QColor(Qt::black));
    EXPECT_EQ(Shown.pixelColor(Side - 1, Side - 1), QColor(Qt::white));
    if (ByEscape)
      Key(Qt::Key_Escape);
    else
      Key(Qt::SHIFT | Qt::Key_F5);
    EXPECT_FALSE(Window.IsPresenting());
    EXPECT_TRUE(Layout() == Before);
    EXPECT_TRUE(Memo1->hasFocus());
    EXPECT_EQ(Form->PlaneView(), Plane);
  }
}

// Qt 6.4 fires no shortcut of a hidden menu bar's items: each is the window's as well.
TEST_F(PresentationTest, EveryMenuKeyWorksWhileTheMenuBarIsHidden) {
  Window.SetPresenting(true);
  ASSERT_FALSE(Window.menuBar()->isVisible());
  int WithKeys = 0;
  for (QMenu* Menu : Window.menuBar()->findChildren<QMenu*>())
    for (QAction* A : Menu->actions())
      if (!A->shortcut().isEmpty()) {
        ++WithKeys;
        EXPECT_TRUE(Window.actions().contains(A)) << A->text().toStdString();
      }
  EXPECT_GT(WithKeys, 20);
  // Pressed for real: Reset has no key, so make random circles, a view, undo, the plane.
  const TFigure Before = Form->Figure();
  Key(Qt::CTRL | Qt::Key_R);
  EXPECT_FALSE(ShowsSameFigure(Form->Figure(), Before));
  Key(Qt::CTRL | Qt::Key_Z);
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Before));
  Key(Qt::Key_F6);
  EXPECT_TRUE(Form->Views().InternalTangents);
  Key(Qt::ALT | Qt::Key_9);
  EXPECT_EQ(Form->PlaneView(), WholeFigureView(Form->Figure()).View);
  Key(Qt::Key_F12);
  EXPECT_FALSE(Form->Views().ThickLines) << "Thick Lines can go while presenting";
  Key(Qt::SHIFT | Qt::Key_F5);
  EXPECT_FALSE(Window.IsPresenting());
  EXPECT_FALSE(Form->Views().ThickLines) << "and is what it was before";
  EXPECT_TRUE(Form->Views().InternalTangents);
}

// Escape leaves one thing a press: the selection, then the presentation, then Full Screen.
TEST_F(PresentationTest, EscapeLeavesThePresentationBeforeFullScreen) {
  Window.showFullScreen();
  QTest::qWait(0);
  Window.SetPresenting(true);
  Key(Qt::Key_2);
  ASSERT_EQ(Form->Figure().SelectedCircle(), 2);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Form->Figure().SelectedCircle(), 0);
  EXPECT_TRUE(Window.IsPresenting());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Window.IsPresenting());
  QTest::qWait(0);
  EXPECT_TRUE(Window.isFullScreen());
  Key(Qt::Key_Escape);
  QTest::qWait(0);
  EXPECT_FALSE(Window.isFullScreen());
}

TEST_F(PresentationTest, TheFigureStaysEditableAndThePointerHidesUntilItMoves) {
  Window.SetPresenting(true);
  // A drag of circle 1's centre at the presentation's scale.
  const QPoint C = WidgetPointOf({150, 150});
  const QPoint To = C + (QPointF(30, 0) * Form->SurfaceScale()).toPoint();
  DragOn(PaintBox1, C, To);
  const TPoint At = TPaintBox::PixelAt(To, Form->SurfaceScale());
  EXPECT_EQ(At, (TPoint{180, 150}));
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{At.X, At.Y, 60}));
  QTest::keyClick(PaintBox1, Qt::Key_1);
  QTest::keyClick(PaintBox1, Qt::Key_Right);
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{At.X + 1, At.Y, 60}));
  QTRY_COMPARE_WITH_TIMEOUT(Form->cursor().shape(), Qt::BlankCursor, 6000);
  QTest::mouseMove(PaintBox1, C);
  EXPECT_NE(Form->cursor().shape(), Qt::BlankCursor);
  Window.SetPresenting(false);
  EXPECT_NE(Form->cursor().shape(), Qt::BlankCursor);
}

} // namespace
