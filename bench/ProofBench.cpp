// One frame of the proof in space, at the window's default size: the spheres, cones and planes of
// a three-circle figure, the surface, the red lines and the text over them.

#include "app/ProofWindow.h"
#include "tests/support/FigureFixture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ProofFrame(benchmark::State& State) {
  const qreal Ratio = static_cast<qreal>(State.range(0));
  TProofWindow Window;
  // The figure of the README's screenshots, whose two planes both show.
  Window.SetFigure(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built));
  const QSize Size = TProofWindow::DefaultSize();
  QImage Image(Size * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  for (auto _ : State) {
    QPainter Painter(&Image);
    Window.PaintView(Painter, Size);
  }
  State.SetLabel("device pixel ratio " + std::to_string(State.range(0)) +
                 (State.range(0) == 1 ? ", budget 2 ms" : ""));
}
BENCHMARK(BM_ProofFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
