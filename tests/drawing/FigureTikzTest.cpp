// The TikZ exports: the page, which pdflatex compiles on its own to one page of the surface that
// shows what the PNG shows, in no bitmap font; and the picture, which \inputs into a worksheet at
// the width the worksheet asks for, its labels inside their boxes.

#include "drawing/FigureTikz.h"
#include "ExportFixture.h"
#include "drawing/ExportSurface.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureExport.h"
#include "scene/TikzWriter.h"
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

#include <cmath>
#include <vector>

namespace {

bool HaveTools() {
  for (const char* Tool : {"pdflatex", "pdfinfo", "pdftoppm", "pdffonts"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty())
      return false;
  return true;
}
constexpr const char* kMissingTools =
    "pdflatex, pdfinfo, pdftoppm or pdffonts is missing (texlive-latex-base, texlive-pictures, "
    "lmodern, poppler-utils)";

bool WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

QString RunTool(const QString& Program, const QStringList& Arguments, const QString& Folder = {}) {
  QProcess Process;
  Process.setWorkingDirectory(Folder);
  Process.start(Program, Arguments);
  Process.waitForFinished(120'000);
  return QString::fromUtf8(Process.readAllStandardOutput());
}

// A document compiled by pdflatex without shell escape in Folder; false with the reason in Log.
bool Compile(const QTemporaryDir& Folder, const QByteArray& Tex, QString& Log) {
  if (!WriteFile(Folder.filePath(QStringLiteral("doc.tex")), Tex))
    return false;
  QProcess Latex;
  Latex.setWorkingDirectory(Folder.path());
  Latex.start(QStringLiteral("pdflatex"),
              {QStringLiteral("-no-shell-escape"), QStringLiteral("-interaction=nonstopmode"),
               QStringLiteral("-halt-on-error"), QStringLiteral("doc.tex")});
  Latex.waitForFinished(120'000);
  QFile File(Folder.filePath(QStringLiteral("doc.log")));
  Log = File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
  return Latex.exitStatus() == QProcess::NormalExit && Latex.exitCode() == 0;
}

// The document's first page drawn at Dpi by pdftoppm.
QImage Render(const QTemporaryDir& Folder, int Dpi) {
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), Folder.filePath(QStringLiteral("doc.pdf")),
           Folder.filePath(QStringLiteral("page"))});
  return QImage(Folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

bool HasBitmapFonts(const QTemporaryDir& Folder) {
  return RunTool(QStringLiteral("pdffonts"), {Folder.filePath(QStringLiteral("doc.pdf"))})
      .contains(QStringLiteral("Type 3"));
}

// A pixel that differs between the two is one where the other has nothing of its colour within
// Reach pixels: antialiasing, scaling and the rasterisers' rounding move an edge by about that.
bool HasNearby(const QImage& Image, int X, int Y, QColor Colour, int Reach) {
  for (int Dy = -Reach; Dy <= Reach; ++Dy)
    for (int Dx = -Reach; Dx <= Reach; ++Dx)
      if (Image.rect().contains(X + Dx, Y + Dy) &&
          ColourWithin(Pixel(Image, X + Dx, Y + Dy), Colour, 96))
        return true;
  return false;
}

// Whether two antialiased pixels show the same ink on white, however much of each pixel it
// covers: a line drawn a little thinner or thicker than another is the same line.
bool SameInk(QColor P, QColor Q) {
  const double D[] = {255.0 - P.red(), 255.0 - P.green(), 255.0 - P.blue()};
  const double E[] = {255.0 - Q.red(), 255.0 - Q.green(), 255.0 - Q.blue()};
  const double Dn = std::hypot(D[0], D[1], D[2]), En = std::hypot(E[0], E[1], E[2]);
  if (Dn < 40 || En < 40)
    return Dn < 40 && En < 40;
  return (D[0] * E[0] + D[1] * E[1] + D[2] * E[2]) / (Dn * En) > 0.97;
}

// How many pixels of A show an ink that B has nowhere within Reach pixels, outside the boxes
// Skip: a picture scaled to another size and drawn by another rasteriser.
int OtherInk(const QImage& A, const QImage& B, int Reach, const std::vector<QRect>& Skip) {
  int Count = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      bool Found = false;
      for (const QRect& R : Skip)
        Found = Found || R.contains(X, Y);
      for (int Dy = -Reach; Dy <= Reach && !Found; ++Dy)
        for (int Dx = -Reach; Dx <= Reach && !Found; ++Dx)
          Found = B.rect().contains(X + Dx, Y + Dy) &&
                  SameInk(Pixel(A, X, Y), Pixel(B, X + Dx, Y + Dy));
      Count += !Found;
    }
  return Count;
}

// Where A and B differ beyond that.
int Differing(const QImage& A, const QImage& B, int Reach) {
  int Count = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      const QColor P = Pixel(A, X, Y), Q = Pixel(B, X, Y);
      if (!ColourWithin(P, Q, 96) &&
          (!HasNearby(B, X, Y, P, Reach) || !HasNearby(A, X, Y, Q, Reach)))
        ++Count;
    }
  return Count;
}

// The README's figure.
TFigure ExampleFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

const TViews kTextViews{
    .InternalTangents = true, .Axes = true, .Labels = true, .Straightness = true, .Menelaus = true};

TEST(FigureTikz, PageCompilesToWhatThePngShowsInNoBitmapFont) {
  if (!HaveTools())
    GTEST_SKIP() << kMissingTools;
  std::vector<TFigure> Figures = {TFigure{}, ExampleFigure()};
  for (const uint32_t Seed : {1U, 2U, 3U})
    Figures.push_back(SeededFigure(Seed));
  for (const TFigure& F : Figures) {
    QTemporaryDir Folder;
    QString Log;
    ASSERT_TRUE(Compile(Folder, FigureTikzPage(F, DefaultFigureTitle(), {}), Log))
        << Log.right(2000).toStdString();
    const QString Info = RunTool(QStringLiteral("pdfinfo"), {Folder.filePath("doc.pdf")});
    ASSERT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))) &&
                Info.contains(QRegularExpression(QStringLiteral("Page size:\\s+569 x 569 pts"))))
        << Info.toStdString();
    const QImage Page = Render(Folder, 72);
    const QImage Png = DecodePng(FigurePng(F, 1));
    ASSERT_EQ(Page.size(), Png.size());
    // The top and left edges, the dots and the red line are where the PNG has them.
    EXPECT_LE(Differing(Page, Png, 1), 20) << "circles " << F.CircleCount;
    for (int I = 1; I <= F.CircleCount; ++I)
      EXPECT_EQ(Pixel(Page, F.Circles[I].X, F.Circles[I].Y), CircleColors[I - 1]);
    EXPECT_FALSE(HasBitmapFonts(Folder));
  }
  // With every text the views write.
  QTemporaryDir Folder;
  QString Log;
  ASSERT_TRUE(
      Compile(Folder, FigureTikzPage(ExampleFigure(), DefaultFigureTitle(), kTextViews), Log))
      << Log.right(2000).toStdString();
  EXPECT_FALSE(Log.contains(QStringLiteral("Warning"))) << Log.toStdString();
  EXPECT_FALSE(HasBitmapFonts(Folder));
}

