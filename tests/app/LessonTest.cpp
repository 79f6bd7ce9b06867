// The lesson in the window: the construction step by step by the View menu and the keys, live
// while the figure is edited and in every picture that leaves the window; a circle typed in;
// every key in one table; and what a figure file and the next session keep of the lesson.

#include "ScriptedDialogs.h"
#include "app/CircleDialog.h"
#include "app/Controls.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "app/ShortcutsDialog.h"
#include "document/FigureFile.h"
#include "drawing/FigureExport.h"
#include "drawing/FigureViews.h"
#include "figure/ConstructionSteps.h"
#include "scene/ConstructionWords.h"
#include "tests/support/FigureFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// docs/example.monge, the worked figure of the construction.
const TFigure Worked = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);

class LessonTest : public testing::Test {
protected:
  LessonTest() {
    auto Scripted = std::make_unique<TScriptedDialogs>();
    Dialogs = Scripted.get();
    Window = std::make_unique<TMainWindow>(std::move(Scripted));
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    QApplication::setActiveWindow(Window.get());
    Form = &Window->Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Window->StartWith(Worked, QStringLiteral("Make Random Circles"));
  }
  QAction* Action(const char* Name) { return Window->findChild<QAction*>(Name); }
  QImage Surface() { return PaintBox1->grab().toImage(); }
  // The step's words as a screen reader hears them in English.
  static std::string Spoken(const TFigure& F, int Step) {
    return SpokenStepCaption(MakeConstructionStep(F, Step), TViewWords{});
  }
  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::keyClick(PaintBox1, K, Modifiers);
  }
  QString Path(const char* Name) const { return Folder.filePath(QString::fromLatin1(Name)); }
  void Write(const char* Name, const QByteArray& Bytes) const {
    QFile File(Path(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
  }

  QTemporaryDir Folder;
  TScriptedDialogs* Dialogs = nullptr;
  std::unique_ptr<TMainWindow> Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
};

// View -> Construction Steps and its keys: F2 turns the steps on and off, F3 and Shift+F3 (and
// the menu's items) step, each only while they are shown; the menu follows.
TEST_F(LessonTest, TheViewMenuAndItsKeysStepTheConstruction) {
  QAction* Steps = Action("ConstructionAction");
  QAction* Next = Action("NextStepAction");
  QAction* Previous = Action("PreviousStepAction");
  ASSERT_TRUE(Steps && Next && Previous);
  EXPECT_EQ(Steps->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(Next->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(Previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  EXPECT_FALSE(Next->isEnabled());
  const QImage Designed = Surface();
  const int Edits = Window->History().UndoCount();

  QTest::keyClick(Window.get(), Qt::Key_F2);
  ASSERT_TRUE(Form->Views().Construction);
  EXPECT_TRUE(Steps->isChecked());
  EXPECT_TRUE(Next->isEnabled() && Previous->isEnabled());
  EXPECT_EQ(Form->Views().ConstructionStep, 1);
  EXPECT_NE(Surface(), Designed);
  for (int Step = 2; Step <= kConstructionSteps; ++Step) {
    QTest::keyClick(Window.get(), Qt::Key_F3);
    EXPECT_EQ(Form->Views().ConstructionStep, Step);
  }
  Next->trigger();
  EXPECT_EQ(Form->Views().ConstructionStep, kConstructionSteps) << "the last step is the last";
  QTest::keyClick(Window.get(), Qt::Key_F3, Qt::ShiftModifier);
  Previous->trigger();
  EXPECT_EQ(Form->Views().ConstructionStep, 7);
  Steps->trigger();
  EXPECT_FALSE(Form->Views().Construction);
  EXPECT_FALSE(Next->isEnabled());
  EXPECT_EQ(Surface(), Designed);
  EXPECT_EQ(Form->Views().ConstructionStep, 7) << "kept for the next time";
  EXPECT_EQ(Window->History().UndoCount(), Edits) << "a step is no edit of the figure";
}

// On the surface Page Down and Page Up step while no circle is selected, and resize a selected
// one as designed; Escape clears the selection, then leaves the steps, one a press.
TEST_F(LessonTest, PageKeysStepUntilACircleIsSelectedAndEscapeLeaves) {
  Action("ConstructionAction")->trigger();
  PaintBox1->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_PageDown);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Form->Views().ConstructionStep, 3);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Form->Views().ConstructionStep, 2);
  Key(Qt::Key_2);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Form->Views().ConstructionStep, 2);
  EXPECT_EQ(Form->Figure().Circles[2].R, 25) << "circle 2 shrank by 10";
  // The window's own keys for the steps still step.
  QTest::keyClick(Window.get(), Qt::Key_F3);
  EXPECT_EQ(Form->Views().ConstructionStep, 3);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Form->Figure().SelectedCircle(), 0);
  EXPECT_TRUE(Form->Views().Construction);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form->Views().Construction);
  EXPECT_FALSE(Action("ConstructionAction")->isChecked());
  // With the steps off, Page Down is nothing the surface has without a selection.
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Form->Views().ConstructionStep, 3);
  // A presentation remote's Page Down reaches the window wherever the focus is but the
  // instructions, which scroll.
  Action("ConstructionAction")->trigger();
  auto* Reset = Form->findChild<QWidget*>("ResetBtn");
  Reset->setFocus();
  QTest::keyClick(Reset, Qt::Key_PageDown);
  EXPECT_EQ(Form->Views().ConstructionStep, 4);
}

