// The main window: menus, the form below them, the caption, undo, files, export and copy, and the
// questions before a changed figure goes, all answered by a script.

#include "app/MainWindow.h"
#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public testing::Test {
protected:
  MainWindowTest() : Dialogs(new TScriptedDialogs), Window(std::unique_ptr<TDialogs>(Dialogs)) {
    Window.show();
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
    Memo1 = Form->findChild<TMemo*>("Memo1");
  }

  QAction* Action(const QString& Text) const {
    for (QAction* Menu : Window.menuBar()->actions())
      for (QAction* A : Menu->menu()->actions())
        if (A->text().remove('&').startsWith(Text))
          return A;
    return nullptr;
  }

  void Drag(QPoint From, QPoint To) { DragOn(PaintBox1, From, To); }
  void DrawThreeCircles() { ::DrawThreeCircles(PaintBox1); }

  QString File(const QString& Name) const { return Folder.filePath(Name); }
  void WriteFile(const QString& Name, const QByteArray& Bytes) const {
    QFile F(File(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }

  // Sends a drop of Path's URL onto Target, as a file manager does.
  bool DropOn(QWidget* Target, const QString& Path) {
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(Path)});
    Data.setText(Path);
    QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Enter);
    if (!Enter.isAccepted())
      return false;
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Drop);
    return true;
  }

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
  for (const Case& C :
       {Case{"New", QKeySequence::New}, Case{"Open…", QKeySequence::Open},
        Case{"Save", QKeySequence::Save}, Case{"Save As…", QKeySequence::SaveAs},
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
  EXPECT_EQ(Window.History().UndoCount(), 3);
  const TFigure Three = Form->Figure();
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
  EXPECT_EQ(F.DragIndex, Three.DragIndex);
  EXPECT_EQ(F.MovingCenter, Three.MovingCenter);
  EXPECT_EQ(QCursor::pos(), Cursor) << "undo never moves the pointer";
  Window.RedoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Moved));
  for (int I = 0; I < 4; ++I)
    Window.UndoEdit();
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  EXPECT_FALSE(Action("Undo")->isEnabled());
}

TEST_F(MainWindowTest, UndoIsOffWhileADragHoldsACircle) {
  DrawThreeCircles();
  QTest::mousePress(PaintBox1, Qt::LeftButton, {}, {201, 212});
  QTest::mouseMove(PaintBox1, {230, 212});
  EXPECT_FALSE(Action("Undo")->isEnabled());
  Window.UndoEdit();
  EXPECT_EQ(Form->Figure().Circles[2].X, 230) << "the drag goes on";
  QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, {230, 212});
  EXPECT_TRUE(Action("Undo")->isEnabled());
  Window.UndoEdit();
  EXPECT_EQ(Form->Figure().Circles[2].X, 200);
}

TEST_F(MainWindowTest, ButtonsAndNewAreStepsOfTheHistory) {
  QTest::mouseClick(Form->findChild<QWidget*>("MakeRandBtn"), Qt::LeftButton);
  ASSERT_EQ(Form->Figure().CircleCount, 3);
  const TFigure Random = Form->Figure();
  QTest::mouseClick(Form->findChild<QWidget*>("ResetBtn"), Qt::LeftButton);
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  // Reset on an empty figure changes nothing: no step.
  QTest::mouseClick(Form->findChild<QWidget*>("ResetBtn"), Qt::LeftButton);
  EXPECT_EQ(Window.History().UndoCount(), 2);
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Random));
  Dialogs->Answers = {TDialogs::TAnswer::Discard};
  Window.NewFigure();
  EXPECT_EQ(Form->Figure().CircleCount, 0);
  Window.UndoEdit();
  EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Random));
}

