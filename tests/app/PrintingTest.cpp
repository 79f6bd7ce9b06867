// The exported PNG against the window's own surface, and the figure printed: fitted within the
// printable area and margins of 10 mm, centred, square, one page of the paper asked for, titled
// with the figure's name.

#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/FigurePrinting.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "drawing/FigureExport.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every view on: the largest PDF.
constexpr TViews kEveryView{true, true, true, true, true, true};

TFigure ThreeCircles() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

QImage DecodePng(const QByteArray& Png) {
  return QImage::fromData(Png, "PNG").convertToFormat(QImage::Format_RGB32);
}

// The PNG is what the window shows

class ExportedSurface : public WindowTest {};

TEST_F(ExportedSurface, PngIsTheShownSurfacePixelForPixel) {
  const TFigure Figures[] = {
      TFigure{},
      MakeFigure({{150, 150, 60}, {400, 300, 30}}, TLines::Built),
      ThreeCircles(),
      // Circles reaching past the surface's edges, clipped alike.
      MakeFigure({{20, 30, 90}, {540, 300, 50}, {300, 560, 20}}, TLines::Built),
  };
  for (const TFigure& F : Figures) {
    Form.SetFigure(F);
    for (const int Scale : {1, 2}) {
      const QImage Png = DecodePng(FigurePng(F, Scale));
      const QImage Shown = Surface(Scale);
      ASSERT_EQ(Png.size(), Shown.size());
      EXPECT_TRUE(Png == Shown) << F.CircleCount << " circles at scale " << Scale;
    }
  }
}

TEST_F(ExportedSurface, DoesNotFollowTheWindowSize) {
  const TFigure F = ThreeCircles();
  Form.SetFigure(F);
  const QImage Designed = Surface();
  Form.resize(1400, 900);
  EXPECT_EQ(DecodePng(FigurePng(F, 1)), Designed);
}

// Fitting the square to a page

struct TPageCase {
  const char* Name;
  QRectF Page;
};

void PrintTo(const TPageCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class FitToPage : public testing::TestWithParam<TPageCase> {};

TEST_P(FitToPage, SquareFitsTheNarrowerSideAndIsCentred) {
  const QRectF Page = GetParam().Page;
  const QTransform T = FigureToPage(Page);
  const QRectF Square = T.mapRect(QRectF(0, 0, 569, 569));
  constexpr double Eps = 1e-9;
  EXPECT_TRUE(T.type() <= QTransform::TxScale) << "no rotation or shear";
  EXPECT_GT(T.m11(), 0);
  EXPECT_NEAR(T.m11(), T.m22(), Eps) << "the same scale both ways";
  EXPECT_NEAR(Square.width(), std::min(Page.width(), Page.height()), Eps);
  EXPECT_NEAR(Square.center().x(), Page.center().x(), Eps);
  EXPECT_NEAR(Square.center().y(), Page.center().y(), Eps);
  EXPECT_GE(Square.left(), Page.left() - Eps);
  EXPECT_GE(Square.top(), Page.top() - Eps);
  EXPECT_LE(Square.right(), Page.right() + Eps);
  EXPECT_LE(Square.bottom(), Page.bottom() + Eps);
  EXPECT_EQ(T.map(QPointF(0, 0)), Square.topLeft()) << "the surface's corner stays top left";
}

INSTANTIATE_TEST_SUITE_P(Pages, FitToPage,
                         testing::Values(TPageCase{"Portrait", {0, 0, 4760, 6814}},
                                         TPageCase{"Landscape", {0, 0, 6814, 4760}},
                                         TPageCase{"Square", {0, 0, 569, 569}},
                                         TPageCase{"Offset", {118, 96, 300, 900}},
                                         TPageCase{"SmallerThanTheSurface", {0, 0, 50, 20}}),
                         [](const testing::TestParamInfo<TPageCase>& Info) {
                           return Info.param.Name;
                         });

// The extent of what is not white: the surface's black top and left edges span the whole square,
// and what reaches past the surface (the rest of the background's outline) must be clipped away.
QRect DrawnExtent(const QImage& Image) {
  QRect Drawn;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixelColor(X, Y).lightness() < 250)
        Drawn |= QRect(X, Y, 1, 1);
  return Drawn;
}

void ExpectExtent(const QRect& Drawn, const QRectF& Expected, double Tolerance) {
  EXPECT_NEAR(Drawn.left(), Expected.left(), Tolerance);
  EXPECT_NEAR(Drawn.top(), Expected.top(), Tolerance);
  EXPECT_NEAR(Drawn.right() + 1, Expected.right(), Tolerance);
  EXPECT_NEAR(Drawn.bottom() + 1, Expected.bottom(), Tolerance);
}

