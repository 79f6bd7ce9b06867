#include "figure/Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// An inserted circle takes the first of these radii that no circle has, and circle N goes as
// near the N-th anchor as it can: large enough to grab by the centre or the rim at once, and
// three Inserts on an empty surface make three circles apart, of three sizes, whose red line
// crosses the surface.
constexpr int32_t kInsertedRadii[] = {40, 60, 25};
constexpr TPoint kInsertAnchors[] = {kPaintBoxCentre, {150, 150}, {190, 270}};

// The largest whole number whose square is at most N, for 0 <= N <= kLargestRadius^2.
int64_t SquareRootFloor(int64_t N) {
  int64_t Root = Trunc(std::sqrt(static_cast<TFloat>(N)));
  while (Root * Root > N)
    --Root;
  while ((Root + 1) * (Root + 1) <= N)
    ++Root;
  return Root;
}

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

TKeyResult TFigure::InsertCircle(const TPixelBox& Within) {
  TPoint P;
  if (DragIndex != 0 || CircleCount >= 3 || !FindInsertPlace(P, Within))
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

bool TFigure::FindInsertPlace(TPoint& P, const TPixelBox& Within) const {
  if (CircleCount >= 3 || Within.Left > Within.Right || Within.Top > Within.Bottom)
    return false;
  const TPoint Anchor = kInsertAnchors[CircleCount];
  // Row by row outward from the row of Within nearest the anchor. In each row the discs cover at
  // most three runs of pixels, so the free pixel nearest the anchor's column comes from their
  // ends: a row costs the same however wide the part of the plane in sight. No pixel of a row is
  // nearer than the row's own distance, so the search stops at the first rows that cannot beat
  // (or tie) the best pixel found.
  const int32_t StartY = std::clamp(Anchor.Y, Within.Top, Within.Bottom);
  const int64_t StartDY = std::abs(int64_t{StartY} - Anchor.Y);
  bool Found = false;
  int64_t BestSquared = 0;
  TPoint Best;
  for (int64_t D = 0;; ++D) {
    const int64_t NearestDY = StartDY + D;
    if (Found && NearestDY * NearestDY > BestSquared)
      break;
    bool AnyRow = false;
    // The row above first: among equal distances the least y wins.
    for (const int64_t Y : {int64_t{StartY} - D, int64_t{StartY} + D}) {
      if (Y < Within.Top || Y > Within.Bottom || (D == 0 && Y != StartY) || (D > 0 && Y == StartY))
        continue;
      AnyRow = true;
      int32_t X;
      if (!NearestFreeInRow(static_cast<int32_t>(Y), Anchor.X, Within.Left, Within.Right, X))
        continue;
      const int64_t DX = int64_t{X} - Anchor.X, DY = Y - Anchor.Y;
      const int64_t Squared = DX * DX + DY * DY;
      if (!Found || Squared < BestSquared || (Squared == BestSquared && Y < Best.Y)) {
        Found = true;
        BestSquared = Squared;
        Best = TPoint{X, static_cast<int32_t>(Y)};
      }
    }
    if (!AnyRow)
      break;
  }
  if (Found)
    P = Best;
  return Found;
}

bool TFigure::NearestFreeInRow(int32_t Y, int32_t AnchorX, int32_t Left, int32_t Right,
                               int32_t& X) const {
  // The runs the discs cover in this row: a disc holds (x, y) when its radius is above
  // HitDistance's floor of 4 and (x - cx)^2 + (y - cy)^2 < r^2, HitDistance < r in integers.
  struct TRun {
    int64_t From;
    int64_t To;
  };
  TRun Runs[3];
  int Count = 0;
  for (int I = 1; I <= CircleCount; ++I) {
    const TCircle& C = Circles[I];
    if (C.R <= 4)
      continue;
    const int64_t DY = int64_t{Y} - C.Y;
    const int64_t Room = int64_t{C.R} * C.R - DY * DY - 1;
    if (Room < 0)
      continue;
    const int64_t Half = SquareRootFloor(Room);
    Runs[Count++] = {int64_t{C.X} - Half, int64_t{C.X} + Half};
  }
  // The covered stretch around the pixel of the row nearest the anchor, grown run by run until
  // no run touches it.
  const int64_t Start = std::clamp(AnchorX, Left, Right);
  int64_t From = Start, To = Start;
  bool Covered = false;
  for (bool Grew = true; Grew;) {
    Grew = false;
    for (int I = 0; I < Count; ++I) {
      const TRun& R = Runs[I];
      const bool Touches =
          Covered ? R.From <= To + 1 && R.To >= From - 1 : R.From <= Start && Start <= R.To;
      if (!Touches || (Covered && R.From >= From && R.To <= To))
        continue;
      From = Covered ? std::min(From, R.From) : R.From;
      To = Covered ? std::max(To, R.To) : R.To;
      Covered = Grew = true;
    }
  }
  if (!Covered) {
    X = static_cast<int32_t>(Start);
    return true;
  }
  // The free pixels on either side of the stretch, the nearer one, on a tie the left.
  const bool HasLeft = From - 1 >= Left, HasRight = To + 1 <= Right;
  if (!HasLeft && !HasRight)
    return false;
  const int64_t ToLeft = AnchorX - (From - 1), ToRight = (To + 1) - AnchorX;
  X = static_cast<int32_t>(
      HasLeft && (!HasRight || std::abs(ToLeft) <= std::abs(ToRight)) ? From - 1 : To + 1);
  return true;
}
