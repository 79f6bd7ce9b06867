// Exports of a three-circle figure with its red line: a PNG at the surface's pixels and at twice
// them, an SVG, a PDF and a TikZ picture, each the whole way to the file's bytes. The PNG at twice
// the pixels has a budget of 60 ms: an export or a copy that takes longer starts to be felt.

#include "drawing/FigureExport.h"
#include "tests/support/FigureFixture.h"

#include <benchmark/benchmark.h>

namespace {

TFigure ExportedFigure() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

void BM_ExportPng(benchmark::State& State) {
  const auto Scale = static_cast<int>(State.range(0));
  const TFigure F = ExportedFigure();
  for (auto _ : State)
    benchmark::DoNotOptimize(FigurePng(F, Scale));
  State.counters["bytes"] = static_cast<double>(FigurePng(F, Scale).size());
  State.SetLabel("scale " + std::to_string(Scale) + (Scale == 2 ? ", budget 60 ms" : ""));
}
BENCHMARK(BM_ExportPng)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ExportSvg(benchmark::State& State) {
  const TFigure F = ExportedFigure();
  const QString Title = DefaultFigureTitle();
  for (auto _ : State)
    benchmark::DoNotOptimize(FigureSvg(F, Title));
}
BENCHMARK(BM_ExportSvg)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& State) {
  const TFigure F = ExportedFigure();
  const QString Title = DefaultFigureTitle();
  for (auto _ : State)
    benchmark::DoNotOptimize(FigurePdf(F, Title));
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);

// The TikZ picture of the designed drawing, and of the drawing with every view, whose labels and
// texts the picture carries as nodes.
void BM_ExportTikz(benchmark::State& State) {
  const TFigure F = ExportedFigure();
  const QString Title = DefaultFigureTitle();
  const TViews Views = State.range(0) == 0 ? TViews{}
                                           : TViews{.InternalTangents = true,
                                                    .Axes = true,
                                                    .Labels = true,
                                                    .Straightness = true,
                                                    .Menelaus = true};
  for (auto _ : State)
    benchmark::DoNotOptimize(FigureTikz(F, Title, Views));
  State.SetLabel(State.range(0) == 0 ? "designed drawing" : "every view");
}
BENCHMARK(BM_ExportTikz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