TEST(PaintOnPage, TheDrawingFillsTheFittedSquareOnly) {
  const QRectF Page(40, 60, 1000, 1400);
  QImage Sheet(1100, 1500, QImage::Format_RGB32);
  Sheet.fill(Qt::white);
  {
    QPainter Painter(&Sheet);
    PaintFigureOnPage(Painter, Page, ThreeCircles(), {});
  }
  ExpectExtent(DrawnExtent(Sheet), FigureToPage(Page).mapRect(QRectF(0, 0, 569, 569)), 1);
}

// Printing to a PDF file

// 10 mm in points.
constexpr double kTenMillimetres = 72 / 2.54;

struct TPaperCase {
  const char* Name;
  QPageSize::PageSizeId Paper;
  QPageLayout::Orientation Orientation;
  QSizeF Points;
  // The side of the printed square, in points: the narrower side less the margins.
  double Side;
  // The painter is handed the whole sheet, margins and all.
  bool FullPage = false;
  // The page's own margins, in millimetres, where they are wider than Qt's default.
  double Margins = 0;
};

void PrintTo(const TPaperCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class PrintToPdf : public testing::TestWithParam<TPaperCase> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Path = Folder.filePath("printed.pdf");
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Path);
    Printer.setPageSize(QPageSize(GetParam().Paper));
    Printer.setPageOrientation(GetParam().Orientation);
    Printer.setFullPage(GetParam().FullPage);
    if (const double M = GetParam().Margins; M > 0)
      Printer.setPageMargins(QMarginsF(M, M, M, M), QPageLayout::Millimeter);
  }
  // The printed page drawn back by Poppler at one pixel a point.
  QImage Rasterised() {
    const QString Rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (Rasteriser.isEmpty())
      return {};
    const QString ImagePrefix = Folder.filePath("page");
    QProcess Rasterise;
    Rasterise.start(Rasteriser, {"-r", "72", "-png", "-singlefile", Path, ImagePrefix});
    EXPECT_TRUE(Rasterise.waitForFinished(60'000));
    EXPECT_EQ(Rasterise.exitCode(), 0) << Rasterise.readAllStandardError().toStdString();
    return QImage(ImagePrefix + ".png");
  }
  QByteArray Printed() const {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  QTemporaryDir Folder;
  QString Path;
  QPrinter Printer{QPrinter::HighResolution};
};

TEST_P(PrintToPdf, OnePageOfThePaperAskedFor) {
  ASSERT_TRUE(PrintFigure(Printer, ThreeCircles(), {}, "fig.monge"));
  const QString Pdf = QString::fromLatin1(Printed());
  ASSERT_TRUE(Pdf.startsWith("%PDF-1.")) << "a PDF";
  EXPECT_TRUE(Pdf.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(Pdf.count(QRegularExpression(R"(/Type\s*/Page(?![A-Za-z]))")), 1);
  const auto Box =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(Pdf);
  ASSERT_TRUE(Box.hasMatch());
  EXPECT_NEAR(Box.captured(1).toDouble(), GetParam().Points.width(), 0.5);
  EXPECT_NEAR(Box.captured(2).toDouble(), GetParam().Points.height(), 0.5);
}

// The drawing's extent (the surface's black top and left edges span it) is the largest square
// that keeps 10 mm from every edge of the sheet and lies within the page's margins, centred there.
TEST_P(PrintToPdf, FigureKeepsTenMillimetresFromTheEdgesAndIsCentred) {
  ASSERT_TRUE(PrintFigure(Printer, ThreeCircles(), {}, "fig.monge"));
  const QImage Page = Rasterised();
  if (Page.isNull())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const QRect Drawn = DrawnExtent(Page);
  const double Side = GetParam().Side;
  EXPECT_NEAR(Drawn.width(), Side, 2);
  EXPECT_NEAR(Drawn.height(), Side, 2);
  const QSizeF Sheet = GetParam().Points;
  const double Margin = std::max(kTenMillimetres, GetParam().Margins * 72 / 25.4);
  EXPECT_GE(Drawn.left(), Margin - 1);
  EXPECT_GE(Drawn.top(), Margin - 1);
  EXPECT_LE(Drawn.right() + 1, Sheet.width() - Margin + 1);
  EXPECT_LE(Drawn.bottom() + 1, Sheet.height() - Margin + 1);
  // Centred on the sheet, whose margins are alike on every side here.
  EXPECT_NEAR(Drawn.center().x() + 0.5, Sheet.width() / 2, 1.5);
  EXPECT_NEAR(Drawn.center().y() + 0.5, Sheet.height() / 2, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintToPdf,
    testing::Values(
        // A4 is 210 mm wide: 190 mm of figure; Letter 8.5 in: 195.9 mm.
        TPaperCase{"A4Portrait", QPageSize::A4, QPageLayout::Portrait, {595.3, 841.9}, 538.6},
        TPaperCase{"A4Landscape", QPageSize::A4, QPageLayout::Landscape, {841.9, 595.3}, 538.6},
        TPaperCase{"LetterPortrait", QPageSize::Letter, QPageLayout::Portrait, {612, 792}, 555.3},
        TPaperCase{"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape, {792, 612}, 555.3},
        TPaperCase{
            "A4WholeSheet", QPageSize::A4, QPageLayout::Portrait, {595.3, 841.9}, 538.6, true},
        // Margins of 20 mm set in the print dialog are kept: 170 mm of figure.
        TPaperCase{"A4WideMargins",
                   QPageSize::A4,
                   QPageLayout::Portrait,
                   {595.3, 841.9},
                   481.9,
                   false,
                   20}),
    [](const testing::TestParamInfo<TPaperCase>& Info) { return Info.param.Name; });

TEST(PrintFigure, APrinterThatCannotStartIsReported) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  QPrinter Printer;
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Folder.filePath("no such folder/printed.pdf"));
  EXPECT_FALSE(PrintFigure(Printer, ThreeCircles(), {}, "fig.monge"));
}

// The job and the PDF carry the title, whatever its letters.
TEST(PrintFigure, TheJobAndThePdfAreTitled) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  QPrinter Printer;
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Folder.filePath("printed.pdf"));
  const QString Title = QString::fromUtf8("Kreise über Ähnlichkeit — fig.monge");
  ASSERT_TRUE(PrintFigure(Printer, ThreeCircles(), {}, Title));
  EXPECT_EQ(Printer.docName(), Title);
  const QString Info = QStandardPaths::findExecutable("pdfinfo");
  if (Info.isEmpty())
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  QProcess Read;
  Read.start(Info, {"-enc", "UTF-8", Printer.outputFileName()});
  ASSERT_TRUE(Read.waitForFinished(60'000));
  const QString Said = QString::fromUtf8(Read.readAllStandardOutput());
  const auto Line =
      QRegularExpression(R"(^Title:\s*(.*)$)", QRegularExpression::MultilineOption).match(Said);
  ASSERT_TRUE(Line.hasMatch()) << Said.toStdString();
  EXPECT_EQ(Line.captured(1).trimmed(), Title);
}

// The window names the figure as its caption does.
TEST(PrintFigure, TheWindowTitlesTheJobWithTheFiguresName) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  auto* Dialogs = new TScriptedDialogs;
  TMainWindow Window{std::unique_ptr<TDialogs>(Dialogs)};
  Window.PrintFigure();
  ASSERT_TRUE(Window.SaveFile(Folder.filePath("Kreise am Dreieck.monge")));
  Window.PrintFigure();
  EXPECT_EQ(Dialogs->PrintTitles, (QStringList{"Untitled", "Kreise am Dreieck.monge"}));
  // A file printed to is offered in the figure's folder, named after it.
  EXPECT_EQ(Dialogs->PrintSuggested.last(), Folder.filePath("Kreise am Dreieck.pdf"));
}

// Printing to a file, through the window as the print dialog leaves the printer: the file is
// checked as an export's is and written through the same writer.
class PrintToFile : public testing::Test {
protected:
  PrintToFile() : Dialogs(new TScriptedDialogs), Window(std::unique_ptr<TDialogs>(Dialogs)) {
    EXPECT_TRUE(Folder.isValid());
    Write("fig.monge", FigureFileBytes(ThreeCircles()));
    EXPECT_TRUE(Window.OpenFile(File("fig.monge")));
    Dialogs->Errors.clear();
  }
  QString File(const QString& Name) const { return Folder.filePath(Name); }
  void Write(const QString& Name, const QByteArray& Bytes) const {
    QFile F(File(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }
  static QByteArray Read(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
  // Prints to Path as the dialog would leave the printer; the one error shown, if any.
  QString PrintTo(const QString& Path) {
    Dialogs->Errors.clear();
    Dialogs->PrintFileFaults.clear();
    Dialogs->PrintFiles = {Path};
    Window.PrintFigure();
    EXPECT_LE(Dialogs->Errors.size(), 1);
    return Dialogs->Errors.value(0);
  }
  QTemporaryDir Folder;
  TScriptedDialogs* Dialogs;
  TMainWindow Window;
};

TEST_F(PrintToFile, WritesTheFigureAsAWholePdf) {
  Write("old.pdf", QByteArray(800, 'o'));
  for (const char* Name : {"new.pdf", "old.pdf", "no extension"}) {
    EXPECT_EQ(PrintTo(File(Name)), QString()) << Name;
    EXPECT_EQ(Dialogs->PrintFileFaults, QStringList{QString()}) << Name;
    const QByteArray Pdf = Read(File(Name));
    EXPECT_TRUE(Pdf.startsWith("%PDF-1.")) << Name;
    EXPECT_TRUE(Pdf.trimmed().endsWith("%%EOF")) << Name;
  }
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"fig.monge", "new.pdf", "no extension", "old.pdf"}));
}

// Answering yes to the print dialog's own question about replacing the open figure's file turned
// the figure into a PDF; it is refused as an export onto it is, however the name leads there.
TEST_F(PrintToFile, OntoTheOpenFiguresOwnFileIsRefused) {
  const QByteArray Figure = Read(File("fig.monge"));
  ASSERT_TRUE(QFile::link(File("fig.monge"), File("link.pdf")));
  for (const QString& Name :
       {File("fig.monge"), File("link.pdf"), Folder.path() + "/./fig.monge"}) {
    SCOPED_TRACE(Name.toStdString());
    const QString Said =
        QStringLiteral("Cannot print to \u201c%1\u201d: it is the open figure's own file.")
            .arg(QFileInfo(Name).fileName());
    EXPECT_EQ(PrintTo(Name), Said);
    EXPECT_EQ(Dialogs->PrintFileFaults, QStringList{Said}) << "the dialog stays open saying so";
    EXPECT_EQ(Read(File("fig.monge")), Figure);
  }
  EXPECT_FALSE(Window.isWindowModified());
}

// What an export refuses, a print to a file refuses, in the same words, and the dialog learns it
// before it opens the file itself: opening a pipe would wait for ever.
TEST_F(PrintToFile, IsCheckedAsAnExportIs) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(File("pipe.pdf")).constData(), 0644), 0);
  ASSERT_TRUE(QDir(Folder.path()).mkdir("folder.pdf"));
  const QByteArray Raw = QFile::encodeName(Folder.path()) + "/raw\xff.pdf";
  ASSERT_EQ(::close(::open(Raw.constData(), O_WRONLY | O_CREAT, 0644)), 0);
  const QString Undecodable = QFile::decodeName(Raw);
  const struct {
    QString Path;
    const char* Says;
  } Cases[] = {
      {File("pipe.pdf"), "it is a pipe, not a plain file"},
      {File("folder.pdf"), "it is a folder"},
      {"/dev/null", "it is a device, not a plain file"},
      {File("no folder/x.pdf"), "does not exist"},
      {Undecodable, "the file name is not valid UTF-8"},
      {"/proc/fig.pdf", "is a folder of the system"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Path.toStdString());
    const QString Said = PrintTo(C.Path);
    EXPECT_TRUE(Said.startsWith("cannot save \u201c")) << Said.toStdString();
    EXPECT_TRUE(Said.contains(QString::fromUtf8(C.Says))) << Said.toStdString();
    EXPECT_EQ(Dialogs->PrintFileFaults, QStringList{Said});
  }
  struct stat Pipe {};
  ASSERT_EQ(::lstat(QFile::encodeName(File("pipe.pdf")).constData(), &Pipe), 0);
  EXPECT_TRUE(S_ISFIFO(Pipe.st_mode));
  EXPECT_TRUE(QFileInfo(File("folder.pdf")).isDir());
  struct stat Left {};
  ASSERT_EQ(::stat(Raw.constData(), &Left), 0);
  EXPECT_EQ(Left.st_size, 0);
  // A name QDir cannot spell is removed by its bytes.
  ::unlink(Raw.constData());
}

