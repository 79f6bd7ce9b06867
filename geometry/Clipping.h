#pragma once

// The clippers of the program, one family for every place that asks what part of a shape lies
// over a box or on one side of a line or a plane: a segment or an endless line cut to an upright
// box by the parameters of its crossings with each side (Liang and Barsky), a closed polygon cut
// to a half-space or to a box one side at a time (Sutherland and Hodgman), and whether a circle's
// rim passes through a box. The scene's shapes, the cover of a label's box, the corners the
// views' texts choose and the proof in space use them.
//
// The polygon clippers take any point record with public X and Y (and Z, where it has one) of a
// floating type.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace ClippingDetail {

// The sides of the box as P t <= Q, narrowing T0..T1; false once nothing is left.
template <typename TReal>
bool NarrowToBox(TReal X, TReal Y, TReal Dx, TReal Dy, TReal Left, TReal Top, TReal Right,
                 TReal Bottom, TReal& T0, TReal& T1) {
  const std::pair<TReal, TReal> Sides[] = {
      {-Dx, X - Left}, {Dx, Right - X}, {-Dy, Y - Top}, {Dy, Bottom - Y}};
  for (const auto& [P, Q] : Sides) {
    if (P == 0) {
      if (Q < 0)
        return false;
      continue;
    }
    const TReal T = Q / P;
    if (P < 0)
      T0 = std::max(T0, T);
    else
      T1 = std::min(T1, T);
    if (T0 > T1)
      return false;
  }
  return true;
}

} // namespace ClippingDetail

// The part of the segment from (X, Y) to (X + Dx, Y + Dy) that lies within [Left, Right] ×
// [Top, Bottom], as the range T0 to T1 of its parameter (0 at the start, 1 at the end). False
// when no part lies within; a part of no length (the segment touching a corner) counts as within.
template <typename TReal>
bool ClipParameters(TReal X, TReal Y, TReal Dx, TReal Dy, TReal Left, TReal Top, TReal Right,
                    TReal Bottom, TReal& T0, TReal& T1) {
  T0 = 0;
  T1 = 1;
  return ClippingDetail::NarrowToBox(X, Y, Dx, Dy, Left, Top, Right, Bottom, T0, T1);
}

// The same for the endless line through (X, Y) along (Dx, Dy): the range T0 to T1 of the points
// (X + t Dx, Y + t Dy) within the box, t of any sign. False when the line misses the box, and for
// a direction of no length, which is no line.
template <typename TReal>
bool ClipLineParameters(TReal X, TReal Y, TReal Dx, TReal Dy, TReal Left, TReal Top, TReal Right,
                        TReal Bottom, TReal& T0, TReal& T1) {
  if (Dx == 0 && Dy == 0)
    return false;
  T0 = -std::numeric_limits<TReal>::infinity();
  T1 = std::numeric_limits<TReal>::infinity();
  return ClippingDetail::NarrowToBox(X, Y, Dx, Dy, Left, Top, Right, Bottom, T0, T1);
}

// The point T of the way from P to Q.
template <typename TPointT, typename TReal>
[[nodiscard]] TPointT PointBetween(const TPointT& P, const TPointT& Q, TReal T) {
  TPointT R = P;
  R.X = P.X + (Q.X - P.X) * T;
  R.Y = P.Y + (Q.Y - P.Y) * T;
  if constexpr (requires { R.Z; })
    R.Z = P.Z + (Q.Z - P.Z) * T;
  return R;
}

// The part of the closed polygon where Side(P) is not negative. Side must change linearly along
// an edge, as the signed distance from a line or a plane does, for a crossing to lie where the
// edge meets the boundary. Each crossing comes before the corner that follows it, the walk
// starting on the edge that closes the polygon; a polygon wholly on the other side gives none.
template <typename TPointT, typename TSide>
[[nodiscard]] std::vector<TPointT> ClipPolygonToHalfSpace(const std::vector<TPointT>& Polygon,
                                                          TSide&& Side) {
  std::vector<TPointT> Kept;
  if (Polygon.empty())
    return Kept;
  Kept.reserve(Polygon.size() + 2);
  const TPointT* Previous = &Polygon.back();
  auto PreviousIn = Side(*Previous);
  for (const TPointT& Current : Polygon) {
    const auto CurrentIn = Side(Current);
    if ((CurrentIn >= 0) != (PreviousIn >= 0))
      Kept.push_back(PointBetween(*Previous, Current, PreviousIn / (PreviousIn - CurrentIn)));
    if (CurrentIn >= 0)
      Kept.push_back(Current);
    Previous = &Current;
    PreviousIn = CurrentIn;
  }
  return Kept;
}

// The part of the closed polygon within [Left, Right] × [Top, Bottom] in X and Y, cut by the left,
// right, top and bottom sides in turn.
template <typename TPointT, typename TReal>
[[nodiscard]] std::vector<TPointT> ClipPolygonToBox(std::vector<TPointT> Polygon, TReal Left,
                                                    TReal Top, TReal Right, TReal Bottom) {
  using TCoordinate = decltype(Polygon.front().X);
  const auto L = static_cast<TCoordinate>(Left), T = static_cast<TCoordinate>(Top);
  const auto R = static_cast<TCoordinate>(Right), B = static_cast<TCoordinate>(Bottom);
  Polygon = ClipPolygonToHalfSpace(Polygon, [L](const TPointT& P) { return P.X - L; });
  Polygon = ClipPolygonToHalfSpace(Polygon, [R](const TPointT& P) { return R - P.X; });
  Polygon = ClipPolygonToHalfSpace(Polygon, [T](const TPointT& P) { return P.Y - T; });
  return ClipPolygonToHalfSpace(Polygon, [B](const TPointT& P) { return B - P.Y; });
}

// Whether the rim of the circle about (X, Y) with radius R passes within Grow of the box
// [Left, Right] × [Top, Bottom]: the box's nearest point lies inside the rim grown by Grow, its
// farthest outside the rim shrunk by it.
template <typename TReal>
[[nodiscard]] bool RimMeetsBox(TReal X, TReal Y, TReal R, TReal Left, TReal Top, TReal Right,
                               TReal Bottom, TReal Grow = 0) {
  using std::abs, std::hypot;
  const TReal Nearest = hypot(std::clamp(X, Left, Right) - X, std::clamp(Y, Top, Bottom) - Y);
  const TReal Farthest =
      hypot(std::max(abs(X - Left), abs(X - Right)), std::max(abs(Y - Top), abs(Y - Bottom)));
  return Nearest <= R + Grow && Farthest >= R - Grow;
}