TEST_F(MainWindowTest, SavingAndOpeningNameTheFileInTheCaption) {
  DrawThreeCircles();
  const TFigure Drawn = Form->Figure();
  Dialogs->SaveNames = {File("triangle")};
  ASSERT_TRUE(Window.SaveFigureAs());
  EXPECT_TRUE(QFile::exists(File("triangle.monge"))) << "the extension is added";
  EXPECT_EQ(Window.windowTitle(), "triangle.monge[*] — Monge's Circle Theorem");
  EXPECT_FALSE(Window.isWindowModified());
  Drag({201, 212}, {260, 180});
  EXPECT_TRUE(Window.isWindowModified());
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
  Drag({201, 212}, {260, 180});
  const TFigure Before = Form->Figure();
  const int Steps = Window.History().UndoCount();
  WriteFile("broken.monge", "{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [");
  WriteFile("newer.monge", "{\"format\": \"monge-circles\", \"version\": 2, \"circles\": []}");
  for (const QString& Name :
       {File("broken.monge"), File("newer.monge"), File("missing.monge"), Folder.path()}) {
    Dialogs->Errors.clear();
    EXPECT_FALSE(Window.OpenFile(Name)) << Name.toStdString();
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
  Dialogs->SaveNames = {File("no such folder/figure.monge")};
  EXPECT_FALSE(Window.SaveFigureAs());
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors[0].contains("figure.monge")) << Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(Window.FilePath().isEmpty());
  EXPECT_TRUE(Window.History().IsModified());
}

// New, Open, closing and dropping a file all ask first when a changed figure would go.
TEST_F(MainWindowTest, AChangedFigureIsAskedAboutBeforeItGoes) {
  WriteFile("other.monge", FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built)));
  struct Case {
    const char* What;
    std::function<void()> Do;
  };
  const Case Cases[] = {
      {"new", [this] { Window.NewFigure(); }},
      {"open",
       [this] {
         Dialogs->OpenNames = {File("other.monge")};
         Window.OpenFigure();
       }},
      {"close", [this] { Window.close(); }},
      {"drop", [this] { DropOn(PaintBox1, File("other.monge")); }},
  };
  for (const Case& C : Cases) {
    for (const auto Answer :
         {TDialogs::TAnswer::Cancel, TDialogs::TAnswer::Discard, TDialogs::TAnswer::Save}) {
      SCOPED_TRACE(testing::Message() << C.What << ", answer " << static_cast<int>(Answer));
      Window.show();
      Dialogs->Answers = {TDialogs::TAnswer::Discard};
      Window.NewFigure();
      DrawThreeCircles();
      const TFigure Drawn = Form->Figure();
      Dialogs->Asked.clear();
      Dialogs->Answers = {Answer};
      Dialogs->SaveNames = {File(QStringLiteral("saved-%1.monge").arg(C.What))};
      C.Do();
      EXPECT_TRUE(Dialogs->Asked.contains("save changes to Untitled"))
          << Dialogs->Asked.join(", ").toStdString();
      if (Answer == TDialogs::TAnswer::Cancel) {
        EXPECT_TRUE(ShowsSameFigure(Form->Figure(), Drawn));
        EXPECT_TRUE(Window.isVisible());
      } else {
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

TEST_F(MainWindowTest, AFigureFileDroppedAnywhereOpens) {
  const TFigure One = MakeFigure({{100, 100, 40}}, TLines::Built);
  WriteFile("one.monge", FigureFileBytes(One));
  WriteFile("notes.txt", "not a figure");
  for (QWidget* Target : {static_cast<QWidget*>(Memo1->viewport()),
                          static_cast<QWidget*>(PaintBox1), static_cast<QWidget*>(&Window)}) {
    Window.NewFigure();
    EXPECT_TRUE(DropOn(Target, File("one.monge"))) << Target->objectName().toStdString();
    EXPECT_TRUE(ShowsSameFigure(Form->Figure(), One)) << Target->objectName().toStdString();
  }
  EXPECT_EQ(Memo1->toPlainText(), QString::fromUtf8(TForm1::InstructionText))
      << "the file's name is not typed into the instructions";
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
    EXPECT_EQ(Bytes, FigureExport(C.Kind, Form->Figure(), C.Scale, DefaultFigureTitle())) << C.Name;
    if (C.Kind == TExportKind::Png) {
      EXPECT_EQ(QImage::fromData(Bytes).size(), QSize(569, 569) * C.Scale);
    }
  }
  EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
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
  const TReadResult Read = ParseFigureFile(Json, "clipboard");
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_TRUE(ShowsSameFigure(Read.Figure, Form->Figure()));
  EXPECT_EQ(Data->text().toUtf8(), Json);
}

} // namespace
