#pragma once

// Why the three meeting points lie on one line, in space. Each circle is the equator of a sphere.
// The cone that touches two spheres of different sizes has its apex at their pair's external
// centre of similitude. A plane that touches all three spheres from one side touches the three
// cones as well, so it holds the three apexes; so does its mirror image in the drawing's plane.
// Two planes meet in a line, and the three points lie on it.
//
// Space has the drawing surface's x and y, and z standing up out of the surface; every sphere's
// centre lies in z = 0.

#include "figure/Figure.h"
#include "figure/Similitude.h"

#include <array>

struct TSpacePoint {
  TFloat X = 0;
  TFloat Y = 0;
  TFloat Z = 0;
  friend bool operator==(const TSpacePoint&, const TSpacePoint&) = default;
};

struct TSphere {
  TFloatPoint Centre;
  TFloat R = 0;
  friend bool operator==(const TSphere&, const TSphere&) = default;
};

// The cone that touches the spheres of one pair, circles A < B. It touches each sphere along a
// circle upright on its axis: Touch[0] on A's sphere, Touch[1] on B's.
struct TTouchingCone {
  // The exact external centre: none for equal radii, whose cone would be a cylinder.
  bool HasApex = false;
  TFloatPoint Apex;
  // A cone needs the apex outside both spheres: none when one circle lies within the other.
  bool HasCone = false;
  TFloatPoint Axis; // unit vector from the apex toward the centres
  std::array<TFloatPoint, 2> TouchCentres{};
  std::array<TFloat, 2> TouchRadii{};
  // Where the figure's tangents of the pair meet, as it builds them in whole pixels.
  bool HasBuilt = false;
  TPoint Built;
  friend bool operator==(const TTouchingCone&, const TTouchingCone&) = default;
};

// The planes that touch all three spheres from one side: a x + b y - c z = d above the surface
// and a x + b y + c z = d below it, where a x_i + b y_i - d = r_i for each sphere i and
// c = sqrt(1 - a^2 - b^2) > 0. Each has every centre on its side at distance r_i.
enum class TTangentPlanes {
  TooFewCircles,
  // The three centres lie on one line: the system is singular and the spheres fix no planes.
  CollinearCentres,
  // a^2 + b^2 > 1: the red line cuts every circle, and no plane touches all three spheres from
  // one side.
  None,
  // a^2 + b^2 = 1: the red line touches every circle, and the two planes are one, upright on it.
  Upright,
  // a = b = 0: three spheres of one size, under and over two parallel planes that never meet;
  // the red line lies at infinity.
  Parallel,
  // Two planes, meeting in the red line.
  Two,
};

struct TSphereProof {
  int SphereCount = 0;
  TNumberedArray<TSphere, 1, 3> Spheres;
  // Numbered as the figure's pairs; only pairs whose two spheres exist are filled in.
  TNumberedArray<TTouchingCone, 1, 3> Cones;
  TTangentPlanes Planes = TTangentPlanes::TooFewCircles;
  // The solution of the system, for every case from None on.
  TFloat A = 0;
  TFloat B = 0;
  TFloat C = 0;
  TFloat D = 0;
  // The red line, LineNormal . p = LineOffset in z = 0 with a unit normal: where the planes
  // meet, and in every case the line of the exact external centres.
  bool HasLine = false;
  TFloatPoint LineNormal;
  TFloat LineOffset = 0;
  // The red line as the figure builds it, from one outer meeting point to the other.
  bool HasBuiltLine = false;
  TLine BuiltLine;
};

[[nodiscard]] TSphereProof MakeSphereProof(const TFigure& Figure);

// Whether the proof has a plane to show above the surface (Upper) and one below it; Upright
// counts as both, its plane standing on the red line.
[[nodiscard]] bool HasTangentPlanes(const TSphereProof& Proof);

// Whether the plane through the spheres' tops (x_i, y_i, r_i) meets the surface in a line: three
// spheres whose centres make a triangle and whose radii are not all one. That plane is
// z = a x + b y - d, the same system as the touching planes', and meets the surface in the red
// line, since the line through two tops meets it where the pair's tangents meet (the two spheres
// are one the other scaled from there, top to top). It exists where no plane touches all three.
[[nodiscard]] bool HasTopsPlane(const TSphereProof& Proof);

// The top of sphere I, straight above its centre.
[[nodiscard]] TSpacePoint SphereTop(const TSphereProof& Proof, int I);

// The height z of the plane through the tops over the point (X, Y) of the surface; negative
// beyond the red line.
[[nodiscard]] TFloat TopsPlaneHeight(const TSphereProof& Proof, TFloat X, TFloat Y);

// The first pair, in the figure's order, of which one circle lies inside the other or touches it
// from inside, decided in integers: such a pair has an exact centre but no tangents and no cone.
// Inner is the smaller circle.
[[nodiscard]] bool NestedPair(const TSphereProof& Proof, int& Inner, int& Outer);

// The first pair, in the figure's order, of two spheres of one size, whose tangents are parallel
// and meet at infinity.
[[nodiscard]] bool EqualPair(const TSphereProof& Proof, int& First, int& Second);

// The height z of the upper plane over the point (X, Y) of the surface; the lower plane lies as
// far below. Only for TTangentPlanes::Two.
[[nodiscard]] TFloat UpperPlaneHeight(const TSphereProof& Proof, TFloat X, TFloat Y);

// Where the upper plane (Upper) or the lower one touches sphere I: the centre moved by r_i
// toward the plane along its normal.
[[nodiscard]] TSpacePoint PlaneTouchPoint(const TSphereProof& Proof, int I, bool Upper);

// The signed distance of P from the upper plane (Upper) or the lower one, positive on the
// spheres' side.
[[nodiscard]] TFloat PlaneDistance(const TSphereProof& Proof, TSpacePoint P, bool Upper);
