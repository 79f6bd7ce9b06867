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
  for (int I = 1; I <= CircleCount; ++I) {
    const TCircle& C = Circles[I];
    if (HitDistance(C.X, C.Y, X, Y) < C.R)
      return I;
  }
  return 0;
}

TCursorRequest TFigure::MouseDown(TMouseButton Button, int32_t X, int32_t Y) {
  if (Button != TMouseButton::Left)
    return {};
  X = ClampCoordinate(X);
  Y = ClampCoordinate(Y);
  DragIndex = FindCircleAt(X, Y);
  if (DragIndex == 0) {
    if (CircleCount >= 3)
      return {};
    // A new circle starts in sizing mode with the cursor on its rim, so that the drag which
    // follows sets its radius.
    MovingCenter = false;
    ++CircleCount;
    DragIndex = CircleCount;
    Circles[DragIndex] = MakeCircle(X, Y, 4);
    return {TCursorRequest::TKind::ShiftBy, TPoint{4, 0}};
  }

  TCircle& C = Circles[DragIndex];
  if (HitDistance(C.X, C.Y, X, Y) < 5) {
    MovingCenter = true;
    C.X = X;
    C.Y = Y;
    return {};
  }
  // Sizing: the radius stays for now; the cursor goes onto the rim along the ray from the
  // centre, so that the first move does not make the circle jump.
  MovingCenter = false;
  const TPoint Centre{C.X, C.Y};
  const TPoint Press{X, Y};
  TLine L = MakeLine(Centre, Press);
  ExtendLine(L, C.R - PointDistance(Centre, Press));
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
