// The labels of a whole figure laid out, clear of each other, of the dots and, where they can,
// of the lines: the figure of the benchmarks' paints and the README's figure, measured in a
// fixed-width font so that only the layout is timed.

#include "figure/Designed.h"
#include "figure/LabelLayout.h"
#include "tests/support/FigureFixture.h"

#include <benchmark/benchmark.h>

namespace {

// The designed drawing's dots and markers.
constexpr TPointRadii kRadii{4, 2};

TTextSize MeasureFixed(const std::string& Text) {
  return {static_cast<int32_t>(7 * Text.size() + 4), 15};
}

void LayOut(benchmark::State& State, const TFigure& F) {
  for (auto _ : State)
    benchmark::DoNotOptimize(
        LayOutFigureLabels(F, MeasureFixed, {1, 1, kPaintBoxSide, kPaintBoxSide}, kRadii));
}

void BM_LayOutLabels(benchmark::State& State) {
  LayOut(State, MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built));
}
BENCHMARK(BM_LayOutLabels)->Unit(benchmark::kMicrosecond);

void BM_LayOutLabelsOfTheReadmeFigure(benchmark::State& State) {
  LayOut(State, MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built));
}
BENCHMARK(BM_LayOutLabelsOfTheReadmeFigure)->Unit(benchmark::kMicrosecond);

} // namespace