// The step follows the figure while it is edited: a drag changes the step's numbers as it goes,
// and a screen reader hears the step's words whenever they change.
TEST_F(LessonTest, EditingDuringAStepUpdatesItLive) {
  Action("ConstructionAction")->trigger();
  Action("NextStepAction")->trigger();
  ASSERT_EQ(Form->Views().ConstructionStep, 2);
  const QString Name = PaintBox1->accessibleName();
  EXPECT_TRUE(Name.endsWith(QString::fromStdString(Spoken(Worked, 2)))) << Name.toStdString();
  EXPECT_TRUE(Name.contains("Step 2 of 9: Shrink circle 1 by the radius of circle 2: centre "
                            "(234,\u00a0444), radius 44."))
      << Name.toStdString();
  const QImage Before = Surface();
  // Circle 1's centre dragged: the reduced circle moves with it, every move.
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {234, 444});
  QTest::mouseMove(PaintBox1, {250, 430});
  const QImage During = Surface();
  EXPECT_NE(During, Before);
  TFigure Moved = Worked;
  Moved.DragCentreTo(1, 250, 430);
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {250, 430});
  EXPECT_TRUE(PaintBox1->accessibleName().endsWith(QString::fromStdString(Spoken(Moved, 2))))
      << PaintBox1->accessibleName().toStdString();
  // The surface draws the step of the figure as it is now, caption and all.
  Window->CopyFigure();
  const QImage Copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Copied, Surface().convertToFormat(QImage::Format_RGB32));
  // Selecting a circle builds another pair: its words change with it.
  PaintBox1->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_2);
  EXPECT_TRUE(PaintBox1->accessibleName().contains("Shrink circle 2 by the radius of circle 3"))
      << PaintBox1->accessibleName().toStdString();
}

