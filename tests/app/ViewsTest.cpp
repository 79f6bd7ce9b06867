// The View menu's mathematics in the window: each view switched on and off over the designed
// drawing, the figure in words with the views, and the animation as one edit.

#include "ScriptedDialogs.h"
#include "app/Controls.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "drawing/FigureViews.h"
#include "figure/FigureWords.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Tests drive a real main window by triggering its menu actions by name, then judge the result by
// the form's state, the history's length and pixels grabbed from the surface. Most start from the
// fixture's three circles and compare against a picture, text or figure taken before the change.
// The animation tests let Qt's event loop run for short waits, since frames come only while events
// are handled. Some tests change the process-wide locale or translators and put them back at the
// end, because later tests share the same application.
const TFigure Three = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);

class ViewsTest : public testing::Test {
protected:
  // The window is exposed and its controls looked up before the figure is put in, so each test
  // begins with Three on a visible surface. Form and PaintBox1 point into Window and live no
  // longer than it does.
  ViewsTest() : Window(std::make_unique<TScriptedDialogs>()) {
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::setActiveWindow(&Window);
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Window.StartWith(Three, QStringLiteral("Make Random Circles"));
  }
  // Gives null for a name no action has, so a renamed action must be renamed in these tests too.
  QAction* Action(const char* Name) { return Window.findChild<QAction*>(Name); }
  QImage Surface() { return PaintBox1->grab().toImage(); }

  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
};

TEST_F(ViewsTest, EachViewDrawsOverTheDesignedDrawingAndGoesAgain) {
  const QImage Designed = Surface();
  const int Steps = Window.History().UndoCount();
  const struct {
    const char* Action;
    // A pointer to member ties each action to its own flag, so one loop can read the right field
    // of whatever Views() returns.
    bool TViews::*Field;
  } Cases[] = {{"InternalTangentsAction", &TViews::InternalTangents},
               {"AxesAction", &TViews::Axes},
               {"LabelsAction", &TViews::Labels},
               {"StraightnessAction", &TViews::Straightness},
               {"ThickLinesAction", &TViews::ThickLines}};
  for (const auto& Case : Cases) {
    QAction* View = Action(Case.Action);
    ASSERT_NE(View, nullptr) << Case.Action;
    EXPECT_FALSE(View->isChecked()) << Case.Action << " is off at the start";
    View->trigger();
    EXPECT_TRUE(Form->Views().*Case.Field) << Case.Action;
    EXPECT_NE(Surface(), Designed) << Case.Action << " draws nothing";
    View->trigger();
    // Comparing with a whole default TViews, not just the one field, also catches an action that
    // switched on a second view and left it.
    EXPECT_EQ(Form->Views(), TViews{}) << Case.Action;
    EXPECT_EQ(Surface(), Designed) << Case.Action << " leaves a trace";
  }
  EXPECT_EQ(Window.History().UndoCount(), Steps) << "a view is no edit of the figure";
}

// What leaves the window is what it shows, views included.
TEST_F(ViewsTest, ACopyShowsTheViewsThatAreOn) {
  for (const char* Name : {"InternalTangentsAction", "AxesAction", "LabelsAction",
                           "StraightnessAction", "ThickLinesAction"})
    Action(Name)->trigger();
  Window.CopyFigure();
  // QImage's comparison takes pictures of different formats as unequal, so both sides are brought
  // to RGB32 before they are compared.
  const QImage Copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Copied, Surface().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ViewsTest, ShortcutsAreTheirOwn) {
  // The surface's keys, which no menu may take while the surface has focus.
  const std::set<int> SurfaceKeys{Qt::Key_1,      Qt::Key_2,     Qt::Key_3,      Qt::Key_Left,
                                  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Plus,
                                  Qt::Key_Equal,  Qt::Key_Minus, Qt::Key_PageUp, Qt::Key_PageDown,
                                  Qt::Key_Insert, Qt::Key_Escape};
  std::set<int> Seen;
  for (QAction* Title : Window.menuBar()->actions())
    for (QAction* Item : Title->menu()->actions())
      for (const QKeySequence& Keys : Item->shortcuts()) {
        const QKeyCombination First = Keys[0];
        // The combined value holds the modifiers too, so Ctrl+1 and a plain 1 are different
        // entries; insert reports false only when the same combination came before, in this menu
        // or another.
        EXPECT_TRUE(Seen.insert(First.toCombined()).second)
            << Keys.toString().toStdString() << " twice";
        // Only a plain or shifted key can collide with the surface's own: Ctrl+Left passes here,
        // while Left or Shift+Left would fail.
        if (First.keyboardModifiers() == Qt::NoModifier ||
            First.keyboardModifiers() == Qt::ShiftModifier) {
          EXPECT_FALSE(SurfaceKeys.count(First.key()))
              << Item->text().toStdString() << " takes a key of the surface";
        }
      }
  for (const char* Name : {"InternalTangentsAction", "AxesAction", "LabelsAction",
                           "StraightnessAction", "ThickLinesAction", "AnimateAction"})
    EXPECT_FALSE(Action(Name)->shortcut().isEmpty()) << Name;
  EXPECT_EQ(Action("ThickLinesAction")->shortcut(), QKeySequence(Qt::Key_F12));
}

