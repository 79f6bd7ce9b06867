#include "figure/Figure.h"

void TFigure::ResetFigure() {
  CircleCount = 0;
  for (int I = 1; I <= 6; ++I)
    TangentLines[I] = UnsetLine;
  RedLine1 = UnsetLine;
  RedLine2 = UnsetLine;
  DragIndex = 0;
  // A selection belongs to circles that are gone now.
  SelectedIndex = 0;
}

void TFigure::PlaceCircles(std::span<const TCircle> NewCircles) {
  assert(NewCircles.size() <= 3);
  ResetFigure();
  for (const TCircle& C : NewCircles)
    Circles[++CircleCount] = C;
}

void TFigure::RebuildFigure() {
  for (int A = 1; A <= 2; ++A)
    for (int B = A + 1; B <= CircleCount; ++B)
      MakePairTangents(A, B);
  if (CircleCount == 3)
    MakeRedLine();
}

bool TFigure::MakePairTangents(int A, int B) {
  assert(1 <= A && A < B && B <= 3);
  const int K = PairNumber(A, B);
  TLine E1, E2;
  if (ExternalTangents(Circles[A], Circles[B], E1, E2)) {
    TangentLines[2 * K - 1] = E1;
    TangentLines[2 * K] = E2;
    return true;
  }
  TangentLines[2 * K - 1] = UnsetLine;
  TangentLines[2 * K] = UnsetLine;
  return false;
}

bool TFigure::MakeRedLine() {
  TNumberedArray<TPoint, 1, 3> Q;
  for (int K = 1; K <= 3; ++K) {
    TLine& L1 = TangentLines[2 * K - 1];
    TLine& L2 = TangentLines[2 * K];
    // Two lines that are one line (the zero segments of a pair never computed) have no single
    // meeting point; that counts as a failure like parallel lines, so no point is made up.
    const bool Unset = IsUnsetPoint(L1.P1) && IsUnsetPoint(L1.P2);
    if (Unset || MeetLines(L1, L2, Q[K]) != TMeeting::AtPoint) {
      RedLine1 = UnsetLine;
      RedLine2 = UnsetLine;
      return false;
    }
    L1.P1 = Q[K];
    L2.P1 = Q[K];
  }

  // Order the points along the line by x, or by y when all x are equal; strict comparisons
  // keep the lower index among equal values.
  const auto Extremes = [&Q](auto Coordinate, int& Lo, int& Hi) {
    Lo = 1;
    Hi = 1;
    for (int J = 2; J <= 3; ++J) {
      if (Coordinate(Q[J]) < Coordinate(Q[Lo]))
        Lo = J;
      if (Coordinate(Q[J]) > Coordinate(Q[Hi]))
        Hi = J;
    }
  };
  int Lo, Hi;
  Extremes([](TPoint P) { return P.X; }, Lo, Hi);
  if (Lo == Hi)
    Extremes([](TPoint P) { return P.Y; }, Lo, Hi);
  if (Lo == Hi) {
    // All three points coincide: the line shrinks to that point.
    RedLine1 = MakeLine(Q[1], Q[1]);
    RedLine2 = RedLine1;
    return true;
  }
  const int Mid = 6 - Lo - Hi;
  RedLine1 = MakeLine(Q[Lo], Q[Mid]);
  RedLine2 = MakeLine(Q[Mid], Q[Hi]);
  return true;
}

namespace {

// The zero segments of a new figure and the unset lines of a reset one both stand for lines not
// computed: neither draws, and MakeRedLine builds on neither.
bool ShowSameLine(const TLine& A, const TLine& B) {
  const auto NotComputed = [](const TLine& L) { return L == UnsetLine || L == TLine{}; };
  return A == B || (NotComputed(A) && NotComputed(B));
}

} // namespace

bool ShowsSameFigure(const TFigure& A, const TFigure& B) {
  if (A.CircleCount != B.CircleCount)
    return false;
  for (int I = 1; I <= 6; ++I)
    if (!ShowSameLine(A.TangentLines[I], B.TangentLines[I]))
      return false;
  // With three circles the red line's markers show where its ends are, computed or not.
  const auto SameRedLine = [&A](const TLine& L1, const TLine& L2) {
    return A.CircleCount == 3 ? L1 == L2 : ShowSameLine(L1, L2);
  };
  if (!SameRedLine(A.RedLine1, B.RedLine1) || !SameRedLine(A.RedLine2, B.RedLine2))
    return false;
  for (int I = 1; I <= A.CircleCount; ++I)
    if (A.Circles[I] != B.Circles[I])
      return false;
  return true;
}
