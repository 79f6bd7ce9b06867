// Figure files and the undo history: opening a file (from its bytes and from the disk, the
// figure rebuilt), saving one, one undo or redo, and what the history holds at its bound.

#include "document/FigureFile.h"
#include "document/FigureHistory.h"
#include "tests/support/FigureFixture.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

TFigure ThreeCircles(int32_t Shift = 0) {
  return MakeFigure({{167 + Shift, 405, 80}, {200, 211, 15}, {311, 461 - Shift, 36}},
                    TLines::Built);
}

void BM_OpenFigureFromBytes(benchmark::State& State) {
  const QByteArray Bytes = FigureFileBytes(ThreeCircles());
  for (auto _ : State) {
    TReadResult Result = ParseFigureFile(Bytes, QStringLiteral("three.monge"));
    benchmark::DoNotOptimize(Result.Figure.RedLine1);
    if (!Result.Ok)
      State.SkipWithError("the file did not open");
  }
}
BENCHMARK(BM_OpenFigureFromBytes)->Unit(benchmark::kMicrosecond);

void BM_OpenFigureFile(benchmark::State& State) {
  QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("three.monge"));
  QString Error;
  if (!WriteFigureFile(Path, ThreeCircles(), Error)) {
    State.SkipWithError(Error.toStdString().c_str());
    return;
  }
  for (auto _ : State) {
    TReadResult Result = ReadFigureFile(Path);
    benchmark::DoNotOptimize(Result.Figure.RedLine1);
    if (!Result.Ok)
      State.SkipWithError("the file did not open");
  }
}
BENCHMARK(BM_OpenFigureFile)->Unit(benchmark::kMicrosecond);

// Over an existing file, as "Save" does: a new file beside it, flushed, renamed over it.
void BM_SaveFigureFile(benchmark::State& State) {
  QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("three.monge"));
  const TFigure Figure = ThreeCircles();
  QString Error;
  for (auto _ : State)
    if (!WriteFigureFile(Path, Figure, Error)) {
      State.SkipWithError(Error.toStdString().c_str());
      break;
    }
}
BENCHMARK(BM_SaveFigureFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One undo or one redo in a full history, the figure handed to the window as it shows it.
void BM_UndoOrRedo(benchmark::State& State) {
  TFigure OnScreen;
  TFigureHistory History([&OnScreen](const TFigure& F) { OnScreen = F; });
  for (int I = 0; I < kEditHistoryLimit; ++I)
    History.Record(ThreeCircles(I % 40), ThreeCircles(I % 40 + 1));
  bool Undoing = true;
  for (auto _ : State) {
    if (Undoing ? !History.CanUndo() : !History.CanRedo())
      Undoing = !Undoing;
    if (Undoing)
      History.Undo();
    else
      History.Redo();
    benchmark::DoNotOptimize(OnScreen.RedLine1);
  }
}
BENCHMARK(BM_UndoOrRedo)->Unit(benchmark::kMicrosecond);

// The heap a full history holds, measured as glibc's count of bytes in use (mallinfo2) before
// the history is made and after 1,005 steps have filled it past its bound; malloc's own
// bookkeeping is included. The time is that of filling it.
void BM_HistoryMemoryAtTheBound(benchmark::State& State) {
  std::vector<TFigure> Figures;
  for (int I = 0; I <= 1005; ++I)
    Figures.push_back(ThreeCircles(I % 40));
  std::size_t Bytes = 0;
  for (auto _ : State) {
    const std::size_t Before = mallinfo2().uordblks;
    auto History = std::make_unique<TFigureHistory>([](const TFigure&) {});
    for (std::size_t I = 1; I < Figures.size(); ++I)
      History->Record(Figures[I - 1], Figures[I]);
    Bytes = mallinfo2().uordblks - Before;
    benchmark::DoNotOptimize(History->UndoCount());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
  State.counters["bytes_per_step"] = static_cast<double>(Bytes) / kEditHistoryLimit;
  State.counters["sizeof_TFigure"] = sizeof(TFigure);
}
BENCHMARK(BM_HistoryMemoryAtTheBound)->Unit(benchmark::kMicrosecond);

} // namespace