// The letter Thick Lines is chosen by in the View menu is no other item's there, in every
// language the program speaks.
TEST(ThickLinesAction, HasAnAccessKeyOfItsOwnInEveryLanguage) {
  for (const char* Language : {"en_GB", "de_DE", "fr_FR", "es_ES"}) {
    // The translators go in before the window is built, so that its menu texts are made in the
    // language under test.
    InstallTranslators(*QCoreApplication::instance(), QLocale(QString::fromLatin1(Language)));
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    QAction* Thick = Window.findChild<QAction*>("ThickLinesAction");
    ASSERT_NE(Thick, nullptr);
    const QKeySequence Key = QKeySequence::mnemonic(Thick->text());
    EXPECT_FALSE(Key.isEmpty()) << Language << ": " << Thick->text().toStdString();
    QMenu* View = nullptr;
    // The menu is found by the action it holds, as its title differs from language to language.
    for (QAction* Title : Window.menuBar()->actions())
      if (Title->menu() && Title->menu()->actions().contains(Thick))
        View = Title->menu();
    ASSERT_NE(View, nullptr);
    for (QAction* Item : View->actions())
      if (Item != Thick) {
        // An item without an access key gives an empty sequence, which cannot equal Key once Key
        // is known not to be empty.
        EXPECT_NE(QKeySequence::mnemonic(Item->text()), Key)
            << Language << ": " << Item->text().toStdString() << " has it too";
      }
  }
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

TEST_F(ViewsTest, TheDescriptionNamesTheInternalCentresAndTheStraightnessWhenShown) {
  const QString Designed = Form->FigureDescription();
  EXPECT_FALSE(Designed.contains("Internal centre"));
  Action("AxesAction")->trigger();
  Action("StraightnessAction")->trigger();
  const QString Described = PaintBox1->accessibleDescription();
  // The views' words must follow the designed description, which stays unchanged at the front.
  // Three circles make three pairs, and each pair is looked for below.
  EXPECT_TRUE(Described.startsWith(Designed)) << Described.toStdString();
  for (const char* Words : {"Internal centre of circles 1 and 2 at (", "circles 1 and 3",
                            "circles 2 and 3", "Off the line: "})
    EXPECT_TRUE(Described.contains(Words)) << Words << " in " << Described.toStdString();
}

namespace {

// The pixels of text and tangents: dark on the white surface.
int DarkPixels(const QImage& Image) {
  int Dark = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      Dark += qGray(Image.pixel(X, Y)) < 96;
  return Dark;
}

} // namespace

// With no red line, the Straightness view writes why below its line, in the sentence the
// description speaks; the Menelaus view writes it too.
TEST_F(ViewsTest, TheSurfaceSaysWhyThereIsNoRedLineAsTheDescriptionDoes) {
  // Circles 2 and 3 both have radius 40, so their outer tangents are parallel and meet nowhere,
  // which leaves no red line to draw.
  const TFigure Equal = MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 40}}, TLines::Built);
  // Switches the view on and off again, so it must be off beforehand and is off afterwards. The
  // result is the net gain in dark pixels on the current figure.
  const auto Added = [this](const char* View) {
    const QImage Off = Surface();
    Action(View)->trigger();
    const QImage On = Surface();
    Action(View)->trigger();
    return DarkPixels(On) - DarkPixels(Off);
  };
  const int WithRedLine = Added("StraightnessAction");
  Form->SetFigure(Equal);
  const int WithoutRedLine = Added("StraightnessAction");
  // Two lines of the reason under the straightness line's one.
  EXPECT_GT(WithoutRedLine, 2 * WithRedLine) << WithRedLine << " " << WithoutRedLine;
  EXPECT_GT(Added("MenelausAction"), WithRedLine);
  const std::string Why = NoRedLineWords(Equal, ViewWords());
  EXPECT_EQ(Why.rfind("No red line: circles 2 and 3 are the same size, so their tangents", 0), 0u);
  // Both views are off again by now, so the description must give the reason even when no view is
  // showing it.
  EXPECT_TRUE(PaintBox1->accessibleDescription().contains(QString::fromStdString(Why)))
      << PaintBox1->accessibleDescription().toStdString();
}

