// The main window: layout, texts, fonts, tab order, docking, Reset and the footer link.

#include "WidgetTest.h"
#include "drawing/FigureDrawing.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QUrl>

namespace {

// The instructions as designed, line by line: the trailing spaces and the double spaces after
// two full stops belong to them.
const char* const DesignedInstructionLines[] = {
    "Given three circles of differing sizes",
    "none of which lies completely inside",
    "another, the common external tangents",
    "of each pair of circles meet in a point,",
    "and the three points lie on a straight",
    "line.",
    "",
    "To illustrate, there are two methods for ",
    "creating the circles;",
    "",
    "1. Click the \"Make random circles\" button ",
    "below or",
    "2. Click and drag any point in",
    "the field at right which is not inside an",
    "existing circle and drag to define the ",
    "radius of each circle.",
    "",
    "Tangent lines for each pair of circles will ",
    "be drawn automatically.  When all three ",
    "circles have been defined the tangent line ",
    "pairs will be extended and the intersection ",
    "points connected (the red line);",
    "",
    "Click and drag the center of any circle ",
    "to move it.  Click and drag on the ",
    "circumference to change a",
    "circle size.",
};

// Looks up each entry of DesignedControls by its object name and compares its geometry as it
// stands in the form. The ASSERT stops at a missing control, since the next line dereferences the
// pointer.
TEST_F(WindowTest, CaptionClientSizeAndLayout) {
  EXPECT_EQ(Form.windowTitle(), "Monge's Circle Theorem");
  EXPECT_EQ(Form.size(), QSize(937, 635));
  for (const TDesignedControl& C : DesignedControls) {
    const QWidget* Control = Form.findChild<QWidget*>(C.Name);
    ASSERT_NE(Control, nullptr) << C.Name;
    EXPECT_EQ(Control->geometry(), C.Geometry) << C.Name;
  }
}

TEST_F(WindowTest, TextsFontsAndColours) {
  const QStringList Lines = Memo1->toPlainText().split('\n');
  // A fatal check, because the loop below indexes the designed array by the memo's line number.
  // Splitting at line breaks keeps empty parts, so the blank lines between the paragraphs count
  // towards the 27 lines.
  ASSERT_EQ(Lines.size(), std::ssize(DesignedInstructionLines));
  for (int I = 0; I < Lines.size(); ++I)
    EXPECT_EQ(Lines[I], QString::fromUtf8(DesignedInstructionLines[I])) << "line " << I + 1;
  EXPECT_FALSE(Memo1->isReadOnly());
  EXPECT_EQ(Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_EQ(MakeRandBtn->text(), "Make random circles");
  EXPECT_EQ(ResetBtn->text(), "Reset");

  EXPECT_EQ(Form.font().family(), "Arial");
  EXPECT_EQ(Form.font().pixelSize(), 11);
  // The form's own font is 11 pixels high while these four controls use 16, so they must not
  // simply inherit the form's size. The casts give the list one element type.
  for (QWidget* W : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(MakeRandBtn),
                     static_cast<QWidget*>(ResetBtn), static_cast<QWidget*>(StaticText1)}) {
    EXPECT_EQ(W->font().family(), "Arial") << W->objectName().toStdString();
    EXPECT_EQ(W->font().pixelSize(), 16) << W->objectName().toStdString();
  }

  EXPECT_TRUE(StaticText1->font().underline());
  // The colour is read through the label's own foreground role, so the check holds whichever
  // palette role the label draws its text with.
  EXPECT_EQ(StaticText1->palette().color(StaticText1->foregroundRole()), QColor(0, 0, 255));
  EXPECT_EQ(StaticText1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(StaticText1->alignment(), Qt::AlignCenter);
  EXPECT_TRUE(StaticText1->text().contains(TForm1::FooterAddress));
  // One line: the credit fits across the window.
  EXPECT_LE(StaticText1->sizeHint().width(), Form.width());
}

// With Arial's metrics (Arial or Liberation Sans) the text fits at 16 pixels. CTest runs this
// once more with a font configuration that holds only DejaVu, whose letters are wider; it names
// the family it expects in MONGE_EXPECT_FONT_FAMILY.
TEST_F(WindowTest, EveryInstructionLineShowsWhateverTheFont) {
  // Lets pending events run first, so that the text is measured as it is laid out and not as it
  // was before.
  QTest::qWait(0);
  const QString Family = QFontInfo(Memo1->font()).family();
  // In an ordinary run the variable is unset and reads as an empty string, so control falls to the
  // second branch. There the size is checked only for Arial and Liberation Sans; with another
  // family neither branch applies and just the checks below count.
  if (const QString Expected = qEnvironmentVariable("MONGE_EXPECT_FONT_FAMILY");
      !Expected.isEmpty()) {
    ASSERT_EQ(Family.toStdString(), Expected.toStdString())
        << "the font configuration of this run was not used";
  } else if (Family == "Liberation Sans" || Family == "Arial") {
    EXPECT_EQ(QFontInfo(Memo1->font()).pixelSize(), 16) << "Arial's metrics need no shrinking";
  }
  QTextCursor End(Memo1->document());
  // At the end of the document the cursor's rectangle marks the bottom of the last line, which is
  // the part of the text that would be cut off first.
  End.movePosition(QTextCursor::End);
  EXPECT_TRUE(Memo1->ShowsAllText()) << Family.toStdString();
  // The rectangle is in viewport coordinates. Its bottom must not pass the viewport's height, and
  // its top, checked next, must not be negative, as it would be if the text had scrolled above the
  // view.
  EXPECT_LE(Memo1->cursorRect(End).bottom(), Memo1->viewport()->height()) << Family.toStdString();
  EXPECT_GE(Memo1->cursorRect(End).top(), 0);
}

TEST_F(WindowTest, AccessibleNames) {
  EXPECT_EQ(MakeRandBtn->accessibleName(), "Make random circles");
  EXPECT_EQ(ResetBtn->accessibleName(), "Reset");
  EXPECT_EQ(Memo1->accessibleName(), "Instructions");
  EXPECT_EQ(PaintBox1->accessibleName(), "Drawing surface, no circles");
  EXPECT_FALSE(StaticText1->accessibleName().isEmpty());
}

TEST_F(WindowTest, TabOrder) {
  QList<QWidget*> Order;
  QWidget* W = StaticText1;
  // The focus chain is a ring, so the walk ends when it is back at the label it started from. The
  // chain also holds widgets that Tab skips, and the focus policy filters those out.
  do {
    if (W->focusPolicy() & Qt::TabFocus)
      Order.append(W);
    W = W->nextInFocusChain();
  } while (W != StaticText1);
  EXPECT_EQ(Order, (QList<QWidget*>{StaticText1, Memo1, ResetBtn, MakeRandBtn, PaintBox1}));
}

TEST_F(WindowTest, OnlyTheFooterFollowsAResize) {
  for (const QSize Size : {QSize(1200, 800), QSize(4000, 900), QSize(700, 500)}) {
    // The events are run before measuring, so that the controls have taken their new places.
    Form.resize(Size);
    QTest::qWait(0);
    for (const TDesignedControl& C : DesignedControls) {
      // The footer keeps its height of 22 and sticks to the bottom edge over the full width: at
      // 1200 by 800 it is expected at (0, 778) with size 1200 by 22. The other controls keep their
      // designed place, even at 700 by 500, which is smaller than the design.
      const QRect Expected = QString(C.Name) == "StaticText1"
                                 ? QRect(0, Size.height() - 22, Size.width(), 22)
                                 : C.Geometry;
      EXPECT_EQ(Form.findChild<QWidget*>(C.Name)->geometry(), Expected) << C.Name;
    }
  }
}

TEST_F(WindowTest, ResetClearsTheFigureAndRepaints) {
  TFigure Shown = MakeFigure({{100, 100, 50}, {300, 200, 30}}, TLines::Built);
  // Set by hand so that the reset has a drag to clear; without it the check for zero below would
  // prove nothing.
  Shown.DragIndex = 2;
  Form.SetFigure(Shown);
  // Circle 1 has its centre at (100, 100) and radius 50, so (150, 100) lies on its circumference.
  // The pixel must be coloured here for its being white after the reset to mean anything.
  ASSERT_NE(Pixel(Surface(), 150, 100), QColor(Qt::white));

  QTest::mouseClick(ResetBtn, Qt::LeftButton);
  const TFigure& F = Form.Figure();
  EXPECT_EQ(F.CircleCount, 0);
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_EQ(F.TangentLines[1], UnsetLine);
  EXPECT_EQ(Pixel(Surface(), 150, 100), QColor(Qt::white));
}

TEST_F(WindowTest, FooterOpensItsAddressThroughTheUrlService) {
  TUrlRecorder Recorder;
  QTest::mouseClick(StaticText1, Qt::LeftButton);
  // A release outside the label is no click.
  QTest::mousePress(StaticText1, Qt::LeftButton);
  QTest::mouseRelease(StaticText1, Qt::LeftButton, {}, QPoint(-5, -5));
  StaticText1->setFocus();
  QTest::keyClick(StaticText1, Qt::Key_Space);
  // The click and the Space key make two; the press that was released outside the label adds none.
  ASSERT_EQ(Recorder.Opened.size(), 2);
  EXPECT_EQ(Recorder.Opened[0], QUrl(TForm1::FooterAddress));
  EXPECT_EQ(Recorder.Opened[0].scheme(), "https");
}

TEST_F(WindowTest, MakeRandomCirclesShowsACompleteFigure) {
  for (const int Width : {937, 4000}) {
    Form.resize(Width, 635);
    // The button is pressed while the figure holds one circle and a drag, so the checks show that
    // three new circles replace it and that the drag is dropped.
    TFigure Dragging = MakeFigure({{100, 100, 50}});
    Dragging.DragIndex = 1;
    Form.SetFigure(Dragging);
    QTest::mouseClick(MakeRandBtn, Qt::LeftButton);
    const TFigure& F = Form.Figure();
    ASSERT_EQ(F.CircleCount, 3) << Width;
    EXPECT_EQ(F.DragIndex, 0);
    EXPECT_TRUE(F.HasRedLine());

    const QImage S = Surface();
    for (int I = 0; I < 3; ++I) {
      const QColor Expected = CircleColors[I];
      // The tolerance of 30 lets pixels a little off the pure colour count. More than ten of them
      // must be found, so that a few stray pixels do not pass for a drawn circle.
      const auto Close = [&Expected](QColor C) { return ColourWithin(C, Expected, 30); };
      EXPECT_GT(CountPixels(S, Close), 10) << "circle " << I + 1 << " at width " << Width;
    }
    EXPECT_GT(CountPixels(S, IsRed), 10) << "red line at width " << Width;
  }
}

} // namespace