// Qt's PDF writer truncates its file and says it printed whatever its writes did: an old PDF was
// left as its first bytes. The document is made in memory first and written in one step.
TEST_F(PrintToFile, AWriteCutShortLeavesTheOldPdfWhole) {
  const QByteArray Old(800, 'o');
  Write("old.pdf", Old);
  Window.Form().SetViews(kEveryView);
  QString Said;
  {
    TFileSizeLimit Limit(4096);
    ASSERT_TRUE(Limit.Active);
    Said = PrintTo(File("old.pdf"));
  }
  EXPECT_TRUE(Said.startsWith(QStringLiteral("cannot save \u201c%1\u201d: ").arg(File("old.pdf"))))
      << Said.toStdString();
  EXPECT_EQ(Read(File("old.pdf")), Old);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"fig.monge", "old.pdf"}));
}

TEST(PrintToAFullDisk, LeavesTheOldPdfWholeAndSaysTheDiskIsFull) {
  TSmallDisk Disk(64);
  if (!Disk.Active)
    GTEST_SKIP() << TSmallDisk::kWhyNot;
  const QByteArray Old(800, 'o');
  ASSERT_TRUE(Disk.HoldsOnly("old.pdf", Old));
  auto* Dialogs = new TScriptedDialogs;
  TMainWindow Window{std::unique_ptr<TDialogs>(Dialogs)};
  Window.StartWith(ThreeCircles(), "circles");
  Window.Form().SetViews(kEveryView);
  Dialogs->PrintFiles = {Disk.PathOf("old.pdf")};
  Window.PrintFigure();
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_EQ(
      Dialogs->Errors[0],
      QStringLiteral("cannot save \u201c%1\u201d: the disk is full.").arg(Disk.PathOf("old.pdf")));
  QFile File(Disk.PathOf("old.pdf"));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), Old);
}

