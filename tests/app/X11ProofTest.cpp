// The proof in space on the real X11 platform (CTest runs this on virtual displays of 1920 x 1080
// and 1280 x 1024): it opens beside the main window where a side has room, else narrowed or over
// the instructions, and never over the drawing surface.

#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "X11Test.h"
#include "app/MainWindow.h"
#include "app/ProofWindow.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class RealProofWindowTest : public testing::Test {
protected:
  void SetUp() override { MONGE_SKIP_UNLESS_X11(); }

  // Opens the proof from the View menu's action and waits until the X server shows it.
  static TProofWindow* OpenProof(TMainWindow& Window) {
    Window.findChild<QAction*>("ProofAction")->trigger();
    auto* Proof = Window.findChild<TProofWindow*>();
    if (Proof) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(Proof));
      QTest::qWait(100);
    }
    return Proof;
  }

  static QRect SurfaceOnScreen(TMainWindow& Window) {
    const auto* Surface = Window.Form().findChild<QWidget*>("PaintBox1");
    return {Surface->mapToGlobal(QPoint(0, 0)), Surface->size()};
  }
};

TEST_F(RealProofWindowTest, OpensBesideTheMainWindowNeverOverTheSurface) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.StartWith(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built),
                   QStringLiteral("Make Random Circles"));
  Window.PlaceOnScreen();
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  QTest::qWait(100);
  TProofWindow* Proof = OpenProof(Window);
  ASSERT_NE(Proof, nullptr);
  const QRect Available = Window.screen()->availableGeometry();
  const QRect Place = Proof->frameGeometry();
  std::printf("screen %dx%d: main window %dx%d at %d,%d; proof %dx%d at %d,%d\n", Available.width(),
              Available.height(), Window.frameGeometry().width(), Window.frameGeometry().height(),
              Window.frameGeometry().x(), Window.frameGeometry().y(), Place.width(), Place.height(),
              Place.x(), Place.y());
  EXPECT_TRUE(Available.contains(Place));
  EXPECT_FALSE(Place.intersects(SurfaceOnScreen(Window)));
  // It comes to the front with the focus on the view: an arrow turns it, and a letter typed
  // picks no proof.
  QWidget* Focus = QApplication::focusWidget();
  ASSERT_NE(Focus, nullptr);
  EXPECT_EQ(Focus, Proof);
  QTest::keyClick(Focus, Qt::Key_P);
  QTest::keyClick(Focus, Qt::Key_Left);
  EXPECT_NE(Proof->View(), TProofWindow::StartingView());
  EXPECT_EQ(Proof->ShownProof(), TProofKind::TouchingPlanes);
  EXPECT_GE(Proof->width(), TProofWindow::kMinimumWidth);
  if (Available.width() >= 1920) {
    // About 488 pixels are free on either side of the centred window: beside it, narrowed.
    EXPECT_FALSE(Place.intersects(Window.frameGeometry()));
    EXPECT_LT(Proof->width(), TProofWindow::DefaultSize().width());
  }

  // With the main window at the screen's left, the proof opens beside it again, at its whole
  // size where the screen is wide enough.
  Proof->hide();
  Window.move(Available.topLeft());
  QTest::qWait(100);
  Proof = OpenProof(Window);
  EXPECT_FALSE(Proof->frameGeometry().intersects(Window.frameGeometry()));
  EXPECT_TRUE(Available.contains(Proof->frameGeometry()));
  if (Available.width() >= 1920) {
    EXPECT_EQ(Proof->size(), TProofWindow::DefaultSize());
  }
}

// Ctrl+C over the proof copies its picture, not the figure, through the X server's clipboard,
// where another program finds it as a PNG, an SVG and an image; the context menu's Copy Picture
// does the same.
TEST_F(RealProofWindowTest, CopyPictureReachesTheClipboard) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.StartWith(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built),
                   QStringLiteral("Make Random Circles"));
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  TProofWindow* Proof = OpenProof(Window);
  ASSERT_NE(Proof, nullptr);
  const auto Copied = [](const char* Type) {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    return Data ? Data->data(QString::fromLatin1(Type)) : QByteArray();
  };
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(Proof->windowHandle(), Qt::Key_C, Qt::ControlModifier);
  QTest::qWait(100);
  EXPECT_EQ(QImage::fromData(Copied("image/png"), "PNG").size(), Proof->size());
  EXPECT_TRUE(Copied("image/svg+xml").contains("<svg"));
  EXPECT_TRUE(Copied(kFigureFileMimeType).isEmpty()) << "the picture, not the figure";
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(Copied("image/png").isEmpty());
  const QMenu* Opened = ChooseFromContextMenu(Proof, "ProofCopyAction", 200);
  EXPECT_NE(Opened, nullptr) << "the context menu";
  EXPECT_EQ(QImage::fromData(Copied("image/png"), "PNG").size(), Proof->size());
}

} // namespace
