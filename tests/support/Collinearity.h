#pragma once

// When the three meeting points of a figure's tangent pairs must lie on one line, and how near
// to it. Where the tangents of a pair meet at a narrow angle, a pixel of rounding in the
// constructions moves their meeting point a long way; such pairs are left out, and so are points
// far off the surface.

#include "geometry/UGeometry.h"

#include <cmath>
#include <cstdlib>

// How far, in pixels, the middle point may lie from the line through the outer two.
inline constexpr TFloat kCollinearityTolerance = 5;

// Signed distance of (X, Y) from the infinite line through L; the sign tells the side.
inline TFloat SignedDistance(TLine L, TFloat X, TFloat Y) {
  const TFloat Dx = L.P2.X - L.P1.X;
  const TFloat Dy = L.P2.Y - L.P1.Y;
  return (Dx * (Y - L.P1.Y) - Dy * (X - L.P1.X)) / std::hypot(Dx, Dy);
}

// Two circles apart from each other whose external tangents cross at 30 to 150 degrees. The
// half-angle a between a tangent and the line of centres has sin a = |R1 - R2| / d. A narrow
// angle (radii nearly equal) lets a pixel of rounding slide the meeting point along the tangents
// a long way; a nearly straight one (a small circle beside a huge one) does the same across them.
// Between the two, sin 2a >= 1/2, the meeting points were never seen more than about 4 pixels off
// the line, anywhere up to the limits of the coordinates and radii.
inline bool IsWellConditionedPair(TCircle A, TCircle B) {
  const TFloat D = std::hypot(static_cast<TFloat>(int64_t{A.X} - B.X), int64_t{A.Y} - B.Y);
  if (!(D > static_cast<TFloat>(int64_t{A.R} + B.R)))
    return false;
  const TFloat Sine = std::abs(static_cast<TFloat>(int64_t{A.R} - B.R)) / D;
  return Sine < 1 && 2 * Sine * std::sqrt(1 - Sine * Sine) >= 0.5L;
}

// A meeting point near enough to the surface to be tested.
inline bool IsNearSurface(TPoint Q) {
  return std::abs(Q.X) < 5000 && std::abs(Q.Y) < 5000;
}

// The distance of the middle one of three points from the line through the other two (the two
// farthest apart); 0 when those two coincide, and so all three.
inline TFloat MiddleOffLine(const TPoint (&Q)[3]) {
  const auto Length = [&Q](int I, int J) {
    return std::hypot(static_cast<TFloat>(Q[I].X) - Q[J].X, static_cast<TFloat>(Q[I].Y) - Q[J].Y);
  };
  int Middle = 2;
  if (Length(0, 2) > Length(0, 1) && Length(0, 2) >= Length(1, 2))
    Middle = 1;
  else if (Length(1, 2) > Length(0, 1) && Length(1, 2) > Length(0, 2))
    Middle = 0;
  const TLine Through = MakeLine(Q[(Middle + 1) % 3], Q[(Middle + 2) % 3]);
  if (Through.P1 == Through.P2)
    return 0;
  return std::fabs(SignedDistance(Through, Q[Middle].X, Q[Middle].Y));
}