// The worksheet a teacher writes: an A4 article with a few sentences round the picture, \input
// as the export wrote it, at the width asked for or the default.
QByteArray Worksheet(const char* Geometry, const char* Width) {
  QByteArray Tex = "\\documentclass[a4paper]{article}\n";
  Tex += Geometry;
  Tex += "\\usepackage{tikz}\n\\begin{document}\n"
         "The external common tangents of each pair of three circles meet in a point. The\n"
         "picture below shows them for three circles drawn by hand.\n\n";
  if (*Width)
    Tex += QByteArray("\\newcommand\\mongefigurewidth{") + Width + "}\n";
  // Where the picture lies on the page, in scaled points from its lower left corner: written to
  // the log as the page is shipped out.
  Tex += "\\noindent\\pdfsavepos\\write-1{MONGELEFT \\the\\pdflastxpos\\space\\the\\pdflastypos"
         "\\space\\number\\pdfpageheight}%\n"
         "\\input{figure.tikz}%\n"
         "\\pdfsavepos\\write-1{MONGERIGHT \\the\\pdflastxpos}\n\n"
         "The three points lie on one straight line, the red line. Move a circle and see that\n"
         "they still do.\n\\end{document}\n";
  return Tex;
}

// The picture's box on the rendered page: Left, Bottom, the page's height and Right from the log,
// in pixels at Dpi.
QRect PictureOnPage(const QString& Log, int Dpi) {
  const QRegularExpressionMatch Left =
      QRegularExpression(QStringLiteral("MONGELEFT (\\d+) (\\d+) (\\d+)")).match(Log);
  const QRegularExpressionMatch Right =
      QRegularExpression(QStringLiteral("MONGERIGHT (\\d+)")).match(Log);
  if (!Left.hasMatch() || !Right.hasMatch())
    return {};
  const auto Pixels = [Dpi](const QString& ScaledPoints) {
    return ScaledPoints.toDouble() / 65536 / 72.27 * Dpi;
  };
  const double X = Pixels(Left.captured(1)), Bottom = Pixels(Left.captured(2));
  const double Height = Pixels(Left.captured(3)), Side = Pixels(Right.captured(1)) - X;
  return QRect(static_cast<int>(std::lround(X)),
               static_cast<int>(std::lround(Height - Bottom - Side)),
               static_cast<int>(std::lround(Side)), static_cast<int>(std::lround(Side)));
}

