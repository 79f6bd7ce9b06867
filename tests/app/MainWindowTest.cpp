// The main window: menus, the form below them, the caption, undo, files, export and copy, and the
// questions before a changed figure goes, all answered by a script.

#include "app/MainWindow.h"
#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/Controls.h"
#include "app/ExportDialog.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

class MainWindowTest : public testing::Test {
protected:
  // The raw pointer is set first and then handed over: the window owns the script, and the test
  // keeps the pointer to fill in answers and read what was asked. This relies on Dialogs being
  // declared before Window, since members are initialised in the order of declaration.
  MainWindowTest() : Dialogs(new TScriptedDialogs), Window(std::unique_ptr<TDialogs>(Dialogs)) {
    Window.show();
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Memo1 = Form->findChild<TMemo*>("Memo1");
  }

  // Finds a menu item by the start of its text, with the access key marks removed. A prefix is
  // needed because Undo and Redo carry the name of their step, as in "Undo New Circle 3". The
  // first match in menu order wins, so "Save" finds Save only while it stands before Save As.
  // Items inside submenus are not searched, and the result is null when nothing matches.
  QAction* Action(const QString& Text) const {
    for (QAction* Menu : Window.menuBar()->actions())
      for (QAction* A : Menu->menu()->actions())
        if (A->text().remove('&').startsWith(Text))
          return A;
    return nullptr;
  }

  void Drag(QPoint From, QPoint To) { DragOn(PaintBox1, From, To); }
  // The leading colons reach the helper outside the class; without them the name would mean this
  // member itself.
  void DrawThreeCircles() { ::DrawThreeCircles(PaintBox1); }

  QString File(const QString& Name) const { return Folder.filePath(Name); }
  // A failed ASSERT returns from this helper alone. The test is marked as failed but its body runs
  // on.
  void WriteFile(const QString& Name, const QByteArray& Bytes) const {
    QFile F(File(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }

  // Sends a drop of Path's URL onto Target, as a file manager does.
  bool DropOn(QWidget* Target, const QString& Path) {
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(Path)});
    // The path is offered as text as well, so that a widget which takes dropped text is tempted to
    // insert it. The test that drops on the instructions depends on this.
    Data.setText(Path);
    QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Enter);
    // A target that does not accept the entering drag gets no drop, as in a real drag. The result
    // therefore says whether the drag was accepted, not whether the file could be opened.
    if (!Enter.isAccepted())
      return false;
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Drop);
    return true;
  }

  // Declared before the window, so it is destroyed after it: the folder and its files are there as
  // long as the window is.
  QTemporaryDir Folder;
  TScriptedDialogs* Dialogs;
  TMainWindow Window;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TMemo* Memo1 = nullptr;
};

TEST_F(MainWindowTest, MenusCarryTheStandardShortcuts) {
  struct Case {
    const char* Text;
    QKeySequence Shortcut;
  };
  // An empty key sequence states that the item has no shortcut, so Reset and the two About items
  // fail here if they are ever given one.
  for (const Case& C :
       {Case{"New", QKeySequence::New}, Case{"Open…", QKeySequence::Open},
        Case{"Save", QKeySequence::Save},
        // Save As has a key even where the desktop's standard keys give it none.
        Case{"Save As…", QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
                             ? QKeySequence(QStringLiteral("Ctrl+Shift+S"))
                             : QKeySequence(QKeySequence::SaveAs)},
        Case{"Export…", QKeySequence(QStringLiteral("Ctrl+E"))},
        Case{"Print…", QKeySequence::Print}, Case{"Quit", QKeySequence::Quit},
        Case{"Undo", QKeySequence::Undo}, Case{"Redo", QKeySequence::Redo},
        Case{"Copy Figure", QKeySequence::Copy},
        Case{"Make Random Circles", QKeySequence(QStringLiteral("Ctrl+R"))},
        Case{"Reset", QKeySequence()}, Case{"The Theorem", QKeySequence::HelpContents},
        Case{"About Qt", QKeySequence()}, Case{"About", QKeySequence()}}) {
    const QAction* A = Action(QString::fromUtf8(C.Text));
    ASSERT_NE(A, nullptr) << C.Text;
    EXPECT_EQ(A->shortcut(), C.Shortcut) << C.Text;
  }
  // Just the two ends of the menu bar are fixed, with Edit somewhere between them. Other menus may
  // be added without touching this test.
  QStringList Menus;
  for (QAction* Menu : Window.menuBar()->actions())
    Menus.append(Menu->text().remove('&'));
  EXPECT_EQ(Menus.first(), "File");
  EXPECT_EQ(Menus.last(), "Help");
  EXPECT_TRUE(Menus.contains("Edit"));
}

TEST_F(MainWindowTest, TheFormKeepsItsDesignedClientAreaBelowTheMenuBar) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  EXPECT_EQ(Window.windowTitle(), "Monge's Circle Theorem");
  // The form's origin is mapped into the window's coordinates. It must lie exactly under the menu
  // bar, with the client area still 937 by 635, so the window has to be taller than the form by
  // the menu bar's height.
  EXPECT_EQ(QRect(Form->mapTo(&Window, QPoint(0, 0)), Form->size()),
            QRect(QPoint(0, Window.menuBar()->height()), QSize(937, 635)));
  for (const TDesignedControl& C : DesignedControls)
    EXPECT_EQ(Form->findChild<QWidget*>(C.Name)->geometry(), C.Geometry) << C.Name;
  // Drawn by hand for the small sizes a title bar and a task bar use; set once the window shows.
  QTRY_VERIFY(!Window.windowIcon().isNull());
  const QList<QSize> Sizes = Window.windowIcon().availableSizes();
  for (const int Size : {16, 24, 32, 48})
    EXPECT_TRUE(Sizes.contains(QSize(Size, Size))) << Size;
}

TEST_F(MainWindowTest, OneUndoStepPerGestureAndUndoRestoresEverything) {
  DrawThreeCircles();
  // Each circle drawn is one press, its moves and one release, and counts as one step however many
  // moves it had.
  EXPECT_EQ(Window.History().UndoCount(), 3);
  const TFigure Three = Form->Figure();
  // The press is beside circle 2's centre, whose x is 200, so the gesture moves the circle instead
  // of resizing it.
  Drag({201, 212}, {260, 180}); // move circle 2
  ASSERT_EQ(Window.History().UndoCount(), 4);
  const TFigure Moved = Form->Figure();
  // A press on empty ground with three circles changes nothing, so it is no step.
  Drag({500, 60}, {530, 60});
  EXPECT_EQ(Window.History().UndoCount(), 4);

  const QPoint Cursor = QCursor::pos();
  Window.UndoEdit();
  const TFigure& F = Form->Figure();
  EXPECT_TRUE(ShowsSameFigure(F, Three));
  // The step back also restores the fields that describe the last gesture, not only what is drawn,
  // so they are compared by themselves.
  EXPECT_EQ(F.DragIndex, Three.DragIndex);
  EXPECT_EQ(F.MovingCenter, Three.MovingCenter);
  EXPECT_EQ(QCursor::pos(), Cursor) << "undo never moves the pointer";
  Window.RedoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Moved));
  // The redo put the move back, so four steps lie behind the figure: the move and three circles.
  // Four undos reach the empty figure, where there is nothing more to undo.
  for (int I = 0; I < 4; ++I)
    Window.UndoEdit();
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  EXPECT_FALSE(Action("Undo")->isEnabled());
}

TEST_F(MainWindowTest, UndoAndRedoNameTheStep) {
  // Reads the item's whole text afresh on each call, because it changes with the history. The
  // lookup needs just its first word.
  const auto Text = [this](const QString& Item) {
    return Action(Item)->text().remove(QLatin1Char('&')).toStdString();
  };
  DrawThreeCircles();
  EXPECT_EQ(Text("Undo"), "Undo New Circle 3");
  Drag({201, 212}, {260, 180}); // by circle 2's centre
  EXPECT_EQ(Text("Undo"), "Undo Move Circle 2");
  Drag({167 + 70, 405}, {167 + 100, 405}); // inside circle 1, away from its centre
  EXPECT_EQ(Text("Undo"), "Undo Resize Circle 1");
  PaintBox1->setFocus(Qt::TabFocusReason);
  // The 3 selects the circle, Page Down changes its radius and Escape ends the selection. Together
  // they leave one resize step; selecting and deselecting add none, as the two undos below rely
  // on.
  for (const Qt::Key Key : {Qt::Key_3, Qt::Key_PageDown, Qt::Key_Escape})
    QTest::keyClick(PaintBox1, Key);
  EXPECT_EQ(Text("Undo"), "Undo Resize Circle 3");
  // The first undo takes back the resize of circle 3 and the second that of circle 1. The move of
  // circle 2 is then next to undo, and the resize of circle 1 is next to redo.
  Window.UndoEdit();
  Window.UndoEdit();
  EXPECT_EQ(Text("Undo"), "Undo Move Circle 2");
  EXPECT_EQ(Text("Redo"), "Redo Resize Circle 1");
}

