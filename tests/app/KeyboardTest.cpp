// The figure from the keyboard and for a screen reader: keys on the surface, one undo step per
// run of keys, Enter on buttons, access keys in the menus, and the accessible tree with the figure
// in words.

#include "OnePixelApart.h"
#include "ScriptedDialogs.h"
#include "app/Controls.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "drawing/FigureViews.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/UrlRecorder.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace {

// Each test gets its own shown, active window with an empty figure. Form and PaintBox1 point into
// Window and last only as long as it does.
class KeyboardTest : public testing::Test {
protected:
  KeyboardTest() : Window(std::make_unique<TScriptedDialogs>()) {
    Window.show();
    // Qt gives the keyboard focus only within the active window; without this the tests could not
    // see the focus come and go.
    QApplication::setActiveWindow(&Window);
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
  }

  // Sends a press and a release of each key, in order, straight to the surface, even if another
  // widget has the focus.
  void Keys(std::initializer_list<int> List, Qt::KeyboardModifiers Modifiers = {}) {
    for (const int Key : List)
      QTest::keyClick(PaintBox1, static_cast<Qt::Key>(Key), Modifiers);
  }

  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
};

TEST_F(KeyboardTest, EveryMouseEditHasKeys) {
  PaintBox1->setFocus(Qt::TabFocusReason);
  Keys({Qt::Key_Insert});
  ASSERT_EQ(Form->Figure().CircleCount, 1);
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{284, 284, 40})) << "at the surface's centre";
  // Arrows move by 1, with Shift by 10: x goes 284 + 1 + 1 - 10 = 276 and y 284 + 1 = 285.
  Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
  Keys({Qt::Key_Left}, Qt::ShiftModifier);
  EXPECT_EQ(Form->Figure().Circles[1], (TCircle{276, 285, 40}));
  // Plus, Equal and the keypad's Plus add 1 each, Minus takes 1 off and Page Up adds 10: 40 + 1 +
  // 1 + 10 - 1 + 1 = 52.
  Keys({Qt::Key_Plus, Qt::Key_Equal, Qt::Key_PageUp, Qt::Key_Minus});
  Keys({Qt::Key_Plus}, Qt::KeypadModifier);
  EXPECT_EQ(Form->Figure().Circles[1].R, 52);
  // Steps of 10 give 42, 32, 22 and 12; the fifth would give 2 and stops at 4.
  Keys({Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown});
  EXPECT_EQ(Form->Figure().Circles[1].R, 4) << "never below 4";

  // Three circles by keys build the red line as the mouse would.
  Keys({Qt::Key_Insert});
  Keys({Qt::Key_Insert});
  EXPECT_EQ(Form->Figure().CircleCount, 3);
  Keys({Qt::Key_Insert});
  EXPECT_EQ(Form->Figure().CircleCount, 3) << "no fourth circle";
  Keys({Qt::Key_1});
  for (int I = 0; I < 6; ++I)
    Keys({Qt::Key_PageUp});
  EXPECT_EQ(Form->Figure().SelectedCircle(), 1);
  // A copy rebuilt from scratch is the reference: a line that the key steps left stale would make
  // the two differ.
  TFigure Expected = Form->Figure();
  Expected.RebuildFigure();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Expected)) << "every pair is current";
}

TEST_F(KeyboardTest, ARunOfKeysOnOneCircleIsOneUndoStep) {
  Form->SetFigure(MakeFigure({{100, 100, 40}, {300, 300, 60}}, TLines::Built));
  PaintBox1->setFocus(Qt::TabFocusReason);
  const TFigure Start = Form->Figure();
  // The digit only selects; the three edits after it bring circle 1 to (102, 100, 41) as one open
  // run, not yet in the history.
  Keys({Qt::Key_1, Qt::Key_Right, Qt::Key_Right, Qt::Key_Plus});
  EXPECT_EQ(Window.History().UndoCount(), 0) << "the run goes on";
  Keys({Qt::Key_2}); // another circle ends it
  EXPECT_EQ(Window.History().UndoCount(), 1);
  Keys({Qt::Key_Down, Qt::Key_Down});
  const TFigure Moved = Form->Figure();
  Keys({Qt::Key_Escape});
  EXPECT_EQ(Window.History().UndoCount(), 2);
  Keys({Qt::Key_1, Qt::Key_Left});
  // Undo ends the run first, then takes it back.
  Window.UndoEdit();
  // The open run is first stored as a third step and then undone, so the count is back at 2 and
  // circle 1 at (102, 100, 41).
  EXPECT_EQ(Window.History().UndoCount(), 2);
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Moved));
  Window.UndoEdit();
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Start));
  // Losing the focus ends a run too.
  Keys({Qt::Key_1, Qt::Key_Up});
  Form->findChild<QPushButton*>("ResetBtn")->setFocus();
  EXPECT_EQ(Window.History().UndoCount(), 1);
}

