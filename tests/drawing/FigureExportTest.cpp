// The exported figure: its sizes, the same bytes every time, the SVG against the PNG, the PDF's
// structure and the clipboard's formats.

#include "drawing/FigureExport.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

const QColor Black(0, 0, 0);

// Three circles whose red line and markers lie well inside the surface.
TFigure ThreeCircles() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

const TViews AllViews{true, true, true, true};

// The bytes as a file another program can read; the writing itself is the document layer's.
void WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  ASSERT_EQ(File.write(Bytes), Bytes.size());
}

QImage DecodePng(const QByteArray& Png) {
  return QImage::fromData(Png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage RenderSvg(const QByteArray& Svg) {
  QImage Image(kExportSurface, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QSvgRenderer Renderer(Svg);
  QPainter Painter(&Image);
  Renderer.render(&Painter);
  return Image;
}

// The text of the first element called Name, or a null string.
QString SvgElementText(const QByteArray& Svg, const QString& Name) {
  QXmlStreamReader Reader(Svg);
  while (!Reader.atEnd())
    if (Reader.readNext() == QXmlStreamReader::StartElement && Reader.name() == Name)
      return Reader.readElementText();
  return {};
}

QString SvgRootAttribute(const QByteArray& Svg, const QString& Name) {
  QXmlStreamReader Reader(Svg);
  if (!Reader.readNextStartElement())
    return {};
  return Reader.attributes().value(Name).toString();
}

// What a reader of the file needs of its structure, found by parsing it.
struct TPdfLayout {
  bool HeaderOk = false;
  bool EndsWithEof = false;
  int PageObjects = 0;
  QList<double> MediaBox;
  // Every in-use cross-reference entry points at the start of its own object, and startxref at
  // the table.
  bool OffsetsOk = false;
  QString Problem;
};

TPdfLayout ParsePdf(const QByteArray& Pdf) {
  TPdfLayout L;
  L.HeaderOk = Pdf.startsWith("%PDF-1.");
  L.EndsWithEof = Pdf.trimmed().endsWith("%%EOF");
  const QString Text = QString::fromLatin1(Pdf);
  static const QRegularExpression Page(R"(/Type\s*/Page(?![A-Za-z]))");
  L.PageObjects = static_cast<int>(Text.count(Page));
  static const QRegularExpression Box(
      R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  if (const auto M = Box.match(Text); M.hasMatch())
    for (int I = 1; I <= 4; ++I)
      L.MediaBox.append(M.captured(I).toDouble());

  static const QRegularExpression StartXref(R"(startxref\s+(\d+)\s+%%EOF\s*$)");
  const auto S = StartXref.match(Text);
  if (!S.hasMatch()) {
    L.Problem = "no startxref before %%EOF";
    return L;
  }
  const qsizetype XrefAt = S.captured(1).toLongLong();
  if (!Pdf.mid(XrefAt).startsWith("xref")) {
    L.Problem = QString("startxref %1 does not point at the table").arg(XrefAt);
    return L;
  }
  static const QRegularExpression Header(R"(^xref\s+(\d+)\s+(\d+)\s*\n)");
  const auto H = Header.match(Text.mid(XrefAt));
  if (!H.hasMatch()) {
    L.Problem = "no cross-reference subsection";
    return L;
  }
  const int First = H.captured(1).toInt();
  const int Count = H.captured(2).toInt();
  qsizetype At = XrefAt + H.capturedLength(0);
  for (int I = 0; I < Count; ++I, At += 20) {
    const QByteArray Entry = Pdf.mid(At, 20);
    if (Entry.size() != 20 || Entry.at(17) == 'f')
      continue;
    const qsizetype Offset = Entry.left(10).toLongLong();
    const QByteArray Expected = QByteArray::number(First + I) + " 0 obj";
    if (!Pdf.mid(Offset).startsWith(Expected)) {
      L.Problem = QString("object %1 is not at %2").arg(First + I).arg(Offset);
      return L;
    }
  }
  L.OffsetsOk = true;
  return L;
}

// Sizes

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

// Seeded random figures at every scale, with and without the views: the encoder must give back
// every pixel of the drawing, whatever runs its rows make.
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
    const TViews Views = Case % 2 ? AllViews : TViews{};
    EXPECT_EQ(DecodePng(FigurePng(F, Scale, Views)), DrawnSurface(F, Scale, Views))
        << "case " << Case << ", scale " << Scale;
  }
}

TEST(ExportSize, SvgIsTheSurfaceInUserUnitsWithItsTitle) {
  const QByteArray Svg = FigureSvg(ThreeCircles(), QStringLiteral("Monge's <Circle> & Theorem"));
  EXPECT_EQ(SvgRootAttribute(Svg, "viewBox"), "0 0 569 569");
  EXPECT_EQ(SvgElementText(Svg, "title"), "Monge's <Circle> & Theorem");
  QSvgRenderer Renderer(Svg);
  ASSERT_TRUE(Renderer.isValid());
  EXPECT_EQ(Renderer.viewBoxF(), QRectF(0, 0, 569, 569));
}

TEST(ExportSize, PdfIsOnePageOfTheSurfaceInPoints) {
  const TPdfLayout L = ParsePdf(FigurePdf(ThreeCircles(), DefaultFigureTitle()));
  EXPECT_TRUE(L.HeaderOk);
  EXPECT_TRUE(L.EndsWithEof);
  EXPECT_EQ(L.PageObjects, 1);
  EXPECT_EQ(L.MediaBox, (QList<double>{0, 0, 569, 569}));
  EXPECT_TRUE(L.OffsetsOk) << L.Problem.toStdString();
}

// The same bytes every time

struct TExportCase {
  const char* Name;
  TExportKind Kind;
};
const TExportCase ExportCases[] = {
    {"png", TExportKind::Png}, {"svg", TExportKind::Svg}, {"pdf", TExportKind::Pdf}};

QByteArray Export(TExportKind Kind, const TFigure& F, const TViews& Views = {}) {
  return FigureExport(Kind, F, 2, DefaultFigureTitle(), Views);
}

TEST(ExportRepeats, SameFigureGivesTheSameBytesASecondLater) {
  const TFigure F = ThreeCircles();
  QList<QByteArray> Before;
  for (const TExportCase& C : ExportCases)
    for (const TViews& Views : {TViews{}, AllViews})
      Before.append(Export(C.Kind, F, Views));
  // Qt stamps PDFs with the time to the second: make sure the second has turned.
  const qint64 Second = QDateTime::currentSecsSinceEpoch();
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

TEST(ExportRepeats, PdfCarriesTitleButNoDate) {
  const QByteArray Pdf = FigurePdf(ThreeCircles(), DefaultFigureTitle());
  EXPECT_FALSE(Pdf.contains("CreationDate"));
  EXPECT_FALSE(
      Pdf.contains("D:" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd").toLatin1()));
  EXPECT_FALSE(Pdf.contains("D:" + QDateTime::currentDateTime().toString("yyyyMMdd").toLatin1()));
  EXPECT_TRUE(Pdf.contains("/Title"));
}

TEST(ExportRepeats, SameBytesUnderAnyFileName) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const TFigure F = ThreeCircles();
  for (const TExportCase& C : ExportCases) {
    QList<QByteArray> Written;
    for (const QString& Name : {QString("figure.%1").arg(C.Name),
                                QString("another name, elsewhere.%1").arg(C.Name).toUpper()}) {
      const QString Path = Folder.filePath(Name);
      WriteFile(Path, Export(ExportKindFromFileName(Path), F));
      QFile File(Path);
      ASSERT_TRUE(File.open(QIODevice::ReadOnly));
      const QByteArray Bytes = File.readAll();
      EXPECT_FALSE(Bytes.contains(Name.toUtf8())) << C.Name;
      EXPECT_FALSE(Bytes.contains(Folder.path().toUtf8())) << C.Name;
      Written.append(Bytes);
    }
    EXPECT_EQ(Written[0], Written[1]) << C.Name;
  }
}

TEST(ExportRepeats, DifferentFiguresGiveDifferentBytes) {
  // The determinism must not come from ignoring the figure.
  const TFigure A = ThreeCircles();
  const TFigure B = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 37}}, TLines::Built);
  for (const TExportCase& C : ExportCases)
    EXPECT_NE(Export(C.Kind, A), Export(C.Kind, B)) << C.Name;
}

// The SVG, drawn back, is the PNG

// Antialiased edges may land a little differently when the SVG is drawn back from its numbers:
// a pixel counts as different only when a channel is off by more than a quarter of its range,
// and at most 0.2 % of the surface (647 pixels, about one circle's outline) may be.
constexpr int kChannelTolerance = 64;
constexpr double kDifferingFraction = 0.002;

// An antialiased outline covers its pixels in part: such a pixel is the colour blended with the
// white ground, by some amount, and nothing else.
bool IsColourOnWhite(QColor P, QColor C) {
  const double D[] = {C.redF() - 1, C.greenF() - 1, C.blueF() - 1};
  const double V[] = {P.redF() - 1, P.greenF() - 1, P.blueF() - 1};
  const double Coverage =
      (V[0] * D[0] + V[1] * D[1] + V[2] * D[2]) / (D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
  double Off = 0;
  for (int K = 0; K < 3; ++K)
    Off = std::max(Off, std::abs(V[K] - Coverage * D[K]));
  return Coverage > 0.2 && Coverage < 1.05 && Off < 0.1;
}

// How many of 72 points around circle I's rim show its colour on one of the pixels next to the
// rim. Black tangents hide some: near its touching point a tangent runs within a pixel of a small
// circle's rim for tens of degrees.
int RimPointsInColour(const QImage& Image, const TFigure& F, int I) {
  const TCircle C = F.Circles[I];
  int Hits = 0;
  for (int K = 0; K < 72; ++K) {
    const double Angle = K * 2 * M_PI / 72;
    bool Hit = false;
    for (const double R : {C.R - 1.0, C.R + 0.0, C.R + 1.0}) {
      const QPoint P(static_cast<int>(std::lround(C.X + R * std::cos(Angle))),
                     static_cast<int>(std::lround(C.Y + R * std::sin(Angle))));
      Hit = Hit || (Image.rect().contains(P) &&
                    IsColourOnWhite(Pixel(Image, P.x(), P.y()), CircleColors[I - 1]));
    }
    Hits += Hit;
  }
  return Hits;
}

struct TSvgCase {
  const char* Name;
  TFigure Figure;
};
void PrintTo(const TSvgCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class SvgMatchesPng : public testing::TestWithParam<TSvgCase> {};

TEST_P(SvgMatchesPng, WithinAntialiasing) {
  const TFigure& F = GetParam().Figure;
  const QImage Png = DecodePng(FigurePng(F, 1));
  const QImage Svg = RenderSvg(FigureSvg(F, DefaultFigureTitle()));
  ASSERT_EQ(Png.size(), Svg.size());
  int Differing = 0;
  for (int Y = 0; Y < Png.height(); ++Y)
    for (int X = 0; X < Png.width(); ++X)
      Differing += !ColourWithin(Pixel(Svg, X, Y), Pixel(Png, X, Y), kChannelTolerance);
  EXPECT_LE(Differing, kDifferingFraction * Png.width() * Png.height());

  // What must be there, in the SVG drawn back.
  for (const int At : {0, 100, 568}) {
    EXPECT_EQ(Pixel(Svg, At, 0), Black) << "top edge at x = " << At;
    EXPECT_EQ(Pixel(Svg, 0, At), Black) << "left edge at y = " << At;
  }
  EXPECT_EQ(Pixel(Svg, 568, 568), QColor(Qt::white)) << "the far edges lie outside";
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TCircle C = F.Circles[I];
    EXPECT_EQ(Pixel(Svg, C.X, C.Y), CircleColors[I - 1]) << "dot " << I;
    EXPECT_GE(RimPointsInColour(Svg, F, I), 36) << "rim " << I;
  }
  if (F.HasRedLine())
    for (const TLine& L : {F.RedLine1, F.RedLine2}) {
      const TPoint M = Middle(L);
      EXPECT_TRUE(IsRed(Pixel(Svg, M.X, M.Y))) << "red line at " << M.X << "," << M.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SvgMatchesPng,
    testing::Values(TSvgCase{"Empty", TFigure{}},
                    TSvgCase{"TwoCircles",
                             MakeFigure({{150, 150, 60}, {400, 300, 30}}, TLines::Built)},
                    TSvgCase{"ThreeCirclesWithTheRedLine", ThreeCircles()}),
    [](const testing::TestParamInfo<TSvgCase>& Info) { return Info.param.Name; });

// The PDF, read by another program

TEST(PdfReader, PopplerReadsOnePageWithTheTitle) {
  const QString PdfInfo = QStandardPaths::findExecutable("pdfinfo");
  if (PdfInfo.isEmpty())
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Folder.filePath("figure.pdf");
  WriteFile(Path, FigurePdf(ThreeCircles(), "Monge's Circle Theorem"));
  QProcess Reader;
  Reader.start(PdfInfo, {Path});
  ASSERT_TRUE(Reader.waitForFinished(30'000));
  const QString Out = QString::fromUtf8(Reader.readAllStandardOutput());
  EXPECT_EQ(Reader.exitCode(), 0);
  // Poppler complains on its error output about a broken cross-reference table, and repairs it.
  EXPECT_EQ(QString::fromUtf8(Reader.readAllStandardError()), QString());
  EXPECT_TRUE(Out.contains(QRegularExpression(R"(Title:\s+Monge's Circle Theorem\n)")))
      << Out.toStdString();
  EXPECT_TRUE(Out.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << Out.toStdString();
  EXPECT_TRUE(Out.contains(QRegularExpression(R"(Page size:\s+569 x 569 pts)")))
      << Out.toStdString();
  EXPECT_FALSE(Out.contains("CreationDate")) << Out.toStdString();
}

// Kinds by file name

TEST(ExportKind, ComesFromTheExtensionInAnyCase) {
  const struct {
    const char* Name;
    TExportKind Kind;
  } Cases[] = {
      {"figure.png", TExportKind::Png},
      {"FIGURE.PNG", TExportKind::Png},
      {"/home/user/drawings/figure.Svg", TExportKind::Svg},
      {"figure.pdf", TExportKind::Pdf},
      {"figure.old.pdf", TExportKind::Pdf},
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

// The clipboard

TEST(Clipboard, CarriesEveryFormatBack) {
  const TFigure F = ThreeCircles();
  const QByteArray Json = R"({"circles": [[167, 405, 80], [200, 211, 15], [311, 461, 36]]})";
  QClipboard* Clipboard = QGuiApplication::clipboard();
  Clipboard->setMimeData(FigureMimeData(F, Json, {}));
  const QMimeData* Data = Clipboard->mimeData();
  ASSERT_NE(Data, nullptr);
  EXPECT_EQ(Data->data("image/png"), FigurePng(F, 1));
  EXPECT_EQ(Data->data("image/svg+xml"), FigureSvg(F, DefaultFigureTitle()));
  EXPECT_EQ(Data->data(kFigureMimeType), Json);
  EXPECT_EQ(Data->text(), QString::fromUtf8(Json));
  EXPECT_EQ(Clipboard->text(), QString::fromUtf8(Json));
  const QImage Image = Clipboard->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Image, DecodePng(FigurePng(F, 1))) << "the image image editors paste";
  Clipboard->clear();
}

TEST(Clipboard, ImagesFollowTheViews) {
  const TFigure F = ThreeCircles();
  std::unique_ptr<QMimeData> Data(FigureMimeData(F, "{}", AllViews));
  EXPECT_EQ(Data->data("image/png"), FigurePng(F, 1, AllViews));
  EXPECT_EQ(Data->data("image/svg+xml"), FigureSvg(F, DefaultFigureTitle(), AllViews));
}

} // namespace