TEST_F(MainWindowTest, UndoIsOffWhileADragHoldsACircle) {
  DrawThreeCircles();
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {201, 212});
  QTest::mouseMove(PaintBox1, {230, 212});
  EXPECT_FALSE(Action("Undo")->isEnabled());
  // Called directly, past the disabled menu item: the method itself has to refuse while the button
  // is down. Otherwise the figure would change under the drag.
  Window.UndoEdit();
  EXPECT_EQ(Form->Figure().Circles[2].X, 230) << "the drag goes on";
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {230, 212});
  EXPECT_TRUE(Action("Undo")->isEnabled());
  // After the release the drag is one finished step, and undoing it puts the centre back from 230
  // to 200.
  Window.UndoEdit();
  EXPECT_EQ(Form->Figure().Circles[2].X, 200);
}

TEST_F(MainWindowTest, ButtonsAndNewAreStepsOfTheHistory) {
  QTest::mouseClick(Form->findChild<QWidget*>("MakeRandBtn"), Qt::LeftButton);
  ASSERT_EQ(Form->Figure().CircleCount, 3);
  const TFigure Random = Form->Figure();
  // Reset is a step of its own, so the history now holds two: the random circles and the reset.
  // The second press below must not make it three.
  QTest::mouseClick(Form->findChild<QWidget*>("ResetBtn"), Qt::LeftButton);
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  // Reset on an empty figure changes nothing: no step.
  QTest::mouseClick(Form->findChild<QWidget*>("ResetBtn"), Qt::LeftButton);
  EXPECT_EQ(Window.History().UndoCount(), 2);
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Random));
  // After the undo an untitled figure with circles is on screen, so New asks first; the script
  // discards.
  Dialogs->Answers = {TDialogs::TAnswer::Discard};
  Window.NewFigure();
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  // New is itself a step that can be undone, even after its question was answered with Discard.
  // Opening a file, in contrast, starts a new history.
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Random));
}

TEST_F(MainWindowTest, SavingAndOpeningNameTheFileInTheCaption) {
  DrawThreeCircles();
  const TFigure Drawn = Form->Figure();
  // The name is given without an extension on purpose, so that the window has to complete it.
  Dialogs->SaveNames = {File("triangle")};
  ASSERT_TRUE(Window.SaveFigureAs());
  EXPECT_TRUE(QFile::exists(File("triangle.monge"))) << "the extension is added";
  // The title is compared with Qt's placeholder still in it: windowTitle returns the text as it
  // was set, and "[*]" is where Qt shows the mark of a modified window.
  EXPECT_EQ(Window.windowTitle(), "triangle.monge[*] — Monge's Circle Theorem");
  EXPECT_FALSE(Window.isWindowModified());
  Drag({201, 212}, {260, 180});
  EXPECT_TRUE(Window.isWindowModified());
  // Whether the figure is modified depends on its distance from the saved state in the history,
  // not on whether something was done since.
  Window.UndoEdit();
  EXPECT_FALSE(Window.isWindowModified()) << "back at the saved figure";

  Dialogs->Answers = {TDialogs::TAnswer::Discard};
  Window.NewFigure();
  ASSERT_TRUE(Window.OpenFile(File("triangle.monge")));
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Drawn));
  EXPECT_EQ(Window.History().UndoCount(), 0) << "opening starts a new history";
  EXPECT_FALSE(Window.isWindowModified());
}

TEST_F(MainWindowTest, ABadFileChangesNothing) {
  DrawThreeCircles();
  Dialogs->SaveNames = {File("kept.monge")};
  ASSERT_TRUE(Window.SaveFigureAs());
  // Moves a circle after saving, so that the figure, its undo steps and its modified mark all
  // differ from the saved state. A failed open that touched one of them would show below.
  Drag({201, 212}, {260, 180});
  const TFigure Before = Form->Figure();
  const int Steps = Window.History().UndoCount();
  // The first text breaks off inside its list, and the second is well formed but has version 2.
  // With the missing file and the folder itself, the loop covers four ways in which reading fails.
  WriteFile("broken.monge", "{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [");
  WriteFile("newer.monge", "{\"format\": \"monge-circles\", \"version\": 2, \"circles\": []}");
  for (const QString& Name :
       {File("broken.monge"), File("newer.monge"), File("missing.monge"), Folder.path()}) {
    Dialogs->Errors.clear();
    EXPECT_FALSE(Window.OpenFile(Name)) << Name.toStdString();
    // One attempt gives exactly one message. This is fatal because the next line reads the first
    // entry.
    ASSERT_EQ(Dialogs->Errors.size(), 1) << Name.toStdString();
    EXPECT_TRUE(Dialogs->Errors[0].contains(QFileInfo(Name).fileName()))
        << Dialogs->Errors[0].toStdString();
    EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Before));
    EXPECT_EQ(Window.FilePath(), QFileInfo(File("kept.monge")).absoluteFilePath());
    EXPECT_EQ(Window.History().UndoCount(), Steps);
    EXPECT_TRUE(Window.isWindowModified());
  }
}

TEST_F(MainWindowTest, AFailedSaveSaysWhyAndKeepsTheFigureModified) {
  DrawThreeCircles();
  // The folder does not exist, so the file cannot be created there. The failed name must not
  // become the figure's path, or a later Save would go to it without asking.
  Dialogs->SaveNames = {File("no such folder/figure.monge")};
  EXPECT_FALSE(Window.SaveFigureAs());
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors[0].contains("figure.monge")) << Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(Window.FilePath().isEmpty());
  EXPECT_TRUE(Window.History().IsModified());
}

// New, Open, Quit, closing and dropping a file all ask first when a changed figure would go,
// and the question says what would take its place.
TEST_F(MainWindowTest, AChangedFigureIsAskedAboutBeforeItGoes) {
  WriteFile("other.monge", FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built)));
  struct Case {
    const char* What;
    std::function<void()> Do;
  };
  // The functions only start each action. The answers are put into the script by the loop, so one
  // table serves for Cancel, Discard and Save alike.
  const Case Cases[] = {
      {"new", [this] { Window.NewFigure(); }},
      {"open",
       [this] {
         Dialogs->OpenNames = {File("other.monge")};
         Window.OpenFigure();
       }},
      {"quit", [this] { Action("Quit")->trigger(); }},
      {"close", [this] { Window.close(); }},
      {"drop", [this] { DropOn(PaintBox1, File("other.monge")); }},
  };
  for (const Case& C : Cases) {
    for (const auto Answer :
         {TDialogs::TAnswer::Cancel, TDialogs::TAnswer::Discard, TDialogs::TAnswer::Save}) {
      SCOPED_TRACE(testing::Message() << C.What << ", answer " << static_cast<int>(Answer));
      // The rounds for quitting and closing hide the window, so it is shown again before the next
      // of the fifteen rounds.
      Window.show();
      // Brings the window back to an untitled, empty figure whatever the last round left. The
      // answer is there in case New has to ask; the list is replaced below, so a leftover answer
      // cannot reach the question under test.
      Dialogs->Answers = {TDialogs::TAnswer::Discard};
      Window.NewFigure();
      DrawThreeCircles();
      const TFigure Drawn = Form->Figure();
      Dialogs->Asked.clear();
      Dialogs->Answers = {Answer};
      // Used only when the answer is Save: the figure is untitled, so saving has to ask for a
      // name. A name for each action keeps the check for the file from finding one of another
      // round.
      Dialogs->SaveNames = {File(QStringLiteral("saved-%1.monge").arg(C.What))};
      C.Do();
      // Five actions give three occasions: open and drop both put another figure in place, and
      // quit and close both end the window.
      const QString Occasion = C.What == std::string("new")    ? "new"
                               : C.What == std::string("open") ? "opening"
                               : C.What == std::string("drop") ? "opening"
                                                               : "closing";
      EXPECT_TRUE(Dialogs->Asked.contains("save changes to Untitled before " + Occasion))
          << Dialogs->Asked.join(", ").toStdString();
      if (Answer == TDialogs::TAnswer::Cancel) {
        EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Drawn));
        EXPECT_TRUE(Window.isVisible());
      } else {
        // New, open and drop replace the figure, while quit and close hide the window and may
        // leave the figure in it. Either of the two shows that the action went through.
        EXPECT_TRUE(!ShowsSameFigure(Form->Figure(), Drawn) || !Window.isVisible());
      }
      if (Answer == TDialogs::TAnswer::Save) {
        EXPECT_TRUE(QFile::exists(File(QStringLiteral("saved-%1.monge").arg(C.What))));
      }
    }
  }
  // An unchanged figure goes without a question.
  Window.show();
  ASSERT_TRUE(Window.OpenFile(File("other.monge")));
  Dialogs->Asked.clear();
  Window.NewFigure();
  EXPECT_TRUE(Dialogs->Asked.isEmpty());
}

