// The window's exports for slides and worksheets: File -> Export Animation… with its progress,
// the border chosen in the Export dialog, the dialogs' remembered choices, and File -> Open
// Recent. Nothing here reads the user's settings: the tests run in Qt's test mode.

#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "app/ProgramSettings.h"
#include "document/FigureFile.h"
#include "drawing/AnimationExport.h"
#include "drawing/PngExport.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& Path) {
  QFile F(Path);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

class WindowExport : public testing::Test {
protected:
  WindowExport() : Dialogs(new TScriptedDialogs), Window(std::unique_ptr<TDialogs>(Dialogs)) {
    EXPECT_TRUE(Folder.isValid());
    // Each test starts from no settings at all, as on a first start.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "monge-circles", "monge-circles")
        .clear();
    Window.StartWith(Figure, "circles");
  }
  QString File(const QString& Name) const { return Folder.filePath(Name); }
  void Write(const QString& Name, const QByteArray& Bytes) const {
    QFile F(File(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }
  static TDialogs::TExportChoice Animation(const QString& Path,
                                           TExportKind Kind = TExportKind::Gif) {
    TDialogs::TExportChoice C;
    C.Path = Path;
    C.Kind = Kind;
    C.Seconds = 1;
    C.FramesPerSecond = 10;
    return C;
  }

  const TFigure Figure =
      MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  QTemporaryDir Folder;
  TScriptedDialogs* Dialogs;
  TMainWindow Window;
};

TEST(ProgramSettings, TestsNeverReadTheUsersSettings) {
  EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
  const QSettings Settings(QSettings::NativeFormat, QSettings::UserScope, "monge-circles",
                           "monge-circles");
  const QString Home = QDir::homePath();
  EXPECT_FALSE(Settings.fileName().startsWith(Home + "/.config/"))
      << Settings.fileName().toStdString();
}

// Written whole with every frame, its progress told frame by frame and then taken away; both
// kinds, by the type chosen and by the name's extension.
TEST_F(WindowExport, AnAnimationIsWrittenWithItsProgress) {
  for (const TExportKind Kind : {TExportKind::Gif, TExportKind::WebP}) {
    const QString Name = File("anim." + ExportSuffix(Kind));
    Dialogs->Progress.clear();
    Dialogs->ExportChoices = {Animation(Name, Kind)};
    Window.ExportAnimation();
    EXPECT_TRUE(Dialogs->Errors.isEmpty()) << Dialogs->Errors.join('\n').toStdString();
    const QByteArray Bytes = Contents(Name);
    EXPECT_TRUE(Kind == TExportKind::Gif ? Bytes.startsWith("GIF89a")
                                         : Bytes.startsWith("RIFF") && Bytes.mid(8, 4) == "WEBP")
        << Name.toStdString();
    ASSERT_EQ(Dialogs->Progress.size(), 10u);
    EXPECT_EQ(Dialogs->Progress.front(), std::make_pair(1, 10));
    EXPECT_EQ(Dialogs->Progress.back(), std::make_pair(10, 10));
  }
  EXPECT_EQ(Dialogs->ProgressEnded, 2);
  // A name that says GIF gets a GIF, whatever type was chosen.
  Dialogs->ExportChoices = {Animation(File("typed.gif"), TExportKind::WebP)};
  Window.ExportAnimation();
  EXPECT_TRUE(Contents(File("typed.gif")).startsWith("GIF89a"));
  // A name without an extension gets the type's.
  Dialogs->ExportChoices = {Animation(File("bare"), TExportKind::WebP)};
  Window.ExportAnimation();
  EXPECT_TRUE(Contents(File("bare.webp")).startsWith("RIFF"));
}

// Cancelled at any frame, or failing as it is written, the export leaves the file it would have
// replaced as it was, and no other file behind.
TEST_F(WindowExport, ACancelOrAFailureLeavesTheOldFileWhole) {
  const QByteArray Old = "an older animation";
  Write("anim.gif", Old);
  for (const int At : {1, 5, 10}) {
    Dialogs->CancelAtFrame = At;
    Dialogs->Replaces = {true};
    Dialogs->ExportChoices = {Animation(File("anim.gif"))};
    Window.ExportAnimation();
    EXPECT_EQ(Contents(File("anim.gif")), Old) << At;
    EXPECT_TRUE(Dialogs->Errors.isEmpty()) << "a cancel is no error";
    EXPECT_EQ(static_cast<int>(Dialogs->Progress.back().first), At);
  }
  Dialogs->CancelAtFrame = -1;
  {
    TFileSizeLimit Limit(4096);
    ASSERT_TRUE(Limit.Active);
    Dialogs->Replaces = {true};
    Dialogs->ExportChoices = {Animation(File("anim.gif"))};
    Window.ExportAnimation();
  }
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors[0].startsWith("cannot save \u201c"))
      << Dialogs->Errors[0].toStdString();
  EXPECT_EQ(Contents(File("anim.gif")), Old);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"anim.gif"});
  EXPECT_EQ(Dialogs->ProgressEnded, 4) << "the progress goes every time";
}

