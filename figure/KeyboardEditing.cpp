#include "figure/Figure.h"

#include <algorithm>

namespace {

// An inserted circle takes the first of these radii that no circle has, and circle N goes as
// near the N-th anchor as it can: large enough to grab by the centre or the rim at once, and
// three Inserts on an empty surface make three circles apart, of three sizes, whose red line
// crosses the surface.
constexpr int32_t kInsertedRadii[] = {40, 60, 25};
constexpr TPoint kInsertAnchors[] = {kPaintBoxCentre, {150, 150}, {190, 270}};

// V + Delta within Low..High, formed in 64 bits so that a step from the edge of the range
// cannot wrap.
int32_t ClampedSum(int32_t V, int32_t Delta, int32_t Low, int32_t High) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{V} + Delta, Low, High));
}

} // namespace

int TFigure::SelectedCircle() const {
  // CircleCount is a public field: a figure cut short through it keeps no selection beyond it.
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
  const auto Taken = [this](int32_t R) {
    for (int I = 1; I <= CircleCount; ++I)
      if (Circles[I].R == R)
        return true;
    return false;
  };
  // Two circles hold at most two of the three radii.
  const int32_t* const Radius =
      std::find_if_not(std::begin(kInsertedRadii), std::end(kInsertedRadii), Taken);
  ++CircleCount;
  Circles[CircleCount] = MakeCircle(P.X, P.Y, *Radius);
  SelectedIndex = CircleCount;
  FinishEditOf(CircleCount);
  return TKeyResult::FigureChanged;
}

bool TFigure::FindInsertPlace(TPoint& P) const {
  if (CircleCount >= 3)
    return false;
  const TPoint Anchor = kInsertAnchors[CircleCount];
  // Square rings around the anchor, the ring of half-width S holding the pixels whose larger
  // offset is S. No pixel of ring S is nearer than S, so the search stops at the first ring that
  // cannot beat (or tie) the best pixel found; the last ring reaches the farthest edge.
  constexpr int32_t Last = kPaintBoxSide - 1;
  const int32_t Reach = std::max({Anchor.X, Last - Anchor.X, Anchor.Y, Last - Anchor.Y});
  const auto OnSurface = [](TPoint Q) {
    return Q.X >= 0 && Q.X <= Last && Q.Y >= 0 && Q.Y <= Last;
  };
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
        const TPoint Q{Anchor.X + DX, Anchor.Y + DY};
        const int64_t Squared = int64_t{DX} * DX + int64_t{DY} * DY;
        const bool Better =
            !Found || Squared < BestSquared ||
            (Squared == BestSquared && (Q.Y < Best.Y || (Q.Y == Best.Y && Q.X < Best.X)));
        if (Better && OnSurface(Q) && FindCircleAt(Q.X, Q.Y) == 0) {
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
