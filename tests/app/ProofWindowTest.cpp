// The proof in space beside the main window: it follows every change of the figure, turns and
// zooms without touching it, says what it shows, and comes back to its starting view on Home.

#include "app/ProofWindow.h"
#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

const TFigure Three = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);

// The random figure of seed 3, whose red line cuts its circles.
TFigure CrossedFigure() {
  TSeededRandom Random(3);
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

class ProofWindowTest : public testing::Test {
protected:
  ProofWindowTest() : Window(std::make_unique<TScriptedDialogs>()) {
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Window.StartWith(Three, QStringLiteral("Make Random Circles"));
    Window.findChild<QAction*>("ProofAction")->trigger();
    Proof = Window.findChild<TProofWindow*>();
    if (Proof) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(Proof));
    }
    Settle();
  }

  // Lets the surface repaint, which is when the proof learns of a change.
  static void Settle() {
    for (int I = 0; I < 3; ++I)
      QApplication::processEvents();
  }

  QImage Frame() const { return Proof->grab().toImage(); }

  bool FollowsTheFigure() const { return ShowsSameFigure(Proof->Figure(), Form->Figure()); }

  void DragProof(QPoint From, QPoint To) {
    QTest::mousePress(Proof, Qt::LeftButton, {}, From);
    QTest::mouseMove(Proof, (From + To) / 2);
    QTest::mouseMove(Proof, To);
    QTest::mouseRelease(Proof, Qt::LeftButton, {}, To);
  }

  void Wheel(int Delta) {
    const QPointF At(Proof->width() / 2.0, Proof->height() / 2.0);
    QWheelEvent Event(At, Proof->mapToGlobal(At), {}, {0, Delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Proof, &Event);
  }

  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TProofWindow* Proof = nullptr;
};

TEST_F(ProofWindowTest, OpensAsAWindowOfItsOwnShowingTheFigure) {
  ASSERT_NE(Proof, nullptr);
  EXPECT_TRUE(Proof->isWindow());
  EXPECT_TRUE(Proof->isVisible());
  EXPECT_EQ(Proof->size(), TProofWindow::DefaultSize());
  EXPECT_TRUE(FollowsTheFigure());
  EXPECT_EQ(Proof->Proof().Planes, TTangentPlanes::Two);
  // The designed form keeps its place and size in the main window.
  EXPECT_EQ(Form->size(), TForm1::DesignedSize());
  // A second time, the same window comes to the front.
  Window.findChild<QAction*>("ProofAction")->trigger();
  EXPECT_EQ(Window.findChildren<TProofWindow*>().size(), 1);
}

TEST_F(ProofWindowTest, FollowsTheFigureWhileADragGoesOnAndAfterIt) {
  ASSERT_NE(Proof, nullptr);
  // Circle 2's centre, taken and moved; the proof follows each move before the release.
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {200, 211});
  QTest::mouseMove(PaintBox1, {230, 200});
  Settle();
  ASSERT_EQ(Form->Figure().Circles[2].X, 230);
  EXPECT_TRUE(FollowsTheFigure()) << "during the drag";
  QTest::mouseMove(PaintBox1, {260, 190});
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {260, 190});
  Settle();
  EXPECT_EQ(Proof->Figure().Circles[2].X, 260);
  EXPECT_TRUE(FollowsTheFigure()) << "after the drag";
}

TEST_F(ProofWindowTest, FollowsKeysUndoAnOpenedFileAndTheAnimation) {
  ASSERT_NE(Proof, nullptr);
  PaintBox1->setFocus();
  QTest::keyClick(PaintBox1, Qt::Key_1);
  QTest::keyClick(PaintBox1, Qt::Key_Right);
  Settle();
  EXPECT_EQ(Proof->Figure().Circles[1].X, 168) << "a key";
  EXPECT_TRUE(FollowsTheFigure());

  Window.UndoEdit();
  Settle();
  EXPECT_TRUE(ShowsSameFigure(Proof->Figure(), Three)) << "undo";

  QTemporaryDir Folder;
  const QString Path = Folder.filePath("crossed.monge");
  {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(FigureFileBytes(CrossedFigure()));
  }
  ASSERT_TRUE(Window.OpenFile(Path));
  Settle();
  EXPECT_TRUE(ShowsSameFigure(Proof->Figure(), CrossedFigure())) << "an opened file";
  EXPECT_EQ(Proof->Proof().Planes, TTangentPlanes::None);

  Form->SetAnimating(true);
  for (int Frame = 0; Frame < 5; ++Frame) {
    QTest::qWait(30);
    EXPECT_TRUE(FollowsTheFigure()) << "animation frame " << Frame;
  }
  Form->SetAnimating(false);
  EXPECT_FALSE(ShowsSameFigure(Proof->Figure(), CrossedFigure())) << "nothing moved";
}