// Modified means asked: whatever the figure's history, a figure whose going would lose anything
// is asked about, and one whose going loses nothing is not.
TEST_F(MainWindowTest, ModifiedMeansAsked) {
  const TFigure One = MakeFigure({{100, 100, 40}}, TLines::Built);
  WriteFile("one.monge", FigureFileBytes(One));
  WriteFile("other.monge", FigureFileBytes(MakeFigure({{300, 300, 50}}, TLines::Built)));
  struct State {
    const char* What;
    std::function<void()> Make;
    bool Asks;
  };
  // Each state says how the figure came about and whether something would be lost if it went. The
  // loop below combines the seven states with the five actions.
  const State States[] = {
      {"untitled with circles", [this] { DrawThreeCircles(); }, true},
      {"untitled with circles drawn and reset",
       [this] {
         // The reset leaves an untitled figure without circles. There is history, but nothing
         // worth saving, so no question is expected; a reset file, further down, does ask, because
         // its circles are still on disk.
         DrawThreeCircles();
         Action("Reset")->trigger();
       },
       false},
      {"a file as opened", [] {}, false},
      {"a file whose circles were reset", [this] { Action("Reset")->trigger(); }, true},
      {"a file moved and moved back by undo",
       [this] {
         Drag({100, 100}, {150, 130});
         Window.UndoEdit();
       },
       false},
      {"a file undone past its opening state",
       [this] {
         // The save makes the moved figure the file's content. The undo then brings back the
         // figure as first opened, which the disk no longer holds, so it counts as modified
         // although it is at its opening state.
         Drag({100, 100}, {150, 130});
         Dialogs->SaveNames = {File("one.monge")};
         Window.SaveFigure();
         Window.UndoEdit();
       },
       true},
      {"a file edited and saved",
       [this] {
         Drag({100, 100}, {150, 130});
         Window.SaveFigure();
       },
       false},
  };
  struct Act {
    const char* What;
    const char* Occasion;
    std::function<void()> Do;
  };
  const Act Acts[] = {
      {"new", "new", [this] { Window.NewFigure(); }},
      {"open", "opening",
       [this] {
         Dialogs->OpenNames = {File("other.monge")};
         Window.OpenFigure();
       }},
      {"quit", "closing", [this] { Action("Quit")->trigger(); }},
      {"close", "closing", [this] { Window.close(); }},
      {"drop", "opening", [this] { DropOn(PaintBox1, File("other.monge")); }},
  };
  for (const State& S : States)
    for (const Act& A : Acts) {
      SCOPED_TRACE(testing::Message() << S.What << ", " << A.What);
      Window.show();
      Dialogs->Answers = {TDialogs::TAnswer::Discard};
      Window.NewFigure();
      // Some states save over this file, so it is written anew for each round.
      WriteFile("one.monge", FigureFileBytes(One));
      // The name of a state decides whether the file is opened first: one that starts with
      // "untitled" works on the new figure. Keep to this when adding a state.
      if (!std::string(S.What).starts_with("untitled")) {
        ASSERT_TRUE(Window.OpenFile(File("one.monge")));
      }
      S.Make();
      Dialogs->Asked.clear();
      // With no answer in the script the question counts as cancelled, which is why the window
      // must still be visible below when a question is asked.
      Dialogs->Answers.clear();
      A.Do();
      // Built after the action from the path the window has then. This works because a cancelled
      // action keeps the path; where no question is expected the text is not used.
      const QString Question =
          QStringLiteral("save changes to %1 before %2")
              .arg(Window.FilePath().isEmpty() ? "Untitled" : "one.monge", A.Occasion);
      if (S.Asks) {
        // The list also records other dialogs, so just the save questions are kept. Comparing the
        // joined text requires exactly one of them, with the right name and occasion.
        EXPECT_EQ(Dialogs->Asked.filter("save changes").join(", ").toStdString(),
                  Question.toStdString());
        EXPECT_TRUE(Window.isVisible()) << "cancelled";
      } else {
        EXPECT_TRUE(Dialogs->Asked.filter("save changes").isEmpty())
            << Dialogs->Asked.join(", ").toStdString();
      }
    }
}

// The dialogs do not ask about replacing a file: a name typed without the extension would be
// asked about as typed, and the window adds the extension. The window asks before replacing the
// file the final name names.
TEST_F(MainWindowTest, ATypedNameWithoutItsExtensionIsAskedAboutBeforeReplacing) {
  const QByteArray Precious = FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built));
  WriteFile("precious.monge", Precious);
  DrawThreeCircles();
  // An unreadable or missing file reads as empty bytes, which differ from the contents expected
  // below.
  const auto Contents = [this](const QString& Name) {
    QFile F(File(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  };

  // Declined: back to the dialog, which is then cancelled; nothing written.
  Dialogs->SaveNames = {File("precious")};
  // The refusal sends the user back to the dialog, and as no second name is in the script, that
  // one is cancelled. This gives the order save, replace, save in the list of what was asked.
  Dialogs->Replaces = {false};
  EXPECT_FALSE(Window.SaveFigureAs());
  EXPECT_EQ(Dialogs->Asked, (QStringList{"save", "replace precious.monge", "save"}));
  EXPECT_EQ(Dialogs->Started.last(), File("precious.monge")) << "the dialog offers the name";
  EXPECT_EQ(Contents("precious.monge"), Precious);
  EXPECT_TRUE(Window.FilePath().isEmpty());

  Dialogs->Asked.clear();
  Dialogs->SaveNames = {File("precious")};
  Dialogs->Replaces = {true};
  EXPECT_TRUE(Window.SaveFigureAs());
  EXPECT_EQ(Dialogs->Asked, (QStringList{"save", "replace precious.monge"}));
  EXPECT_EQ(Contents("precious.monge"), FigureFileBytes(Form->Figure()));

  // The same for an export named without its type's extension.
  const QByteArray Picture = "not to be lost";
  WriteFile("pic.png", Picture);
  Dialogs->Asked.clear();
  // The fields are the path, the type and the scale. The path lacks its extension, and the
  // question has to name "pic.png", the file that would really be replaced.
  Dialogs->ExportChoices = {{File("pic"), TExportKind::Png, 1}};
  Dialogs->Replaces = {false};
  Window.ExportFigure();
  EXPECT_EQ(Dialogs->Asked, (QStringList{"export", "replace pic.png", "export"}));
  EXPECT_EQ(Contents("pic.png"), Picture);
  Dialogs->ExportChoices = {{File("pic"), TExportKind::Png, 2}};
  Dialogs->Replaces = {true};
  Window.ExportFigure();
  // The picture is 569 pixels square at scale 1, so scale 2 gives 1138. The size proves that the
  // old bytes were replaced and that the second choice, not the declined first one, was used.
  EXPECT_EQ(QImage::fromData(Contents("pic.png")).size(), QSize(1138, 1138));
  // The dialogs never ask themselves: a name typed whole is asked about too, once.
  Dialogs->Asked.clear();
  Dialogs->ExportChoices = {{File("pic.png"), TExportKind::Png, 1}};
  Dialogs->Replaces = {true};
  Window.ExportFigure();
  EXPECT_EQ(Dialogs->Asked, (QStringList{"export", "replace pic.png"}));
  Dialogs->Asked.clear();
  Dialogs->SaveNames = {File("precious.monge")};
  Dialogs->Replaces = {false};
  EXPECT_FALSE(Window.SaveFigureAs());
  EXPECT_EQ(Dialogs->Asked, (QStringList{"save", "replace precious.monge", "save"}));
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
}

// An export never replaces the figure file it is made from, however the name leads there.
TEST_F(MainWindowTest, AnExportOntoTheOpenFiguresOwnFileIsRefused) {
  const QByteArray Figure = FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built));
  // A figure file may have another extension than its own. Named like an export, it can be hit by
  // an ordinary export name.
  WriteFile("fig.svg", Figure);
  // On Unix this makes a symbolic link, so an export to "link.png" would lead to the figure's file
  // under a name that looks unrelated.
  ASSERT_TRUE(QFile::link(File("fig.svg"), File("link.png")));
  ASSERT_TRUE(Window.OpenFile(File("fig.svg")));
  // The four choices reach the same file in different ways: by its own name, by a name that
  // becomes it once the extension is added, by a path with a needless "/./", and through the link.
  // Comparing the names as typed would catch only the first.
  for (const TDialogs::TExportChoice& Choice :
       {TDialogs::TExportChoice{File("fig.svg"), TExportKind::Svg, 1},
        TDialogs::TExportChoice{File("fig"), TExportKind::Svg, 1},
        TDialogs::TExportChoice{Folder.path() + "/./fig.svg", TExportKind::Png, 1},
        TDialogs::TExportChoice{File("link.png"), TExportKind::Png, 1}}) {
    SCOPED_TRACE(Choice.Path.toStdString());
    Dialogs->Errors.clear();
    Dialogs->Asked.clear();
    Dialogs->ExportChoices = {Choice};
    Window.ExportFigure();
    ASSERT_EQ(Dialogs->Errors.size(), 1);
    // The message names the file as chosen, completed where needed: "fig" is reported as
    // "fig.svg", while the link is reported as "link.png" and not as the file it leads to.
    EXPECT_EQ(Dialogs->Errors[0].toStdString(),
              "Cannot export to “" + QFileInfo(Choice.Path).fileName().toStdString() +
                  (QFileInfo(Choice.Path).suffix().isEmpty() ? ".svg" : "") +
                  "”: it is the open figure's own file.");
    EXPECT_FALSE(Dialogs->Asked.contains("replace fig.svg")) << "refused, not offered";
    QFile F(File("fig.svg"));
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    // The bytes are compared after each refusal, so a write that happened before the message would
    // be noticed too.
    EXPECT_EQ(F.readAll(), Figure);
  }
  // Beside it is fine.
  Dialogs->Errors.clear();
  Dialogs->ExportChoices = {{File("fig.png"), TExportKind::Png, 1}};
  Window.ExportFigure();
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(File("fig.png")));
}