// What leaves the window shows the step shown with its caption: the copied PNG and the figure
// file on the clipboard, an export and a print of it.
TEST_F(LessonTest, ExportsCopiesAndPrintsShowTheStep) {
  Action("ConstructionAction")->trigger();
  for (int I = 0; I < 3; ++I)
    Action("NextStepAction")->trigger();
  const TViews Views = Form->Views();
  ASSERT_EQ(Views.ConstructionStep, 4);
  Window->CopyFigure();
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(Data, nullptr);
  const TReadResult Figure = ParseFigureFile(Data->data(kFigureFileMimeType), "clipboard");
  ASSERT_TRUE(Figure.Ok && Figure.HasLesson);
  EXPECT_EQ(Figure.Lesson.Views, Views);
  EXPECT_EQ(Data->data(QStringLiteral("image/svg+xml")),
            FigureExport(TExportKind::Svg, Form->Figure(), 1, DefaultFigureTitle(), Views));
  EXPECT_NE(FigureExport(TExportKind::Svg, Form->Figure(), 1, DefaultFigureTitle(), Views),
            FigureExport(TExportKind::Svg, Form->Figure(), 1, DefaultFigureTitle(), TViews{}));
  TDialogs::TExportChoice Choice;
  Choice.Path = Path("step.svg");
  Choice.Kind = TExportKind::Svg;
  Dialogs->ExportChoices.push_back(Choice);
  Window->ExportFigure();
  QFile Exported(Path("step.svg"));
  ASSERT_TRUE(Exported.open(QIODevice::ReadOnly));
  const QByteArray Svg = Exported.readAll();
  EXPECT_TRUE(Svg.contains("4. The Thales circle meets the reduced circle at K1"))
      << Svg.left(200).toStdString();
}

// Edit -> Circle...: the dialog shows the circle asked for and refuses what does not read, saying
// what the field takes; what it accepts is one step, named after the circle.
TEST_F(LessonTest, TheCircleDialogRefusesWhatDoesNotRead) {
  TCircleDialog Dialog(Window.get(), Form->Figure(), 2);
  auto* Chooser = Dialog.findChild<QComboBox*>("CircleChooser");
  auto* X = Dialog.findChild<QLineEdit*>("CircleX");
  auto* Y = Dialog.findChild<QLineEdit*>("CircleY");
  auto* R = Dialog.findChild<QLineEdit*>("CircleR");
  ASSERT_TRUE(Chooser && X && Y && R);
  EXPECT_EQ(Chooser->count(), 3);
  EXPECT_EQ(Chooser->currentIndex(), 1);
  EXPECT_EQ(X->text(), "401");
  EXPECT_EQ(Y->text(), "247");
  EXPECT_EQ(R->text(), "35");
  Dialog.show();
  struct TCase {
    const char* X;
    const char* Y;
    const char* R;
    const char* Says;
    QLineEdit* Field;
  };
  const TCase Cases[] = {
      {"401", "247", "3", "The radius must lie from 4 to 2,828,427.", R},
      {"1.5", "247", "35",
       "The centre's x must be a whole number from \u22121,000,000 to 1,000,000.", X},
      {"401", "", "35", "The centre's y must be a whole number from \u22121,000,000 to 1,000,000.",
       Y},
      {"401", "247", "2828428", "The radius must lie from 4 to 2,828,427.", R},
      {"401", "1000001", "35", "The centre's y must lie from \u22121,000,000 to 1,000,000.", Y},
  };
  for (const TCase& C : Cases) {
    X->setText(QString::fromUtf8(C.X));
    Y->setText(QString::fromUtf8(C.Y));
    R->setText(QString::fromUtf8(C.R));
    Dialog.accept();
    EXPECT_TRUE(Dialog.isVisible()) << C.Says;
    EXPECT_EQ(Dialog.Problem(), QString::fromUtf8(C.Says));
    EXPECT_EQ(Dialog.focusWidget(), C.Field) << C.Says;
  }
  // Another circle chosen fills in its own numbers.
  Chooser->setCurrentIndex(2);
  EXPECT_EQ(X->text(), "446");
  EXPECT_TRUE(Dialog.Problem().isEmpty());
  R->setText(QStringLiteral(" 79 "));
  Dialog.accept();
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Dialog.Circle(), 3);
  EXPECT_EQ(Dialog.Entered(), (TCircle{446, 347, 79}));
}

