/*
 * Tests each pair's circles in turn and returns at the first failure, recomputing the tangents
 * from the circles instead of reading the figure's stored lines.
 */
#include "figure/MissingRedLine.h"

#include "figure/Similitude.h"

#include <cstdint>
#include <cstdlib>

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
    const int64_t Distance = PointDistance({C1.X, C1.Y}, {C2.X, C2.Y});
    // Strict, so radii 50 and 20 at distance 30 go on to the tangent test; equal radii have
    // already returned, so one circle is smaller.
    if (Distance < std::abs(int64_t{C1.R} - C2.R)) {
      A = C1.R < C2.R ? First : Second;
      B = C1.R < C2.R ? Second : First;
      return TNoRedLine::Inside;
    }
    TLine E1, E2;
    TPoint Meeting;
    // Short-circuiting keeps MeetLines from running on tangents that were not made.
    if (!ExternalTangents(C1, C2, E1, E2) || MeetLines(E1, E2, Meeting) != TMeeting::AtPoint) {
      A = First;
      B = Second;
      return TNoRedLine::TangentsDoNotMeet;
    }
  }
  return TNoRedLine::Unexplained;
}