// Two circles of one size lose their red line; a pixel more or less on either brings it back.
TEST_F(KeyboardTest, APixelMoreOrLessOnOneOfTwoEqualCirclesShowsTheRedLine) {
  Form->SetFigure(TwoEqualCircles());
  PaintBox1->setFocus(Qt::TabFocusReason);
  Keys({Qt::Key_3});
  ASSERT_FALSE(Form->Figure().HasRedLine());
  EXPECT_EQ(CountPixels(PaintBox1->grab().toImage(), IsRed), 0);
  Keys({Qt::Key_Plus});
  ASSERT_EQ(Form->Figure().Circles[3].R, 21);
  EXPECT_TRUE(Form->Figure().HasRedLine());
  EXPECT_TRUE(ShowsPairTwoThreeAndTheRedLine(PaintBox1->grab().toImage(), Form->Figure()));
  Keys({Qt::Key_Minus, Qt::Key_Minus});
  ASSERT_EQ(Form->Figure().Circles[3].R, 19);
  EXPECT_TRUE(Form->Figure().HasRedLine());
  EXPECT_TRUE(ShowsPairTwoThreeAndTheRedLine(PaintBox1->grab().toImage(), Form->Figure()));
}

// Escape does one thing a press: first the surface's selection goes, then Full Screen; a press
// with nothing left to leave changes nothing.
TEST_F(KeyboardTest, EscapeLeavesOneThingAPress) {
  Form->SetFigure(MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built));
  Window.showFullScreen();
  QTest::qWait(0);
  ASSERT_TRUE(Window.isFullScreen());
  PaintBox1->setFocus(Qt::TabFocusReason);
  Keys({Qt::Key_2});
  ASSERT_EQ(Form->Figure().SelectedCircle(), 2);
  Keys({Qt::Key_Escape});
  EXPECT_EQ(Form->Figure().SelectedCircle(), 0) << "the selection first";
  QTest::qWait(0);
  EXPECT_TRUE(Window.isFullScreen()) << "and only the selection";
  Keys({Qt::Key_Escape});
  QTest::qWait(0);
  EXPECT_FALSE(Window.isFullScreen()) << "then Full Screen";
  Keys({Qt::Key_Escape});
  QTest::qWait(0);
  EXPECT_FALSE(Window.isFullScreen());
  EXPECT_EQ(Window.History().UndoCount(), 0) << "no step of the figure";

  // From the instructions too, where Escape has nothing else to do.
  auto* Memo1 = Form->findChild<TMemo*>("Memo1");
  const QString Text = Memo1->toPlainText();
  Window.showFullScreen();
  QTest::qWait(0);
  Memo1->setFocus();
  QTest::keyClick(Memo1, Qt::Key_Escape);
  QTest::qWait(0);
  EXPECT_FALSE(Window.isFullScreen());
  EXPECT_EQ(Memo1->toPlainText(), Text);
}