// Whatever the locale, the views and the words that tell them write Latin digits.
TEST_F(ViewsTest, ViewsWriteLatinDigitsInEveryLocale) {
  // A default-constructed QLocale is the current default, kept here to be restored once both
  // pictures are taken.
  const QLocale Saved;
  QLocale::setDefault(QLocale(QStringLiteral("fa_IR")));
  Action("StraightnessAction")->trigger();
  Action("LabelsAction")->trigger();
  const QImage Persian = Surface();
  const QString Described = PaintBox1->accessibleDescription();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Form->update();
  const QImage English = Surface();
  QLocale::setDefault(Saved);
  EXPECT_TRUE(
      Described.contains(QRegularExpression(QStringLiteral("Off the line: \\d\\.\\d\\d px"))))
      << Described.toStdString();
  // Persian digits also pass isDigit but lie outside 0 to 9, so a single one anywhere in the
  // description fails the test.
  EXPECT_FALSE(std::any_of(Described.begin(), Described.end(), [](QChar C) {
    return C.isDigit() && (C < u'0' || C > u'9');
  })) << Described.toStdString();
  // The surface the same digits as in English: the texts drawn alike, pixel for pixel.
  EXPECT_EQ(Persian, English);
}

TEST_F(ViewsTest, AnAnimationIsOneEditOfFiguresTheMouseCouldMake) {
  QAction* Animate = Action("AnimateAction");
  QTemporaryDir Folder;
  // Saving clears the modified mark, so the mark found after the stop can only come from the
  // animation.
  ASSERT_TRUE(Window.SaveFile(Folder.filePath("three.monge")));
  ASSERT_FALSE(Window.isWindowModified());
  const int StepsBefore = Window.History().UndoCount();
  Animate->trigger();
  ASSERT_TRUE(Form->IsAnimating());
  EXPECT_TRUE(Animate->isChecked());
  // Looks at the figure about every 20 ms for some 200 ms while it moves, so frames in mid-run
  // must be valid too, not just the last.
  for (int Frame = 0; Frame < 10; ++Frame) {
    QTest::qWait(20);
    EXPECT_EQ(FigureFault(Form->Figure()), "") << FigureText(Form->Figure());
  }
  EXPECT_FALSE(ShowsSameFigure(Form->Figure(), Three)) << "nothing moved";
  EXPECT_EQ(Form->Figure().CircleCount, 3);
  for (int I = 1; I <= 3; ++I)
    EXPECT_EQ(Form->Figure().Circles[I].R, Three.Circles[I].R) << "only the centres move";

  Animate->trigger();
  EXPECT_FALSE(Form->IsAnimating());
  EXPECT_EQ(Window.History().UndoCount(), StepsBefore + 1);
  EXPECT_TRUE(Window.isWindowModified());
  const TFigure Stopped = Form->Figure();
  QTest::qWait(50);
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Stopped)) << "it goes on after the stop";
  // One undo must go back over all the frames to the figure from before the start.
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Three));
}

TEST_F(ViewsTest, APressOrAKeyOnTheSurfaceStopsTheAnimation) {
  QAction* Animate = Action("AnimateAction");
  // Each call starts the animation itself, so it has to be stopped on entry; the trigger would
  // otherwise end it.
  const auto Stops = [&](auto&& Act) {
    Animate->trigger();
    QTest::qWait(40);
    Act();
    EXPECT_FALSE(Form->IsAnimating());
    EXPECT_FALSE(Animate->isChecked());
  };
  Stops([&] { QTest::mouseClick(PaintBox1, Qt::LeftButton, {}, {540, 40}); });
  PaintBox1->setFocus(Qt::TabFocusReason);
  const TFigure Before = Form->Figure();
  Stops([&] { QTest::keyClick(PaintBox1, Qt::Key_Right); });
  // Only the selection is compared, since the centres have moved during the run.
  EXPECT_EQ(Form->Figure().SelectedCircle(), Before.SelectedCircle())
      << "the key only stopped the animation";
}

TEST_F(ViewsTest, NothingToAnimateLeavesTheItemOff) {
  Form->ResetBtnClick();
  // Triggering a checkable action checks it, so the window has to take the check away again when
  // no animation starts.
  Action("AnimateAction")->trigger();
  EXPECT_FALSE(Form->IsAnimating());
  EXPECT_FALSE(Action("AnimateAction")->isChecked());
}

} // namespace