// Another program's change to the figure's file is never written over unasked.
class ChangedOnDiskTest : public MainWindowTest {
protected:
  // The figures declared below are already initialised when this body runs. EXPECT is used because
  // googletest's ASSERT returns from the function, which a constructor does not allow.
  ChangedOnDiskTest() {
    WriteFile("fig.monge", FigureFileBytes(Ours));
    EXPECT_TRUE(Window.OpenFile(File("fig.monge")));
  }
  QByteArray OnDisk() const {
    QFile F(File("fig.monge"));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
  // Another program writes its figure over ours, keeping the size and the time, as a coarse
  // clock may.
  void OtherProgramWrites() {
    const QFileInfo Before(File("fig.monge"));
    const QDateTime Time = Before.lastModified();
    WriteFile("fig.monge", FigureFileBytes(Theirs));
    // Makes sure the test is as hard as intended: with size and time both unchanged, only the
    // contents can reveal that another program wrote the file.
    ASSERT_EQ(QFileInfo(File("fig.monge")).size(), Before.size());
    QFile F(File("fig.monge"));
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    // The time is put back after the writing, since the write itself sets a new one.
    ASSERT_TRUE(F.setFileTime(Time, QFileDevice::FileModificationTime));
  }
  // The window comes to the front again, as after working in the other program.
  void Reactivate() {
    // Another window has to take the activation first, for activating a window that is already
    // active would cause no event. Each wait makes sure the change has really happened before
    // going on.
    QWidget Other;
    Other.show();
    Other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // The question waits for the activation to end.
    QApplication::processEvents();
  }

  // The two figures have numbers with the same count of digits, so their files are equally long.
  // OtherProgramWrites depends on this; keep it in mind when changing a number.
  const TFigure Ours = MakeFigure({{100, 100, 40}}, TLines::Built);
  const TFigure Theirs = MakeFigure({{300, 300, 50}}, TLines::Built);
};

TEST_F(ChangedOnDiskTest, SaveAsksOverwriteReloadOrCancel) {
  struct Case {
    bool Edited;
    TDialogs::TChangedAnswer Answer;
  };
  // Each of the three answers is tried with the figure unchanged and with a circle moved, since
  // the question has to warn about edits that a reload would lose.
  for (const Case C :
       {Case{false, TDialogs::TChangedAnswer::Cancel},
        Case{false, TDialogs::TChangedAnswer::Overwrite},
        Case{false, TDialogs::TChangedAnswer::Reload}, Case{true, TDialogs::TChangedAnswer::Cancel},
        Case{true, TDialogs::TChangedAnswer::Overwrite},
        Case{true, TDialogs::TChangedAnswer::Reload}}) {
    SCOPED_TRACE(testing::Message()
                 << "edited " << C.Edited << ", answer " << static_cast<int>(C.Answer));
    // The rounds leave different bytes on disk and a different figure on screen, so each one
    // writes the file and opens it again.
    WriteFile("fig.monge", FigureFileBytes(Ours));
    ASSERT_TRUE(Window.OpenFile(File("fig.monge")));
    if (C.Edited)
      Drag({100, 100}, {150, 130});
    // Taken before the save, as the figure that Cancel has to leave on screen and Overwrite has to
    // write.
    const TFigure Shown = Form->Figure();
    OtherProgramWrites();
    Dialogs->Asked.clear();
    Dialogs->ChangedAnswers = {C.Answer};
    const bool Saved = Window.SaveFigure();
    EXPECT_EQ(Dialogs->Asked.join(", ").toStdString(),
              C.Edited ? "overwrite changed fig.monge, losing edits"
                       : "overwrite changed fig.monge");
    // Only an overwrite counts as saved. A reload ends without an unsaved change, but reports
    // false because the figure asked to be saved was not written.
    EXPECT_EQ(Saved, C.Answer == TDialogs::TChangedAnswer::Overwrite);
    switch (C.Answer) {
    case TDialogs::TChangedAnswer::Cancel:
      EXPECT_EQ(OnDisk(), FigureFileBytes(Theirs));
      EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Shown));
      break;
    case TDialogs::TChangedAnswer::Overwrite:
      EXPECT_EQ(OnDisk(), FigureFileBytes(Shown));
      EXPECT_FALSE(Window.isWindowModified());
      break;
    case TDialogs::TChangedAnswer::Reload:
      EXPECT_EQ(OnDisk(), FigureFileBytes(Theirs));
      EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Theirs));
      EXPECT_EQ(Window.History().UndoCount(), 0) << "read as Open reads it: a new history";
      EXPECT_FALSE(Window.isWindowModified());
      break;
    }
  }
}

TEST_F(ChangedOnDiskTest, AFileThatIsGoneOrOnlyTouchedIsSavedWithoutAQuestion) {
  struct Case {
    const char* What;
    std::function<void()> Do;
  };
  // In two cases the file is gone and there is nothing to write over. In the third its time moves
  // on by a minute with the same bytes, and in the last the new bytes are the window's own.
  const Case Cases[] = {
      {"deleted", [this] { QFile::remove(File("fig.monge")); }},
      {"renamed away", [this] { QFile::rename(File("fig.monge"), File("moved.monge")); }},
      {"touched",
       [this] {
         QFile F(File("fig.monge"));
         ASSERT_TRUE(F.open(QIODevice::ReadWrite));
         ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                   QFileDevice::FileModificationTime));
       }},
      {"saved by us before", [this] { ASSERT_TRUE(Window.SaveFigure()); }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    WriteFile("fig.monge", FigureFileBytes(Ours));
    ASSERT_TRUE(Window.OpenFile(File("fig.monge")));
    // The circle is moved so that there is something to save; the comparison at the end then shows
    // that the moved figure reached the disk.
    Drag({100, 100}, {150, 130});
    C.Do();
    // Cleared after the case has run, so that the check covers the last save alone.
    Dialogs->Asked.clear();
    EXPECT_TRUE(Window.SaveFigure());
    EXPECT_TRUE(Dialogs->Asked.isEmpty()) << Dialogs->Asked.join(", ").toStdString();
    EXPECT_EQ(OnDisk(), FigureFileBytes(Form->Figure()));
  }
}

TEST_F(ChangedOnDiskTest, ComingToTheFrontOffersToReloadOncePerChange) {
  // A first return with the file untouched shows that coming to the front is not enough for a
  // question.
  Reactivate();
  EXPECT_TRUE(Dialogs->Asked.isEmpty()) << "nothing changed yet";
  OtherProgramWrites();
  Reactivate();
  EXPECT_EQ(Dialogs->Asked, (QStringList{"reload changed fig.monge"}));
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Ours)) << "kept mine";
  Reactivate();
  EXPECT_EQ(Dialogs->Asked.size(), 1) << "asked once for one change";

  // Kept is not agreed to be written over: Save still asks.
  Dialogs->Asked.clear();
  // No answer is in the script, so the question is cancelled and nothing is saved. It is the
  // question for saving over the file, not the one for reloading it.
  EXPECT_FALSE(Window.SaveFigure());
  EXPECT_EQ(Dialogs->Asked, (QStringList{"overwrite changed fig.monge"}));
  EXPECT_EQ(OnDisk(), FigureFileBytes(Theirs));

  // The next change is asked about again; with edits, the question says they go.
  Drag({100, 100}, {150, 130});
  // Third contents, different from both earlier figures, so this counts as a new change after the
  // one that was declined.
  WriteFile("fig.monge", FigureFileBytes(MakeFigure({{200, 200, 60}}, TLines::Built)));
  Dialogs->Asked.clear();
  Dialogs->Reloads = {true};
  Reactivate();
  EXPECT_EQ(Dialogs->Asked, (QStringList{"reload changed fig.monge, losing edits"}));
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), MakeFigure({{200, 200, 60}}, TLines::Built)));
  // The move made before the reload is gone from the history as well, so an undo cannot bring back
  // a state that belonged to the old contents.
  EXPECT_EQ(Window.History().UndoCount(), 0);
  EXPECT_FALSE(Window.isWindowModified());
  Reactivate();
  EXPECT_EQ(Dialogs->Asked.size(), 1) << "the reloaded file is the figure's now";

  // A file gone is nothing to reload.
  QFile::remove(File("fig.monge"));
  Reactivate();
  EXPECT_EQ(Dialogs->Asked.size(), 1);
}

// Keep Mine answers for the change it was asked about: a touch of the file afterwards is no new
// change, another write of other bytes is.
TEST_F(ChangedOnDiskTest, KeepMineHoldsUntilTheBytesChangeAgain) {
  OtherProgramWrites();
  Reactivate();
  ASSERT_EQ(Dialogs->Asked, (QStringList{"reload changed fig.monge"}));
  // Two different times, so that each pass is a fresh touch of the file with its bytes left alone.
  // A check that went by the time alone would ask again in both passes.
  for (const int Later : {60, 120}) {
    QFile F(File("fig.monge"));
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(Later),
                              QFileDevice::FileModificationTime));
    // Closes the file before the window looks at it again.
    F.close();
    Reactivate();
  }
  EXPECT_EQ(Dialogs->Asked.size(), 1) << "touched, not changed";
  WriteFile("fig.monge", FigureFileBytes(MakeFigure({{200, 200, 60}}, TLines::Built)));
  Reactivate();
  EXPECT_EQ(Dialogs->Asked.size(), 2) << "changed again";
}

