// The exported figure of every kind: kinds by file name, the same bytes every time, and writes
// that fail without losing a file.

#include "drawing/FigureExport.h"
#include "ExportFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The same bytes every time

struct TExportCase {
  const char* Name;
  TExportKind Kind;
};
// Name serves twice: it labels a failure and is the file extension in SameBytesUnderAnyFileName,
// so it has to be one that ExportKindFromFileName maps to the Kind beside it.
const TExportCase ExportCases[] = {{"png", TExportKind::Png},
                                   {"svg", TExportKind::Svg},
                                   {"pdf", TExportKind::Pdf},
                                   {"tikz", TExportKind::TikzPicture},
                                   {"tex", TExportKind::TikzPage}};

// Fixes the scale at 2 and the title at the default, so two results can differ only through the
// kind, the figure, the views or something the export takes from outside its arguments.
QByteArray Export(TExportKind Kind, const TFigure& F, const TViews& Views = {}) {
  return FigureExport(Kind, F, 2, DefaultFigureTitle(), Views);
}

TEST(ExportRepeats, SameFigureGivesTheSameBytesASecondLater) {
  const TFigure F = ThreeCircles();
  // Filled kind by kind, and within a kind first without views, then with AllViews: five kinds
  // make ten entries. The second round counts through them with I, so both loops must keep the
  // same nesting and order.
  QList<QByteArray> Before;
  for (const TExportCase& C : ExportCases)
    for (const TViews& Views : {TViews{}, AllViews})
      Before.append(Export(C.Kind, F, Views));
  // Qt stamps PDFs with the time to the second: make sure the second has turned.
  const qint64 Second = QDateTime::currentSecsSinceEpoch();
  // Second is read after the last export of the first round, so once this loop ends every later
  // export falls in a later second than all the earlier ones. The wait is about a second at most.
  while (QDateTime::currentSecsSinceEpoch() == Second)
    QThread::msleep(20);
  int I = 0;
  for (const TExportCase& C : ExportCases)
    for (const TViews& Views : {TViews{}, AllViews}) {
      const QByteArray After = Export(C.Kind, F, Views);
      EXPECT_FALSE(After.isEmpty()) << C.Name;
      EXPECT_EQ(After, Before[I++]) << C.Name << (Views == AllViews ? " with every view" : "");
    }
}

TEST(ExportRepeats, SameBytesUnderAnyFileName) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const TFigure F = ThreeCircles();
  for (const TExportCase& C : ExportCases) {
    QList<QByteArray> Written;
    // toUpper also changes the extension, as in "ANOTHER NAME, ELSEWHERE.PNG", so the second round
    // also needs the kind to be found whatever the case.
    for (const QString& Name : {QString("figure.%1").arg(C.Name),
                                QString("another name, elsewhere.%1").arg(C.Name).toUpper()}) {
      const QString Path = Folder.filePath(Name);
      {
        // The inner block closes Out, which flushes its buffer, before the file is opened again
        // for reading.
        QFile Out(Path);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        const QByteArray Bytes = Export(ExportKindFromFileName(Path), F);
        ASSERT_EQ(Out.write(Bytes), Bytes.size());
      }
      QFile File(Path);
      ASSERT_TRUE(File.open(QIODevice::ReadOnly));
      const QByteArray Bytes = File.readAll();
      EXPECT_FALSE(Bytes.contains(Name.toUtf8())) << C.Name;
      // Both files lie in the same folder, so a folder path written into them would leave them
      // equal; the comparison after the loop cannot show it, and this check can.
      EXPECT_FALSE(Bytes.contains(Folder.path().toUtf8())) << C.Name;
      Written.append(Bytes);
    }
    EXPECT_EQ(Written[0], Written[1]) << C.Name;
  }
}

TEST(ExportRepeats, DifferentFiguresGiveDifferentBytes) {
  // The determinism must not come from ignoring the figure.
  const TFigure A = ThreeCircles();
  // Only the third circle's radius differs, 37 against 36, so even a change of one pixel has to
  // reach the bytes of every kind listed.
  const TFigure B = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 37}}, TLines::Built);
  for (const TExportCase& C : ExportCases)
    EXPECT_NE(Export(C.Kind, A), Export(C.Kind, B)) << C.Name;
}

// Kinds by file name

