// The instructions box in a real X11 window (run under xvfb-run): what X11 hands over on a
// paste, drags, and the window's shortcuts pressed while the box has the focus, are what the
// offscreen platform never shows.

#include "OnePixelApart.h"
#include "ScriptedDialogs.h"
#include "X11Test.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "tests/support/FigureAssertions.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace {

class RealInstructionsTest : public RealFormTest {
protected:
  void SetUp() override {
    RealFormTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    Memo1 = Form.findChild<TMemo*>("Memo1");
    ASSERT_NE(Memo1, nullptr);
    Text = Memo1->toPlainText();
    // Nothing owns the clipboard or the selection: X11 then hands over data with no content.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTest::qWait(50);
  }

  // A point on the first line of the instructions, inside the word "three".
  QPoint OnThree() const {
    QTextCursor Cursor(Memo1->document());
    Cursor.setPosition(QStringLiteral("Given th").size());
    return Memo1->cursorRect(Cursor).center();
  }

  TMemo* Memo1 = nullptr;
  QString Text;
};

TEST_F(RealInstructionsTest, PastingNothingChangesNothing) {
  Memo1->setFocus();
  QTest::mouseClick(Memo1->viewport(), Qt::MiddleButton, {}, OnThree());
  QTest::keyClick(Memo1, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Memo1, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Memo1->toPlainText(), Text);

  // Real text still goes in: the box stays editable.
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted "));
  QTest::qWait(50);
  QTest::keyClick(Memo1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Memo1->toPlainText().contains(QStringLiteral("pasted ")));
  EXPECT_EQ(Memo1->toPlainText().size(), Text.size() + 7);
}

TEST_F(RealInstructionsTest, DraggingASelectionStartsNoDrag) {
  const QPoint Word = OnThree();
  QTest::mouseDClick(Memo1->viewport(), Qt::LeftButton, {}, Word);
  ASSERT_EQ(Memo1->textCursor().selectedText(), QStringLiteral("three"));
  // Past the triple-click time, a press on the selection and a move far out of the box: a
  // drag would run its own event loop here, so look for it from a timer and end it.
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  // If one runs, it is cancelled and the box is told the button is up, which ends the
  // autoscrolling that would start it again.
  bool DragRan = false;
  QTimer Watch;
  Watch.callOnTimeout(Memo1, [&] {
    if (Memo1->viewport()->findChild<QDrag*>()) {
      DragRan = true;
      QDrag::cancel();
      QTest::mouseRelease(Memo1->viewport(), Qt::LeftButton, {}, OnThree());
    }
  });
  Watch.start(100);
  QTest::mousePress(Memo1->viewport(), Qt::LeftButton, {}, Word);
  QTest::mouseMove(Memo1->viewport(), Word + QPoint(3, 0));
  QTest::mouseMove(Memo1->viewport(), Word + QPoint(700, 40));
  QTest::qWait(500);
  QTest::mouseRelease(Memo1->viewport(), Qt::LeftButton, {}, Word + QPoint(700, 40));
  QTest::qWait(300);
  Watch.stop();
  EXPECT_FALSE(DragRan);
  EXPECT_EQ(Memo1->toPlainText(), Text);

  // Selecting by a drag still works.
  QTest::mousePress(Memo1->viewport(), Qt::LeftButton, {}, Word);
  QTest::mouseMove(Memo1->viewport(), Word + QPoint(60, 0));
  QTest::mouseRelease(Memo1->viewport(), Qt::LeftButton, {}, Word + QPoint(60, 0));
  EXPECT_FALSE(Memo1->textCursor().selectedText().isEmpty());
}

