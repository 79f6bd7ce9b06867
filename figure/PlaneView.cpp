#include "figure/PlaneView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kSurfaceCentre = kPaintBoxSide / 2;
constexpr int32_t kLastPixel = kPaintBoxSide - 1;

// The offset nearest Offset, on an axis at Scale, where some of the surface shows figure points
// within +-kCoordinateLimit: its centre lies at most half the surface beyond them. Held before it
// is rounded, so that no value leaves 32 bits.
int32_t HeldOffset(TFloat Offset, TFloat Scale) {
  const TFloat Reach = Scale * kCoordinateLimit + kSurfaceCentre;
  const TFloat Low = std::ceil(kSurfaceCentre - Reach);
  const TFloat High = std::floor(kSurfaceCentre + Reach);
  // A NaN from a caller's arithmetic stands for the designed offset.
  if (std::isnan(Offset))
    Offset = 0;
  return Round(std::clamp(Offset, Low, High));
}

TFloat HeldScale(TFloat Scale) {
  if (std::isnan(Scale))
    return 1;
  return std::clamp(Scale, kSmallestPlaneScale, kLargestPlaneScale);
}

TPlaneView MakeHeldView(TFloat Scale, TFloat OffsetX, TFloat OffsetY) {
  const TFloat S = HeldScale(Scale);
  return {S, HeldOffset(OffsetX, S), HeldOffset(OffsetY, S)};
}

// The figure coordinate nearest the one surface coordinate P shows on an axis.
int32_t FigureCoordinateAt(TFloat Scale, int32_t Offset, int64_t P) {
  const TFloat Limit = kCoordinateLimit;
  return Round(std::clamp(static_cast<TFloat>(P - Offset) / Scale, -Limit, Limit));
}

int64_t SurfaceCoordinateOf(TFloat Scale, int32_t Offset, int64_t F) {
  return int64_t{Round(Scale * static_cast<TFloat>(F))} + Offset;
}

// The least and the greatest figure coordinate that shows on the surface on one axis. The map is
// monotonic, so each starts from the figure coordinate nearest the edge and steps to the last one
// that still shows.
void VisibleRange(TFloat Scale, int32_t Offset, int32_t& Low, int32_t& High) {
  const auto At = [Scale, Offset](int64_t F) { return SurfaceCoordinateOf(Scale, Offset, F); };
  int64_t Lo = FigureCoordinateAt(Scale, Offset, 0);
  while (Lo < kCoordinateLimit && At(Lo) < 0)
    ++Lo;
  while (Lo > -kCoordinateLimit && At(Lo - 1) >= 0)
    --Lo;
  int64_t Hi = FigureCoordinateAt(Scale, Offset, kLastPixel);
  while (Hi > -kCoordinateLimit && At(Hi) > kLastPixel)
    --Hi;
  while (Hi < kCoordinateLimit && At(Hi + 1) <= kLastPixel)
    ++Hi;
  Low = static_cast<int32_t>(Lo);
  High = static_cast<int32_t>(Hi);
}

// The zoom steps' scales within one doubling, from 1 up to the next doubling: the fourth roots
// of 2. A scale is one of them times a power of two, which frexp and ldexp find exactly, with no
// logarithm, whose tables would weigh more on the page than the rest of the view.
static_assert(kPlaneZoomStepsPerDoubling == 4);
constexpr TFloat kStepFactors[] = {1, 1.18920711500272106671749997056047592L,
                                   1.41421356237309504880168872420969808L,
                                   1.68179283050742908606225095246642979L, 2};

TFloat StepScale(int32_t Step) {
  // Doublings rounded down, so that the factor's index is 0 to 3 below 1 as well.
  int32_t Doublings = Div(Step, kPlaneZoomStepsPerDoubling);
  if (Doublings * kPlaneZoomStepsPerDoubling > Step)
    --Doublings;
  return std::ldexp(kStepFactors[Step - Doublings * kPlaneZoomStepsPerDoubling], Doublings);
}