// A menu opened by its key and closed by Escape leaves the menu bar holding the focus; the
// instructions' typing is still the first thing Ctrl+Z takes back, as without the menu.
TEST_F(KeyboardTest, AfterAMenuClosesTheBoxUndoesItsOwnTypingFirst) {
  auto* Memo1 = Form->findChild<TMemo*>("Memo1");
  const QString Text = Memo1->toPlainText();
  QWindow* Handle = Window.windowHandle();
  QTest::keyClick(Handle, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(Form->Figure().CircleCount, 3);
  const TFigure Random = Form->Figure();
  Memo1->setFocus();
  QTest::keyClicks(Memo1, QStringLiteral("abc"));
  QTest::keyClick(Handle, Qt::Key_E, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+E opens the Edit menu";
  QTest::keyClick(Handle, Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_EQ(QApplication::focusWidget(), Window.menuBar()) << "the menu bar keeps the focus";
  QTest::keyClick(Handle, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Memo1->toPlainText(), Text) << "the typing is undone";
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Random)) << "the figure stays";
  EXPECT_EQ(QApplication::focusWidget(), Memo1);
  QTest::keyClick(Handle, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form->Figure().CircleCount, 0) << "then the figure's step";

  // Keys the box does not claim still go to the menu bar: Escape leaves it.
  QTest::keyClick(Handle, Qt::Key_E, Qt::AltModifier);
  QTest::keyClick(Handle, Qt::Key_Escape);
  ASSERT_EQ(QApplication::focusWidget(), Window.menuBar());
  QTest::keyClick(Handle, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Memo1);
}

// The surface's focus frame: the grey dots along its top, just inside the black edge.
bool ShowsFocusFrame(TPaintBox* Surface) {
  // grab() paints the surface into an image, so the frame is looked for in real pixels. The frame
  // is dotted, so more than 50 matches among the 290 pixels sampled are enough.
  const QImage Image = Surface->grab().toImage();
  int Dots = 0;
  for (int X = 10; X < 300; ++X)
    Dots += Image.pixelColor(X, kFocusInset) == FocusColor;
  return Dots > 50;
}

TEST_F(KeyboardTest, TheFocusFrameShowsAfterTheKeyboardOnly) {
  EXPECT_EQ(QApplication::focusWidget(), Form->findChild<TMemo*>("Memo1"))
      << "the window opens with the focus in the instructions";
  EXPECT_FALSE(ShowsFocusFrame(PaintBox1));
  PaintBox1->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(ShowsFocusFrame(PaintBox1)) << "after a click";
  // There is no circle to move, yet the key must turn a focus that came by mouse into one that
  // shows the frame.
  Keys({Qt::Key_Right});
  EXPECT_TRUE(ShowsFocusFrame(PaintBox1)) << "after a key on the surface";
  Form->findChild<TMemo*>("Memo1")->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(ShowsFocusFrame(PaintBox1)) << "without the focus";
  PaintBox1->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ShowsFocusFrame(PaintBox1)) << "after Tab";
  // Losing the focus must also end the effect of Tab; otherwise the return with the window's own
  // reason would bring the frame back.
  PaintBox1->clearFocus();
  PaintBox1->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_FALSE(ShowsFocusFrame(PaintBox1)) << "Tab, then focus elsewhere, then the window's";
}