// The preview draws the page exactly as it prints, with the border chosen for printing last,
// within the margins of 10 mm; Print in the preview prints as Print does, from the print dialog.
TEST_F(PrintToFile, ThePreviewIsThePageAsItPrints) {
  const QString Rasteriser = QStandardPaths::findExecutable("pdftoppm");
  if (Rasteriser.isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const auto Page = [&](const QString& Pdf) {
    QProcess Rasterise;
    Rasterise.start(Rasteriser, {"-r", "36", "-png", "-singlefile", Pdf, Pdf + "-page"});
    EXPECT_TRUE(Rasterise.waitForFinished(60'000));
    return QImage(Pdf + "-page.png").convertToFormat(QImage::Format_RGB32);
  };
  for (const TSurfaceBorder Border : {TSurfaceBorder::Full, TSurfaceBorder::Designed}) {
    Dialogs->PrintBorderChoices = {Border};
    ASSERT_EQ(PrintTo(File("printed.pdf")), QString());
    Dialogs->PreviewPainter = [this](QPrinter& Printer, const TDialogs::TPaintPage& Paint) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(File("preview.pdf"));
      Paint(Printer);
      Printer.setOutputFileName({});
    };
    Window.PreviewPrint();
    const QImage Printed = Page(File("printed.pdf"));
    ASSERT_FALSE(Printed.isNull());
    EXPECT_EQ(Page(File("preview.pdf")), Printed) << static_cast<int>(Border);
  }
  EXPECT_EQ(Dialogs->Previews, 2);
  EXPECT_EQ(Dialogs->Prints, 2) << "no printing unless asked for";
  Dialogs->PrintFromPreview = true;
  Dialogs->PrintFiles = {File("from preview.pdf")};
  Window.PreviewPrint();
  EXPECT_EQ(Dialogs->Prints, 3);
  EXPECT_EQ(Dialogs->PrintBorders.back(), TSurfaceBorder::Designed);
  EXPECT_TRUE(Read(File("from preview.pdf")).startsWith("%PDF-"));
}

// The document made in memory is the one the printer would have written: in greyscale when the
// dialog says so, on the paper it names.
TEST_F(PrintToFile, KeepsTheSettingsOfTheDialog) {
  Dialogs->PrintColour = QPrinter::GrayScale;
  ASSERT_EQ(PrintTo(File("grey.pdf")), QString());
  const QString Rasteriser = QStandardPaths::findExecutable("pdftoppm");
  if (Rasteriser.isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const auto Page = [&](const char* Name) {
    QProcess Rasterise;
    Rasterise.start(Rasteriser,
                    {"-r", "36", "-png", "-singlefile", File(Name), File(Name) + "-page"});
    EXPECT_TRUE(Rasterise.waitForFinished(60'000));
    return QImage(File(Name) + "-page.png").convertToFormat(QImage::Format_RGB32);
  };
  const auto Coloured = [](const QImage& Image) {
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) {
        const QColor C = Image.pixelColor(X, Y);
        Count +=
            std::max({C.red(), C.green(), C.blue()}) - std::min({C.red(), C.green(), C.blue()}) > 8;
      }
    return Count;
  };
  const QImage Grey = Page("grey.pdf");
  ASSERT_FALSE(Grey.isNull());
  EXPECT_EQ(Coloured(Grey), 0);
  Dialogs->PrintColour = QPrinter::Color;
  ASSERT_EQ(PrintTo(File("colour.pdf")), QString());
  EXPECT_GT(Coloured(Page("colour.pdf")), 100) << "the circles' colours show in colour";
}

} // namespace
