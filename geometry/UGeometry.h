#pragma once

// Integer plane geometry: points, directed segments and circles in pixels of the drawing
// surface (x to the right, y downward), and the ruler-and-compass constructions up to the
// external and internal common tangents of two circles. Angles, slopes and intercepts are
// extended-precision floats; every result is brought back to integers by Round, Trunc or Div
// (Conversions.h).
//
// Two angle conventions occur:
//  - screen: angle = atan2(P2.Y - P1.Y, P2.X - P1.X); growing angles turn clockwise on screen;
//  - upward: angle = atan2(P1.Y - P2.Y, P2.X - P1.X), y counted upward; growing angles turn
//    counter-clockwise on screen. Only AngledLine uses it.
//
// Coordinates within +-kCoordinateLimit, far beyond any screen, and radii up to 2,828,427 (the
// farthest a pointer held within that range gets from a centre) keep every intermediate value
// within its type. A point built from them may lie beyond kCoordinateLimit (a touching point is a
// radius away from its centre) but fits in 32 bits, except where lines meet: MeetLines, and
// LineIntersect through it, can produce a point beyond 32 bits (nearly parallel lines) and report
// it as a construction that does not exist; they accept any 32-bit segment as input.

#include "geometry/Conversions.h"

#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A directed segment from P1 to P2; where an operation says so, the infinite line through them.
struct TLine {
  TPoint P1;
  TPoint P2;
  friend bool operator==(const TLine&, const TLine&) = default;
};

struct TCircle {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t R = 0;
  friend bool operator==(const TCircle&, const TCircle&) = default;
};

inline constexpr int32_t kCoordinateLimit = 1'000'000;

// Pi/2 as the constructions write it out.
inline constexpr TFloat kHalfPi = static_cast<TFloat>(1.5707963267948966L);

// The slope that stands for a vertical line.
inline constexpr TFloat VerticalSlope = static_cast<TFloat>(1e100L);

[[nodiscard]] TLine MakeLine(TPoint A, TPoint B);
[[nodiscard]] TCircle MakeCircle(int32_t X, int32_t Y, int32_t R);

// Screen convention; a vertical segment gives -pi/2 when it points up the screen, +pi/2
// otherwise (also when it has no length).
[[nodiscard]] TFloat LineAngle(TLine L);

// The rounded distance.
[[nodiscard]] int32_t PointDistance(TPoint A, TPoint B);

// Moves P2 by Delta along the segment's direction; P1 stays.
void ExtendLine(TLine& L, int32_t Delta);

// Shifts the segment so that it starts at Q, keeping its direction and length.
void MoveLineTo(TLine& L, TPoint Q);

// Turns the segment about P1 to the absolute screen angle Angle, keeping its rounded length.
void RotateLineTo(TLine& L, TFloat Angle);

// A segment from Q of the given length, pointing in L's direction turned by Offset in the
// upward convention: +pi/2 is L's counter-clockwise side on screen, -pi/2 its clockwise side.
[[nodiscard]] TLine AngledLine(TLine L, TPoint Q, TFloat Length, TFloat Offset);

// Slope M and intercept B of the line y = M x + B; a vertical line gets VerticalSlope.
void SlopeIntercept(TLine L, TFloat& M, TFloat& B);

// Squared distance, formed in 64 bits: a distance across a large screen overflows 32.
[[nodiscard]] int64_t SquaredDistance(TPoint A, TPoint B);

// Intersection of the infinite lines through L1 and L2. False for distinct parallel lines and
// for a point that does not fit in 32 bits. True without writing P when both are one line.
[[nodiscard]] bool LineIntersect(TLine L1, TLine L2, TPoint& P);

// How the lines through L1 and L2 meet, telling apart the two cases in which LineIntersect
// is true: a point (written to P), or one and the same line (P not written). None covers
// distinct parallel lines and a point beyond 32 bits.
enum class TMeeting { AtPoint, None, SameLine };
[[nodiscard]] TMeeting MeetLines(TLine L1, TLine L2, TPoint& P);

// The two points where the circles cross, measured from C1's centre: Q1 at angle theta - h,
// Q2 at theta + h. False when the circles are apart, touch, or one lies within the other.
[[nodiscard]] bool CircleIntersections(TCircle C1, TCircle C2, TPoint& Q1, TPoint& Q2);

// The tangent segments from the outside point P to their touching points on C.
[[nodiscard]] bool TangentsFromPoint(TCircle C, TPoint P, TLine& T1, TLine& T2);

