#pragma once

// Helpers for tests of the window on Qt's offscreen platform.

#include "app/Controls.h"
#include "app/MainForm.h"
#include "tests/support/Pixels.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Where each control of the form is laid out, in client pixels of the designed 937 x 635 form;
// the footer spans the bottom edge.
struct TDesignedControl {
  const char* Name;
  QRect Geometry;
};
inline constexpr TDesignedControl DesignedControls[] = {
    {"PaintBox1", {344, 16, 569, 569}},  {"Memo1", {24, 16, 305, 521}},
    {"MakeRandBtn", {24, 560, 193, 25}}, {"ResetBtn", {240, 560, 91, 25}},
    {"StaticText1", {0, 613, 937, 22}},
};

// A press, two moves and a release of the left button on the surface, as a hand drags.
inline void DragOn(QWidget* Surface, QPoint From, QPoint To) {
  QTest::mousePress(Surface, Qt::LeftButton, {}, From);
  QTest::mouseMove(Surface, (From + To) / 2);
  QTest::mouseMove(Surface, To);
  QTest::mouseRelease(Surface, Qt::LeftButton, {}, To);
}

// Three circles dragged out, whose tangents and red line all show.
inline void DrawThreeCircles(QWidget* Surface) {
  DragOn(Surface, {167, 405}, {247, 405});
  DragOn(Surface, {200, 211}, {215, 211});
  DragOn(Surface, {311, 461}, {347, 461});
}

// A shown main window and its controls, found by name as a user's tools would.
class WindowTest : public testing::Test {
protected:
  WindowTest() {
    Form.show();
    PaintBox1 = Form.findChild<TPaintBox*>("PaintBox1");
    Memo1 = Form.findChild<TMemo*>("Memo1");
    MakeRandBtn = Form.findChild<QPushButton*>("MakeRandBtn");
    ResetBtn = Form.findChild<QPushButton*>("ResetBtn");
    StaticText1 = Form.findChild<TStaticText*>("StaticText1");
  }

  // The drawing surface as painted now, at the given device pixel ratio.
  QImage Surface(qreal Ratio = 1) const {
    QImage Image(PaintBox1->size() * Ratio, QImage::Format_RGB32);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::gray);
    PaintBox1->render(&Image);
    return Image;
  }

  TForm1 Form;
  TPaintBox* PaintBox1 = nullptr;
  TMemo* Memo1 = nullptr;
  QPushButton* MakeRandBtn = nullptr;
  QPushButton* ResetBtn = nullptr;
  TStaticText* StaticText1 = nullptr;
};

// Right-clicks the middle of Widget through its window, as the platform's click comes (which
// makes it the context menu's event), and chooses the action named Action from the menu that
// opens, Wait milliseconds later (what a real display needs to show it). The menu that opened,
// or none.
inline QMenu* ChooseFromContextMenu(QWidget* Widget, const char* Action, int Wait = 0) {
  QMenu* Opened = nullptr;
  QTimer::singleShot(Wait, Widget, [&Opened, Widget, Action] {
    Opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Opened)
      return;
    Opened->setActiveAction(Widget->findChild<QAction*>(QString::fromLatin1(Action)));
    QTest::keyClick(Opened, Qt::Key_Return);
  });
  QTest::mouseClick(Widget->windowHandle(), Qt::RightButton, {},
                    QPoint(Widget->width() / 2, Widget->height() / 2));
  QTest::qWait(2 * Wait);
  return Opened;
}