// The picture without its shapes: only its texts, whose ink must lie in their boxes.
QByteArray TextsOnly(const QByteArray& Picture) {
  QByteArray Out;
  for (const QByteArray& Line : Picture.split('\n'))
    if (!Line.isEmpty() && !Line.startsWith("\\fill") && !Line.startsWith("\\draw"))
      Out += Line + '\n';
  return Out;
}

// The picture in a worksheet with the class's own text width (345 pt) and with a 15 cm one, at
// the default 12 cm and at 8 cm: it compiles with no overfull box, is as wide as asked, looks
// like the PNG scaled to its size, and every text's ink lies in its box.
TEST(FigureTikz, PictureInputsIntoAWorksheetAtTheWidthItAsks) {
  if (!HaveTools())
    GTEST_SKIP() << kMissingTools;
  const TFigure F = ExampleFigure();
  const QByteArray Picture = FigureTikzPicture(F, DefaultFigureTitle(), kTextViews);
  const QImage Png = DecodePng(FigurePng(F, 1, kTextViews));
  std::vector<QRectF> Boxes;
  for (const TPrimitive& P : ExportScene(F, kTextViews).Primitives)
    if (P.Kind == TPrimitiveKind::Text)
      Boxes.emplace_back(P.A.X, P.A.Y, P.B.X, P.B.Y);
  ASSERT_GE(Boxes.size(), 8u) << "labels, the straightness line, the factors and the product";
  const struct {
    const char* Geometry;
    const char* Width;
    double Centimetres;
    int Dpi;
  } Cases[] = {
      {"\\usepackage[a4paper,textwidth=15cm]{geometry}\n", "", 12, 120},
      {"\\usepackage[a4paper,textwidth=15cm]{geometry}\n", "8cm", 8, 180},
      {"", "", 12, 120},
      {"", "8cm", 8, 180},
  };
  for (const auto& C : Cases) {
    const std::string Name = std::string(*C.Geometry ? "15 cm text, " : "345 pt text, ") +
                             std::to_string(static_cast<int>(C.Centimetres)) + " cm";
    for (const bool Shapes : {true, false}) {
      QTemporaryDir Folder;
      ASSERT_TRUE(WriteFile(Folder.filePath(QStringLiteral("figure.tikz")),
                            Shapes ? Picture : TextsOnly(Picture)));
      QString Log;
      ASSERT_TRUE(Compile(Folder, Worksheet(C.Geometry, C.Width), Log))
          << Name << "\n"
          << Log.right(3000).toStdString();
      EXPECT_FALSE(Log.contains(QStringLiteral("Overfull"))) << Name;
      EXPECT_FALSE(Log.contains(QStringLiteral("Warning"))) << Name << "\n" << Log.toStdString();
      const QImage Page = Render(Folder, C.Dpi);
      const QRect At = PictureOnPage(Log, C.Dpi);
      ASSERT_FALSE(At.isEmpty()) << Name;
      EXPECT_NEAR(At.width(), C.Centimetres / 2.54 * C.Dpi, 1) << Name;
      const QImage Shown = Page.copy(At);
      const double Scale = At.width() / 569.0;
      // The boxes on the page, a pixel's antialiasing beyond their edges.
      std::vector<QRect> OnPage;
      for (const QRectF& B : Boxes)
        OnPage.push_back(QRectF(B.x() * Scale, B.y() * Scale, B.width() * Scale, B.height() * Scale)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1));
      if (Shapes) {
        // Outside the texts' boxes, where the fonts differ, the PNG scaled to the picture.
        const QImage Scaled =
            Png.scaled(Shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int Few = Shown.width() * Shown.height() / 2000;
        EXPECT_LE(OtherInk(Shown, Scaled, 2, OnPage), Few) << Name << ": ink the PNG does not have";
        EXPECT_LE(OtherInk(Scaled, Shown, 2, OnPage), Few)
            << Name << ": ink the page does not have";
      } else {
        int Outside = 0, Inside = 0;
        for (int Y = 0; Y < Shown.height(); ++Y)
          for (int X = 0; X < Shown.width(); ++X) {
            if (Pixel(Shown, X, Y).lightness() > 200)
              continue;
            bool In = false;
            for (const QRect& B : OnPage)
              In = In || B.contains(X, Y);
            (In ? Inside : Outside) += 1;
          }
        EXPECT_EQ(Outside, 0) << Name << ": ink outside every text's box";
        EXPECT_GT(Inside, 500) << Name;
      }
    }
  }
}

