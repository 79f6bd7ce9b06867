// The TikZ picture: a LaTeX file that pdflatex compiles on its own to one page of the surface,
// showing what the PNG shows, with every label's words in it.

#include "drawing/FigureTikz.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureExport.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The page pdflatex made of Tex, drawn at one pixel a point by pdftoppm; empty on failure, with
// the reason in Log.
QImage CompileAndRender(const QByteArray& Tex, QString& Log) {
  QTemporaryDir Folder;
  QFile File(Folder.filePath(QStringLiteral("figure.tex")));
  if (!File.open(QIODevice::WriteOnly) || File.write(Tex) != Tex.size())
    return {};
  File.close();
  QProcess Latex;
  Latex.setWorkingDirectory(Folder.path());
  Latex.start(QStringLiteral("pdflatex"),
              {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
               QStringLiteral("figure.tex")});
  if (!Latex.waitForFinished(120'000) || Latex.exitCode() != 0) {
    Log = QString::fromUtf8(Latex.readAllStandardOutput().right(2000));
    return {};
  }
  QProcess Pages;
  Pages.start(QStringLiteral("pdfinfo"), {Folder.filePath(QStringLiteral("figure.pdf"))});
  Pages.waitForFinished();
  const QString Info = QString::fromUtf8(Pages.readAllStandardOutput());
  if (!Info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))) ||
      !Info.contains(QRegularExpression(QStringLiteral("Page size:\\s+569 x 569 pts")))) {
    Log = QStringLiteral("not one page of 569 x 569 points:\n") + Info;
    return {};
  }
  QProcess Render;
  Render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), Folder.filePath(QStringLiteral("figure.pdf")),
                Folder.filePath(QStringLiteral("page"))});
  Render.waitForFinished();
  return QImage(Folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

bool HaveTools() {
  for (const char* Tool : {"pdflatex", "pdfinfo", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty())
      return false;
  return true;
}

// A pixel that differs between the two is one where the other has nothing of its colour within
// a pixel: antialiasing and the rasterisers' rounding move an edge by at most that.
bool HasNearby(const QImage& Image, int X, int Y, QColor Colour) {
  for (int Dy = -1; Dy <= 1; ++Dy)
    for (int Dx = -1; Dx <= 1; ++Dx) {
      const int Px = X + Dx;
      const int Py = Y + Dy;
      if (Image.rect().contains(Px, Py) && ColourWithin(Pixel(Image, Px, Py), Colour, 96))
        return true;
    }
  return false;
}

// The README's figure.
TFigure ExampleFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

TFigure SeededFigure(uint32_t Seed) {
  TSeededRandom Random(Seed);
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

TEST(FigureTikz, CompilesToThePageThePngShows) {
  if (!HaveTools())
    GTEST_SKIP() << "pdflatex, pdfinfo or pdftoppm is missing (texlive-latex-base, "
                    "texlive-pictures, poppler-utils)";
  std::vector<TFigure> Figures = {TFigure{}, ExampleFigure()};
  for (const uint32_t Seed : {1U, 2U, 3U})
    Figures.push_back(SeededFigure(Seed));
  for (const TFigure& F : Figures) {
    const QByteArray Tex = FigureTikz(F, DefaultFigureTitle(), {});
    QString Log;
    const QImage Page = CompileAndRender(Tex, Log);
    ASSERT_FALSE(Page.isNull()) << Log.toStdString();
    const QImage Png = QImage::fromData(FigurePng(F, 1)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Page.size(), Png.size());
    int Differing = 0;
    for (int Y = 0; Y < Png.height(); ++Y)
      for (int X = 0; X < Png.width(); ++X) {
        const QColor A = Pixel(Page, X, Y);
        const QColor B = Pixel(Png, X, Y);
        if (!ColourWithin(A, B, 96) && (!HasNearby(Png, X, Y, A) || !HasNearby(Page, X, Y, B)))
          ++Differing;
      }
    // The top and left edges, the dots and the red line are where the PNG has them.
    EXPECT_LE(Differing, 20) << "circles " << F.CircleCount;
    for (int I = 1; I <= F.CircleCount; ++I)
      EXPECT_EQ(Pixel(Page, F.Circles[I].X, F.Circles[I].Y), CircleColors[I - 1]);
  }
}

TEST(FigureTikz, HoldsEveryLabelAndNamedColours) {
  const TFigure F = ExampleFigure();
  TViews Views;
  Views.Labels = true;
  Views.Straightness = true;
  Views.InternalTangents = true;
  Views.Axes = true;
  const QByteArray Tex = FigureTikz(F, DefaultFigureTitle(), Views);
  for (int I = 1; I <= 3; ++I) {
    const TCircle C = F.Circles[I];
    const QByteArray Label = QByteArray::number(I) + ": (" + QByteArray::number(C.X) + ", " +
                             QByteArray::number(C.Y) + ") r " + QByteArray::number(C.R);
    EXPECT_TRUE(Tex.contains(Label)) << Label.toStdString();
  }
  for (const char* Name : {"circleone", "circletwo", "circlethree", "redline", "internal"})
    EXPECT_TRUE(Tex.contains(QByteArray("\\definecolor{") + Name + "}")) << Name;
  EXPECT_EQ(Tex, FigureTikz(F, DefaultFigureTitle(), Views)) << "the same figure, the same bytes";
  if (!HaveTools())
    GTEST_SKIP() << "pdflatex is missing; the labels' file was not compiled";
  QString Log;
  EXPECT_FALSE(CompileAndRender(Tex, Log).isNull()) << Log.toStdString();
}

// Under Thick Lines each centre dot is outlined in its own circle's colour, where the designed
// drawing keeps the last circle's pen; circles 2 and 3 take their darker shades under their own
// names.
TEST(FigureTikz, ThickLinesOutlineEachDotInItsOwnColour) {
  const TFigure F = MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built);
  TViews Thick;
  Thick.ThickLines = true;
  const QByteArray Designed = FigureTikz(F, DefaultFigureTitle(), {});
  const QByteArray Wide = FigureTikz(F, DefaultFigureTitle(), Thick);
  for (const char* Name : {"circleone", "circletwo", "circlethree"}) {
    const QByteArray Fill = QByteArray("\\filldraw[fill=") + Name + ",draw=";
    EXPECT_TRUE(Designed.contains(Fill + "circlethree,")) << Name;
    EXPECT_TRUE(Wide.contains(Fill + Name + ",")) << Name;
  }
  EXPECT_TRUE(Designed.contains("\\definecolor{circletwo}{RGB}{0,255,0}"));
  EXPECT_TRUE(Wide.contains("\\definecolor{circletwo}{RGB}{0,150,0}"));
  EXPECT_TRUE(Wide.contains("\\definecolor{circlethree}{RGB}{108,131,156}"));
}

// The views' numbers are written in Latin digits in every locale, with the minus sign LaTeX
// spells; nothing becomes a question mark.
TEST(FigureTikz, NumbersInLatinDigitsInEveryLocale) {
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  TViews Views;
  Views.Straightness = true;
  Views.Menelaus = true;
  Views.Labels = true;
  const QLocale Saved;
  for (const char* Name : {"fa_IR", "ar_EG", "en_US"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
    const QByteArray Tex = FigureTikz(F, DefaultFigureTitle(), Views);
    EXPECT_FALSE(Tex.contains('?')) << Name;
    EXPECT_TRUE(Tex.contains("Off the line: 0.")) << Name;
    EXPECT_TRUE(Tex.contains("S12: \\textminus{}")) << Name;
    EXPECT_TRUE(Tex.contains("= \\textminus{}r1 : r2)")) << Name;
  }
  QLocale::setDefault(QLocale(QStringLiteral("fa_IR")));
  const QByteArray Tex = FigureTikz(F, DefaultFigureTitle(), Views);
  QLocale::setDefault(Saved);
  if (!HaveTools())
    GTEST_SKIP() << "pdflatex is missing; the file was not compiled";
  QString Log;
  EXPECT_FALSE(CompileAndRender(Tex, Log).isNull()) << Log.toStdString();
}

TEST(FigureTikz, TextIsEscapedForLatex) {
  // A title is only a comment, on one line, whatever it holds.
  const QByteArray Tex = FigureTikz(TFigure{}, QStringLiteral("a\n\\end{document} % & $"), {});
  EXPECT_TRUE(Tex.startsWith("% a \\end{document} % & $\n\\documentclass"));
  EXPECT_EQ(Tex.count("\\end{document}"), 2);
}

} // namespace