// The window opens with the focus in the instructions: the menus' keys must still reach the
// figure whenever the box has nothing of its own to undo, redo or copy, and the box's own must
// reach it after a menu. The keys go in through the window, as the X server delivers them; the
// surface's keys too.
class RealWindowKeysTest : public testing::Test {
protected:
  void SetUp() override {
    MONGE_SKIP_UNLESS_X11();
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // The virtual display has no window manager to activate the window.
    QApplication::setActiveWindow(&Window);
    Memo1 = Window.findChild<TMemo*>("Memo1");
    Text = Memo1->toPlainText();
    ASSERT_EQ(QApplication::focusWidget(), Memo1);
  }
  void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::keyClick(Window.windowHandle(), Key, Modifiers);
  }
  void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  void Copy() { Press(Qt::Key_C, Qt::ControlModifier); }
  const TFigure& Figure() { return Window.Form().Figure(); }
  // The figure on the clipboard; none when it holds something else.
  std::optional<TFigure> Copied() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    if (!Data || !Data->hasFormat(kFigureFileMimeType))
      return std::nullopt;
    const TReadResult Read = ParseFigureFile(Data->data(kFigureFileMimeType), "clipboard");
    EXPECT_TRUE(Read.Ok) << Read.Error.toStdString();
    return Read.Figure;
  }
  bool CopiedIs(const TFigure& F) {
    const std::optional<TFigure> C = Copied();
    return C && ShowsSameFigure(*C, F);
  }

  TMainWindow Window{std::make_unique<TScriptedDialogs>()};
  TMemo* Memo1 = nullptr;
  QString Text;
};

TEST_F(RealWindowKeysTest, UndoRedoAndCopyReachTheFigureUnlessTheBoxCanUseThem) {
  Press(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(Figure().CircleCount, 3) << "Make Random Circles by its key";
  const TFigure Random = Figure();
  Undo();
  EXPECT_EQ(Figure().CircleCount, 0) << "Ctrl+Z after Ctrl+R";
  Redo();
  EXPECT_TRUE(ShowsSameFigure(Figure(), Random)) << "Ctrl+Shift+Z";

  // An animation, started and stopped by F5, is one step.
  Press(Qt::Key_F5);
  QTest::qWait(300);
  Press(Qt::Key_F5);
  ASSERT_FALSE(ShowsSameFigure(Figure(), Random)) << "the circles drifted";
  EXPECT_EQ(QApplication::focusWidget(), Memo1);
  Undo();
  EXPECT_TRUE(ShowsSameFigure(Figure(), Random)) << "Ctrl+Z after F5 and F5";

  QGuiApplication::clipboard()->clear();
  Copy();
  EXPECT_TRUE(CopiedIs(Random)) << "Copy Figure by its key";

  // The box's own: a selection to copy, a typed letter to undo and redo. Then the window's again.
  QTextCursor Word(Memo1->document());
  Word.setPosition(QStringLiteral("Given ").size());
  Word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
  Memo1->setTextCursor(Word);
  Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "three");
  EXPECT_FALSE(Copied()) << "the selection, not the figure";
  Press(Qt::Key_X);
  ASSERT_NE(Memo1->toPlainText(), Text);
  Undo();
  EXPECT_EQ(Memo1->toPlainText(), Text) << "the box undid its own typing";
  EXPECT_TRUE(ShowsSameFigure(Figure(), Random)) << "and left the figure";
  Redo();
  EXPECT_NE(Memo1->toPlainText(), Text) << "the box redid its own typing";
  EXPECT_TRUE(ShowsSameFigure(Figure(), Random));
  Undo();
  Undo();
  EXPECT_EQ(Memo1->toPlainText(), Text);
  EXPECT_EQ(Figure().CircleCount, 0) << "the box had nothing more to undo: the figure's undo ran";
  Press(Qt::Key_R, Qt::ControlModifier);
  Memo1->moveCursor(QTextCursor::Start);
  Copy();
  EXPECT_TRUE(CopiedIs(Figure())) << "the selection gone: Copy Figure";
}

