// The lesson's construction steps: one step's model of the worked figure, its scene, and its paint
// at each step, whose budget is the paint's own (1 ms at device pixel ratio 1).

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "figure/ConstructionSteps.h"
#include "figure/Designed.h"
#include "scene/FigureScene.h"
#include "tests/support/FigureFixture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// docs/example.monge, the figure of the worked numbers.
TFigure WorkedFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

TViews AtStep(int64_t Step) {
  TViews Views;
  Views.Construction = true;
  Views.ConstructionStep = static_cast<int32_t>(Step);
  return Views;
}

void BM_ConstructExternalTangents(benchmark::State& State) {
  const TCircle Big{234, 444, 79};
  TCircle Small{401, 247, 35};
  for (auto _ : State) {
    benchmark::DoNotOptimize(Small);
    benchmark::DoNotOptimize(ConstructExternalTangents(Big, Small));
  }
}
BENCHMARK(BM_ConstructExternalTangents);

void BM_ConstructionStep(benchmark::State& State) {
  const TFigure F = WorkedFigure();
  for (auto _ : State)
    benchmark::DoNotOptimize(MakeConstructionStep(F, static_cast<int>(State.range(0))));
}
BENCHMARK(BM_ConstructionStep)->Arg(1)->Arg(9);

// The scene with a measure that costs nothing, to tell the scene's own time from the font's.
void BM_ConstructionScene(benchmark::State& State) {
  const TFigure F = WorkedFigure();
  const TMeasureText Measure = [](const std::string& Text, int32_t FontSize) {
    return TTextMetrics{static_cast<TPaintFloat>(Text.size()) * FontSize / 2, TPaintFloat(FontSize),
                        0};
  };
  for (auto _ : State)
    benchmark::DoNotOptimize(BuildScene(F, AtStep(State.range(0)), {}, Measure));
}
BENCHMARK(BM_ConstructionScene)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

void BM_PaintConstructionStep(benchmark::State& State) {
  const TFigure F = WorkedFigure();
  const TViews Views = AtStep(State.range(0));
  QImage Image(QSize(kPaintBoxSide, kPaintBoxSide), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kPaintBoxSide, kPaintBoxSide));
    DrawFigure(Canvas, F, kDesignedClientWidth, kDesignedClientHeight, Views);
  }
  State.SetLabel("step " + std::to_string(State.range(0)) + ", budget 1 ms");
}
BENCHMARK(BM_PaintConstructionStep)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

} // namespace