TEST_F(ProofWindowTest, TurningAndZoomingLeaveTheMainFigureAlone) {
  ASSERT_NE(Proof, nullptr);
  const TFigure Before = Form->Figure();
  const int Steps = Window.History().UndoCount();
  DragProof({300, 300}, {380, 250});
  Wheel(240);
  Proof->setFocus();
  for (const Qt::Key Key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Home})
    QTest::keyClick(Proof, Key);
  Settle();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Before));
  EXPECT_EQ(Window.History().UndoCount(), Steps);
  EXPECT_FALSE(Window.isWindowModified());
}

TEST_F(ProofWindowTest, DraggingTurnsTheViewAndHomeBringsBackTheStart) {
  ASSERT_NE(Proof, nullptr);
  const QImage Start = Frame();
  ASSERT_EQ(Proof->View(), TProofWindow::StartingView());
  DragProof({300, 300}, {380, 250});
  EXPECT_NE(Proof->View(), TProofWindow::StartingView());
  EXPECT_NE(Frame(), Start);
  Wheel(-120);
  EXPECT_LT(Proof->View().Zoom, 1);
  Proof->setFocus();
  QTest::keyClick(Proof, Qt::Key_Home);
  EXPECT_EQ(Proof->View(), TProofWindow::StartingView());
  EXPECT_EQ(Frame(), Start);
}

// Each arrow turns the scene as a drag that way does, and its opposite turns it back.
TEST_F(ProofWindowTest, ArrowKeysTurnTheView) {
  ASSERT_NE(Proof, nullptr);
  Proof->setFocus();
  const struct {
    Qt::Key Key, Back;
    QPoint DragTo;
  } Cases[] = {{Qt::Key_Left, Qt::Key_Right, {-60, 0}},
               {Qt::Key_Right, Qt::Key_Left, {60, 0}},
               {Qt::Key_Up, Qt::Key_Down, {0, -60}},
               {Qt::Key_Down, Qt::Key_Up, {0, 60}}};
  const QPoint Middle(Proof->width() / 2, Proof->height() / 2);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Key);
    QTest::keyClick(Proof, Case.Key);
    const TProofView Turned = Proof->View();
    EXPECT_NE(Turned, TProofWindow::StartingView());
    QTest::keyClick(Proof, Case.Back);
    for (int Row = 0; Row < 3; ++Row)
      for (int Column = 0; Column < 3; ++Column)
        EXPECT_NEAR(static_cast<double>(Proof->View().Rotation[Row][Column]),
                    static_cast<double>(TProofWindow::StartingView().Rotation[Row][Column]), 1e-12);
    // A drag the same way turns the scene about the same axis: the same sign on the same entry.
    Proof->SetView(TProofWindow::StartingView());
    DragProof(Middle, Middle + Case.DragTo);
    const TProofView Dragged = Proof->View();
    const auto Change = [](const TProofView& V, int Row, int Column) {
      return static_cast<double>(V.Rotation[Row][Column] -
                                 TProofWindow::StartingView().Rotation[Row][Column]);
    };
    for (int Row = 0; Row < 3; ++Row)
      for (int Column = 0; Column < 3; ++Column)
        if (std::abs(Change(Turned, Row, Column)) > 1e-3) {
          EXPECT_GT(Change(Turned, Row, Column) * Change(Dragged, Row, Column), 0)
              << Row << ", " << Column;
        }
    Proof->SetView(TProofWindow::StartingView());
  }
}

TEST_F(ProofWindowTest, TheDescriptionSaysWhatItShowsAndFollowsTheFigure) {
  ASSERT_NE(Proof, nullptr);
  EXPECT_FALSE(Proof->accessibleName().isEmpty());
  const QString Planes = Proof->accessibleDescription();
  EXPECT_TRUE(
      Planes.startsWith("Two planes touch all three spheres; they meet in the red line through ("))
      << Planes.toStdString();
  Window.StartWith(CrossedFigure(), QStringLiteral("Make Random Circles"));
  Settle();
  const QString Crossed = Proof->accessibleDescription();
  EXPECT_TRUE(Crossed.startsWith("No plane touches all three spheres from one side: the red line "
                                 "crosses the circles."))
      << Crossed.toStdString();
  EXPECT_EQ(Proof->StatusText(), Crossed.left(Proof->StatusText().size()));
}

