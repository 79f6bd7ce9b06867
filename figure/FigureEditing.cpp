/*
 * Turns presses, moves and releases into changes of the circles. A press stores the chosen circle
 * in DragIndex and, in MovingCenter, whether its centre or its radius follows; moves read both,
 * and the release clears DragIndex. Presses at a view arrive in surface pixels, moves in figure
 * pixels. After an edit, the tangents of that circle's pairs are computed before the red line,
 * which is built from them.
 */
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
  // Dropping the fraction decides hits near the rim: against a radius of 40, a distance of 39.9
  // counts as 39 and hits, while 40 misses.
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
  DragIndex = FindCircleAt(P, View);
  if (DragIndex == 0)
    return StartNewCircle(P, View);
  TCircle& C = Circles[DragIndex];
  const TPoint Centre = SurfacePixelOf(View, TPoint{C.X, C.Y});
  // The press takes the centre when it is less than 5 pixels off: an offset of (3, 3) gives 4 and
  // moves the circle, (3, 4) gives 5 and resizes it.
  if (HitDistance(Centre.X, Centre.Y, P.X, P.Y) < 5) {
    const TPoint At = FigurePixelAt(View, P);
    MovingCenter = true;
    C.X = At.X;
    C.Y = At.Y;
    return {};
  }
  return StartResize(P, View);
}

TCursorRequest TFigure::StartNewCircle(TPoint P, const TPlaneView& View) {
  DragIndex = 0;
  if (CircleCount >= 3)
    return {};
  // A new circle starts in sizing mode with the cursor on its rim, so that the drag which
  // follows sets its radius.
  const TPoint At = FigurePixelAt(View, P);
  MovingCenter = false;
  ++CircleCount;
  DragIndex = CircleCount;
  Circles[DragIndex] = MakeCircle(At.X, At.Y, 4);
  // The rim point is mapped through View on its own, since 4 figure pixels can be another length
  // on the surface.
  const TPoint Rim = SurfacePixelOf(View, TPoint{At.X + 4, At.Y});
  if (Rim == P)
    return {};
  return {TCursorRequest::TKind::ShiftBy, TPoint{Rim.X - P.X, Rim.Y - P.Y}};
}

TCursorRequest TFigure::StartResize(TPoint P, const TPlaneView& View) {
  // Sizing: the radius stays for now; the cursor goes onto the rim along the ray from the
  // centre, so that the first move does not make the circle jump.
  MovingCenter = false;
  const TCircle& C = Circles[DragIndex];
  const TPoint Centre = SurfacePixelOf(View, TPoint{C.X, C.Y});
  // The segment changes length by radius minus distance: with radius 50, a press 30 away adds 20,
  // and a finger 58 away takes off 8. Its ends differ, because both callers treat a press exactly
  // on the centre as a move; FingerDown's least reach of 1 ensures that there.
  TLine L = MakeLine(Centre, P);
  ExtendLine(L, SurfaceLength(View, C.R) - PointDistance(Centre, P));
  return {TCursorRequest::TKind::MoveTo, L.P2};
}

TCursorRequest TFigure::FingerDown(TPoint P, const TPlaneView& View, int32_t Reach) {
  P = TPoint{ClampCoordinate(P.X), ClampCoordinate(P.Y)};
  const TFloat Within = std::max(Reach, 1);
  // The nearest of the circles whose Distance (in surface pixels) is below Within; the lower
  // number among equals.
  const auto Nearest = [&](auto Distance) {
    int Best = 0;
    TFloat Least = Within;
    for (int I = 1; I <= CircleCount; ++I)
      if (const TFloat D = Distance(Circles[I]); D < Least) {
        Best = I;
        Least = D;
      }
    return Best;
  };
  const auto ToCentre = [&](const TCircle& C) {
    return PointDistance(SurfacePixelOf(View, TPoint{C.X, C.Y}), P);
  };
  // Centres go before rims: with a Reach of 20, a press on the rim of a circle of radius 10 is 10
  // from the centre and so moves it.
  DragIndex = Nearest(ToCentre);
  if (DragIndex > 0) {
    MovingCenter = true;
    const TCircle& C = Circles[DragIndex];
    return {TCursorRequest::TKind::MoveTo, SurfacePixelOf(View, TPoint{C.X, C.Y})};
  }
  DragIndex =
      Nearest([&](const TCircle& C) { return std::abs(ToCentre(C) - SurfaceLength(View, C.R)); });
  // Matters deep inside a large disc: at radius 100 and Reach 20, a press 50 from the centre is
  // also 50 from the rim.
  if (DragIndex == 0)
    DragIndex = FindCircleAt(P, View);
  return DragIndex > 0 ? StartResize(P, View) : StartNewCircle(P, View);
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
  // Keyboard edits are refused until this is 0. MovingCenter may stay stale, since a press that
  // starts a drag sets it again.
  DragIndex = 0;
  if (CircleCount == 3)
    MakeRedLine();
}

void TFigure::RecomputePairsOf(int Index) {
  // Circle 1 may be alone, so both its pairs are checked; circle 2 implies circle 1, and circle 3
  // implies both others.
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
