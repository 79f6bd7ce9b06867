// The main window: layout, texts, fonts, tab order, docking, Reset and the footer link.

#include "FigureDrawing.h"
#include "WidgetTest.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// Records the addresses the desktop would have opened.
class TUrlRecorder : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Opened;
public slots:
  // QDesktopServices finds this slot by the name given to setUrlHandler, so a new name has to be
  // changed there as well.
  void Open(const QUrl& Url) { Opened.append(Url); }
};

TEST_F(WindowTest, CaptionClientSizeAndLayout) {
  EXPECT_EQ(Form.windowTitle(), "Monge's Circle Theorem");
  EXPECT_EQ(Form.size(), QSize(937, 635));
  struct Case {
    QWidget* Control;
    QRect Geometry;
  };
  // The numbers fit together: the surface ends at 344 + 569 = 913, which leaves 24 pixels on the
  // right as on the left, and the footer ends at 613 + 22 = 635, the window's height.
  for (const Case C : {Case{PaintBox1, {344, 16, 569, 569}}, Case{Memo1, {24, 16, 305, 521}},
                       Case{MakeRandBtn, {24, 560, 193, 25}}, Case{ResetBtn, {240, 560, 91, 25}},
                       Case{StaticText1, {0, 613, 937, 22}}})
    EXPECT_EQ(C.Control->geometry(), C.Geometry) << C.Control->objectName().toStdString();
}