// With fewer than three circles the window shows the spheres there are and says what is missing.
TEST_F(ProofWindowTest, SaysWhatIsMissing) {
  ASSERT_NE(Proof, nullptr);
  const struct {
    std::vector<TCircle> Circles;
    const char* Says;
  } Cases[] = {
      {{}, "No circles yet"},
      {{{200, 300, 60}}, "One sphere: two more circles are needed"},
      {{{200, 300, 60}, {400, 300, 30}}, "Two spheres and the cone that touches both: one more"},
      {{{200, 300, 60}, {400, 300, 60}}, "Two spheres: one more circle is needed"},
  };
  for (const auto& Case : Cases) {
    TFigure F;
    F.PlaceCircles(Case.Circles);
    F.RebuildFigure();
    Form->SetFigure(F);
    Settle();
    EXPECT_EQ(Proof->Proof().SphereCount, static_cast<int>(Case.Circles.size()));
    EXPECT_TRUE(Proof->StatusText().startsWith(Case.Says)) << Proof->StatusText().toStdString();
    EXPECT_TRUE(Proof->accessibleDescription().startsWith(Case.Says));
  }
}

// A few pixels of the frame: the circles' colours on their spheres, the red line, and the planes
// only where they exist.
TEST_F(ProofWindowTest, DrawsTheSpheresTheRedLineAndThePlanes) {
  ASSERT_NE(Proof, nullptr);
  const auto Count = [](const QImage& Image, auto&& Is) {
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        N += Is(QColor(Image.pixel(X, Y))) ? 1 : 0;
    return N;
  };
  const auto Red = [](QColor C) { return C.red() > 200 && C.green() < 40 && C.blue() < 40; };
  const auto Magenta = [](QColor C) { return C.red() > 200 && C.blue() > 200 && C.green() < 120; };
  // The plane above: a blue mixed into the background, more blue than red.
  const auto Blue = [](QColor C) { return C.blue() - C.red() > 25 && C.green() < 230; };
  const QImage Planes = Frame();
  EXPECT_GT(Count(Planes, Red), 100);
  EXPECT_GT(Count(Planes, Magenta), 500);
  const int BlueWithPlanes = Count(Planes, Blue);

  Window.StartWith(CrossedFigure(), QStringLiteral("Make Random Circles"));
  Settle();
  const QImage Crossed = Frame();
  EXPECT_GT(Count(Crossed, Red), 100);
  EXPECT_LT(Count(Crossed, Blue) * 4, BlueWithPlanes) << "no planes where none touch";
}

// Figures at the edges of what a file may hold, seen from around: each frame is drawn whole, the
// sanitizers watching, and the view stays a rotation.
TEST(ProofWindowFrames, FiguresAtTheLimitsDrawFromEveryDirection) {
  const std::vector<TCircle> Figures[] = {
      {{-1'000'000, -1'000'000, 2'828'427}, {1'000'000, 1'000'000, 4}, {0, 0, 1000}},
      {{1'000'284, 284, 1'000'000}, {284, 284, 40}, {100, 500, 41}},
      {{100, 100, 50}, {300, 100, 51}, {200, 300, 52}}, // apexes far off
      {{100, 50, 50}, {300, 30, 30}, {200, 81, 80}},    // planes nearly upright
      {{100, 50, 50}, {300, 30, 30}, {200, 80, 80}},    // one upright plane
      {{284, 284, 4}, {284, 284, 5}, {284, 284, 6}},    // one centre thrice
      {{1'000'000, 1'000'000, 4}, {-1'000'000, 1'000'000, 5}, {0, -1'000'000, 2'828'427}},
  };
  TProofWindow Proof;
  QImage Image(TProofWindow::DefaultSize(), QImage::Format_ARGB32_Premultiplied);
  for (const auto& Circles : Figures) {
    TFigure F;
    F.PlaceCircles(Circles);
    F.RebuildFigure();
    Proof.SetFigure(F);
    for (const Qt::Key Key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
      for (int Turn = 0; Turn < 6; ++Turn)
        QTest::keyClick(&Proof, Key, Qt::ShiftModifier);
      Image.fill(Qt::black);
      QPainter Painter(&Image);
      Proof.PaintView(Painter, Image.size());
      Painter.end();
      // The sky is painted over every pixel.
      EXPECT_NE(QColor(Image.pixel(0, Image.height() - 1)), QColor(Qt::black));
    }
    const auto& R = Proof.View().Rotation;
    for (int Row = 0; Row < 3; ++Row)
      EXPECT_NEAR(static_cast<double>(R[Row][0] * R[Row][0] + R[Row][1] * R[Row][1] +
                                      R[Row][2] * R[Row][2]),
                  1, 1e-12);
  }
}

} // namespace