TEST(ExportKind, ComesFromTheExtensionInAnyCase) {
  // The last extension of the file name itself decides: "figure.old.pdf" is a PDF,
  // "figure.png.txt" is nothing, and the dot in the folder of "/tmp/some.png/figure" does not
  // count.
  const struct {
    const char* Name;
    TExportKind Kind;
  } Cases[] = {
      {"figure.png", TExportKind::Png},
      {"FIGURE.PNG", TExportKind::Png},
      {"/home/user/drawings/figure.Svg", TExportKind::Svg},
      {"figure.pdf", TExportKind::Pdf},
      {"figure.tex", TExportKind::TikzPage},
      {"slide.gif", TExportKind::Gif},
      {"slide.GIF", TExportKind::Gif},
      {"slide.WebP", TExportKind::WebP},
      {"figure.monge", TExportKind::None},
      {"figure.old.pdf", TExportKind::Pdf},
      {"worksheet.tikz", TExportKind::TikzPicture},
      {"Worksheet.TEX", TExportKind::TikzPage},
      {"figure.tikz.tex", TExportKind::TikzPage},
      {"figure", TExportKind::None},
      {"figure.png.txt", TExportKind::None},
      {"figure.jpeg", TExportKind::None},
      {"figure.pdfx", TExportKind::None},
      {"figure.", TExportKind::None},
      {"/tmp/some.png/figure", TExportKind::None},
      {"", TExportKind::None},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(ExportKindFromFileName(C.Name), C.Kind) << C.Name;
}

TEST(ExportKind, NoneExportsNothing) {
  EXPECT_TRUE(FigureExport(TExportKind::None, ThreeCircles(), 1, DefaultFigureTitle()).isEmpty());
}

// The surface's black edge as asked: the designed top and left, all four sides, or none, in the
// picture's pixels; the vector files change with it, and the designed one is today's.
TEST(ExportBorder, EdgesAreDrawnAsAsked) {
  const struct {
    TSurfaceBorder Border;
    bool TopLeft;
    bool BottomRight;
  } Cases[] = {{TSurfaceBorder::Designed, true, false},
               {TSurfaceBorder::Full, true, true},
               {TSurfaceBorder::None, false, false}};
  const TFigure F = ThreeCircles();
  for (const auto& C : Cases)
    for (const int Scale : {1, 2}) {
      const QImage Png = DecodePng(FigurePng(F, Scale, {}, C.Border));
      // The last row and column of the 569-pixel surface: 568 at scale 1, 1137 at scale 2.
      const int Last = 569 * Scale - 1;
      const QRgb Black = qRgb(0, 0, 0), White = qRgb(255, 255, 255);
      SCOPED_TRACE(testing::Message() << static_cast<int>(C.Border) << " at " << Scale);
      // Sampled away from the corners, where two sides meet: the bottom left pixel, for one,
      // belongs to the left edge as well as the bottom row.
      EXPECT_EQ(Png.pixel(300, 0), C.TopLeft ? Black : White);
      EXPECT_EQ(Png.pixel(0, 300), C.TopLeft ? Black : White);
      EXPECT_EQ(Png.pixel(300, Last), C.BottomRight ? Black : White);
      EXPECT_EQ(Png.pixel(Last, 300), C.BottomRight ? Black : White);
      // Whole pixels: the edge is one surface pixel wide, and the next is white.
      EXPECT_EQ(Png.pixel(Last - Scale, 300), White);
    }
  for (const TExportKind Kind :
       {TExportKind::Svg, TExportKind::Pdf, TExportKind::TikzPicture, TExportKind::TikzPage}) {
    const auto Bytes = [&](TSurfaceBorder B) {
      return FigureExport(Kind, F, 1, DefaultFigureTitle(), {}, B);
    };
    // Leaving the border out must mean Designed, so callers that pass none keep their output.
    EXPECT_EQ(Bytes(TSurfaceBorder::Designed), FigureExport(Kind, F, 1, DefaultFigureTitle()));
    EXPECT_NE(Bytes(TSurfaceBorder::Full), Bytes(TSurfaceBorder::Designed));
    EXPECT_NE(Bytes(TSurfaceBorder::None), Bytes(TSurfaceBorder::Designed));
    // Needed besides the two checks above: None and Full could each differ from Designed and still
    // equal one another.
    EXPECT_NE(Bytes(TSurfaceBorder::None), Bytes(TSurfaceBorder::Full));
  }
}

} // namespace
