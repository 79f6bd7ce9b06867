// The SVG: its view and title, and drawn back, the same picture as the PNG.

#include "drawing/SvgExport.h"
#include "ExportFixture.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureExport.h"
#include "drawing/FigureViews.h"
#include "tests/support/Pixels.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor Black(0, 0, 0);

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

TEST(ExportSize, SvgIsTheSurfaceInUserUnitsWithItsTitle) {
  const QByteArray Svg = FigureSvg(ThreeCircles(), QStringLiteral("Monge's <Circle> & Theorem"));
  EXPECT_EQ(SvgRootAttribute(Svg, "viewBox"), "0 0 569 569");
  EXPECT_EQ(SvgElementText(Svg, "title"), "Monge's <Circle> & Theorem");
  QSvgRenderer Renderer(Svg);
  ASSERT_TRUE(Renderer.isValid());
  EXPECT_EQ(Renderer.viewBoxF(), QRectF(0, 0, 569, 569));
}

// Nothing outside the view

// Every point an element of the SVG is drawn through, in user units of the view: the corners of
// rectangles, the ends of lines and the corners of paths, the boxes of circles and where texts
// start, each through the transforms of the groups around it.
struct TSvgPoint {
  QString Element;
  QPointF At;
};

std::vector<TSvgPoint> SvgGeometry(const QByteArray& Svg) {
  std::vector<TSvgPoint> Points;
  std::vector<QTransform> Groups{QTransform()};
  static const QRegularExpression Number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  const auto Numbers = [](QStringView Text) {
    std::vector<double> Values;
    for (const auto& M : Number.globalMatch(Text))
      Values.push_back(M.captured().toDouble());
    return Values;
  };
  QXmlStreamReader Reader(Svg);
  while (!Reader.atEnd()) {
    const auto Token = Reader.readNext();
    if (Token == QXmlStreamReader::EndElement && Reader.name() == u"g") {
      Groups.pop_back();
      continue;
    }
    if (Token != QXmlStreamReader::StartElement)
      continue;
    const QXmlStreamAttributes A = Reader.attributes();
    const QString Name = Reader.name().toString();
    const auto Value = [&A](const char* Key) { return A.value(QLatin1StringView(Key)).toDouble(); };
    const auto Add = [&](double X, double Y) {
      Points.push_back({Name, Groups.back().map(QPointF(X, Y))});
    };
    if (Name == u"g") {
      QTransform T;
      if (const auto M = Numbers(A.value("transform")); M.size() == 6)
        T = QTransform(M[0], M[1], M[2], M[3], M[4], M[5]);
      Groups.push_back(T * Groups.back());
    } else if (Name == u"rect") {
      Add(Value("x"), Value("y"));
      Add(Value("x") + Value("width"), Value("y") + Value("height"));
    } else if (Name == u"circle") {
      Add(Value("cx") - Value("r"), Value("cy") - Value("r"));
      Add(Value("cx") + Value("r"), Value("cy") + Value("r"));
    } else if (Name == u"polyline" || Name == u"polygon" || Name == u"path") {
      const auto XY = Numbers(A.value(Name == u"path" ? "d" : "points"));
      for (size_t I = 0; I + 1 < XY.size(); I += 2)
        Add(XY[I], XY[I + 1]);
    } else if (Name == u"text") {
      Add(Value("x"), Value("y"));
    }
  }
  return Points;
}

TEST(SvgView, HoldsEveryElement) {
  const struct {
    const char* Name;
    TFigure Figure;
    TViews Views;
    // Circles that reach past the surface are drawn whole, as the figure's own shapes.
    bool CirclesInside;
  } Cases[] = {
      {"the empty figure", TFigure{}, {}, true},
      {"three circles", ThreeCircles(), {}, true},
      {"three circles with every view", ThreeCircles(), AllViews, true},
      {"circles past the edges, their tangents off the surface",
       MakeFigure({{20, 30, 90}, {540, 300, 50}, {300, 560, 20}}, TLines::Built), AllViews, false},
  };
  const QRectF View(0, 0, 569, 569);
  for (const auto& C : Cases) {
    const QByteArray Svg = FigureSvg(C.Figure, DefaultFigureTitle(), C.Views);
    const std::vector<TSvgPoint> Points = SvgGeometry(Svg);
    EXPECT_GE(Points.size(), 4u) << C.Name;
    for (const TSvgPoint& P : Points) {
      if (!C.CirclesInside && P.Element == u"circle")
        continue;
      EXPECT_TRUE(P.At.x() >= View.left() && P.At.x() <= View.right() && P.At.y() >= View.top() &&
                  P.At.y() <= View.bottom())
          << C.Name << ": a " << P.Element.toStdString() << " reaches (" << P.At.x() << ", "
          << P.At.y() << ")";
    }
  }
}

// The labels name the font the window writes them in: its family, at the views' size.
TEST(SvgText, IsInTheSurfacesFont) {
  QXmlStreamReader Reader(FigureSvg(ThreeCircles(), DefaultFigureTitle(), AllViews));
  int Texts = 0;
  while (!Reader.atEnd())
    if (Reader.readNext() == QXmlStreamReader::StartElement && Reader.name() == u"text") {
      ++Texts;
      EXPECT_EQ(Reader.attributes().value("font-family"), SurfaceFont().family());
      EXPECT_EQ(Reader.attributes().value("font-size"), QString::number(kViewFontSize));
    }
  EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
  // Three circles' labels, three meeting points' and the straightness line.
  EXPECT_EQ(Texts, 7);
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
  TViews Views;
};
void PrintTo(const TSvgCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class SvgMatchesPng : public testing::TestWithParam<TSvgCase> {};

TEST_P(SvgMatchesPng, WithinAntialiasing) {
  const TFigure& F = GetParam().Figure;
  const TViews& Views = GetParam().Views;
  const QImage Png = DecodePng(FigurePng(F, 1, Views));
  const QImage Svg = RenderSvg(FigureSvg(F, DefaultFigureTitle(), Views));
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
    // The views' lines and labels lie over parts of the rims.
    if (Views == TViews{}) {
      EXPECT_GE(RimPointsInColour(Svg, F, I), 36) << "rim " << I;
    }
  }
  if (F.HasRedLine())
    for (const TLine& L : {F.RedLine1, F.RedLine2}) {
      const TPoint M = Middle(L);
      if (Svg.rect().contains(M.X, M.Y)) {
        EXPECT_TRUE(IsRed(Pixel(Svg, M.X, M.Y))) << "red line at " << M.X << "," << M.Y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SvgMatchesPng,
    testing::Values(
        TSvgCase{"Empty", TFigure{}, {}},
        TSvgCase{"TwoCircles", MakeFigure({{150, 150, 60}, {400, 300, 30}}, TLines::Built), {}},
        TSvgCase{"ThreeCirclesWithTheRedLine", ThreeCircles(), {}},
        TSvgCase{"EveryView", ThreeCircles(), AllViews},
        // Lines cut at the surface's edges, where the PNG leaves them to the clip.
        TSvgCase{"PastTheEdges",
                 MakeFigure({{20, 30, 90}, {540, 300, 50}, {300, 560, 20}}, TLines::Built),
                 AllViews}),
    [](const testing::TestParamInfo<TSvgCase>& Info) { return Info.param.Name; });

} // namespace