TEST_F(WindowTest, TextsFontsAndColours) {
  EXPECT_EQ(Memo1->toPlainText(), QString::fromUtf8(TForm1::InstructionText));
  EXPECT_EQ(Memo1->toPlainText().split('\n').size(), 26);
  EXPECT_TRUE(Memo1->toPlainText().contains("automatically.  When all three \n"));
  EXPECT_FALSE(Memo1->isReadOnly());
  EXPECT_EQ(Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_EQ(MakeRandBtn->text(), "Make random circles");
  EXPECT_EQ(ResetBtn->text(), "Reset");

  EXPECT_EQ(Form.font().family(), "Arial");
  EXPECT_EQ(Form.font().pixelSize(), 11);
  // The form's own font stays at 11 pixels while these four are set to 16, so neither size may
  // leak into the other.
  for (QWidget* W : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(MakeRandBtn),
                     static_cast<QWidget*>(ResetBtn), static_cast<QWidget*>(StaticText1)}) {
    EXPECT_EQ(W->font().family(), "Arial") << W->objectName().toStdString();
    EXPECT_EQ(W->font().pixelSize(), 16) << W->objectName().toStdString();
  }

  EXPECT_TRUE(StaticText1->font().underline());
  EXPECT_EQ(StaticText1->palette().color(StaticText1->foregroundRole()), QColor(0, 0, 255));
  EXPECT_EQ(StaticText1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(StaticText1->alignment(), Qt::AlignCenter);
  EXPECT_TRUE(StaticText1->text().contains(TForm1::FooterAddress));
  // One line: the credit fits across the window.
  EXPECT_LE(StaticText1->sizeHint().width(), Form.width());
}

TEST_F(WindowTest, ShowsTheProgramIcon) {
  ASSERT_FALSE(Form.windowIcon().isNull());
  // An icon can be non-null and still yield no picture when nothing can render its file, so a
  // pixmap is asked for as well.
  EXPECT_FALSE(Form.windowIcon().pixmap(32, 32).isNull()) << "the SVG icon plugin draws it";
}

TEST_F(WindowTest, AccessibleNames) {
  EXPECT_EQ(MakeRandBtn->accessibleName(), "Make random circles");
  EXPECT_EQ(ResetBtn->accessibleName(), "Reset");
  EXPECT_EQ(Memo1->accessibleName(), "Instructions");
  EXPECT_EQ(PaintBox1->accessibleName(), "Drawing surface");
  EXPECT_FALSE(StaticText1->accessibleName().isEmpty());
}

TEST_F(WindowTest, TabOrder) {
  QList<QWidget*> Order;
  QWidget* W = StaticText1;
  // The focus chain is a ring that also holds widgets the Tab key skips, so those are filtered
  // out. The test comes after the step because the walk starts and ends at the footer.
  do {
    if (W->focusPolicy() & Qt::TabFocus)
      Order.append(W);
    W = W->nextInFocusChain();
  } while (W != StaticText1);
  EXPECT_EQ(Order, (QList<QWidget*>{StaticText1, Memo1, ResetBtn, MakeRandBtn}));
}

TEST_F(WindowTest, OnlyTheFooterFollowsAResize) {
  // Larger, far wider and smaller than the design. At 700 by 500 the footer's top is at 478, yet
  // the buttons stay at 560, below the window's lower edge.
  for (const QSize Size : {QSize(1200, 800), QSize(4000, 900), QSize(700, 500)}) {
    Form.resize(Size);
    QTest::qWait(0);
    EXPECT_EQ(StaticText1->geometry(), QRect(0, Size.height() - 22, Size.width(), 22));
    EXPECT_EQ(PaintBox1->geometry(), QRect(344, 16, 569, 569));
    EXPECT_EQ(Memo1->geometry(), QRect(24, 16, 305, 521));
    EXPECT_EQ(MakeRandBtn->geometry(), QRect(24, 560, 193, 25));
    EXPECT_EQ(ResetBtn->geometry(), QRect(240, 560, 91, 25));
  }
}

TEST_F(WindowTest, ResetClearsTheFigureAndRepaints) {
  TFigure& F = Form.Figure();
  // This circle's rightmost point is at 100 + 50 = 150, so the pixel read at (150, 100) lies on
  // its outline.
  F.Circles[1] = {100, 100, 50};
  F.Circles[2] = {300, 200, 30};
  F.CircleCount = 2;
  ASSERT_TRUE(F.MakePairTangents(1, 2));
  F.DragIndex = 2;
  PaintBox1->repaint();
  // Without colour here first, the white pixel after Reset would prove nothing.
  ASSERT_NE(Pixel(Surface(), 150, 100), QColor(Qt::white));

  QTest::mouseClick(ResetBtn, Qt::LeftButton);
  EXPECT_EQ(F.CircleCount, 0);
  EXPECT_EQ(F.DragIndex, 0);
  EXPECT_EQ(F.TangentLines[1], UnsetLine);
  EXPECT_EQ(Pixel(Surface(), 150, 100), QColor(Qt::white));
}

TEST_F(WindowTest, FooterOpensItsAddressThroughTheUrlService) {
  TUrlRecorder Recorder;
  QDesktopServices::setUrlHandler("https", &Recorder, "Open");
  QTest::mouseClick(StaticText1, Qt::LeftButton);
  // A release outside the label is no click.
  QTest::mousePress(StaticText1, Qt::LeftButton);
  QTest::mouseRelease(StaticText1, Qt::LeftButton, {}, QPoint(-5, -5));
  StaticText1->setFocus();
  QTest::keyClick(StaticText1, Qt::Key_Space);
  // Recorder is a local object, so the handler comes off before it is destroyed, and before the
  // assertion that could end the test early.
  QDesktopServices::unsetUrlHandler("https");
  // One opening from the full click and one from the space key; the release outside adds none.
  ASSERT_EQ(Recorder.Opened.size(), 2);
  EXPECT_EQ(Recorder.Opened[0], QUrl(TForm1::FooterAddress));
  EXPECT_EQ(Recorder.Opened[0].scheme(), "https");
}

TEST_F(WindowTest, MakeRandomCirclesShowsACompleteFigure) {
  for (const int Width : {937, 4000}) {
    Form.resize(Width, 635);
    Form.Figure().DragIndex = 1;
    QTest::mouseClick(MakeRandBtn, Qt::LeftButton);
    const TFigure& F = Form.Figure();
    ASSERT_EQ(F.CircleCount, 3) << Width;
    EXPECT_EQ(F.DragIndex, 0);
    EXPECT_TRUE(F.HasRedLine());

    const QImage S = Surface();
    // The circles land at random, so no fixed pixel can be named: enough pixels near the circle's
    // colour must turn up somewhere on the surface.
    for (int I = 0; I < 3; ++I) {
      const QColor Expected = CircleColors[I];
      const auto Close = [&Expected](QColor C) { return ColourWithin(C, Expected, 30); };
      EXPECT_GT(CountPixels(S, Close), 10) << "circle " << I + 1 << " at width " << Width;
    }
    EXPECT_GT(CountPixels(S, IsRed), 10) << "red line at width " << Width;
  }
}

} // namespace

#include "MainFormTest.moc"
