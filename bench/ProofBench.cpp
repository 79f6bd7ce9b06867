// One frame of the proof in space, at the window's default size: the spheres, cones and planes of
// a three-circle figure, the surface, the red lines and the text over them, whole and at each of
// its steps; and the plain C++ scene of it alone, which the page will build as the desktop does.

#include "app/ProofWindow.h"
#include "scene/ProofScene.h"
#include "scene/ProofWords.h"
#include "tests/support/FigureFixture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The figure of the README's screenshots, whose two planes both show.
TFigure ReadmeFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

void BM_ProofFrame(benchmark::State& State) {
  const qreal Ratio = static_cast<qreal>(State.range(0));
  TProofWindow Window;
  Window.SetFigure(ReadmeFigure());
  Window.SetPreferredProof(State.range(1) ? TProofKind::TopsPlane : TProofKind::TouchingPlanes);
  const QSize Size = TProofWindow::DefaultSize();
  QImage Image(Size * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  for (auto _ : State) {
    QPainter Painter(&Image);
    Window.PaintView(Painter, Size);
  }
  State.SetLabel("device pixel ratio " + std::to_string(State.range(0)) +
                 (State.range(1) ? ", plane through the tops" : "") +
                 (State.range(0) == 1 ? ", budget 2 ms" : ""));
}
BENCHMARK(BM_ProofFrame)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

// A frame at each step of the proof step by step, against the frame's budget.
void BM_ProofStepFrame(benchmark::State& State) {
  TProofWindow Window;
  Window.SetFigure(ReadmeFigure());
  Window.SetStep(static_cast<int>(State.range(0)));
  const QSize Size = TProofWindow::DefaultSize();
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    QPainter Painter(&Image);
    Window.PaintView(Painter, Size);
  }
  State.SetLabel("step " + std::to_string(State.range(0)) + ", budget 2 ms");
}
BENCHMARK(BM_ProofStepFrame)->DenseRange(1, kProofSteps)->Unit(benchmark::kMillisecond);

void BM_ProofScene(benchmark::State& State) {
  const TSphereProof Proof = MakeSphereProof(ReadmeFigure());
  const TProofWords Words;
  const QSize Size = TProofWindow::DefaultSize();
  for (auto _ : State)
    benchmark::DoNotOptimize(BuildProofScene(Proof, StartingProofView(),
                                             {Size.width(), Size.height()},
                                             TProofKind::TouchingPlanes, Words));
}
BENCHMARK(BM_ProofScene)->Unit(benchmark::kMicrosecond);

} // namespace