TEST(FigureTikz, ColoursAreNamedAndDefinedInsideThePicture) {
  const TFigure F = ExampleFigure();
  for (const bool Thick : {false, true}) {
    TViews Views = kTextViews;
    Views.ThickLines = Thick;
    const QByteArray Tikz = FigureTikzPicture(F, DefaultFigureTitle(), Views);
    for (const char* Name :
         {"circleone", "circletwo", "circlethree", "redline", "internal", "axisone", "axistwo",
          "axisthree", "viewtext", "triangle", "paper", "ink"})
      EXPECT_TRUE(Tikz.contains(QByteArray("\\definecolor{") + Name + "}")) << Name;
    EXPECT_FALSE(Tikz.contains(QByteArray("colour1"))) << "a colour with no name";
    // Inside the picture's environment, which keeps them from the document.
    EXPECT_GT(Tikz.indexOf("\\definecolor"), Tikz.indexOf("\\begin{tikzpicture}"));
    EXPECT_LT(Tikz.lastIndexOf("\\definecolor"), Tikz.indexOf("\\end{tikzpicture}"));
    EXPECT_EQ(Tikz, FigureTikzPicture(F, DefaultFigureTitle(), Views)) << "the same bytes";
  }
}

// Coordinates are the surface's whole pixels as the screen counts them: a circle at (234, 444)
// is written there, the surface's edges at -0.5.
TEST(FigureTikz, CoordinatesAreTheScreensWholePixels) {
  const QByteArray Tikz = FigureTikzPicture(ExampleFigure(), DefaultFigureTitle(), {});
  EXPECT_TRUE(Tikz.contains("\\draw[draw=circleone,line width=\\mongeline] (234,444) "
                            "circle[radius=79];"));
  EXPECT_TRUE(Tikz.contains("\\fill[fill=ink] (-0.5,-0.5) rectangle (568.5,0.5);"));
  EXPECT_TRUE(Tikz.contains("\\clip (-0.5,-0.5) rectangle ++(\\mongefigurewidth,"
                            "-\\mongefigurewidth);"));
  EXPECT_TRUE(Tikz.contains("\\def\\mongefigurewidth{12cm}"));
}

