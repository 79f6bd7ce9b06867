// Exports of a three-circle figure with its red line: a PNG at the surface's pixels and at twice
// them, an SVG, a PDF and a TikZ picture, each the whole way to the file's bytes. The PNG at twice
// the pixels has a budget of 60 ms: an export or a copy that takes longer starts to be felt.

#include "app/CommandLine.h"
#include "drawing/AnimationExport.h"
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
    benchmark::DoNotOptimize(FigureTikzPicture(F, Title, Views));
  State.SetLabel(State.range(0) == 0 ? "designed drawing" : "every view");
}
BENCHMARK(BM_ExportTikz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The animation of the README's figure (docs/example.monge) at its defaults, 6 s at 25 frames a
// second at the surface's pixels, the drift of the command line's default seed, as a GIF and as
// a WebP, the whole way to the
// file's bytes: each within 3 s, the GIF within 2.5 MB and the WebP no larger than the GIF. With
// every view on and in Thick Lines, the frames change in more pixels.
void BM_ExportAnimation(benchmark::State& State) {
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  TAnimationSettings Settings;
  TSeededRandom Random(kDefaultDriftSeed);
  Settings.Seed = DrawDriftSeed(Random);
  Settings.Kind = State.range(0) == 0 ? TExportKind::Gif : TExportKind::WebP;
  const TViews Views = State.range(1) == 0 ? TViews{}
                                           : TViews{.InternalTangents = true,
                                                    .Axes = true,
                                                    .Labels = true,
                                                    .Straightness = true,
                                                    .ThickLines = true,
                                                    .Menelaus = true};
  QByteArray Bytes;
  for (auto _ : State) {
    Bytes = FigureAnimation(F, Views, Settings);
    benchmark::DoNotOptimize(Bytes.data());
  }
  State.counters["bytes"] = static_cast<double>(Bytes.size());
  State.SetLabel(
      std::string(State.range(0) == 0 ? "GIF" : "WebP") +
      (State.range(1) == 0 ? ", designed drawing" : ", every view, thick") + ", budget 3 s" +
      (State.range(1) == 0 ? (State.range(0) == 0 ? ", 2.5 MB" : ", the GIF's size") : ""));
}
BENCHMARK(BM_ExportAnimation)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