// The circle on the diameter from P to C's centre, in whole pixels: centred at the midpoint
// truncated toward zero, its radius half the rounded distance, truncated.
[[nodiscard]] TCircle ThalesCircle(TCircle C, TPoint P);

// True when Small's centre lies within or on Big shrunk by Small's radius, decided in integers:
// a circle inside the larger one or touching it from inside, which has no external tangents
// however the distance rounds.
[[nodiscard]] bool WithinReducedCircle(TCircle Big, TCircle Small);

// How the external tangents of two circles came about: by the designed steps; for equal radii by
// the segment of the centres pushed outward both ways; by TangentsFromTouchingPoints where the
// steps in whole pixels miss; or not at all (one circle within the other, touching it from
// inside, on one centre, or tangents too short to draw).
enum class TTangentRoute : uint8_t { Construction, EqualRadii, TouchingPoints, None };

// Every value the construction of the external tangents passes through, in its order. Fields a
// route does not reach keep their zeros.
struct TExternalConstruction {
  TTangentRoute Route = TTangentRoute::None;
  // Big is the circle of larger radius; of equal radii the first argument.
  bool FirstIsBig = true;
  TCircle Big;
  TCircle Small;
  // Big shrunk by Small's radius: the external tangents become tangents from Small's centre.
  TCircle Reduced;
  // The Thales circle on Small's centre and Reduced's, built wherever Reduced has a radius.
  bool HasThales = false;
  TCircle Thales;
  // Where Thales crosses Reduced, measured from Thales's centre (Construction only).
  TPoint K1;
  TPoint K2;
  // The tangents from Small's centre to K1 and K2; for equal radii both are the segment from
  // Small's centre to Big's.
  TLine T1;
  TLine T2;
  // Small's radii perpendicular to T1 on its counter-clockwise side and to T2 on its clockwise
  // side, both outward (Construction and EqualRadii).
  TLine N1;
  TLine N2;
  // The external tangents (every route but None): T1 and T2 moved to the ends of N1 and N2, or
  // the lines through the touching points.
  TLine E1;
  TLine E2;
  friend bool operator==(const TExternalConstruction&, const TExternalConstruction&) = default;
};

// The external tangents with every step of their construction; ExternalTangents returns its E1
// and E2, so that what a lesson shows of the steps is what the figure is built from.
[[nodiscard]] TExternalConstruction ConstructExternalTangents(TCircle C1, TCircle C2);

// The two external common tangents, each from its touching point on the smaller circle to
// (within rounding) its touching point on the larger one. Of equal radii C1 counts as the larger
// and the tangents are parallel, each as long as the distance of the centres. False for equal
// radii on one centre, and when the smaller centre lies within or on the larger circle shrunk by
// the smaller radius (a pixel inside its rim, the construction may still build them). Where the
// construction in whole pixels loses tangents that exist (a shrunk circle of a pixel or two, a
// smaller centre all but on its rim), they come from TangentsFromTouchingPoints. The last step of
// ConstructExternalTangents: false where its route is None.
[[nodiscard]] bool ExternalTangents(TCircle C1, TCircle C2, TLine& E1, TLine& E2);

// The external tangents of Big and the smaller Small from their exact touching points: each runs
// from the whole pixel nearest Small's centre + Small.R n to the one nearest Big's centre +
// Big.R n, with n the unit vector at psi + arccos((Big.R - Small.R) / d) for E1 and at
// psi - arccos((Big.R - Small.R) / d) for E2 (screen angles, psi from Big's centre towards
// Small's, d the exact distance): the pairing of ExternalTangents' own E1 and E2. False unless
// Big.R > Small.R and Small's centre lies outside Big shrunk by Small.R (in integers), and where a
// line's ends round to one pixel or leave the two centres on different sides of it.
[[nodiscard]] bool TangentsFromTouchingPoints(TCircle Big, TCircle Small, TLine& E1, TLine& E2);

// The two internal common tangents, the ones that cross between the circles, each from its
// touching point on the smaller circle to (within rounding) its touching point on the larger
// one. The smaller circle is the one of smaller radius; of two equal radii, the one of smaller X,
// then of smaller Y, so that swapping the circles never changes the result. False unless the
// circles lie apart (centre distance above R1 + R2, negative radii never); within a pixel or two
// of touching the rounded Thales circle may lose the construction too.
[[nodiscard]] bool InternalTangents(TCircle C1, TCircle C2, TLine& I1, TLine& I2);
