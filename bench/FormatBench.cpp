// Reading figure files as text: a file of three circles, and the largest file opened, all numbers
// under a key nobody reads, through format/'s reader and through document/'s, which the program
// opens files with.

#include "bench/IgnoredNumbers.h"
#include "document/FigureFile.h"
#include "format/FigureText.h"
#include "tests/support/FigureFixture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadFigureText(benchmark::State& State) {
  const std::string Bytes =
      FigureTextBytes(MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built));
  for (auto _ : State) {
    TFigureTextRead Read = ReadFigureText(Bytes);
    benchmark::DoNotOptimize(Read.Figure.RedLine1);
    if (!Read.Ok)
      State.SkipWithError("the file did not open");
  }
}
BENCHMARK(BM_ReadFigureText)->Unit(benchmark::kMicrosecond);

void BM_ReadIgnoredNumbers(benchmark::State& State) {
  const std::string Bytes = IgnoredNumbersText();
  for (auto _ : State) {
    TFigureTextRead Read = ReadFigureText(Bytes);
    benchmark::DoNotOptimize(Read.Figure.RedLine1);
    if (!Read.Ok)
      State.SkipWithError("the file did not open");
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Bytes.size()));
}
BENCHMARK(BM_ReadIgnoredNumbers)->Unit(benchmark::kMillisecond);

void BM_ParseIgnoredNumbersInDocument(benchmark::State& State) {
  const std::string Text = IgnoredNumbersText();
  const QByteArray Bytes(Text.data(), static_cast<qsizetype>(Text.size()));
  for (auto _ : State) {
    TReadResult Result = ParseFigureFile(Bytes, QStringLiteral("numbers.monge"));
    benchmark::DoNotOptimize(Result.Figure.RedLine1);
    if (!Result.Ok)
      State.SkipWithError("the file did not open");
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_ParseIgnoredNumbersInDocument)->Unit(benchmark::kMillisecond);

} // namespace