// A menu opened by its key and closed by Escape hands the focus back to the box: its typing is
// still the first thing Ctrl+Z takes back, as it is without the menu.
TEST_F(RealWindowKeysTest, AfterAMenuClosesTheBoxUndoesItsOwnTypingFirst) {
  Press(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(Figure().CircleCount, 3);
  const TFigure Random = Figure();
  for (const Qt::Key Key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
    Press(Key);
  ASSERT_TRUE(Memo1->toPlainText().startsWith(QStringLiteral("abc")));
  Press(Qt::Key_E, Qt::AltModifier);
  QTest::qWait(100);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+E opens the Edit menu";
  Press(Qt::Key_Escape);
  QTest::qWait(100);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closes it";
  Undo();
  EXPECT_EQ(Memo1->toPlainText(), Text) << "the typing is undone";
  EXPECT_TRUE(ShowsSameFigure(Figure(), Random)) << "and the figure left as it was";
  Undo();
  EXPECT_EQ(Figure().CircleCount, 0) << "then the figure's own step";
}

// The surface's keys on two circles of one size: a pixel more or less brings the red line back.
TEST_F(RealWindowKeysTest, APixelMoreOrLessOnOneOfTwoEqualCirclesShowsTheRedLine) {
  Window.Form().SetFigure(TwoEqualCircles());
  auto* PaintBox1 = Window.findChild<TPaintBox*>("PaintBox1");
  PaintBox1->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_3);
  ASSERT_FALSE(Figure().HasRedLine());
  Press(Qt::Key_Plus);
  ASSERT_EQ(Figure().Circles[3].R, 21);
  EXPECT_TRUE(ShowsPairTwoThreeAndTheRedLine(PaintBox1->grab().toImage(), Figure()));
  Press(Qt::Key_Minus);
  EXPECT_FALSE(Figure().HasRedLine());
  EXPECT_EQ(CountPixels(PaintBox1->grab().toImage(), IsRed), 0);
  Press(Qt::Key_Minus);
  ASSERT_EQ(Figure().Circles[3].R, 19);
  EXPECT_TRUE(ShowsPairTwoThreeAndTheRedLine(PaintBox1->grab().toImage(), Figure()));
}

// Escape one thing a press: the surface's selection, then Full Screen.
TEST_F(RealWindowKeysTest, EscapeLeavesOneThingAPress) {
  Press(Qt::Key_R, Qt::ControlModifier);
  Window.showFullScreen();
  QTest::qWait(100);
  ASSERT_TRUE(Window.isFullScreen());
  auto* PaintBox1 = Window.findChild<TPaintBox*>("PaintBox1");
  PaintBox1->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_1);
  ASSERT_EQ(Figure().SelectedCircle(), 1);
  Press(Qt::Key_Escape);
  QTest::qWait(100);
  EXPECT_EQ(Figure().SelectedCircle(), 0);
  EXPECT_TRUE(Window.isFullScreen());
  Press(Qt::Key_Escape);
  QTest::qWait(100);
  EXPECT_FALSE(Window.isFullScreen());
}

// The construction steps by their keys on the real window: F2, F3 and Shift+F3 wherever the
// focus is (the instructions too), Page Down and Page Up on the surface while no circle is
// selected; Escape leaves the steps after the selection and before Full Screen.
TEST_F(RealWindowKeysTest, TheConstructionStepsByTheirKeys) {
  Press(Qt::Key_R, Qt::ControlModifier);
  const TFigure Random = Figure();
  Press(Qt::Key_F2);
  ASSERT_TRUE(Window.Form().Views().Construction);
  Press(Qt::Key_F3);
  Press(Qt::Key_F3);
  EXPECT_EQ(Window.Form().Views().ConstructionStep, 3);
  Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Window.Form().Views().ConstructionStep, 2);
  EXPECT_EQ(Memo1->toPlainText(), Text) << "the keys typed nothing into the instructions";
  auto* PaintBox1 = Window.findChild<TPaintBox*>("PaintBox1");
  PaintBox1->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(Window.Form().Views().ConstructionStep, 3);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(Window.Form().Views().ConstructionStep, 2);
  Press(Qt::Key_1);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(Window.Form().Views().ConstructionStep, 2);
  EXPECT_EQ(Figure().Circles[1].R, Random.Circles[1].R + 10) << "a selected circle grows";
  Window.showFullScreen();
  QTest::qWait(100);
  ASSERT_TRUE(Window.isFullScreen());
  PaintBox1->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Figure().SelectedCircle(), 0);
  EXPECT_TRUE(Window.Form().Views().Construction);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Window.Form().Views().Construction);
  EXPECT_TRUE(Window.isFullScreen());
  Press(Qt::Key_Escape);
  QTest::qWait(100);
  EXPECT_FALSE(Window.isFullScreen());
}

} // namespace
