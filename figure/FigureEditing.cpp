#include "figure/Figure.h"

#include <algorithm>
#include <cmath>

namespace {

// Pointer positions are kept within the range where the constructions are exact; no screen
// comes near it, so this only guards against nonsense input.
int32_t ClampCoordinate(int32_t V) {
  return std::clamp(V, -kCoordinateLimit, kCoordinateLimit);
}

} // namespace

int32_t HitDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  const int64_t Squared = SquaredDistance(TPoint{X1, Y1}, TPoint{X2, Y2});
  return std::max(4, Trunc(std::sqrt(static_cast<TFloat>(Squared))));
}

int TFigure::FindCircleAt(int32_t X, int32_t Y) const {
  return FindCircleAt(TPoint{X, Y}, kDesignedPlaneView);
}

int TFigure::FindCircleAt(TPoint P, const TPlaneView& View) const {
  for (int I = 1; I <= CircleCount; ++I) {
    const TCircle& C = Circles[I];
    const TPoint Centre = SurfacePixelOf(View, TPoint{C.X, C.Y});
    if (HitDistance(Centre.X, Centre.Y, P.X, P.Y) < SurfaceLength(View, C.R))
      return I;
  }
  return 0;
}

TCursorRequest TFigure::MouseDown(TMouseButton Button, int32_t X, int32_t Y) {
  return MouseDown(Button, TPoint{X, Y}, kDesignedPlaneView);
}

TCursorRequest TFigure::MouseDown(TMouseButton Button, TPoint P, const TPlaneView& View) {
  if (Button != TMouseButton::Left)
    return {};
  P = TPoint{ClampCoordinate(P.X), ClampCoordinate(P.Y)};
  const TPoint At = FigurePixelAt(View, P);
  DragIndex = FindCircleAt(P, View);
  if (DragIndex == 0) {
    if (CircleCount >= 3)
      return {};
    // A new circle starts in sizing mode with the cursor on its rim, so that the drag which
    // follows sets its radius.
    MovingCenter = false;
    ++CircleCount;
    DragIndex = CircleCount;
    Circles[DragIndex] = MakeCircle(At.X, At.Y, 4);
    const TPoint Rim = SurfacePixelOf(View, TPoint{At.X + 4, At.Y});
    if (Rim == P)
      return {};
    return {TCursorRequest::TKind::ShiftBy, TPoint{Rim.X - P.X, Rim.Y - P.Y}};
  }

  TCircle& C = Circles[DragIndex];
  const TPoint Centre = SurfacePixelOf(View, TPoint{C.X, C.Y});
  if (HitDistance(Centre.X, Centre.Y, P.X, P.Y) < 5) {
    MovingCenter = true;
    C.X = At.X;
    C.Y = At.Y;
    return {};
  }
  // Sizing: the radius stays for now; the cursor goes onto the rim along the ray from the
  // centre, so that the first move does not make the circle jump.
  MovingCenter = false;
  TLine L = MakeLine(Centre, P);
  ExtendLine(L, SurfaceLength(View, C.R) - PointDistance(Centre, P));
  return {TCursorRequest::TKind::MoveTo, L.P2};
}

void TFigure::MouseMove(int32_t X, int32_t Y) {
  if (DragIndex > 0) {
    X = ClampCoordinate(X);
    Y = ClampCoordinate(Y);
    TCircle& C = Circles[DragIndex];
    if (MovingCenter) {
      C.X = X;
      C.Y = Y;
    } else {
      C.R = HitDistance(C.X, C.Y, X, Y);
    }
    RecomputePairsOf(DragIndex);
  }
  if (CircleCount == 3)
    MakeRedLine();
}

void TFigure::MouseUp() {
  DragIndex = 0;
  if (CircleCount == 3)
    MakeRedLine();
}

void TFigure::RecomputePairsOf(int Index) {
  switch (Index) {
  case 1:
    if (CircleCount > 1)
      MakePairTangents(1, 2);
    if (CircleCount > 2)
      MakePairTangents(1, 3);
    break;
  case 2:
    MakePairTangents(1, 2);
    if (CircleCount > 2)
      MakePairTangents(2, 3);
    break;
  case 3:
    MakePairTangents(1, 3);
    MakePairTangents(2, 3);
    break;
  }
}

void TFigure::FinishEditOf(int Index) {
  RecomputePairsOf(Index);
  if (CircleCount == 3)
    MakeRedLine();
}

void TFigure::DragCentreTo(int Index, int32_t X, int32_t Y) {
  if (Index < 1 || Index > CircleCount)
    return;
  Circles[Index].X = ClampCoordinate(X);
  Circles[Index].Y = ClampCoordinate(Y);
  FinishEditOf(Index);
}

void TFigure::DragRadiusTo(int Index, int32_t R) {
  if (Index < 1 || Index > CircleCount)
    return;
  Circles[Index].R = std::clamp(R, kSmallestRadius, kLargestRadius);
  FinishEditOf(Index);
}
