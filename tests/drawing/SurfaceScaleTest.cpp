// The surface at every display scale the window meets: device pixel ratios 1 to 2 in quarters,
// each at every zoom, as the window paints it (the painter scaled by the zoom before the canvas
// is made). Its black edges and 1-pixel lines along the axes cover whole device pixels.

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

struct TScale {
  qreal Ratio;
  qreal Zoom;
};

void PrintTo(const TScale& S, std::ostream* Out) {
  *Out << "ratio " << S.Ratio << ", zoom " << S.Zoom;
}

class SurfaceScale : public testing::TestWithParam<TScale> {
protected:
  qreal Scale() const { return GetParam().Ratio * GetParam().Zoom; }
  // Device pixels that one surface pixel's band becomes.
  int Band() const { return std::max(1, static_cast<int>(std::nearbyint(Scale()))); }

  QImage Surface(const TFigure& F, bool Focus = false) const {
    const int Side = static_cast<int>(std::ceil(569 * Scale()));
    QImage Image(Side, Side, QImage::Format_RGB32);
    Image.setDevicePixelRatio(GetParam().Ratio);
    Image.fill(Qt::gray);
    QPainter Painter(&Image);
    Painter.scale(GetParam().Zoom, GetParam().Zoom);
    TCanvas Canvas(Painter, QSize(569, 569));
    DrawFigure(Canvas, F, 937, 635);
    if (Focus)
      DrawFocusFrame(Canvas);
    return Image;
  }
};

TEST_P(SurfaceScale, BlackEdgesCoverWholeDevicePixels) {
  const QImage S = Surface(TFigure{});
  const int N = Band();
  // A few places along each edge, away from the corner.
  for (const double Along : {0.1, 0.37, 0.5, 0.83}) {
    const int At = static_cast<int>(Along * S.width());
    for (int I = 0; I < N; ++I) {
      EXPECT_EQ(Pixel(S, At, I), Black) << "top edge, device row " << I << " at " << At;
      EXPECT_EQ(Pixel(S, I, At), Black) << "left edge, device column " << I << " at " << At;
    }
    EXPECT_EQ(Pixel(S, At, N), White) << "first device row after the top edge, at " << At;
    EXPECT_EQ(Pixel(S, N, At), White) << "first device column after the left edge, at " << At;
  }
  EXPECT_EQ(Pixel(S, S.width() - 1, S.height() - 1), White) << "the far corner";
}

TEST_P(SurfaceScale, OnePixelLinesAlongTheAxesCoverWholeDevicePixels) {
  // A circle off the surface lends its pair's lines: one horizontal, one vertical.
  TFigure F = MakeFigure({{-1000, -1000, 10}});
  F.TangentLines[1] = MakeLine({-50, 301}, {700, 301});
  F.TangentLines[2] = MakeLine({207, -50}, {207, 700});
  const QImage S = Surface(F);
  const int N = Band();
  // The device rows the horizontal line covers, and the columns of the vertical one, read at a
  // spot away from the other line.
  const auto Covered = [this, &S](bool Rows, int Line, int At) {
    int Count = 0, Grey = 0;
    const int From = static_cast<int>(std::floor((Line - 1) * Scale()));
    const int To = static_cast<int>(std::ceil((Line + 2) * Scale()));
    for (int I = From; I <= To; ++I) {
      const QColor C = Rows ? Pixel(S, At, I) : Pixel(S, I, At);
      Count += C == Black;
      Grey += C != Black && C != White;
    }
    return std::pair{Count, Grey};
  };
  for (const double Along : {0.15, 0.6}) {
    const int At = static_cast<int>(Along * S.width());
    const auto [Rows, RowsGrey] = Covered(true, 301, At);
    EXPECT_EQ(Rows, N) << "horizontal line at " << At;
    EXPECT_EQ(RowsGrey, 0) << "horizontal line at " << At;
    const auto [Columns, ColumnsGrey] = Covered(false, 207, At);
    EXPECT_EQ(Columns, N) << "vertical line at " << At;
    EXPECT_EQ(ColumnsGrey, 0) << "vertical line at " << At;
  }
}

TEST_P(SurfaceScale, FocusFrameDotsCoverWholeDevicePixels) {
  const QImage S = Surface(TFigure{}, true);
  const int N = Band();
  // The frame's band of device pixels along the top, read across the middle of the surface.
  int Dots = 0, Grey = 0;
  for (int Y = 0; Y < static_cast<int>(std::ceil(6 * Scale())); ++Y)
    for (int X = S.width() / 4; X < S.width() * 3 / 4; ++X) {
      const QColor C = Pixel(S, X, Y);
      Dots += C == FocusColor;
      Grey += C != FocusColor && C != White && C != Black;
    }
  EXPECT_EQ(Grey, 0);
  EXPECT_GE(Dots, N * S.width() / 8) << "a dot at least every few device pixels";
}

std::vector<TScale> EveryScale() {
  std::vector<TScale> Scales;
  for (const qreal Ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
    for (const qreal Zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0})
      Scales.push_back({Ratio, Zoom});
  return Scales;
}

INSTANTIATE_TEST_SUITE_P(RatiosAndZooms, SurfaceScale, testing::ValuesIn(EveryScale()),
                         [](const testing::TestParamInfo<TScale>& Info) {
                           return "Ratio" + std::to_string(std::lround(Info.param.Ratio * 100)) +
                                  "Zoom" + std::to_string(std::lround(Info.param.Zoom * 100));
                         });

// A rectangle's edges move to the nearest device-pixel boundary, so that its area stays as near
// as whole pixels allow: not the boundary below or above. Each map puts the edges at fractions of
// a device pixel where the three rules give three different bands of columns and rows.
TEST(RectangleSnapping, EdgesMoveToTheNearestDevicePixelBoundary) {
  struct TCase {
    qreal Scale;
    qreal Shift;
    int32_t From, To;
    // The device pixels the rectangle covers, first to last, on each axis.
    int First, Last;
  };
  const TCase Cases[] = {
      {1.3, 0, 1, 3, 1, 3},    // edges at 1.3 and 3.9
      {1.3, 0.4, 1, 3, 2, 3},  // at 1.7 and 4.3
      {0.75, 0, 3, 9, 2, 6},   // at 2.25 and 6.75
      {2.6, 0.1, 1, 5, 3, 12}, // at 2.7 and 13.1
  };
  const QColor Red(255, 0, 0);
  const TMeasureText NoText;
  for (const TCase& C : Cases) {
    QImage Image(16, 16, QImage::Format_RGB32);
    Image.fill(White);
    QPainter Painter(&Image);
    Painter.translate(C.Shift, C.Shift);
    Painter.scale(C.Scale, C.Scale);
    TScene Scene;
    TSceneCanvas Recorder(Scene, {20, 20}, NoText);
    Recorder.SetPenColor({255, 0, 0});
    Recorder.SetBrushColor({255, 0, 0});
    Recorder.Rectangle(C.From, C.From, C.To, C.To);
    TCanvas Canvas(Painter, QSize(20, 20));
    Canvas.Paint(Scene);
    Painter.end();
    const int Mid = (C.First + C.Last) / 2;
    for (int D = 0; D < Image.width(); ++D) {
      const QColor Want = D >= C.First && D <= C.Last ? Red : White;
      EXPECT_EQ(Pixel(Image, D, Mid), Want)
          << "column " << D << " at scale " << C.Scale << ", shift " << C.Shift;
      EXPECT_EQ(Pixel(Image, Mid, D), Want)
          << "row " << D << " at scale " << C.Scale << ", shift " << C.Shift;
    }
  }
}

} // namespace
