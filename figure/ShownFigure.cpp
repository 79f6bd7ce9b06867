/*
 * Turns a figure into surface pixels on a copy, so the caller's figure keeps its own coordinates.
 * A line goes end by end through the rounded point mapping, and through floating-point clipping
 * only when an end falls out of reach.
 */
#include "figure/ShownFigure.h"

#include "geometry/Clipping.h"
#include "geometry/Conversions.h"

namespace {

constexpr TFloat kReach = kShownReach;

// The surface position of figure coordinate F before it is rounded: Scale * F + Offset, whose
// rounding is SurfacePixelOf's since the offset is whole.
TFloat ShownCoordinate(TFloat Scale, int32_t Offset, int32_t F) {
  return Scale * static_cast<TFloat>(F) + static_cast<TFloat>(Offset);
}

bool Within(TFloat V) {
  return V >= -kReach && V <= kReach;
}

} // namespace

bool ShownPointOf(const TPlaneView& View, TPoint P, TPoint& Shown) {
  const TFloat X = View.Scale * static_cast<TFloat>(P.X);
  const TFloat Y = View.Scale * static_cast<TFloat>(P.Y);
  // Tested before rounding, since a 32-bit coordinate near 2^31 at scale 16 comes to about 2^35,
  // more than int32_t holds.
  if (!Within(X + View.OffsetX) || !Within(Y + View.OffsetY))
    return false;
  Shown = {Round(X) + View.OffsetX, Round(Y) + View.OffsetY};
  return true;
}

TLine ShownLineOf(const TPlaneView& View, TLine L) {
  // These two are recognised by their exact values, which scaling and shifting would destroy.
  if (L == UnsetLine || L == TLine{})
    return L;
  TLine Shown;
  if (ShownPointOf(View, L.P1, Shown.P1) && ShownPointOf(View, L.P2, Shown.P2))
    return Shown;
  const TFloat X1 = ShownCoordinate(View.Scale, View.OffsetX, L.P1.X);
  const TFloat Y1 = ShownCoordinate(View.Scale, View.OffsetY, L.P1.Y);
  const TFloat Dx = ShownCoordinate(View.Scale, View.OffsetX, L.P2.X) - X1;
  const TFloat Dy = ShownCoordinate(View.Scale, View.OffsetY, L.P2.Y) - Y1;
  TFloat T0 = 0, T1 = 1;
  // T0 and T1 bound the part within reach: at scale 16 and offset 0, (0, 0) to (2^25, 0) has Dx =
  // 2^29, so T1 becomes 0.5 and the end lands on 2^28.
  if (!ClipParameters<TFloat>(X1, Y1, Dx, Dy, -kReach, -kReach, kReach, kReach, T0, T1))
    return {{kShownReach, kShownReach}, {kShownReach, kShownReach}};
  return {{Round(X1 + T0 * Dx), Round(Y1 + T0 * Dy)}, {Round(X1 + T1 * Dx), Round(Y1 + T1 * Dy)}};
}

TCircle ShownCircleOf(const TPlaneView& View, TCircle C) {
  const TPoint Centre = SurfacePixelOf(View, {C.X, C.Y});
  return {Centre.X, Centre.Y, SurfaceLength(View, C.R)};
}

TFigure ShownFigure(const TFigure& Figure, const TPlaneView& View) {
  TFigure Shown = Figure;
  // All slots are mapped whatever CircleCount says; the copied count still tells which circles
  // exist.
  for (int I = 1; I <= 3; ++I)
    Shown.Circles[I] = ShownCircleOf(View, Figure.Circles[I]);
  for (int I = 1; I <= 6; ++I)
    Shown.TangentLines[I] = ShownLineOf(View, Figure.TangentLines[I]);
  Shown.RedLine1 = ShownLineOf(View, Figure.RedLine1);
  Shown.RedLine2 = ShownLineOf(View, Figure.RedLine2);
  return Shown;
}
