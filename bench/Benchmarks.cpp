// The paths a user feels: the geometry of one pair, a drag step, a full paint, a random
// figure, a mouse move on the real window, and the window's start.

#include "app/Controls.h"
#include "app/MainForm.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "figure/Designed.h"
#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "figure/RandomFigure.h"
#include "figure/WholeFigure.h"
#include "tests/support/FigureFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

TFigure ThreeCircleFigure() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

// One pair's tangents over and over, the smaller circle read anew each time.
void TimeExternalTangents(benchmark::State& State, TCircle Big, TCircle Small) {
  TLine E1, E2;
  for (auto _ : State) {
    benchmark::DoNotOptimize(Small);
    benchmark::DoNotOptimize(ExternalTangents(Big, Small, E1, E2));
    benchmark::DoNotOptimize(E1);
  }
}

void BM_ExternalTangents(benchmark::State& State) {
  TimeExternalTangents(State, {200, 200, 100}, {400, 250, 40});
}
BENCHMARK(BM_ExternalTangents);

// Radii a pixel apart: the construction in whole pixels fails, and the tangents come from their
// touching points.
void BM_ExternalTangentsOnePixelApart(benchmark::State& State) {
  TimeExternalTangents(State, {400, 26, 21}, {60, 510, 20});
}
BENCHMARK(BM_ExternalTangentsOnePixelApart);

// Sizing circle 2 with three circles: the radius follows the pointer, pairs 1-2 and 2-3 are
// recomputed and the red line rebuilt, as one mouse move does.
void BM_DragStep(benchmark::State& State) {
  TFigure F = ThreeCircleFigure();
  F.MouseDown(TMouseButton::Left, 210, 211);
  int Step = 0;
  for (auto _ : State) {
    F.MouseMove(215 + Step % 20, 211);
    ++Step;
    benchmark::DoNotOptimize(F.RedLine1);
  }
}
BENCHMARK(BM_DragStep);

// A drag through the edit session at the plane view Whole Figure shows of circles drawn by hand
// whose meeting points lie far off the surface (536 : 1350): sizing circle 2, each move read as
// the nearest figure pixel; with following on (1), the view fitted to the figure again after
// every move, as Keep Whole Figure in View does.
void BM_DragStepAtWholeFigure(benchmark::State& State) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built));
  Session.ShowWholeFigure();
  Session.SetFollowing(State.range(0) == 1);
  const TPoint Rim = SurfacePixelOf(Session.PlaneView(), {480, 170});
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, Rim.X, Rim.Y, Cursor);
  int Step = 0;
  for (auto _ : State) {
    Session.Move(Rim.X + Step % 8, Rim.Y);
    ++Step;
    benchmark::DoNotOptimize(Session.Figure().RedLine1);
  }
  State.SetLabel(State.range(0) == 1 ? "following the whole figure" : "at Whole Figure");
}
BENCHMARK(BM_DragStepAtWholeFigure)->Arg(0)->Arg(1);

void BM_Paint(benchmark::State& State) {
  const qreal Ratio = static_cast<qreal>(State.range(0));
  const TFigure F = ThreeCircleFigure();
  QImage Image(QSize(kPaintBoxSide, kPaintBoxSide) * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  for (auto _ : State) {
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kPaintBoxSide, kPaintBoxSide));
    DrawFigure(Canvas, F, kDesignedClientWidth, kDesignedClientHeight);
  }
  State.SetLabel("device pixel ratio " + std::to_string(State.range(0)));
}
BENCHMARK(BM_Paint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same paint at the figure's Whole Figure view and at 4 : 1 about its middle: the scene maps
// every shape through the view once (ShownFigure).
void BM_PaintAtAView(benchmark::State& State) {
  const TFigure F = ThreeCircleFigure();
  const TPlaneView View =
      State.range(0) == 0 ? WholeFigureView(F).View : CentredPlaneView(4, 284, 284);
  QImage Image(QSize(kPaintBoxSide, kPaintBoxSide), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kPaintBoxSide, kPaintBoxSide));
    DrawFigure(Canvas, F, kDesignedClientWidth, kDesignedClientHeight, {}, TSurfaceBorder::Designed,
               View);
  }
  State.SetLabel(State.range(0) == 0 ? "Whole Figure" : "4 : 1");
}
BENCHMARK(BM_PaintAtAView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// At the designed width, and on windows too wide for their own ranges: at 1,700 pixels most
// clicks exhaust the attempts allowed at that width, at 4,000 every click does.
void BM_MakeRandomCircles(benchmark::State& State) {
  const auto Width = static_cast<int32_t>(State.range(0));
  std::mt19937 Rng(1);
  const TRandom Random = [&Rng](int32_t N) {
    return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
  };
  TFigure F;
  long Attempts = 0;
  for (auto _ : State)
    Attempts += MakeRandomCircles(F, Random, Width, kPaintBoxSide, kPaintBoxSide).Attempts;
  State.counters["attempts"] =
      benchmark::Counter(static_cast<double>(Attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeRandomCircles)
    ->ArgName("W")
    ->Arg(kDesignedWindowWidth)
    ->Arg(1700)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

// A mouse move delivered to the shown window, handled, and the surface repainted through the
// window's backing store; at the designed view (0), and at the figure's Whole Figure view (1),
// where the press and the moves land where the view shows the same points.
void BM_MouseMoveToRepaint(benchmark::State& State) {
  TForm1 Form;
  Form.SetFigure(ThreeCircleFigure());
  if (State.range(0) == 1)
    Form.ShowWholeFigure();
  Form.show();
  auto* PaintBox1 = Form.findChild<TPaintBox*>("PaintBox1");
  QApplication::processEvents();
  const auto Shown = [&Form](int32_t X, int32_t Y) {
    const TPoint P = SurfacePixelOf(Form.PlaneView(), {X, Y});
    return QPointF(P.X, P.Y);
  };
  const QPointF Press = Shown(210, 211);
  QMouseEvent Down(QEvent::MouseButtonPress, Press, PaintBox1->mapToGlobal(Press), Qt::LeftButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(PaintBox1, &Down);
  int Step = 0;
  for (auto _ : State) {
    const QPointF At = Press + QPointF(5 + Step % 20, 0);
    ++Step;
    QMouseEvent Move(QEvent::MouseMove, At, PaintBox1->mapToGlobal(At), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(PaintBox1, &Move);
    PaintBox1->repaint();
  }
  State.SetLabel(State.range(0) == 1 ? "at Whole Figure" : "designed view");
}
BENCHMARK(BM_MouseMoveToRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ConstructionToFirstPaint(benchmark::State& State) {
  for (auto _ : State) {
    TForm1 Form;
    bool Painted = false;
    QObject::connect(Form.findChild<TPaintBox*>("PaintBox1"), &TPaintBox::Paint,
                     [&Painted](QPainter&) { Painted = true; });
    QElapsedTimer Clock;
    Clock.start();
    Form.show();
    while (!Painted) {
      if (Clock.elapsed() > 10'000) {
        State.SkipWithError("the window never painted its surface");
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
}
BENCHMARK(BM_ConstructionToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
