// One frame of the drift on a three-circle figure: three centre drags, each recomputing two
// pairs and the red line.

#include "figure/Animation.h"
#include "tests/support/FigureFixture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AnimationFrame(benchmark::State& State) {
  TFigure F = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  const TDrift Drift(F, 1);
  double Milliseconds = 0;
  for (auto _ : State) {
    Drift.ApplyAt(F, Milliseconds);
    Milliseconds += 16;
    benchmark::DoNotOptimize(F.RedLine1);
  }
}
BENCHMARK(BM_AnimationFrame);

} // namespace