// Reloading a file that no longer holds a figure leaves the figure on screen as its only copy:
// it counts as unsaved, and Quit asks before it goes.
TEST_F(ChangedOnDiskTest, AReloadThatFailsLeavesTheFigureUnsaved) {
  // The two ways to a reload: the offer when the window comes to the front, and the answer to the
  // question that Save asks. Both must handle the failure alike, so both go through the same
  // checks.
  const std::function<void()> Reloads[] = {
      [this] {
        Dialogs->Reloads = {true};
        Reactivate();
      },
      [this] {
        Dialogs->ChangedAnswers = {TDialogs::TChangedAnswer::Reload};
        EXPECT_FALSE(Window.SaveFigure());
      },
  };
  for (const auto& Reload : Reloads) {
    WriteFile("fig.monge", FigureFileBytes(Ours));
    ASSERT_TRUE(Window.OpenFile(File("fig.monge")));
    ASSERT_FALSE(Window.isWindowModified());
    // These bytes are not a figure file, so the reload fails while reading, although the file
    // exists and can be opened.
    WriteFile("fig.monge", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    Dialogs->Errors.clear();
    Dialogs->Asked.clear();
    Reload();
    ASSERT_EQ(Dialogs->Errors.size(), 1);
    EXPECT_TRUE(Dialogs->Errors[0].startsWith("cannot open")) << Dialogs->Errors[0].toStdString();
    EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Ours));
    // The figure equals the one that was opened, but the disk no longer holds it. So the history
    // alone cannot decide this, and the failed reload has to mark it as modified.
    EXPECT_TRUE(Window.isWindowModified());
    Dialogs->Asked.clear();
    // Without an answer in the script the question is cancelled, and the window refuses to close.
    EXPECT_FALSE(Window.close());
    EXPECT_EQ(Dialogs->Asked, (QStringList{"save changes to fig.monge before closing"}));
  }
}

// A name that holds U+FFFD is a name like any other; one that a dialog or a drop hands over with a
// name's bytes replaced by it leads to another file, and is refused.
TEST_F(MainWindowTest, ANameWithTheReplacementCharacterIsOnlyRefusedWhereItStandsForOtherBytes) {
  DrawThreeCircles();
  // The three escaped bytes are U+FFFD in correct UTF-8. The file name really contains that
  // character, so it converts to a string and back without loss.
  const QString Real = File(QString::fromUtf8("r\xef\xbf\xbd.monge"));
  ASSERT_TRUE(Window.SaveFile(Real));
  // The second save meets a file that is already there, so the name has to lead back to the same
  // file and not only serve to create it.
  ASSERT_TRUE(Window.SaveFile(Real)) << "saved again";
  ASSERT_TRUE(Window.OpenFile(Real));
  Dialogs->ExportChoices = {{File(QString::fromUtf8("r\xef\xbf\xbd.png")), TExportKind::Png, 1}};
  Window.ExportFigure();
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(File(QString::fromUtf8("r\xef\xbf\xbd.png"))));

  // The byte ff cannot occur in UTF-8. The name is therefore kept as raw bytes, since a string
  // made from it could not be turned back into the same name.
  const QByteArray Raw = QFile::encodeName(Folder.path()) + "/fig\xff.monge";
  {
    // The system call takes the bytes as they are, while a path given as a string would be encoded
    // first. O_EXCL makes the call fail if the name is already there, so the file is known to be
    // this test's own.
    const int Descriptor = ::open(Raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(Descriptor, 0);
    const QByteArray Bytes = FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built));
    ASSERT_EQ(::write(Descriptor, Bytes.constData(), static_cast<size_t>(Bytes.size())),
              Bytes.size());
    ::close(Descriptor);
  }
  // What a file dialog would hand over: the byte ff decoded to the replacement character. As a
  // path this string names a different file, one that does not exist.
  const QString Listed = QFile::decodeName(Raw);
  const TFigure Shown = Form->Figure();
  EXPECT_FALSE(Window.OpenFile(Listed));
  EXPECT_FALSE(Window.SaveFile(Listed));
  ASSERT_EQ(Dialogs->Errors.size(), 2);
  EXPECT_EQ(
      Dialogs->Errors[0],
      QStringLiteral("cannot open \u201c%1\u201d: the file name is not valid UTF-8.").arg(Listed));
  EXPECT_EQ(
      Dialogs->Errors[1],
      QStringLiteral("cannot save \u201c%1\u201d: the file name is not valid UTF-8.").arg(Listed));
  // A save that took the string at its word would have created a second file beside the raw one.
  EXPECT_FALSE(QFile::exists(Listed)) << "no file of the replaced name is made";
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Shown));

  // A drop carries the bytes in its address: those of the raw name are refused, those of the
  // real one open.
  Dialogs->Errors.clear();
  QMimeData Data;
  // Percent encoding keeps the raw byte as %FF in the address. The check that follows makes sure
  // the URL still carries it, for otherwise the drop would not test the raw name.
  Data.setUrls({QUrl::fromEncoded("file://" + Raw.toPercentEncoding("/"))});
  ASSERT_TRUE(Data.urls().value(0).path(QUrl::FullyEncoded).contains("%FF"))
      << Data.urls().value(0).toString().toStdString();
  QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(&Window, &Enter);
  // The entering drag is accepted and only the drop reports the bad name, so the user is told why
  // nothing opens.
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(&Window, &Drop);
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors[0].endsWith(": the file name is not valid UTF-8."))
      << Dialogs->Errors[0].toStdString();
  Window.NewFigure();
  Dialogs->Answers = {TDialogs::TAnswer::Discard};
  EXPECT_TRUE(DropOn(PaintBox1, Real));
  // Dropped by its address, the real name passes and becomes the figure's path unchanged.
  EXPECT_EQ(Window.FilePath(), Real);
  ::unlink(Raw.constData());
}

// The file dialogs open where the figure's file is, else where the last file went, else in
// Documents or home, and never in a folder that is not there.
TEST_F(MainWindowTest, FileDialogsOpenInTheFiguresFolderOrTheLastUsed) {
  ASSERT_TRUE(QDir(Folder.path()).mkpath("home/figures"));
  ASSERT_TRUE(QDir(Folder.path()).mkpath("elsewhere"));
  // The old values are kept to be put back at the end, since the environment belongs to the whole
  // test process. Unsetting the second variable makes Qt look for the user's folder settings under
  // the new home.
  const QByteArray Home = qgetenv("HOME");
  const QByteArray ConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(File("home")));
  qunsetenv("XDG_CONFIG_HOME");
  // Runs one command and returns the place its first dialog was given to start at. Nothing is
  // chosen in these dialogs unless the script holds a name, so they count as cancelled. If no
  // dialog came up the result is empty and the comparison fails.
  const auto Started = [this](const std::function<void()>& Do) {
    Dialogs->Started.clear();
    Do();
    return Dialogs->Started.value(0).toStdString();
  };
  const auto Open = [this] { Window.OpenFigure(); };
  EXPECT_EQ(Started(Open), File("home").toStdString()) << "no Documents folder: home";
  ASSERT_TRUE(QDir(Folder.path()).mkpath("home/Documents"));
  EXPECT_EQ(Started(Open), File("home/Documents").toStdString());

  WriteFile("home/figures/fig.monge", FigureFileBytes(MakeFigure({{100, 100, 40}})));
  ASSERT_TRUE(Window.OpenFile(File("home/figures/fig.monge")));
  EXPECT_EQ(Started(Open), File("home/figures").toStdString());
  EXPECT_EQ(Started([this] { Window.SaveFigureAs(); }),
            File("home/figures/fig.monge").toStdString());
  // The export dialog is offered the figure's own name with the extension of a picture:
  // "fig.monge" becomes "fig.png" in the same folder.
  EXPECT_EQ(Started([this] { Window.ExportFigure(); }), File("home/figures/fig.png").toStdString());

  // Exported elsewhere, then a new figure: the last folder used.
  Dialogs->ExportChoices = {{File("elsewhere/pic.png"), TExportKind::Png, 1}};
  Window.ExportFigure();
  // New takes away the figure's path, which would otherwise decide the folder. What is left is the
  // folder of the last file written, here that of the export.
  Window.NewFigure();
  EXPECT_EQ(Started(Open), File("elsewhere").toStdString());
  EXPECT_EQ(Started([this] { Window.SaveFigureAs(); }), File("elsewhere").toStdString());

  // Folders that have gone are passed over.
  ASSERT_TRUE(QDir(File("elsewhere")).removeRecursively());
  // The last folder used has been deleted, so the choice falls through to Documents, which was
  // created above.
  EXPECT_EQ(Started(Open), File("home/Documents").toStdString());
  ASSERT_TRUE(Window.OpenFile(File("home/figures/fig.monge")));
  ASSERT_TRUE(QDir(File("home/figures")).removeRecursively());
  // Only the folder is replaced: the figure keeps its file name, which is offered in Documents
  // instead.
  EXPECT_EQ(Started([this] { Window.SaveFigureAs(); }),
            File("home/Documents/fig.monge").toStdString());
  qputenv("HOME", Home);
  // A null value means the variable was not set before, and then it stays unset instead of being
  // set to an empty string.
  if (!ConfigHome.isNull())
    qputenv("XDG_CONFIG_HOME", ConfigHome);
}