// The step Scale lies on, within a millionth; one between two steps gives the upper one when
// Up, else the lower.
int32_t ScaleStep(TFloat Scale, bool Up) {
  int Exponent = 0;
  const TFloat Mantissa = 2 * std::frexp(Scale, &Exponent);
  const int32_t Doubling = (Exponent - 1) * kPlaneZoomStepsPerDoubling;
  int32_t Below = 0;
  while (kStepFactors[Below + 1] <= Mantissa)
    ++Below;
  const auto On = [Mantissa](int32_t I) {
    return std::fabs(Mantissa / kStepFactors[I] - 1) < static_cast<TFloat>(1e-6);
  };
  if (On(Below))
    return Doubling + Below;
  if (On(Below + 1))
    return Doubling + Below + 1;
  return Doubling + Below + (Up ? 1 : 0);
}

} // namespace

TPoint SurfacePixelOf(const TPlaneView& View, TPoint P) {
  return {static_cast<int32_t>(SurfaceCoordinateOf(View.Scale, View.OffsetX, P.X)),
          static_cast<int32_t>(SurfaceCoordinateOf(View.Scale, View.OffsetY, P.Y))};
}

int32_t SurfaceLength(const TPlaneView& View, int32_t Length) {
  return Round(View.Scale * static_cast<TFloat>(Length));
}

TPoint FigurePixelAt(const TPlaneView& View, TPoint P) {
  return {FigureCoordinateAt(View.Scale, View.OffsetX, P.X),
          FigureCoordinateAt(View.Scale, View.OffsetY, P.Y)};
}

TPixelBox VisibleFigureBox(const TPlaneView& View) {
  TPixelBox Box;
  VisibleRange(View.Scale, View.OffsetX, Box.Left, Box.Right);
  VisibleRange(View.Scale, View.OffsetY, Box.Top, Box.Bottom);
  return Box;
}

TPlaneView HoldPlaneView(TPlaneView View) {
  return MakeHeldView(View.Scale, View.OffsetX, View.OffsetY);
}

TPlaneView CentredPlaneView(TFloat Scale, TFloat X, TFloat Y) {
  const TFloat S = HeldScale(Scale);
  return MakeHeldView(S, kSurfaceCentre - S * X, kSurfaceCentre - S * Y);
}

TPlaneView ZoomPlaneView(const TPlaneView& View, int Steps, TFloat AtX, TFloat AtY) {
  const TPlaneView From = HoldPlaneView(View);
  if (Steps == 0)
    return From;
  // Scales on the steps are 2 to the power of a whole number of steps; a scale between two (one
  // that Whole Figure chose) counts as the step below it when zooming in and the one above when
  // out.
  const int32_t Step = ScaleStep(From.Scale, Steps < 0);
  const int32_t Lowest = ScaleStep(kSmallestPlaneScale, false);
  const int32_t Highest = ScaleStep(kLargestPlaneScale, false);
  const TFloat Scale = StepScale(std::clamp(Step + Steps, Lowest, Highest));
  // The plane's point at (AtX, AtY) keeps its place on the surface.
  const TFloat FX = (AtX - From.OffsetX) / From.Scale;
  const TFloat FY = (AtY - From.OffsetY) / From.Scale;
  return MakeHeldView(Scale, AtX - Scale * FX, AtY - Scale * FY);
}

TPlaneView PanPlaneView(const TPlaneView& View, int64_t DX, int64_t DY) {
  return MakeHeldView(View.Scale, static_cast<TFloat>(View.OffsetX + DX),
                      static_cast<TFloat>(View.OffsetY + DY));
}

TPlaneView PinchPlaneView(const TPlaneView& View, TFloat Factor, TFloat FromX, TFloat FromY,
                          TFloat ToX, TFloat ToY) {
  const TPlaneView From = HoldPlaneView(View);
  // A factor that is no number or not above 0 leaves the scale as it was.
  const TFloat Scale =
      HeldScale(std::isfinite(Factor) && Factor > 0 ? From.Scale * Factor : From.Scale);
  const TFloat FX = (FromX - From.OffsetX) / From.Scale;
  const TFloat FY = (FromY - From.OffsetY) / From.Scale;
  return MakeHeldView(Scale, ToX - Scale * FX, ToY - Scale * FY);
}
