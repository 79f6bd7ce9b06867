// The PNG: its size in pixels and in bytes, its chunks and density, and every pixel of the
// drawing in it.

#include "drawing/PngExport.h"
#include "ExportFixture.h"
#include "drawing/FigureDrawing.h"
#include "figure/RandomFigure.h"
#include "tests/support/Pixels.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

const QColor Black(0, 0, 0);

TEST(ExportSize, PngIsTheSurfaceTimesTheScale) {
  const TFigure F = ThreeCircles();
  for (int Scale = kMinExportScale; Scale <= kMaxExportScale; ++Scale) {
    const QImage Image = DecodePng(FigurePng(F, Scale));
    EXPECT_EQ(Image.size(), QSize(569, 569) * Scale) << "scale " << Scale;
  }
  for (const int Scale : {0, -1, 5})
    EXPECT_TRUE(FigurePng(F, Scale).isEmpty()) << "scale " << Scale;
}

TEST(ExportSize, PngAtTwiceTheScaleIsTheSameDrawingInFinerPixels) {
  const TFigure F = ThreeCircles();
  const QImage Twice = DecodePng(FigurePng(F, 2));
  // The 1-pixel black edge covers two device rows and columns, no more.
  EXPECT_EQ(Pixel(Twice, 600, 1), Black);
  EXPECT_EQ(Pixel(Twice, 600, 2), QColor(Qt::white));
  EXPECT_EQ(Pixel(Twice, 1, 600), Black);
  EXPECT_EQ(Pixel(Twice, 2, 600), QColor(Qt::white));
  EXPECT_EQ(Pixel(Twice, 2 * 167 + 1, 2 * 405 + 1), CircleColors[0]) << "dot of circle 1";
  const TPoint M = Middle(F.RedLine1);
  EXPECT_TRUE(IsRed(Pixel(Twice, 2 * M.X + 1, 2 * M.Y + 1)));
}

