#include "figure/Figure.h"

#include <algorithm>

namespace {

// Large enough to grab by the centre or the rim at once, small enough to leave room for the
// other two on the surface.
constexpr int32_t kInsertedRadius = 40;

// V + Delta within Low..High, formed in 64 bits so that a step from the edge of the range
// cannot wrap.
int32_t ClampedSum(int32_t V, int32_t Delta, int32_t Low, int32_t High) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{V} + Delta, Low, High));
}

} // namespace

int TFigure::SelectedCircle() const {
  // ResetFigure and PlaceCircles shrink the figure without knowing of a selection.
  return SelectedIndex <= CircleCount ? SelectedIndex : 0;
}

TKeyResult TFigure::SelectCircle(int Index) {
  if (DragIndex != 0 || Index < 1 || Index > CircleCount || Index == SelectedCircle())
    return TKeyResult::Nothing;
  SelectedIndex = Index;
  return TKeyResult::SelectionChanged;
}

TKeyResult TFigure::ClearSelection() {
  if (DragIndex != 0)
    return TKeyResult::Nothing;
  const bool Had = SelectedCircle() != 0;
  SelectedIndex = 0;
  return Had ? TKeyResult::SelectionChanged : TKeyResult::Nothing;
}

TKeyResult TFigure::MoveSelectedCircle(int32_t DX, int32_t DY) {
  const int Index = SelectedCircle();
  if (DragIndex != 0 || Index == 0)
    return TKeyResult::Nothing;
  const TCircle& C = Circles[Index];
  const int32_t X = ClampedSum(C.X, DX, -kCoordinateLimit, kCoordinateLimit);
  const int32_t Y = ClampedSum(C.Y, DY, -kCoordinateLimit, kCoordinateLimit);
  // A key against the edge of the range changes nothing, so it leaves no undo step behind.
  if (X == C.X && Y == C.Y)
    return TKeyResult::Nothing;
  DragCentreTo(Index, X, Y);
  return TKeyResult::FigureChanged;
}

TKeyResult TFigure::ResizeSelectedCircle(int32_t DR) {
  const int Index = SelectedCircle();
  if (DragIndex != 0 || Index == 0)
    return TKeyResult::Nothing;
  const int32_t R = ClampedSum(Circles[Index].R, DR, kSmallestRadius, kLargestRadius);
  if (R == Circles[Index].R)
    return TKeyResult::Nothing;
  DragRadiusTo(Index, R);
  return TKeyResult::FigureChanged;
}

TKeyResult TFigure::InsertCircle() {
  TPoint P;
  if (DragIndex != 0 || CircleCount >= 3 || !FindInsertPlace(P))
    return TKeyResult::Nothing;
  ++CircleCount;
  Circles[CircleCount] = MakeCircle(P.X, P.Y, kInsertedRadius);
  SelectedIndex = CircleCount;
  FinishEditOf(CircleCount);
  return TKeyResult::FigureChanged;
}

bool TFigure::FindInsertPlace(TPoint& P) const {
  // Square rings around the centre pixel, the ring of half-width S holding the pixels whose
  // larger offset is S. No pixel of ring S is nearer than S, so the search stops at the first
  // ring that cannot beat (or tie) the best pixel found.
  constexpr int32_t Reach = kPaintBoxSide / 2;
  bool Found = false;
  int64_t BestSquared = 0;
  TPoint Best;
  for (int32_t S = 0; S <= Reach; ++S) {
    if (Found && int64_t{S} * S > BestSquared)
      break;
    for (int32_t DY = -S; DY <= S; ++DY) {
      // The top and bottom rows of a ring are whole; between them only its two ends.
      const int32_t Step = (DY == -S || DY == S) ? 1 : 2 * S;
      for (int32_t DX = -S; DX <= S; DX += Step) {
        const TPoint Q{kPaintBoxCentre.X + DX, kPaintBoxCentre.Y + DY};
        const int64_t Squared = int64_t{DX} * DX + int64_t{DY} * DY;
        const bool Better =
            !Found || Squared < BestSquared ||
            (Squared == BestSquared && (Q.Y < Best.Y || (Q.Y == Best.Y && Q.X < Best.X)));
        if (Better && FindCircleAt(Q.X, Q.Y) == 0) {
          Found = true;
          BestSquared = Squared;
          Best = Q;
        }
      }
    }
  }
  if (Found)
    P = Best;
  return Found;
}