TEST_F(MainWindowTest, AFigureFileDroppedAnywhereOpens) {
  const TFigure One = MakeFigure({{100, 100, 40}}, TLines::Built);
  WriteFile("one.monge", FigureFileBytes(One));
  WriteFile("notes.txt", "not a figure");
  // The memo is entered through its viewport, the child that receives a text edit's drops. The
  // three targets take text, mouse drawing and nothing special, and each must lead to the same
  // opening.
  for (QWidget* Target : {static_cast<QWidget*>(Memo1->viewport()),
                          static_cast<QWidget*>(PaintBox1), static_cast<QWidget*>(&Window)}) {
    Window.NewFigure();
    EXPECT_TRUE(DropOn(Target, File("one.monge"))) << Target->objectName().toStdString();
    EXPECT_TRUE(ShowsSameFigure(Form->Figure(), One)) << Target->objectName().toStdString();
  }
  // DropOn also offers the path as text, which the memo could insert, as it is not read-only.
  EXPECT_EQ(Memo1->toPlainText(), QString::fromUtf8(TForm1::InstructionText))
      << "the file's name is not typed into the instructions";
  // The drag is already refused on entering, so no drop follows and no error is shown.
  EXPECT_FALSE(DropOn(PaintBox1, File("notes.txt")));
}

TEST_F(MainWindowTest, ExportWritesWhatWasChosen) {
  QTest::mouseClick(Form->findChild<QWidget*>("MakeRandBtn"), Qt::LeftButton);
  struct Case {
    const char* Name;
    TExportKind Kind;
    int Scale;
  };
  for (const Case C : {Case{"a.png", TExportKind::Png, 1}, Case{"b.png", TExportKind::Png, 2},
                       Case{"c.svg", TExportKind::Svg, 1}, Case{"d.pdf", TExportKind::Pdf, 1}}) {
    Dialogs->ExportChoices = {{File(C.Name), C.Kind, C.Scale}};
    Window.ExportFigure();
    QFile Out(File(C.Name));
    ASSERT_TRUE(Out.open(QIODevice::ReadOnly)) << C.Name;
    const QByteArray Bytes = Out.readAll();
    // The file must hold the very bytes that FigureExport returns for the same figure, type and
    // scale. This requires the export to give the same bytes each time it is called with the same
    // input, the PDF included.
    EXPECT_EQ(Bytes, FigureExport(C.Kind, Form->Figure(), C.Scale, DefaultFigureTitle())) << C.Name;
    if (C.Kind == TExportKind::Png) {
      EXPECT_EQ(QImage::fromData(Bytes).size(), QSize(569, 569) * C.Scale);
    }
  }
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
  // The folder does not exist. One message is expected, counted from the empty list checked just
  // before.
  Dialogs->ExportChoices = {{File("nowhere/e.png"), TExportKind::Png, 1}};
  Window.ExportFigure();
  EXPECT_EQ(Dialogs->Errors.size(), 1);
}

TEST_F(MainWindowTest, CopyFigurePutsImageDrawingAndFigureOnTheClipboard) {
  QTest::mouseClick(Form->findChild<QWidget*>("MakeRandBtn"), Qt::LeftButton);
  Window.CopyFigure();
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(Data, nullptr);
  EXPECT_EQ(QImage::fromData(Data->data("image/png")).size(), QSize(569, 569));
  EXPECT_TRUE(Data->data("image/svg+xml").contains("<svg"));
  const QByteArray Json = Data->data(kFigureFileMimeType);
  // Read back through the same parser that files use, so the copied figure can be opened as a
  // figure and is not just a picture of one.
  const TReadResult Read = ParseFigureFile(Json, "clipboard");
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_TRUE(ShowsSameFigure(Read.Figure, Form->Figure()));
  // The plain text is the figure file itself, so pasting into a text editor gives contents that
  // can be saved and opened.
  EXPECT_EQ(Data->text().toUtf8(), Json);
}

// The desktop's own dialogs, on screen: run with a script that answers whatever modal dialog
// comes up.
class DesktopDialogsTest : public testing::Test {
protected:
  // The display name is set because the message boxes are expected to show it as their title.
  DesktopDialogsTest() : Dialogs(MakeDesktopDialogs()) {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Monge's Circle Theorem"));
  }
  // Translators and display name belong to the application object, which outlives this test. They
  // are put back here so that later tests see English texts and no name, even when a test returned
  // early.
  ~DesktopDialogsTest() override {
    InstallTranslators(*QCoreApplication::instance(), QLocale::c());
    QGuiApplication::setApplicationDisplayName(QString());
  }

  // Hands the next modal dialog to Answer once it shows; Answer closes it. Given up at the end of
  // the test.
  void WhenShown(std::function<void(QWidget*)> Answer) {
    // A modal dialog blocks the call that opens it, so the answer has to come from inside its
    // event loop. The timer looks every 10 ms for a modal widget. It must be started before the
    // call that opens the dialog, and it belongs to Scope, so it ends with the test.
    auto* Poll = new QTimer(&Scope);
    Poll->callOnTimeout([Poll, Answer = std::move(Answer)] {
      if (QWidget* Dialog = QApplication::activeModalWidget()) {
        Poll->deleteLater();
        // Stopped before Answer runs, since Answer may wait and so run the event loop itself. A
        // timer still running would then call it a second time for the same dialog.
        Poll->stop();
        Answer(Dialog);
      }
    });
    Poll->start(10);
  }

  // What was read from a box, kept outside it because the box is gone by the time the test
  // compares. The button texts still have their access key marks.
  struct TSeen {
    QString Title;
    QString Text;
    QStringList Buttons;
  };
  // Reads the message box that shows next and presses its button Press (by text), or Escape.
  void ReadBox(TSeen& Seen, const QString& Press = {}) {
    // Seen is captured by reference, so it has to live until the dialog has closed; callers
    // declare it just before the question. Press is copied, because a temporary may be passed for
    // it.
    WhenShown([&Seen, Press](QWidget* Dialog) {
      auto* Box = qobject_cast<QMessageBox*>(Dialog);
      ASSERT_NE(Box, nullptr);
      Seen.Title = Box->windowTitle();
      Seen.Text = Box->text();
      // The loop goes on after the click, so the texts of the buttons that come later are recorded
      // as well.
      for (QAbstractButton* Button : Box->buttons()) {
        Seen.Buttons.append(Button->text());
        if (Button->text() == Press)
          Button->click();
      }
      if (Press.isEmpty())
        QTest::keyClick(Box, Qt::Key_Escape);
    });
  }

  std::unique_ptr<TDialogs> Dialogs;
  QObject Scope;
};

TEST_F(DesktopDialogsTest, TheSaveQuestionFitsTheOccasion) {
  struct Case {
    TDialogs::TOccasion Occasion;
    const char* Text;
    const char* Press;
    TDialogs::TAnswer Answer;
  };
  // An empty Press means that the box is left with Escape, which has to count as Cancel. The other
  // two press a button by its text, including the access key mark.
  for (const Case& C : {
           Case{TDialogs::TOccasion::Closing, "Save the changes to “Untitled” before closing?", "",
                TDialogs::TAnswer::Cancel},
           Case{TDialogs::TOccasion::Opening,
                "Save the changes to “Untitled” before opening another figure?", "&Discard",
                TDialogs::TAnswer::Discard},
           Case{TDialogs::TOccasion::New,
                "Save the changes to “Untitled” before starting a new figure?", "&Save",
                TDialogs::TAnswer::Save},
       }) {
    TSeen Seen;
    ReadBox(Seen, QString::fromUtf8(C.Press));
    EXPECT_EQ(Dialogs->AskSaveChanges(nullptr, "Untitled", C.Occasion), C.Answer) << C.Text;
    EXPECT_EQ(Seen.Text.toStdString(), C.Text);
    EXPECT_EQ(Seen.Title, "Monge's Circle Theorem") << "the desktop adds nothing to it";
    // Sorted because the order of the buttons depends on the platform's style, while the test
    // cares just which ones there are.
    Seen.Buttons.sort();
    EXPECT_EQ(Seen.Buttons, (QStringList{"&Cancel", "&Discard", "&Save"}));
  }
}

// Every question's buttons can be pressed by a key of their own, in every language.
TEST_F(DesktopDialogsTest, EveryQuestionHasAnAccessKeyPerButton) {
  // Six questions; the last two kinds come twice, with and without edits to lose, because their
  // wording differs.
  const std::function<void(TDialogs&)> Questions[] = {
      [](TDialogs& D) { D.AskSaveChanges(nullptr, "fig.monge", TDialogs::TOccasion::Closing); },
      [](TDialogs& D) { D.AskReplace(nullptr, "/tmp/fig.monge"); },
      [](TDialogs& D) { D.AskSaveOverChanged(nullptr, "fig.monge", true); },
      [](TDialogs& D) { D.AskSaveOverChanged(nullptr, "fig.monge", false); },
      [](TDialogs& D) { D.AskReloadChanged(nullptr, "fig.monge", true); },
      [](TDialogs& D) { D.AskReloadChanged(nullptr, "fig.monge", false); },
  };
  QStringList English;
  // English has to come first: its texts fill the list that the other languages are compared with.
  for (const char* Language : {"en_GB", "de_DE", "fr_FR", "es_ES"}) {
    InstallTranslators(*QCoreApplication::instance(), QLocale(QString::fromLatin1(Language)));
    for (size_t I = 0; I < std::size(Questions); ++I) {
      TSeen Seen;
      ReadBox(Seen);
      Questions[I](*Dialogs);
      SCOPED_TRACE(testing::Message() << Language << ": " << Seen.Text.toStdString());
      EXPECT_TRUE(Seen.Text.contains("fig.monge"));
      if (English.size() < static_cast<qsizetype>(std::size(Questions)))
        English.append(Seen.Text);
      else
        EXPECT_NE(Seen.Text, English[static_cast<qsizetype>(I)]) << "not translated";
      EXPECT_GE(Seen.Buttons.size(), 2);
      QSet<QKeySequence> Keys;
      for (const QString& Button : Seen.Buttons) {
        // Gives Alt with the marked letter, or an empty sequence when the text has no mark. The
        // set then reveals two buttons of one box that share a letter.
        const QKeySequence Key = QKeySequence::mnemonic(Button);
        EXPECT_FALSE(Key.isEmpty()) << Button.toStdString();
        EXPECT_FALSE(Keys.contains(Key)) << Button.toStdString();
        Keys.insert(Key);
      }
    }
  }
}