// The surface drawn straight into an image, as the PNG must hold it.
QImage DrawnSurface(const TFigure& F, int Scale, const TViews& Views = {}) {
  QImage Image(QSize(569, 569) * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  DrawExportSurface(Painter, F, Views);
  Painter.end();
  Image.setDevicePixelRatio(1);
  return Image;
}

quint32 BigEndian(const QByteArray& Bytes, qsizetype At) {
  quint32 V = 0;
  for (qsizetype I = At; I < At + 4; ++I)
    V = V << 8 | static_cast<quint8>(Bytes.at(I));
  return V;
}

// The chunks of a PNG by type, after checking the signature and that they tile the file.
QMap<QByteArray, QByteArray> PngChunks(const QByteArray& Png) {
  QMap<QByteArray, QByteArray> Chunks;
  if (!Png.startsWith("\x89PNG\r\n\x1a\n"))
    return Chunks;
  qsizetype At = 8;
  while (At + 12 <= Png.size()) {
    const qsizetype Length = BigEndian(Png, At);
    const QByteArray Type = Png.mid(At + 4, 4);
    Chunks[Type] += Png.mid(At + 8, Length);
    At += 12 + Length;
  }
  if (At != Png.size())
    Chunks.clear();
  return Chunks;
}

TEST(ExportPng, IsTruecolourWithTheDensityOfAPointPerSurfacePixel) {
  for (int Scale = kMinExportScale; Scale <= kMaxExportScale; ++Scale) {
    const auto Chunks = PngChunks(FigurePng(ThreeCircles(), Scale));
    ASSERT_TRUE(Chunks.contains("IHDR") && Chunks.contains("IDAT") && Chunks.contains("IEND"));
    const QByteArray Header = Chunks["IHDR"];
    EXPECT_EQ(BigEndian(Header, 0), 569u * Scale);
    EXPECT_EQ(BigEndian(Header, 4), 569u * Scale);
    EXPECT_EQ(Header.mid(8), QByteArray("\x08\x02\x00\x00\x00", 5)) << "8-bit RGB";
    // 72 dots an inch at scale 1: the same physical size as the SVG and the PDF.
    const QByteArray Density = Chunks["pHYs"];
    EXPECT_EQ(BigEndian(Density, 0), static_cast<quint32>(std::lround(Scale * 72 / 0.0254)));
    EXPECT_EQ(BigEndian(Density, 4), BigEndian(Density, 0));
    EXPECT_EQ(Density.at(8), 1) << "per metre";
    // zlib's own inflate checks the stream's Adler-32.
    QByteArray Sized = Chunks["IDAT"];
    const quint32 RawSize = 569u * Scale * (1 + 3 * 569u * Scale);
    for (int Shift = 0; Shift < 32; Shift += 8)
      Sized.prepend(static_cast<char>((RawSize >> Shift) & 0xFF));
    EXPECT_EQ(qUncompress(Sized).size(), RawSize) << "scale " << Scale;
  }
}

// Seeded random figures at every scale, with and without the views: the file must give back every
// pixel of the drawing.
TEST(ExportPng, HoldsEveryPixelOfTheDrawing) {
  std::mt19937 Rng(20240611);
  const auto Uniform = [&Rng](int Low, int High) {
    return std::uniform_int_distribution<int>(Low, High)(Rng);
  };
  for (int Case = 0; Case < 24; ++Case) {
    std::vector<TCircle> Circles;
    for (int I = Uniform(0, 3); I > 0; --I)
      Circles.push_back(MakeCircle(Uniform(-60, 630), Uniform(-60, 630), Uniform(4, 300)));
    TFigure F;
    F.PlaceCircles(Circles);
    F.RebuildFigure();
    const int Scale = Uniform(kMinExportScale, kMaxExportScale);
    // Half without views; of the rest, every other one with the Menelaus view as well.
    TViews Views = Case % 2 ? AllViews : TViews{};
    Views.Menelaus = Case % 4 == 3;
    EXPECT_EQ(DecodePng(FigurePng(F, Scale, Views)), DrawnSurface(F, Scale, Views))
        << "case " << Case << ", scale " << Scale;
  }
}

// Bytes on disk: no larger than a good encoder needs

// A figure of "Make random circles" from Seed, as the command line's --random --seed makes it.
TFigure SeededFigure(uint32_t Seed) {
  TSeededRandom Random(Seed);
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

// The size of what `optipng -o1` makes of Png, the same pixels; 0 when it could not run.
qint64 OptimisedSize(const QString& OptiPng, const QByteArray& Png) {
  QTemporaryDir Folder;
  QFile In(Folder.filePath("figure.png"));
  if (!Folder.isValid() || !In.open(QIODevice::WriteOnly) || In.write(Png) != Png.size())
    return 0;
  In.close();
  const QString Out = Folder.filePath("optimised.png");
  QProcess Run;
  Run.start(OptiPng, {"-quiet", "-o1", "-out", Out, In.fileName()});
  if (!Run.waitForFinished(60'000) || Run.exitCode() != 0)
    return 0;
  return QFileInfo(Out).size();
}

TEST(PngBytes, AreAtMostAQuarterMoreThanOptiPngNeeds) {
  const QString OptiPng = QStandardPaths::findExecutable("optipng");
  if (OptiPng.isEmpty())
    GTEST_SKIP() << "optipng is not installed";
  const struct {
    const char* Name;
    TFigure Figure;
    int Scale;
    TViews Views;
  } Cases[] = {
      {"seed 1", SeededFigure(1), 1, {}},
      {"seed 2 at twice the pixels", SeededFigure(2), 2, {}},
      {"seed 3 with every view", SeededFigure(3), 1, AllViews},
      {"three circles at four times the pixels", ThreeCircles(), 4, {}},
  };
  for (const auto& C : Cases) {
    ASSERT_EQ(C.Figure.CircleCount, 3) << C.Name;
    const QByteArray Png = FigurePng(C.Figure, C.Scale, C.Views);
    const qint64 Optimised = OptimisedSize(OptiPng, Png);
    ASSERT_GT(Optimised, 0) << C.Name;
    EXPECT_LE(Png.size(), 1.25 * Optimised) << C.Name << ": optipng -o1 makes " << Optimised;
  }
}

TEST(PngBytes, TheEmptyFigureTakesUnderThreeKilobytes) {
  EXPECT_LT(FigurePng(TFigure{}, 1).size(), 3 * 1024);
}

} // namespace
