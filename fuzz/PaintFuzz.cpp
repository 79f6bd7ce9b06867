// The drawing under the fuzzer: figures made by the operations of FigureScript.h (far, huge and
// degenerate ones included) painted into an image through TCanvas and DrawFigure, on the surface
// of the designed window at device pixel ratios 1 and 2, on Qt's offscreen platform. What it
// looks for is what the sanitizers see, and painting that never ends.
//
// Input: a byte of views (bit 0 internal tangents, 1 axes, 2 labels, 3 straightness, 4 Menelaus,
// bits 5 to 7 a number N that for 1 to 7 shows the construction at step N + 2: the first two
// steps draw nothing the later ones do not), the window's client width and height (16 bits
// each, little-endian), then operations. Besides those of FigureScript.h:
//   'Q' x y x y x y   the three meeting points put anywhere in 32 bits, as far as a point where
//                     two nearly parallel tangents meet can lie: both tangents of pair k start
//                     at point k, and the red line runs through the three in that order
// After a 'Q' the figure is no longer one the editing makes, so FigureFault no longer applies.

#include "FigureScript.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "figure/Designed.h"
#include "tests/support/FigureInvariants.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaxSteps = 32;
constexpr int kSurface = kPaintBoxSide;

void StartApplication() {
  if (QGuiApplication::instance() != nullptr)
    return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int Argc = 1;
  static char Name[] = "paint_fuzz";
  static char* Argv[] = {Name, nullptr};
  // Lives as long as the process; the fuzzer never returns to tear it down.
  static QGuiApplication* Application = new QGuiApplication(Argc, Argv);
  (void)Application;
}

void Paint(const TFigure& F, int ClientWidth, int ClientHeight, const TViews& Views) {
  for (const qreal Ratio : {1.0, 2.0}) {
    QImage Image(QSize(kSurface, kSurface) * Ratio, QImage::Format_RGB32);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::gray);
    QPainter Painter(&Image);
    TCanvas Canvas(Painter, QSize(kSurface, kSurface));
    DrawFigure(Canvas, F, ClientWidth, ClientHeight, Views);
  }
}

void PlaceMeetingPoints(TFuzzBytes& Bytes, TFigure& F) {
  TPoint Q[3];
  for (TPoint& P : Q)
    P = {Bytes.Int(), Bytes.Int()};
  for (int K = 1; K <= 3; ++K) {
    F.TangentLines[2 * K - 1].P1 = Q[K - 1];
    F.TangentLines[2 * K].P1 = Q[K - 1];
  }
  F.RedLine1 = MakeLine(Q[0], Q[1]);
  F.RedLine2 = MakeLine(Q[1], Q[2]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt's first paint sets up caches for the life of the process; done here, before the first
  // input, the leak check does not take them for a leak of that input.
  StartApplication();
  Paint(TFigure{}, kDesignedClientWidth, kDesignedClientHeight, TViews{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  StartApplication();
  TFuzzBytes Bytes(Data, Size);
  const uint8_t ViewBits = Bytes.Byte();
  TViews Views;
  Views.InternalTangents = (ViewBits & 1) != 0;
  Views.Axes = (ViewBits & 2) != 0;
  Views.Labels = (ViewBits & 4) != 0;
  Views.Straightness = (ViewBits & 8) != 0;
  Views.Menelaus = (ViewBits & 16) != 0;
  Views.Construction = (ViewBits >> 5) != 0;
  Views.ConstructionStep = (ViewBits >> 5) + 2;
  const int ClientWidth = Bytes.Byte() | Bytes.Byte() << 8;
  const int ClientHeight = Bytes.Byte() | Bytes.Byte() << 8;

  TScriptState State;
  TFigure F;
  bool MadeByEditing = true;
  for (int Step = 0; Step < kMaxSteps && !Bytes.Empty(); ++Step) {
    const uint8_t Op = Bytes.Byte();
    if (Op == 'Q') {
      PlaceMeetingPoints(Bytes, F);
      MadeByEditing = false;
    } else {
      (void)RunFigureOperation(Op, Bytes, F, State);
    }
  }
  if (MadeByEditing)
    if (const std::string Fault = FigureFault(F); !Fault.empty())
      Fail(Fault);
  Paint(F, ClientWidth, ClientHeight, Views);
  return 0;
}