TEST_F(LessonTest, ACircleTypedInIsOneStepNamedAfterIt) {
  QAction* Item = Action("CircleAction");
  ASSERT_NE(Item, nullptr);
  EXPECT_TRUE(Item->isEnabled());
  Dialogs->Circles.push_back(TDialogs::TCircleChoice{2, {401, 247, 79}});
  Item->trigger();
  EXPECT_EQ(Dialogs->Asked.last(), "circle 1") << "with none selected, circle 1 first";
  EXPECT_EQ(Form->Figure().Circles[2], (TCircle{401, 247, 79}));
  EXPECT_EQ(Form->Figure().Circles[2].R, Form->Figure().Circles[1].R) << "two radii equal";
  EXPECT_EQ(Window->History().UndoText(), "Set Circle 2");
  Window->UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Worked));
  // Enter on the surface with a circle selected asks for it; without one it asks nothing.
  PaintBox1->setFocus(Qt::TabFocusReason);
  const qsizetype Asked = Dialogs->Asked.size();
  Key(Qt::Key_Return);
  EXPECT_EQ(Dialogs->Asked.size(), Asked);
  Key(Qt::Key_3);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Dialogs->Asked.last(), "circle 3");
  EXPECT_EQ(Window->History().UndoText(), "Make Random Circles") << "cancelled, nothing set";
  // No circle, nothing to type in.
  Form->ResetBtnClick();
  EXPECT_FALSE(Item->isEnabled());
}

// Help -> Keyboard Shortcuts lists every menu item's key as the item has it, and the keys of
// the surface, the steps and the proof, in the user's language.
TEST_F(LessonTest, TheShortcutsListEveryKey) {
  const QList<TShortcutRow> Rows = KeyboardShortcutRows(*Window->menuBar());
  const auto Listed = [&Rows](const QString& Keys, const QString& Does) {
    for (const TShortcutRow& Row : Rows)
      if (Row.Keys.split(QStringLiteral(", ")).contains(Keys.split(QStringLiteral(", ")).first()) &&
          Row.Does.contains(Does))
        return true;
    return false;
  };
  for (QAction* Title : Window->menuBar()->actions())
    for (QAction* Item : Title->menu()->actions())
      if (!Item->shortcuts().isEmpty()) {
        QString Text = Item->text();
        Text.remove('&');
        for (const QKeySequence& Each : Item->shortcuts())
          EXPECT_TRUE(Listed(Each.toString(QKeySequence::NativeText), Text)) << Text.toStdString();
      }
  EXPECT_TRUE(Listed("F2", "View → Construction → Construction Steps"));
  EXPECT_TRUE(Listed("Shift+F3", "View → Construction → Previous Step"));
  EXPECT_TRUE(Listed("PgDown, PgUp", "The next or the previous step"));
  EXPECT_TRUE(Listed("Ins", "Add the next circle"));
  EXPECT_TRUE(Listed("Home", "The view from in front again"));
  Action("ShortcutsAction")->trigger();
  auto* Shown = Window->findChild<TShortcutsDialog*>();
  ASSERT_NE(Shown, nullptr);
  EXPECT_TRUE(Shown->isVisible());
  Shown->close();

  InstallTranslators(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
  TMainWindow German(std::make_unique<TScriptedDialogs>());
  const QList<TShortcutRow> Deutsch = KeyboardShortcutRows(*German.menuBar());
  bool Surface = false, Steps = false;
  for (const TShortcutRow& Row : Deutsch) {
    Surface = Surface || Row.Section.startsWith("Zeichenfläche");
    Steps = Steps || Row.Does == "Ansicht → Konstruktion → Konstruktionsschritte";
  }
  EXPECT_TRUE(Surface && Steps);
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

// A figure file keeps the lesson the window shows and gives it back; a file without one leaves
// the views as they are, and one whose lesson does not read opens its circles with a note.
TEST_F(LessonTest, AFileKeepsTheLessonAndGivesItBack) {
  Action("LabelsAction")->trigger();
  Action("ThickLinesAction")->trigger();
  Action("ConstructionAction")->trigger();
  for (int I = 0; I < 4; ++I)
    Action("NextStepAction")->trigger();
  const TViews Shown = Form->Views();
  ASSERT_TRUE(Window->SaveFile(Path("lesson.monge")));
  const TReadResult Saved = ReadFigureFile(Path("lesson.monge"));
  ASSERT_TRUE(Saved.Ok && Saved.HasLesson);
  EXPECT_EQ(Saved.Lesson.Views, Shown);
  EXPECT_EQ(Window->History().IsModified(), false);

  Form->SetViews({});
  EXPECT_FALSE(Action("LabelsAction")->isChecked());
  ASSERT_TRUE(Window->OpenFile(Path("lesson.monge")));
  EXPECT_EQ(Form->Views(), Shown);
  EXPECT_TRUE(Action("LabelsAction")->isChecked() && Action("ThickLinesAction")->isChecked() &&
              Action("ConstructionAction")->isChecked());

  // A file of before the lesson opens its circles; the views stay as they were.
  Write("old.monge", R"({"format": "monge-circles", "version": 1, "views": {"grid": true},
                        "circles": [{"x": 100, "y": 100, "r": 40}]})");
  ASSERT_TRUE(Window->OpenFile(Path("old.monge")));
  EXPECT_EQ(Form->Figure().CircleCount, 1);
  EXPECT_EQ(Form->Views(), Shown);
  // A bad lesson: the circles open, the views stay, and a note says why.
  Write("bad.monge", R"({"format": "monge-circles", "version": 1, "lesson": {"step": 12},
                        "circles": [{"x": 100, "y": 100, "r": 40}, {"x": 300, "y": 100, "r": 20}]})");
  ASSERT_TRUE(Window->OpenFile(Path("bad.monge")));
  EXPECT_EQ(Form->Figure().CircleCount, 2);
  EXPECT_EQ(Form->Views(), Shown);
  ASSERT_FALSE(Dialogs->Notes.isEmpty());
  EXPECT_TRUE(Dialogs->Notes.last().contains("bad.monge” opened without its lesson: \"step\" is "
                                             "12, outside the range 1..9."))
      << Dialogs->Notes.last().toStdString();
  EXPECT_TRUE(Dialogs->Errors.isEmpty());
  // Saved as designed, a figure keeps the bytes of before the lesson.
  Form->SetViews({});
  ASSERT_TRUE(Window->SaveFile(Path("plain.monge")));
  QFile Plain(Path("plain.monge"));
  ASSERT_TRUE(Plain.open(QIODevice::ReadOnly));
  EXPECT_EQ(Plain.readAll(), FigureFileBytes(Form->Figure()));
}

