// One paint of a three-circle figure with every view on, with the window's own marks over it and
// in thick lines, at device pixel ratios 1 and 2; and one of a huge circle.

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "figure/Designed.h"
#include "tests/support/FigureFixture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every view of the mathematics, without the wider pens of Thick Lines.
const TViews EveryView{
    .InternalTangents = true, .Axes = true, .Labels = true, .Straightness = true, .Menelaus = true};

void PaintAtRatio(benchmark::State& State, bool Marks, const TViews& Views = EveryView) {
  const qreal Ratio = static_cast<qreal>(State.range(0));
  const TFigure F = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  QImage Image(QSize(kPaintBoxSide, kPaintBoxSide) * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  for (auto _ : State) {
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kPaintBoxSide, kPaintBoxSide));
    DrawFigure(Canvas, F, kDesignedClientWidth, kDesignedClientHeight, Views);
    if (Marks) {
      DrawSelection(Canvas, F, 1);
      DrawFocusFrame(Canvas);
    }
  }
  State.SetLabel("device pixel ratio " + std::to_string(State.range(0)));
}

void BM_PaintEveryView(benchmark::State& State) {
  PaintAtRatio(State, false);
}
BENCHMARK(BM_PaintEveryView)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PaintEveryViewAndMarks(benchmark::State& State) {
  PaintAtRatio(State, true);
}
BENCHMARK(BM_PaintEveryViewAndMarks)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Thick Lines, thick lines for a projector: the same figure and views in wider pens.
void BM_PaintThickLines(benchmark::State& State) {
  TViews Views = EveryView;
  Views.ThickLines = true;
  PaintAtRatio(State, false, Views);
}
BENCHMARK(BM_PaintThickLines)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A circle with a radius of a million pixels whose rim crosses the surface: the drawing strokes
// only the arc that shows.
void BM_PaintHugeCircle(benchmark::State& State) {
  const TFigure F = MakeFigure({{1'000'284, 284, 1'000'000}});
  QImage Image(QSize(kPaintBoxSide, kPaintBoxSide), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kPaintBoxSide, kPaintBoxSide));
    DrawFigure(Canvas, F, kDesignedClientWidth, kDesignedClientHeight);
  }
}
BENCHMARK(BM_PaintHugeCircle)->Unit(benchmark::kMicrosecond);

} // namespace