// The border chosen reaches the picture; the designed one is today's export, byte for byte.
TEST_F(WindowExport, TheBorderChosenIsTheOneDrawn) {
  for (const TSurfaceBorder Border :
       {TSurfaceBorder::Designed, TSurfaceBorder::Full, TSurfaceBorder::None}) {
    TDialogs::TExportChoice C;
    C.Path = File("pic.png");
    C.Border = Border;
    Dialogs->Replaces = {true};
    Dialogs->ExportChoices = {C};
    Window.ExportFigure();
    EXPECT_EQ(Contents(File("pic.png")), FigurePng(Window.Form().Figure(), 1, {}, Border))
        << static_cast<int>(Border);
  }
  EXPECT_EQ(FigurePng(Window.Form().Figure(), 1, {}, TSurfaceBorder::Designed),
            FigurePng(Window.Form().Figure(), 1));
}

// "As shown" beside the designed surface: the export, the animation, the copy and the print show
// the plane at the view the surface shows; the designed surface stays the default of each, and
// the Export dialog starts from it again whatever was chosen last.
TEST_F(WindowExport, AsShownIsThePlaneTheSurfaceShows) {
  TForm1& Form = Window.Form();
  Form.ShowWholeFigure();
  const TPlaneView View = Form.PlaneView();
  ASSERT_NE(View, kDesignedPlaneView);
  TDialogs::TExportChoice C;
  C.Path = File("pic.png");
  C.AsShown = true;
  Dialogs->Replaces = {true, true, true};
  Dialogs->ExportChoices = {C};
  Window.ExportFigure();
  EXPECT_EQ(Contents(File("pic.png")),
            FigurePng(Form.Figure(), 1, {}, TSurfaceBorder::Designed, View));
  EXPECT_NE(Contents(File("pic.png")), FigurePng(Form.Figure(), 1));
  C.AsShown = false;
  Dialogs->ExportChoices = {C};
  Window.ExportFigure();
  EXPECT_EQ(Contents(File("pic.png")), FigurePng(Form.Figure(), 1)) << "the designed surface";
  Dialogs->ExportChoices = {};
  Window.ExportFigure();
  ASSERT_FALSE(Dialogs->ExportStarts.empty());
  EXPECT_FALSE(Dialogs->ExportStarts.back().AsShown) << "never remembered";

  // An animation as shown frames every frame in the view.
  TDialogs::TExportChoice A = Animation(File("anim.gif"));
  A.AsShown = true;
  Dialogs->ExportChoices = {A};
  Window.ExportFigure();
  const QByteArray Shown = Contents(File("anim.gif"));
  EXPECT_FALSE(Shown.isEmpty());
  A.AsShown = false;
  Dialogs->ExportChoices = {A};
  Window.ExportFigure();
  EXPECT_NE(Contents(File("anim.gif")), Shown);

  // Copy Figure is the designed surface; Copy Figure as Shown the view.
  QAction* Copy = nullptr;
  QAction* CopyShown = nullptr;
  for (QMenu* Menu : Window.menuBar()->findChildren<QMenu*>())
    for (QAction* Item : Menu->actions()) {
      if (Item->text() == QStringLiteral("&Copy Figure"))
        Copy = Item;
      if (Item->text().remove('&') == QStringLiteral("Copy Figure as Shown"))
        CopyShown = Item;
    }
  ASSERT_TRUE(Copy && CopyShown);
  Copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/png"),
            FigurePng(Form.Figure(), 1));
  CopyShown->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/png"),
            FigurePng(Form.Figure(), 1, {}, TSurfaceBorder::Designed, View));

  // The print dialog's Plane: a PDF of the designed surface, then one as shown.
  Dialogs->PrintFiles = {File("designed.pdf"), File("shown.pdf")};
  Dialogs->PrintAsShownChoices = {false, true};
  Window.PrintFigure();
  Window.PrintFigure();
  const QByteArray Designed = Contents(File("designed.pdf"));
  ASSERT_FALSE(Designed.isEmpty());
  EXPECT_NE(Contents(File("shown.pdf")), Designed);
}

