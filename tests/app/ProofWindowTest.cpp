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
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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
  ProofWindowTest() : Window(ScriptedDialogs()) {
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

  std::unique_ptr<TDialogs> ScriptedDialogs() {
    auto Scripted = std::make_unique<TScriptedDialogs>();
    Dialogs = Scripted.get();
    return Scripted;
  }

  // Before the window, which is given them.
  TScriptedDialogs* Dialogs = nullptr;
  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TProofWindow* Proof = nullptr;
};

TEST_F(ProofWindowTest, OpensAsAWindowOfItsOwnShowingTheFigure) {
  ASSERT_NE(Proof, nullptr);
  EXPECT_TRUE(Proof->isWindow());
  EXPECT_TRUE(Proof->isVisible());
  // Placed beside the main window as the screen allows, narrowed at most to its least width.
  EXPECT_GE(Proof->width(), TProofWindow::kMinimumWidth);
  EXPECT_LE(Proof->width(), TProofWindow::DefaultSize().width());
  EXPECT_TRUE(FollowsTheFigure());
  EXPECT_EQ(Proof->Proof().Planes, TTangentPlanes::Two);
  // The window itself has the focus, so that the arrows turn the view, not the choice of proof.
  EXPECT_EQ(Proof->focusWidget(), Proof);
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

// The proof step by step: F2 or the button starts it, F3 and Page Down go on, Shift+F3 and Page
// Up go back, each step drawn and said; the figure follows as before.
TEST_F(ProofWindowTest, StepsThroughTheProofByKeysAndButtons) {
  ASSERT_NE(Proof, nullptr);
  Proof->setFocus();
  const QImage Whole = Frame();
  EXPECT_EQ(Proof->Step(), 0);
  QTest::keyClick(Proof, Qt::Key_PageDown);
  EXPECT_EQ(Proof->Step(), 0) << "Page Down steps only while the steps are shown";
  QTest::keyClick(Proof, Qt::Key_F2);
  ASSERT_EQ(Proof->Step(), 1);
  const QImage Spheres = Frame();
  EXPECT_NE(Spheres, Whole);
  EXPECT_TRUE(Proof->StatusText().startsWith("Step 1 of 5: Each circle is the equator"))
      << Proof->StatusText().toStdString();
  EXPECT_TRUE(Proof->accessibleName().endsWith(Proof->StatusText()))
      << Proof->accessibleName().toStdString();
  EXPECT_TRUE(Proof->accessibleDescription().startsWith(Proof->StatusText()));
  QTest::keyClick(Proof, Qt::Key_F3);
  EXPECT_EQ(Proof->Step(), 2);
  QTest::keyClick(Proof, Qt::Key_PageDown);
  EXPECT_EQ(Proof->Step(), 3);
  QTest::keyClick(Proof, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Proof->Step(), 2);
  QTest::keyClick(Proof, Qt::Key_PageUp);
  QTest::keyClick(Proof, Qt::Key_PageUp);
  EXPECT_EQ(Proof->Step(), 1) << "no step before the first";
  auto* Next = Proof->findChild<QPushButton*>("ProofNextButton");
  auto* Previous = Proof->findChild<QPushButton*>("ProofPreviousButton");
  auto* Steps = Proof->findChild<QPushButton*>("ProofStepsButton");
  ASSERT_TRUE(Next && Previous && Steps);
  EXPECT_FALSE(Previous->isEnabled());
  for (int I = 0; I < 6; ++I)
    Next->click();
  EXPECT_EQ(Proof->Step(), kProofSteps);
  EXPECT_FALSE(Next->isEnabled());
  EXPECT_TRUE(Steps->isChecked());
  EXPECT_NE(Frame(), Spheres);
  EXPECT_TRUE(Proof->StatusText().startsWith("Step 5 of 5: The two planes meet"))
      << Proof->StatusText().toStdString();
  // A drag of the main figure keeps the step and follows the figure.
  Proof->SetStep(2);
  DragOn(PaintBox1, {200, 211}, {230, 200});
  Settle();
  EXPECT_TRUE(FollowsTheFigure());
  EXPECT_EQ(Proof->Step(), 2);
  Steps->click();
  EXPECT_EQ(Proof->Step(), 0);
  EXPECT_FALSE(Steps->isChecked());
  EXPECT_FALSE(Next->isEnabled());
  EXPECT_EQ(Proof->accessibleName().indexOf("Step "), -1);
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
  EXPECT_TRUE(Crossed.startsWith("No plane touches all three spheres from one side, since the red "
                                 "line carried on cuts every circle. The plane through the tops "
                                 "of the three spheres meets the surface in the red line through "
                                 "("))
      << Crossed.toStdString();
  EXPECT_TRUE(Crossed.contains("Each line through two tops meets the surface at a meeting point"))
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

// The pixels of Image that Is says yes to.
template <typename TIs> int Count(const QImage& Image, TIs&& Is) {
  int N = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      N += Is(QColor(Image.pixel(X, Y))) ? 1 : 0;
  return N;
}
bool Red(QColor C) {
  return C.red() > 200 && C.green() < 40 && C.blue() < 40;
}
bool Magenta(QColor C) {
  return C.red() > 200 && C.blue() > 200 && C.green() < 120;
}
// The plane above, a blue mixed into the sky; the plane through the tops, a teal.
bool Blue(QColor C) {
  return C.blue() - C.red() > 25 && C.blue() - C.green() > 20;
}
bool Teal(QColor C) {
  return C.green() - C.red() > 15 && std::abs(C.blue() - C.green()) < 15 && C.blue() < 240;
}

// A few pixels of the frame: the circles' colours on their spheres, the red line, the touching
// planes where they exist and the plane through the tops where they do not.
TEST_F(ProofWindowTest, DrawsTheSpheresTheRedLineAndThePlanes) {
  ASSERT_NE(Proof, nullptr);
  const QImage Planes = Frame();
  EXPECT_GT(Count(Planes, Red), 100);
  EXPECT_GT(Count(Planes, Magenta), 500);
  const int BlueWithPlanes = Count(Planes, Blue);
  EXPECT_GT(BlueWithPlanes, 5000);
  EXPECT_LT(Count(Planes, Teal), 500);

  Window.StartWith(CrossedFigure(), QStringLiteral("Make Random Circles"));
  Settle();
  ASSERT_EQ(Proof->ShownProof(), TProofKind::TopsPlane);
  const QImage Crossed = Frame();
  EXPECT_GT(Count(Crossed, Red), 100);
  EXPECT_LT(Count(Crossed, Blue) * 4, BlueWithPlanes) << "no touching planes where none touch";
  EXPECT_GT(Count(Crossed, Teal), 5000) << "the plane through the tops";
}

// Where both proofs hold, the choice above the words picks one; where one holds, it shows, and
// the other is not offered; where none does, there is nothing to choose, and the words say why.
TEST_F(ProofWindowTest, TheChoiceOfProof) {
  ASSERT_NE(Proof, nullptr);
  auto* Choice = Proof->findChild<QComboBox*>("ProofChoice");
  auto* Bar = Proof->findChild<QWidget*>("ProofChoiceBar");
  ASSERT_NE(Choice, nullptr);
  ASSERT_NE(Bar, nullptr);
  const auto Offered = [Choice](int Index) {
    return qobject_cast<QStandardItemModel*>(Choice->model())->item(Index)->isEnabled();
  };
  EXPECT_TRUE(Bar->isVisible());
  EXPECT_EQ(Proof->ShownProof(), TProofKind::TouchingPlanes);
  EXPECT_TRUE(Offered(0));
  EXPECT_TRUE(Offered(1));
  const int Teal0 = Count(Frame(), Teal);

  // By the keyboard: Tab to the choice, Down to the plane through the tops.
  Proof->setFocus();
  QTest::keyClick(Proof, Qt::Key_Tab);
  ASSERT_TRUE(Choice->hasFocus());
  QTest::keyClick(Choice, Qt::Key_Down);
  EXPECT_EQ(Proof->PreferredProof(), TProofKind::TopsPlane);
  EXPECT_EQ(Proof->ShownProof(), TProofKind::TopsPlane);
  EXPECT_TRUE(Proof->StatusText().startsWith("The plane through the tops of the three spheres"))
      << Proof->StatusText().toStdString();
  EXPECT_TRUE(Proof->accessibleDescription().startsWith(Proof->StatusText()));
  EXPECT_GT(Count(Frame(), Teal), Teal0 + 5000);
  // The arrows turn the view again, not the choice.
  EXPECT_TRUE(Proof->hasFocus());

  // A figure without touching planes: the plane through the tops, the planes not offered.
  Window.StartWith(CrossedFigure(), QStringLiteral("Make Random Circles"));
  Settle();
  Proof->SetPreferredProof(TProofKind::TouchingPlanes);
  EXPECT_EQ(Proof->ShownProof(), TProofKind::TopsPlane);
  EXPECT_EQ(Choice->currentIndex(), 1);
  EXPECT_FALSE(Offered(0));
  EXPECT_TRUE(Offered(1));

  // A circle inside another: no proof, no choice, and the reason.
  Form->SetFigure(MakeFigure({{200, 200, 100}, {220, 210, 20}, {400, 320, 30}}, TLines::Built));
  Settle();
  EXPECT_EQ(Proof->ShownProof(), TProofKind::None);
  EXPECT_FALSE(Bar->isVisible());
  EXPECT_TRUE(Proof->StatusText().startsWith("No proof in space: circle 2 lies inside circle 1"))
      << Proof->StatusText().toStdString();
}

// The key lies on a box of its own: with the view zoomed in until the planes fill the window,
// the gap between the key's symbols and its words still shows the box, not the planes.
TEST_F(ProofWindowTest, TheKeyHasAnOpaqueBox) {
  ASSERT_NE(Proof, nullptr);
  // Wide enough for every row of the key on one line.
  Proof->resize(TProofWindow::DefaultSize());
  Proof->SetView({TProofWindow::StartingView().Rotation, 3});
  const QImage Image = Frame();
  const QColor Box(kProofBoxColour.R, kProofBoxColour.G, kProofBoxColour.B);
  const int Rows = 6;
  const int Top = Image.height() - 12 - 18 * Rows;
  for (int Y = Top + 1; Y < Image.height() - 12; ++Y)
    EXPECT_EQ(QColor(Image.pixel(42, Y)), Box) << Y;
  EXPECT_NE(QColor(Image.pixel(42, Top - 20)), Box) << "the planes above the key";
}

// The proof window frames the proof on its own: zooming the main window's surface, or fitting
// it to the window, leaves the proof's view and picture as they were.
TEST_F(ProofWindowTest, KeepsItsOwnFramingWhateverTheSurfacesView) {
  ASSERT_NE(Proof, nullptr);
  const QImage Before = Frame();
  const TProofView View = Proof->View();
  Window.SetZoom(2);
  Settle();
  EXPECT_EQ(Proof->View(), View);
  EXPECT_EQ(Frame(), Before);
  Window.SetZoom(0.5);
  Settle();
  EXPECT_EQ(Frame(), Before);
}
// Where the window goes on a screen, with a frame of 8 x 34 round it: beside the main window
// where a side has room; narrowed to the wider side; over the instructions left of the surface;
// never over the surface while any of these fits.
// The mean difference of the red, green and blue of two images of one size, over 255.
double MeanDifference(const QImage& A, const QImage& B) {
  const QImage Left = A.convertToFormat(QImage::Format_RGB32);
  const QImage Right = B.convertToFormat(QImage::Format_RGB32);
  double Sum = 0;
  for (int Y = 0; Y < Left.height(); ++Y)
    for (int X = 0; X < Left.width(); ++X) {
      const QRgb P = Left.pixel(X, Y), Q = Right.pixel(X, Y);
      Sum += std::abs(qRed(P) - qRed(Q)) + std::abs(qGreen(P) - qGreen(Q)) +
             std::abs(qBlue(P) - qBlue(Q));
    }
  return Sum / (3.0 * Left.width() * Left.height());
}

// The proof's picture exported from its window, with the figure opened from a file in Folder.
class ProofPictureTest : public ProofWindowTest {
protected:
  ProofPictureTest() {
    QFile Figure(File("fig.monge"));
    EXPECT_TRUE(Figure.open(QIODevice::WriteOnly));
    Figure.write(FigureFileBytes(Three));
    Figure.close();
    EXPECT_TRUE(Window.OpenFile(File("fig.monge")));
    Settle();
  }

  QString File(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }
  QByteArray Read(const QString& Name) const {
    QFile F(File(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
  // Exports the picture by the menu's action Action, the dialog answering Name.
  void Export(const char* Action, const QString& Name) {
    Dialogs->PictureNames = {Name};
    Proof->findChild<QAction*>(Action)->trigger();
  }

  QTemporaryDir Folder;
};

// PNG at 1x and 2x and SVG, each the picture the window shows (its controls left out), in the
// folder of the figure's file and named after it; the SVG's vectors drawn are the PNG within
// antialiasing, the sky a gradient and the spheres shaded, not pictures of pixels.
TEST_F(ProofPictureTest, IsExportedAsPngAtOneOrTwiceAndAsSvg) {
  ASSERT_NE(Proof, nullptr);
  Export("ProofPng1Action", File("one"));
  EXPECT_EQ(Dialogs->PictureKinds.back(), TExportKind::Png);
  EXPECT_EQ(Dialogs->Started.back(), File("fig-proof-in-space.png"));
  Export("ProofPng2Action", File("two.png"));
  Export("ProofSvgAction", File("vectors"));
  EXPECT_EQ(Dialogs->PictureKinds.back(), TExportKind::Svg);
  EXPECT_EQ(Dialogs->Started.back(), File("fig-proof-in-space.svg"));
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();

  const QImage One = QImage::fromData(Read("one.png"), "PNG");
  const QImage Two = QImage::fromData(Read("two.png"), "PNG");
  ASSERT_EQ(One.size(), Proof->size());
  ASSERT_EQ(Two.size(), Proof->size() * 2);
  EXPECT_EQ(One, Proof->PictureImage(1).convertToFormat(One.format()));
  EXPECT_LT(
      MeanDifference(One, Two.scaled(One.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
      6.0)
      << "the same picture, at twice the pixels";
  // The window's own frame but for its controls: the picture's middle, where none lies.
  const QRect Middle(Proof->width() / 4, Proof->height() / 3, Proof->width() / 2,
                     Proof->height() / 3);
  EXPECT_EQ(One.copy(Middle), Frame().copy(Middle).convertToFormat(One.format()));

  const QByteArray Svg = Read("vectors.svg");
  EXPECT_TRUE(Svg.contains("<title>Proof in Space — Monge's Circle Theorem</title>"))
      << Svg.left(400).toStdString();
  EXPECT_TRUE(Svg.contains("<desc>" + Proof->accessibleDescription().toUtf8() + "</desc>"));
  EXPECT_TRUE(Svg.contains("linearGradient")) << "the sky";
  EXPECT_TRUE(Svg.contains("radialGradient")) << "the shaded spheres";
  EXPECT_FALSE(Svg.contains("<image")) << "nothing of it as pixels";
  QSvgRenderer Renderer(Svg);
  ASSERT_TRUE(Renderer.isValid());
  EXPECT_EQ(Renderer.viewBox(), QRect(QPoint(0, 0), Proof->size()));
  QImage Drawn(Proof->size(), QImage::Format_RGB32);
  Drawn.fill(Qt::white);
  QPainter Painter(&Drawn);
  Renderer.render(&Painter);
  Painter.end();
  EXPECT_LT(MeanDifference(Drawn, One), 4.0);
  // Every picture went where the dialog said, and nothing else was written.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"fig.monge", "one.png", "two.png", "vectors.svg"}));
}

// What an export of the figure refuses, the picture's export refuses in the same words: the
// open figure's own file however the name leads there, a pipe, a folder, a device, a name that
// is not UTF-8; each is left as it was. A file that is there is replaced only when the user
// says so, and a cancelled dialog writes nothing.
TEST_F(ProofPictureTest, IsRefusedWhereAnExportOfTheFigureIs) {
  ASSERT_NE(Proof, nullptr);
  const QByteArray Figure = Read("fig.monge");
  ASSERT_TRUE(QFile::link(File("fig.monge"), File("link.png")));
  ASSERT_TRUE(QFile::link("/dev/null", File("device.png")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(File("pipe.png")).constData(), 0644), 0);
  ASSERT_TRUE(QDir(Folder.path()).mkdir("folder.svg"));
  const QByteArray Raw = QFile::encodeName(Folder.path()) + "/raw\xff.png";
  ASSERT_EQ(::close(::open(Raw.constData(), O_WRONLY | O_CREAT, 0644)), 0);
  const struct {
    QString Name;
    const char* Action;
    std::string Says;
  } Cases[] = {
      {File("link.png"), "ProofPng1Action",
       "Cannot export to “link.png”: it is the open figure's own file."},
      {Folder.path() + "/./link.png", "ProofSvgAction",
       "Cannot export to “link.png”: it is the open figure's own file."},
      {File("pipe.png"), "ProofPng2Action", "it is a pipe, not a plain file."},
      {File("folder.svg"), "ProofSvgAction", "it is a folder"},
      {File("device.png"), "ProofPng1Action", "it is a device, not a plain file."},
      {QFile::decodeName(Raw), "ProofPng1Action", "the file name is not valid UTF-8."},
      {File("no folder/x.png"), "ProofPng1Action", "does not exist"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name.toStdString());
    Dialogs->Errors.clear();
    Dialogs->Replaces = {true};
    Export(C.Action, C.Name);
    ASSERT_EQ(Dialogs->Errors.size(), 1);
    EXPECT_NE(Dialogs->Errors[0].toStdString().find(C.Says), std::string::npos)
        << Dialogs->Errors[0].toStdString();
  }
  EXPECT_EQ(Read("fig.monge"), Figure);
  struct stat Pipe {};
  ASSERT_EQ(::lstat(QFile::encodeName(File("pipe.png")).constData(), &Pipe), 0);
  EXPECT_TRUE(S_ISFIFO(Pipe.st_mode));
  EXPECT_TRUE(QFileInfo(File("folder.svg")).isDir());
  struct stat Left {};
  ASSERT_EQ(::stat(Raw.constData(), &Left), 0);
  EXPECT_EQ(Left.st_size, 0);
  ::unlink(Raw.constData());

  // Declined, the dialog comes back with the name; cancelled there, nothing is written.
  QFile Old(File("old.png"));
  ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
  Old.write("old");
  Old.close();
  Dialogs->Errors.clear();
  Dialogs->Asked.clear();
  Dialogs->Replaces = {false};
  Export("ProofPng1Action", File("old.png"));
  EXPECT_EQ(Dialogs->Asked, (QStringList{"picture", "replace old.png", "picture"}));
  EXPECT_EQ(Dialogs->Started.back(), File("old.png"));
  EXPECT_EQ(Read("old.png"), "old");
  Dialogs->Replaces = {true};
  Export("ProofPng1Action", File("old.png"));
  EXPECT_TRUE(Read("old.png").startsWith("\x89PNG"));
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
}

// The button in the choice's row and the window's context menu offer the same four choices;
// where no proof is shown the button goes with the choice and the menu stays. Copy Picture puts
// the picture on the clipboard as a PNG, an SVG and an image.
TEST_F(ProofWindowTest, TheButtonAndTheContextMenuExportAndCopyThePicture) {
  ASSERT_NE(Proof, nullptr);
  auto* Button = Proof->findChild<QToolButton*>("ProofExportButton");
  auto* Bar = Proof->findChild<QWidget*>("ProofChoiceBar");
  auto* Menu = Proof->findChild<QMenu*>("ProofPictureMenu");
  ASSERT_NE(Button, nullptr);
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Button->text(), "Export Picture");
  EXPECT_EQ(Button->menu(), Menu);
  QStringList Offered;
  for (const QAction* Action : Menu->actions())
    if (!Action->isSeparator())
      Offered.append(Action->text());
  EXPECT_EQ(Offered,
            (QStringList{"Export PNG &1×…", "Export PNG &2×…", "Export &SVG…", "&Copy Picture"}));
  Proof->resize(TProofWindow::DefaultSize());
  Settle();
  EXPECT_TRUE(Button->isVisible());
  EXPECT_FALSE(Button->geometry().intersects(Bar->geometry()));
  EXPECT_EQ(Button->geometry().top(), Bar->geometry().top());
  EXPECT_LE(Button->geometry().right(), Proof->width() - 1);

  // A right click opens the menu; its Copy Picture copies.
  QGuiApplication::clipboard()->clear();
  QMenu* Opened = ChooseFromContextMenu(Proof, "ProofCopyAction");
  Settle();
  EXPECT_EQ(Opened, Menu);
  const QMimeData* Copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(Copied, nullptr);
  EXPECT_TRUE(Copied->hasImage());
  EXPECT_EQ(QImage::fromData(Copied->data("image/png"), "PNG").size(), Proof->size());
  EXPECT_TRUE(Copied->data("image/svg+xml").contains("<svg"));

  // No proof: no choice and no button over the words, which start at the top.
  Window.StartWith(MakeFigure({{167, 405, 80}}, TLines::Built), QStringLiteral("Reset"));
  Settle();
  EXPECT_FALSE(Bar->isVisible());
  EXPECT_FALSE(Button->isVisible());
  // A window too narrow for both in the row keeps the choice.
  Window.StartWith(Three, QStringLiteral("Make Random Circles"));
  Settle();
  Proof->resize(TProofWindow::kMinimumWidth, TProofWindow::kMinimumHeight);
  Settle();
  EXPECT_TRUE(Bar->isVisible());
  EXPECT_FALSE(Button->isVisible() && Button->geometry().intersects(Bar->geometry()));
}

TEST(ProofWindowPlacement, BesideTheMainWindowNeverOverTheSurface) {
  const QSize Frame(8, 34);
  const QSize Size = TProofWindow::DefaultSize();
  // The designed window, its frame included, and its surface 344 pixels in, 569 wide.
  const QSize Main(945, 700);
  const auto SurfaceOf = [](const QRect& M) {
    return QRect(M.left() + 348, M.top() + 60, 569, 569);
  };
  const struct {
    const char* Name;
    QRect Available;
    QPoint MainAt;
    QRect Expected;
  } Cases[] = {
      {"centred on 1920 x 1080: narrowed to the right side",
       {0, 0, 1920, 1080},
       {487, 190},
       {1432, 190, 488, 574}},
      {"at the left of 1920 x 1080: beside it", {0, 0, 1920, 1080}, {0, 100}, {945, 100, 608, 574}},
      {"at the right of 1920 x 1080: to its left",
       {0, 0, 1920, 1080},
       {975, 100},
       {367, 100, 608, 574}},
      {"below a panel, low on the screen: lifted to fit",
       {0, 32, 1920, 1048},
       {0, 700},
       {945, 506, 608, 574}},
      {"centred on 1280 x 1024: over the instructions",
       {0, 0, 1280, 1024},
       {167, 100},
       {0, 100, 515, 574}},
      {"on 1024 x 600, the window at the left: over the instructions",
       {0, 0, 1024, 600},
       {0, 0},
       {0, 0, 348, 574}},
      {"a screen narrower than the window: the least width at its left",
       {0, 0, 600, 600},
       {-120, 0},
       {0, 0, 248, 574}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const QRect M(Case.MainAt, Main);
    const QRect Place = TProofWindow::PlaceBeside(Case.Available, M, SurfaceOf(M), Size, Frame);
    EXPECT_EQ(Place, Case.Expected);
    // Only where no place beside the surface is wide enough does the window lie over it.
    const QRect Surface = SurfaceOf(M) & Case.Available;
    const bool Room = Surface.left() - Case.Available.left() >= 248 ||
                      Case.Available.right() - Surface.right() >= 248;
    EXPECT_EQ(Place.intersects(Surface), !Room);
    EXPECT_TRUE(Case.Available.contains(Place));
  }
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