TEST_F(DesktopDialogsTest, AnErrorNamesTheProgramOnce) {
  TSeen Seen;
  ReadBox(Seen);
  // The program's name is expected in the title alone; the text is shown exactly as it was passed.
  Dialogs->ShowError(nullptr, "Cannot open “fig.monge”: it is empty.");
  EXPECT_EQ(Seen.Title, "Monge's Circle Theorem");
  EXPECT_EQ(Seen.Text, "Cannot open “fig.monge”: it is empty.");
}

// What the file dialogs and the print dialog's list of names open while they list a folder, told
// by inotify: the names of the files opened.
class TOpenedFiles {
public:
  // The watch starts here and reports files opened directly in the folder, not in folders below
  // it. Without the non-blocking flag, Names would hang as soon as no more events were waiting.
  explicit TOpenedFiles(const QString& Folder) : Watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(Watch, QFile::encodeName(Folder).constData(), IN_OPEN);
  }
  ~TOpenedFiles() { ::close(Watch); }
  // The object owns a descriptor that its destructor closes. A copy would close the same number a
  // second time, so copying is ruled out.
  TOpenedFiles(const TOpenedFiles&) = delete;
  TOpenedFiles& operator=(const TOpenedFiles&) = delete;

  QStringList Names() const {
    QStringList Opened;
    // Aligned for the event structure, because the bytes are read through a pointer to it.
    alignas(inotify_event) char Buffer[4096];
    // One read can return several events, and reading goes on until the call reports an error
    // because nothing is waiting. Events are used up by this: a second call to Names returns just
    // what was opened since the first.
    for (ssize_t Read; (Read = ::read(Watch, Buffer, sizeof Buffer)) > 0;)
      for (ssize_t At = 0; At < Read;) {
        const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
        // An event about the watched folder itself has no name, and listing a folder opens it as
        // well. Both are left out, so that only files count.
        if (Event->len > 0 && !(Event->mask & IN_ISDIR))
          Opened.append(QString::fromUtf8(Event->name));
        // Events vary in length: the fixed part is followed by Len bytes for the name, padding
        // included. Stepping by the fixed size alone would land inside a name.
        At += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
      }
    return Opened;
  }

private:
  int Watch;
};

// Qt's own icons come from reading each file for its type, on the dialog's side: /proc/kmsg,
// typed or listed, held the dialog for ever. The dialogs list files without opening them.
TEST_F(DesktopDialogsTest, TheDialogsListFilesWithoutOpeningThem) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // Two of the names have no extension, and the contents of the four begin like a PDF. Their type
  // could thus be told from the contents, which is exactly the reading the test looks for.
  for (const char* Name : {"notes", "picture", "fig.monge", "data.bin"}) {
    QFile F(Folder.filePath(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  }
  // Created after the files are written, so that the test's own opening of them is not recorded.
  const TOpenedFiles Opened(Folder.path());
  QStringList Listed;
  WhenShown([&Listed](QWidget* Dialog) {
    auto* Files = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(Files, nullptr);
    Files->setViewMode(QFileDialog::Detail);
    // The dialog's own filter could hide files other than figures. With everything shown, a lookup
    // for the icon of one of these files would be noticed.
    Files->setNameFilter("*");
    // The folder is listed in the background, so the dialog is left open long enough for the
    // names, and whatever is done for their icons, to arrive.
    QTest::qWait(600);
    for (const QAbstractItemView* View : Files->findChildren<QAbstractItemView*>())
      if (View->isVisible() && View->model())
        for (int Row = 0; Row < View->model()->rowCount(View->rootIndex()); ++Row)
          Listed.append(View->model()->index(Row, 0, View->rootIndex()).data().toString());
    Files->reject();
  });
  Dialogs->OpenFileName(nullptr, Folder.path());
  // Proves that the dialog really listed the folder. Without it, the empty list of opened files
  // below would also come from a dialog that showed nothing.
  EXPECT_TRUE(Listed.contains("notes")) << Listed.join(", ").toStdString();
  EXPECT_EQ(Opened.Names(), QStringList()) << "while the Open dialog listed them";

  WhenShown([&Folder](QWidget* Dialog) {
    auto* Name = Dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(Name, nullptr);
    Name->setFocus();
    Name->clear();
    // The final slash makes the box complete names inside the folder, and the "n" typed afterwards
    // narrows the list to "notes". The waits give the completer time to read the folder and to
    // open its list.
    QTest::keyClicks(Name, Folder.path() + "/");
    QTest::qWait(600);
    QTest::keyClicks(Name, "n");
    QTest::qWait(300);
    // The completer's list closes before the dialog does.
    if (QWidget* Popup = QApplication::activePopupWidget())
      Popup->close();
    Dialog->close();
  });
  QPrinter Printer;
  TSurfaceBorder Border = TSurfaceBorder::Designed;
  bool AsShown = false;
  Dialogs->ChoosePrinter(
      nullptr, Printer, {}, [](const QString&) { return QString(); }, Border, AsShown);
  // The first call to Names used up the earlier events, so this one covers the print dialog alone.
  EXPECT_EQ(Opened.Names(), QStringList()) << "while the print dialog completed a name";
}

// The Export dialog gathers every choice in one place: each type with the scales the command
// line's --scale takes for it, the border, and for an animation its length and the rates it
// takes. It leaves the question of replacing a file to the window, which asks about the name it
// writes.
TEST_F(DesktopDialogsTest, TheExportDialogGathersEveryChoiceAndAsksNothing) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // An existing file whose name is typed into the dialog further down. If the dialog asked about
  // replacing it, it would stay open and be noticed.
  QFile Existing(Folder.filePath("fig.monge"));
  ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
  Existing.close();
  struct TOffered {
    QStringList Scales;
    bool ScaleOn = false;
    bool SecondsOn = false;
    bool RateOn = false;
    QStringList Rates;
    QString Name;
  };
  QStringList Types;
  std::map<QString, TOffered> Offered;
  QString Unexpected;
  // Runs while ExportChoice below is blocked. It collects what the dialog offers into the
  // variables above, and the comparisons come after the dialog has closed.
  WhenShown([&](QWidget* Dialog) {
    auto* Type = Dialog->findChild<QComboBox*>("ExportType");
    auto* Scale = Dialog->findChild<QComboBox*>("ExportScale");
    auto* Rate = Dialog->findChild<QComboBox*>("ExportRate");
    auto* Name = Dialog->findChild<QLineEdit*>("ExportFileName");
    ASSERT_TRUE(Type && Scale && Rate && Name);
    // A name with the first type's extension, so that each change of type can be seen to change
    // the extension.
    Name->setText(Folder.filePath("pic.png"));
    for (int I = 0; I < Type->count(); ++I) {
      Types.append(Type->itemText(I));
      // Choosing a type refills or disables the other fields, so they are read after this, one
      // record for each type.
      Type->setCurrentIndex(I);
      TOffered& O = Offered[Type->itemText(I)];
      for (int J = 0; J < Scale->count(); ++J)
        O.Scales.append(Scale->itemText(J));
      O.ScaleOn = Scale->isEnabled();
      O.SecondsOn = Dialog->findChild<QSpinBox*>("ExportSeconds")->isEnabled();
      O.RateOn = Rate->isEnabled();
      for (int J = 0; J < Rate->count(); ++J)
        O.Rates.append(Rate->itemText(J));
      O.Name = QFileInfo(Name->text()).fileName();
    }
    // Goes back to PNG, since the loop ended on the last type. Index 2 of the scales is "3×",
    // which has to come back as the scale 3.
    Type->setCurrentIndex(0);
    Scale->setCurrentIndex(2);
    auto* Border = Dialog->findChild<QComboBox*>("ExportBorder");
    // Looked up by the value stored with the entry, not by its position or its translated text.
    Border->setCurrentIndex(Border->findData(static_cast<int>(TSurfaceBorder::Full)));
    // Typed, as a user does: the name of a file that exists.
    Name->setText(Folder.filePath("fig.monge"));
    QTest::keyClick(Name, Qt::Key_Return);
    // Return should have closed the dialog. If it did not, it is rejected here, for otherwise the
    // call that opened it would never return; the reason is kept and checked after the dialog has
    // gone.
    if (Dialog->isVisible()) {
      Unexpected = "the dialog stayed open";
      qobject_cast<QDialog*>(Dialog)->reject();
    }
  });
  TDialogs::TExportChoice Start;
  Start.Path = Folder.path();
  const auto Choice = Dialogs->ExportChoice(nullptr, Start);
  EXPECT_EQ(Unexpected, QString());
  EXPECT_EQ(Types, (QStringList{"PNG image (.png)", "SVG drawing (.svg)", "PDF document (.pdf)",
                                "TikZ picture for a worksheet (.tikz)",
                                "LaTeX page with the TikZ picture (.tex)", "Animated GIF (.gif)",
                                "Animated WebP (.webp)"}));
  // Looking up a type that was not offered would add an empty record, which then fails the
  // comparison of the scales.
  const TOffered& Png = Offered["PNG image (.png)"];
  EXPECT_EQ(Png.Scales, (QStringList{"1×", "2×", "3×", "4×"}));
  EXPECT_TRUE(Png.ScaleOn);
  EXPECT_FALSE(Png.SecondsOn || Png.RateOn) << "no length or rate for a still picture";
  for (const char* Vector :
       {"SVG drawing (.svg)", "PDF document (.pdf)", "TikZ picture for a worksheet (.tikz)",
        "LaTeX page with the TikZ picture (.tex)"})
    EXPECT_FALSE(Offered[Vector].ScaleOn) << Vector << " is drawn as vectors";
  const TOffered& Gif = Offered["Animated GIF (.gif)"];
  EXPECT_EQ(Gif.Scales, (QStringList{"1×", "2×"}));
  EXPECT_TRUE(Gif.SecondsOn && Gif.RateOn);
  // GIF comes with this fixed list of rates.
  EXPECT_EQ(Gif.Rates, (QStringList{"10", "20", "25", "50"}));
  EXPECT_EQ(Gif.Name, "pic.gif") << "the name follows the type";
  EXPECT_EQ(Offered["Animated WebP (.webp)"].Name, "pic.webp");
  EXPECT_EQ(Offered["LaTeX page with the TikZ picture (.tex)"].Name, "pic.tex");
  EXPECT_EQ(Offered["TikZ picture for a worksheet (.tikz)"].Name, "pic.tikz");
  ASSERT_TRUE(Choice.has_value());
  EXPECT_EQ(Choice->Kind, TExportKind::Png);
  EXPECT_EQ(Choice->Scale, 3);
  EXPECT_EQ(Choice->Border, TSurfaceBorder::Full);
  // The name comes back as it was typed, even though its extension is not that of a PNG.
  // Completing and checking the name is left to the window.
  EXPECT_EQ(Choice->Path, Folder.filePath("fig.monge"));
}