// Export opens on the choices made last; Export Animation on them too, with an animation's type
// where the last was a still picture. A first start offers the defaults.
TEST_F(WindowExport, TheDialogsRememberTheLastChoice) {
  Window.ExportFigure();
  ASSERT_EQ(Dialogs->ExportStarts.size(), 1u);
  TDialogs::TExportChoice Defaults;
  Defaults.Path = Dialogs->ExportStarts[0].Path;
  EXPECT_EQ(Dialogs->ExportStarts[0], Defaults);
  Window.ExportAnimation();
  EXPECT_EQ(Dialogs->ExportStarts[1].Kind, TExportKind::Gif);

  TDialogs::TExportChoice Chosen = Animation(File("a.webp"), TExportKind::WebP);
  Chosen.Border = TSurfaceBorder::Full;
  Chosen.Scale = 2;
  Chosen.FramesPerSecond = 12;
  Dialogs->ExportChoices = {Chosen};
  Window.ExportAnimation();
  Window.ExportFigure();
  TDialogs::TExportChoice Again = Dialogs->ExportStarts.back();
  Again.Path = Chosen.Path;
  EXPECT_EQ(Again, Chosen);
  // And after the window has gone, in the next one.
  auto* Next = new TScriptedDialogs;
  TMainWindow Later{std::unique_ptr<TDialogs>(Next)};
  Later.ExportFigure();
  ASSERT_EQ(Next->ExportStarts.size(), 1u);
  EXPECT_EQ(Next->ExportStarts[0].Border, TSurfaceBorder::Full);
  EXPECT_EQ(Next->ExportStarts[0].Kind, TExportKind::WebP);

  // The print dialog offers the border chosen there last.
  Dialogs->PrintBorderChoices = {TSurfaceBorder::None};
  Dialogs->PrintFiles = {File("p.pdf")};
  Window.PrintFigure();
  Window.PrintFigure();
  EXPECT_EQ(Dialogs->PrintBorders,
            (std::vector<TSurfaceBorder>{TSurfaceBorder::Designed, TSurfaceBorder::None}));
}

QMenu* RecentMenu(TMainWindow& Window) {
  auto* Menu = Window.findChild<QMenu*>("RecentMenu");
  if (Menu)
    emit Menu->aboutToShow();
  return Menu;
}

QStringList Items(QMenu* Menu) {
  QStringList Texts;
  for (const QAction* A : Menu->actions())
    if (!A->isSeparator())
      Texts.append(A->text() + (A->isEnabled() ? "" : " (off)"));
  return Texts;
}

// The last eight figures opened or saved, the latest first, each once; a file gone since is
// greyed until it is removed, and the list can be cleared.
TEST_F(WindowExport, OpenRecentListsTheLastEightFigures) {
  QMenu* Menu = RecentMenu(Window);
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Items(Menu), (QStringList{"Remove &Missing Files (off)", "&Clear Recent Files (off)"}));
  for (int I = 1; I <= 9; ++I)
    ASSERT_TRUE(Window.SaveFile(File(QStringLiteral("fig%1.monge").arg(I))));
  ASSERT_TRUE(Window.OpenFile(File("fig4.monge")));
  QStringList Expected{"&1 fig4.monge"};
  for (const int I : {9, 8, 7, 6, 5, 3, 2})
    Expected.append(QStringLiteral("&%1 fig%2.monge").arg(Expected.size() + 1).arg(I));
  Menu = RecentMenu(Window);
  EXPECT_EQ(Items(Menu).mid(0, 8), Expected);
  EXPECT_EQ(Window.RecentFiles().size(), kRecentFileCount);
  EXPECT_EQ(Window.RecentFiles().front(), File("fig4.monge"));

  // Chosen, it opens, asking first as Open does.
  Menu->actions()[2]->trigger();
  EXPECT_EQ(Window.FilePath(), File("fig8.monge"));

  ASSERT_TRUE(QFile::remove(File("fig9.monge")));
  Menu = RecentMenu(Window);
  EXPECT_TRUE(Items(Menu).contains("&3 fig9.monge (off)")) << Items(Menu).join(", ").toStdString();
  EXPECT_TRUE(Items(Menu).contains("Remove &Missing Files"));
  Window.RemoveMissingRecentFiles();
  EXPECT_FALSE(Window.RecentFiles().contains(File("fig9.monge")));
  EXPECT_EQ(Window.RecentFiles().size(), 7);
  Window.ClearRecentFiles();
  EXPECT_EQ(Items(RecentMenu(Window)),
            (QStringList{"Remove &Missing Files (off)", "&Clear Recent Files (off)"}));

  // Two figures of one name are told apart by their folders; an ampersand in a name is shown.
  ASSERT_TRUE(QDir(Folder.path()).mkdir("other"));
  ASSERT_TRUE(Window.SaveFile(File("R&D.monge")));
  ASSERT_TRUE(Window.SaveFile(File("other/R&D.monge")));
  const QStringList Shown = Items(RecentMenu(Window));
  EXPECT_EQ(Shown[0], QStringLiteral("&1 R&&D.monge (in %1)").arg(File("other")));
  EXPECT_EQ(Shown[1], QStringLiteral("&2 R&&D.monge (in %1)").arg(Folder.path()));
}

} // namespace
