// The instructions box in a real X11 window (run under xvfb-run): what X11 hands over on a
// paste, and drags, are what the offscreen platform never shows.

#include "X11Test.h"
#include "app/Controls.h"
#include "app/MainForm.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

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

} // namespace
