#include "figure/MissingRedLine.h"

#include "figure/Similitude.h"

#include <utility>

TNoRedLine WhyNoRedLine(const TFigure& Figure, int& A, int& B) {
  if (Figure.CircleCount < 3 || Figure.HasRedLine())
    return TNoRedLine::NotMissing;
  for (int K = 1; K <= 3; ++K) {
    int First = 0, Second = 0;
    PairCircles(K, First, Second);
    const TCircle &C1 = Figure.Circles[First], &C2 = Figure.Circles[Second];
    if (C1.R == C2.R) {
      A = First;
      B = Second;
      return TNoRedLine::SameSize;
    }
    TLine E1, E2;
    TPoint Meeting;
    if (ExternalTangents(C1, C2, E1, E2) && MeetLines(E1, E2, Meeting) == TMeeting::AtPoint)
      continue;
    // The integer test the tangents are built by: the rounded distance would tell a circle that
    // touches another from inside as one whose tangents do not meet.
    const bool FirstIsBig = C1.R > C2.R;
    A = First;
    B = Second;
    if (!WithinReducedCircle(FirstIsBig ? C1 : C2, FirstIsBig ? C2 : C1))
      return TNoRedLine::TangentsDoNotMeet;
    if (FirstIsBig)
      std::swap(A, B);
    return TNoRedLine::Inside;
  }
  return TNoRedLine::Unexplained;
}