TEST_F(KeyboardTest, EnterAndReturnPressAFocusedButton) {
  auto* MakeRandBtn = Form->findChild<QPushButton*>("MakeRandBtn");
  auto* ResetBtn = Form->findChild<QPushButton*>("ResetBtn");
  MakeRandBtn->setFocus();
  QTest::keyClick(MakeRandBtn, Qt::Key_Return);
  // qWait keeps the event loop running, so a click that follows the key event with a delay still
  // arrives before the count is read.
  QTest::qWait(250);
  EXPECT_EQ(Form->Figure().CircleCount, 3);
  ResetBtn->setFocus();
  QTest::keyClick(ResetBtn, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::qWait(250);
  EXPECT_EQ(Form->Figure().CircleCount, 0);
}

// The items of one menu (or the menu bar's titles), each with the access key its text gives.
void ExpectOwnAccessKeys(const QString& Where, const QList<QAction*>& Items) {
  // Maps each key to the text of the item that first took it. emplace leaves an existing entry
  // alone and returns it, so a clash can name both items: "&Save" and "&Send" would both give
  // Alt+S.
  std::map<int, QString> Taken;
  for (const QAction* Item : Items) {
    if (Item->isSeparator() || !Item->isVisible())
      continue;
    const QString Text = Item->text();
    const QKeySequence Key = QKeySequence::mnemonic(Text);
    EXPECT_FALSE(Key.isEmpty()) << Where.toStdString() << ": " << Text.toStdString()
                                << " has no access key";
    // This item is already reported; going on would file it under an empty sequence and could
    // report a false clash.
    if (Key.isEmpty())
      continue;
    const auto [It, New] = Taken.emplace(Key[0].toCombined(), Text);
    EXPECT_TRUE(New) << Where.toStdString() << ": " << Text.toStdString() << " and "
                     << It->second.toStdString() << " share "
                     << Key.toString(QKeySequence::NativeText).toStdString();
  }
}

// In English and every translation, as a session in that language builds the window; every menu
// it has, with the undo and redo items naming their steps.
TEST(AccessKeys, NoTwoItemsOfOneMenuShareOne) {
  QStringList Languages = TranslatedLanguages();
  Languages.prepend(QStringLiteral("en"));
  for (const QString& Language : Languages) {
    // Installed before the window is built, so that its texts are made in this language from the
    // start.
    InstallTranslators(*QCoreApplication::instance(), QLocale(Language));
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    // Two edits and one undo leave a step on each side, so both the undo and the redo item have
    // one to name.
    Window.Form().MakeRandBtnClick();
    Window.Form().MakeRandBtnClick();
    Window.UndoEdit();
    const QString In = Language + QStringLiteral(": ");
    ExpectOwnAccessKeys(In + QStringLiteral("menu bar"), Window.menuBar()->actions());
    const QList<QMenu*> Menus = Window.findChildren<QMenu*>();
    // Guards the loop below, which would pass without checking anything if no menus were found.
    EXPECT_GE(Menus.size(), Window.menuBar()->actions().size());
    for (const QMenu* Menu : Menus)
      ExpectOwnAccessKeys(In + Menu->title(), Menu->actions());
  }
  // Translators are installed on the application and outlive each window; this call keeps the last
  // language from reaching later tests.
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

TEST_F(KeyboardTest, TheAccessibleTreeTellsTheFigure) {
  QAccessibleInterface* Top = QAccessible::queryAccessibleInterface(&Window);
  ASSERT_NE(Top, nullptr);
  EXPECT_EQ(Top->role(), QAccessible::Window) << "a frame, not a filler";
  EXPECT_EQ(Top->text(QAccessible::Name), "Monge's Circle Theorem");

  QAccessibleInterface* Surface = QAccessible::queryAccessibleInterface(PaintBox1);
  ASSERT_NE(Surface, nullptr);
  EXPECT_EQ(Surface->role(), QAccessible::Canvas);
  struct Case {
    TFigure Figure;
    const char* Name;
    const char* Description;
  };
  const Case Cases[] = {
      {TFigure{}, "Drawing surface, no circles", "No circles."},
      {MakeFigure({{160, 260, 110}}, TLines::Built), "Drawing surface, one circle",
       "One circle. Circle 1, magenta: centre 160, 260, radius 110."},
      {MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built),
       "Drawing surface, three circles and the red line", "Red line through ("},
      {MakeFigure({{120, 200, 40}, {330, 150, 40}, {280, 330, 20}}, TLines::Built),
       "Drawing surface, three circles, no red line",
       "No red line: circles 1 and 2 are the same size, so their tangents are parallel and meet at "
       "infinity."},
      {MakeFigure({{280, 280, 200}, {300, 290, 50}, {100, 100, 30}}, TLines::Built),
       "Drawing surface, three circles, no red line",
       "No red line: circle 2 lies inside circle 1, so they have no external tangents."},
  };
  for (const Case& C : Cases) {
    Form->SetFigure(C.Figure);
    EXPECT_EQ(Surface->text(QAccessible::Name), C.Name);
    EXPECT_TRUE(Surface->text(QAccessible::Description).contains(C.Description))
        << Surface->text(QAccessible::Description).toStdString();
  }
  EXPECT_TRUE(Surface->text(QAccessible::Description).startsWith("Three circles. Circle 1"));
}

TEST_F(KeyboardTest, TheFooterIsALinkThatAssistiveTechnologyCanFollow) {
  auto* StaticText1 = Form->findChild<TStaticText*>("StaticText1");
  QAccessibleInterface* Link = QAccessible::queryAccessibleInterface(StaticText1);
  ASSERT_NE(Link, nullptr);
  EXPECT_EQ(Link->role(), QAccessible::Link);
  EXPECT_TRUE(Link->state().focusable);
  QAccessibleActionInterface* Actions = Link->actionInterface();
  ASSERT_NE(Actions, nullptr);
  ASSERT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  TUrlRecorder Recorder;
  Actions->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(Recorder.Opened.size(), 1);
  EXPECT_EQ(Recorder.Opened[0], QUrl(QString::fromUtf8(TForm1::FooterAddress)));
}

// A change of the figure reaches assistive technology once it is done: not on every move of a
// drag (the words stay as they were), and at its end.
TEST_F(KeyboardTest, ADragTellsAssistiveTechnologyWhenItEnds) {
  const QString Before = PaintBox1->accessibleDescription();
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {100, 100});
  // The moves end at x = 190, which is 90 from the press at x = 100, hence the radius 90 after the
  // release.
  for (int X = 110; X < 200; X += 10) {
    QTest::mouseMove(PaintBox1, {X, 100});
    EXPECT_EQ(PaintBox1->accessibleDescription(), Before) << X;
  }
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {190, 100});
  EXPECT_TRUE(PaintBox1->accessibleDescription().contains("radius 90"))
      << PaintBox1->accessibleDescription().toStdString();
}

} // namespace