// The views, Thick Lines among them, and the form's zoom last shown come back in the next
// session, unless the file it opens says otherwise; a window that does not ask keeps its design.
TEST(LessonSession, TheNextSessionShowsTheLastViewsAndZoom) {
  const TViews Shown{
      .Labels = true, .ThickLines = true, .Construction = true, .ConstructionStep = 6};
  {
    TMainWindow Last(std::make_unique<TScriptedDialogs>());
    Last.RestoreSession();
    Last.Form().SetViews(Shown);
    Last.SetZoom(1.5);
    ASSERT_TRUE(Last.close());
  }
  {
    TMainWindow Next(std::make_unique<TScriptedDialogs>());
    EXPECT_EQ(Next.Form().Views(), TViews{}) << "only a window that asks reads the settings";
    Next.RestoreSession();
    EXPECT_EQ(Next.Form().Views(), Shown);
    EXPECT_DOUBLE_EQ(Next.Form().Zoom(), 1.5);
    EXPECT_TRUE(Next.findChild<QAction*>("ThickLinesAction")->isChecked());
    // A file's lesson wins over the session's.
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("lesson.monge"));
    TLesson Lesson;
    Lesson.Views.Axes = true;
    QString Error;
    ASSERT_TRUE(WriteFigureFile(File, Worked, Error, Lesson));
    ASSERT_TRUE(Next.OpenFile(File));
    EXPECT_EQ(Next.Form().Views(), Lesson.Views);
    Next.Form().SetViews({});
    Next.SetZoom(1);
    ASSERT_TRUE(Next.close());
  }
  TMainWindow Third(std::make_unique<TScriptedDialogs>());
  Third.RestoreSession();
  EXPECT_EQ(Third.Form().Views(), TViews{}) << "no view is a choice kept too";
  EXPECT_DOUBLE_EQ(Third.Form().Zoom(), 1);
}

} // namespace