// Under Thick Lines each centre dot is outlined in its own circle's colour, where the designed
// drawing keeps the last circle's pen; circles 2 and 3 take their darker shades under their own
// names.
TEST(FigureTikz, ThickLinesOutlineEachDotInItsOwnColour) {
  const TFigure F = MakeFigure({{150, 180, 70}, {400, 150, 40}, {300, 420, 25}}, TLines::Built);
  TViews Thick;
  Thick.ThickLines = true;
  const QByteArray Designed = FigureTikzPicture(F, DefaultFigureTitle(), {});
  const QByteArray Wide = FigureTikzPicture(F, DefaultFigureTitle(), Thick);
  for (const char* Name : {"circleone", "circletwo", "circlethree"}) {
    const QByteArray Fill = QByteArray("\\filldraw[fill=") + Name + ",draw=";
    EXPECT_TRUE(Designed.contains(Fill + "circlethree,")) << Name;
    EXPECT_TRUE(Wide.contains(Fill + Name + ",")) << Name;
  }
  EXPECT_TRUE(Designed.contains("\\definecolor{circletwo}{RGB}{0,255,0}"));
  EXPECT_TRUE(Wide.contains("\\definecolor{circletwo}{RGB}{0,150,0}"));
  EXPECT_TRUE(Wide.contains("\\definecolor{circlethree}{RGB}{108,131,156}"));
  EXPECT_TRUE(Wide.contains("line width=3\\mongeline"));
}

// The views' numbers are written in Latin digits in every locale, the minus sign and the times
// sign in math mode; nothing becomes a question mark.
TEST(FigureTikz, NumbersInLatinDigitsWithMathSigns) {
  const TFigure F = ExampleFigure();
  const QLocale Saved;
  for (const char* Name : {"fa_IR", "ar_EG", "en_US"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
    const QByteArray Tex = FigureTikzPicture(F, DefaultFigureTitle(), kTextViews);
    EXPECT_FALSE(Tex.contains('?')) << Name;
    EXPECT_TRUE(Tex.contains("Off the line: 0.")) << Name;
    EXPECT_TRUE(Tex.contains("S12: $-$2.26")) << Name;
    EXPECT_TRUE(Tex.contains("= $-$r1 : r2)")) << Name;
    EXPECT_TRUE(Tex.contains(") $\\times$ (")) << Name;
  }
  QLocale::setDefault(QLocale(QStringLiteral("fa_IR")));
  const QByteArray Tex = FigureTikzPage(F, DefaultFigureTitle(), kTextViews);
  QLocale::setDefault(Saved);
  if (!HaveTools())
    GTEST_SKIP() << "pdflatex is missing; the file was not compiled";
  QTemporaryDir Folder;
  QString Log;
  EXPECT_TRUE(Compile(Folder, Tex, Log)) << Log.right(2000).toStdString();
}

TEST(FigureTikz, TextIsEscapedForLatex) {
  // A title is only a comment, on one line, whatever it holds.
  const QByteArray Tex = FigureTikzPage(TFigure{}, QStringLiteral("a\n\\end{document} % & $"), {});
  EXPECT_TRUE(Tex.startsWith("% a \\end{document} % & $\n\\documentclass"));
  EXPECT_EQ(Tex.count("\\end{document}"), 2);
  const struct {
    const char* Text;
    const char* Latex;
  } Cases[] = {
      {"50% & $5 #1 a_b {c} ~^", "50\\% \\& \\$5 \\#1 a\\_b \\{c\\} \\~{}\\^{}"},
      {"\\ < >", "\\textbackslash{} \\textless{} \\textgreater{}"},
      {"\xe2\x88\x92"
       "0.5 \xc3\x97 2",
       "$-$0.5 $\\times$ 2"},
      {"1\xe2\x80\xaf"
       "234,5 \xc3\xa9t\xc3\xa9 l\xe2\x80\x99"
       "axe",
       "1\\,234,5 \xc3\xa9t\xc3\xa9 l'axe"},
      {"x--y", "x-{}-{}y"},
      {"\xe4\xb8\xad", "?"},
      {"\xff", "?"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(LatexText(C.Text), C.Latex) << C.Text;
}

} // namespace