// It opens on the choices it is given, an animation's among them, and a WebP takes any rate
// from 1 to 60 typed into its box.
TEST_F(DesktopDialogsTest, TheExportDialogStartsFromTheChoicesGiven) {
  TDialogs::TExportChoice Start;
  Start.Path = "/tmp/anim.webp";
  Start.Kind = TExportKind::WebP;
  Start.Scale = 2;
  Start.Border = TSurfaceBorder::None;
  Start.Seconds = 12;
  Start.FramesPerSecond = 30;
  std::optional<TDialogs::TExportChoice> Shown;
  WhenShown([&](QWidget* Dialog) {
    // Read before anything is touched, so it shows what the dialog made of the choices it was
    // given. The later comparison of the whole structure covers each field at once.
    Shown = static_cast<TExportDialog*>(Dialog)->Choice();
    auto* Rate = Dialog->findChild<QComboBox*>("ExportRate");
    // A rate that is typed, not picked from the list. Seconds is not touched and has to come back
    // as 12, which shows that changing one field leaves the other alone.
    Rate->setCurrentText("7");
    QTest::keyClick(Dialog->findChild<QLineEdit*>("ExportFileName"), Qt::Key_Return);
  });
  const auto Choice = Dialogs->ExportChoice(nullptr, Start);
  ASSERT_TRUE(Shown.has_value());
  EXPECT_EQ(*Shown, Start);
  ASSERT_TRUE(Choice.has_value());
  EXPECT_EQ(Choice->FramesPerSecond, 7);
  EXPECT_EQ(Choice->Seconds, 12);
}

// Every choice of the Export dialog, and each of its buttons, has a key of its own, in every
// language.
TEST_F(DesktopDialogsTest, TheExportDialogHasAnAccessKeyPerChoice) {
  for (const char* Language : {"en_GB", "de_DE", "fr_FR", "es_ES"}) {
    InstallTranslators(*QCoreApplication::instance(), QLocale(QString::fromLatin1(Language)));
    // The dialog is built but not shown; its labels and buttons have their texts from the
    // constructor, in the language installed just before.
    const TExportDialog Dialog(nullptr, {}, {});
    QStringList Texts;
    for (const QLabel* Label : Dialog.findChildren<QLabel*>()) {
      Texts.append(Label->text());
      // The access key of a label moves the focus to its buddy. Without a buddy the letter has no
      // effect, and Qt shows the mark as a plain character.
      EXPECT_NE(Label->buddy(), nullptr) << Label->text().toStdString() << " shows its key";
    }
    for (const QPushButton* Button : Dialog.findChildren<QPushButton*>())
      Texts.append(Button->text());
    // Fixes the number of labels and buttons together, so that a field added later is noticed here
    // and gets a key of its own.
    EXPECT_EQ(Texts.size(), 10) << Language;
    QSet<QKeySequence> Keys;
    for (const QString& Text : Texts) {
      const QKeySequence Key = QKeySequence::mnemonic(Text);
      EXPECT_FALSE(Key.isEmpty()) << Language << ": " << Text.toStdString();
      EXPECT_FALSE(Keys.contains(Key)) << Language << ": " << Text.toStdString();
      Keys.insert(Key);
    }
  }
}

// Qt's preview shows the page drawn as printing draws it; its Print button hands the printing
// back, so that the window prints as Print does, with the checks of a file to print to.
TEST_F(DesktopDialogsTest, ThePreviewShowsThePageAndHandsThePrintingBack) {
  int Painted = 0;
  // Stays at -1 if the preview widget is not found, so that this cannot be mistaken for a preview
  // without pages.
  int Pages = -1;
  bool Printed = false;
  WhenShown([&](QWidget* Dialog) {
    auto* Preview = qobject_cast<QPrintPreviewDialog*>(Dialog);
    ASSERT_NE(Preview, nullptr);
    // Gives the preview time to have its page drawn before the pages are counted.
    QTest::qWait(50);
    if (auto* Widget = Preview->findChild<QPrintPreviewWidget*>())
      Pages = Widget->pageCount();
    for (QAction* A : Preview->findChildren<QAction*>())
      if (A->text() == "Print" && !Printed) {
        // Set before the action is triggered, and tested in the condition above, so that a second
        // action with the same text is not triggered as well.
        Printed = true;
        A->trigger();
      }
    // Normally the Print button has already closed the preview. If not, it is closed here so that
    // the test does not hang, and the result checked at the end shows the failure.
    if (Preview->isVisible())
      Preview->reject();
  });
  QPrinter Printer;
  const bool Print = Dialogs->PreviewPrint(nullptr, Printer, [&Painted](QPrinter& On) {
    ++Painted;
    QPainter Painter(&On);
    Painter.drawLine(0, 0, 10, 10);
  });
  // The preview may ask for the page more than once, so the number of drawings is left open and
  // only the page count is exact.
  EXPECT_GE(Painted, 1);
  EXPECT_EQ(Pages, 1);
  EXPECT_TRUE(Printed) << "the preview has its Print button";
  // True tells the caller to print now; the preview itself has printed nothing through its own
  // button.
  EXPECT_TRUE(Print) << "and hands the printing to the window";
}

// The real Open dialog starts in the figure's folder, with nothing in its name box; with no
// figure's file, no folder used and no Documents folder, at home.
TEST_F(DesktopDialogsTest, TheOpenDialogStartsInTheFiguresFolder) {
  QTemporaryDir Home;
  ASSERT_TRUE(QDir(Home.path()).mkpath("figures"));
  {
    QFile F(Home.filePath("figures/fig.monge"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(FigureFileBytes(MakeFigure({{100, 100, 40}})));
  }
  const QByteArray OldHome = qgetenv("HOME");
  const QByteArray ConfigHome = qgetenv("XDG_CONFIG_HOME");
  // The home folder is changed before the window is made, so that nothing the window looks up on
  // the way comes from the real one.
  qputenv("HOME", QFile::encodeName(Home.path()));
  qunsetenv("XDG_CONFIG_HOME");
  TMainWindow Window;
  // Opens the real dialog, notes its folder and the text of its name box, and rejects it. The
  // result reads "folder [name]", and stays "not shown" if no dialog came up, which makes such a
  // failure easy to recognise.
  const auto Opened = [this, &Window] {
    QString Seen = "not shown";
    WhenShown([&Seen](QWidget* Dialog) {
      auto* Files = qobject_cast<QFileDialog*>(Dialog);
      ASSERT_NE(Files, nullptr);
      Seen = Files->directory().absolutePath() + " [" +
             Files->findChild<QLineEdit*>("fileNameEdit")->text() + "]";
      Files->reject();
    });
    Window.OpenFigure();
    return Seen.toStdString();
  };
  // Asked for before a file is opened, as opening one gives the window a folder to start from.
  const std::string AtHome = Opened();
  ASSERT_TRUE(Window.OpenFile(Home.filePath("figures/fig.monge")));
  const std::string AtFigure = Opened();
  qputenv("HOME", OldHome);
  if (!ConfigHome.isNull())
    qputenv("XDG_CONFIG_HOME", ConfigHome);
  // The empty brackets state that the name box holds nothing. The comparisons come after the
  // environment is put back, so a mismatch cannot leave the changed home folder to later tests.
  EXPECT_EQ(AtHome, QDir(Home.path()).absolutePath().toStdString() + " []");
  EXPECT_EQ(AtFigure, QDir(Home.filePath("figures")).absolutePath().toStdString() + " []");
}

} // namespace
