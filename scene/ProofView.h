#pragma once

// How the proof in space is seen, for every front end: the turn and the zoom a user gives the
// view, the region of the surface's plane it is framed on, and the eye that puts space on the
// screen in perspective. A front end maps its drags, keys and wheel to the turns below.
//
// Space is the proof's (figure/SphereProof.h): the surface's x and y, and z standing up out of it.

#include "figure/SphereProof.h"

#include <array>
#include <cstdint>
#include <vector>

[[nodiscard]] inline TSpacePoint operator+(TSpacePoint A, TSpacePoint B) {
  return {A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
[[nodiscard]] inline TSpacePoint operator-(TSpacePoint A, TSpacePoint B) {
  return {A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}
[[nodiscard]] inline TSpacePoint operator*(TFloat K, TSpacePoint A) {
  return {K * A.X, K * A.Y, K * A.Z};
}
[[nodiscard]] TFloat Dot(TSpacePoint A, TSpacePoint B);
[[nodiscard]] TSpacePoint Cross(TSpacePoint A, TSpacePoint B);
[[nodiscard]] TFloat Length(TSpacePoint A);
[[nodiscard]] TSpacePoint Unit(TSpacePoint A);

using TRotation = std::array<std::array<TFloat, 3>, 3>;

// How the scene is seen: a rotation from space into the eye's frame (x to the right, y down the
// screen, z away from the eye) about the frame's centre, and the zoom.
struct TProofView {
  TRotation Rotation{};
  TFloat Zoom = 1;
  friend bool operator==(const TProofView&, const TProofView&) = default;
};

// The size in pixels of what the proof is drawn in.
struct TProofSize {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TProofSize&, const TProofSize&) = default;
};

inline constexpr TFloat kMinProofZoom = 0.4;
inline constexpr TFloat kMaxProofZoom = 5;
// One notch of the wheel, or the zoom keys, zooms by this factor.
inline constexpr TFloat kProofZoomStep = 1.15;

// From above and in front, tilted so that the planes above and below the surface both show.
[[nodiscard]] TProofView StartingProofView();
// View with its zoom kept within kMinProofZoom to kMaxProofZoom.
[[nodiscard]] TProofView ClampedProofView(TProofView View);
// Zoomed by Notches steps of kProofZoomStep, in if positive.
[[nodiscard]] TProofView ZoomProofView(const TProofView& View, TFloat Notches);
// Turned as a ball under the pointer would turn moving from From to To, in pixels of a picture
// of Size: the ball fills most of it, and beyond its edge flattens into a sheet, so that turning
// goes on smoothly there.
[[nodiscard]] TProofView TurnProofBall(const TProofView& View, TFloatPoint From, TFloatPoint To,
                                       TProofSize Size);
// An arrow key turns the scene as a drag that way would: 5 degrees, 15 for a large step.
enum class TProofTurn : uint8_t { Left, Right, Up, Down };
[[nodiscard]] TProofView TurnProofView(const TProofView& View, TProofTurn Toward, bool Large);

// The region of the surface's plane the proof is drawn over and framed on: the drawing surface,
// the circles, and every meeting point, exact (a cone's apex) or as built, with the red line
// between them, each point with a margin of kRegionMargin times the size of the surface and the
// circles round it. A meeting point farther off than kApexReach times their half-diagonal is
// taken at that distance, toward where it lies, so that the region grows smoothly as a point
// runs off and the circles stay large enough to see.
struct TProofRegion {
  TFloat Left = 0;
  TFloat Top = 0;
  TFloat Right = 0;
  TFloat Bottom = 0;
  friend bool operator==(const TProofRegion&, const TProofRegion&) = default;
};
inline constexpr TFloat kApexReach = 3;
inline constexpr TFloat kRegionMargin = 0.03;
[[nodiscard]] TProofRegion ProofRegion(const TSphereProof& Proof);
[[nodiscard]] bool InRegion(const TProofRegion& Region, TFloatPoint P);

// The eye: where space lands on the picture, in perspective, for View of Region in a picture of
// Size. It looks at the region's centre from a distance that keeps the whole region and what
// stands on it in sight however the view is turned.
class TProofCamera {
public:
  TProofCamera(const TProofView& View, const TProofRegion& Region, TProofSize Size);

  // Eye coordinates: x to the right, y down, z the depth from the eye. (Here, and the projection
  // below, so that the loops over a frame's thousands of points inline them.)
  [[nodiscard]] TSpacePoint ToEye(TSpacePoint P) const {
    const TFloat X = P.X - Centre.X, Y = P.Y - Centre.Y, Z = P.Z - Centre.Z;
    const TRotation& M = Rotation;
    return {M[0][0] * X + M[0][1] * Y + M[0][2] * Z, M[1][0] * X + M[1][1] * Y + M[1][2] * Z,
            M[2][0] * X + M[2][1] * Y + M[2][2] * Z + EyeDistance};
  }
  [[nodiscard]] TFloat Depth(TSpacePoint P) const { return ToEye(P).Z; }
  // What lies nearer the eye than the near depth is not drawn.
  [[nodiscard]] bool InFront(TSpacePoint P) const { return Depth(P) >= Near; }
  [[nodiscard]] TFloat NearDepth() const { return Near; }
  // A point of eye coordinates at least the near depth deep.
  [[nodiscard]] TFloatPoint ProjectEye(TSpacePoint Q) const {
    const TFloat Scale = Focal / Q.Z;
    return {Middle.X + Scale * Q.X, Middle.Y + Scale * Q.Y};
  }
  [[nodiscard]] TFloatPoint Project(TSpacePoint P) const { return ProjectEye(ToEye(P)); }
  // Where the eye is in space.
  [[nodiscard]] TSpacePoint Eye() const;
  // A direction of eye coordinates in space.
  [[nodiscard]] TSpacePoint FromEye(TSpacePoint Direction) const;
  // A closed polygon of space on the picture, cut where it passes behind the eye.
  [[nodiscard]] std::vector<TFloatPoint>
  ProjectPolygon(const std::vector<TSpacePoint>& Polygon) const;
  // A path of space on the picture, in the runs that lie before the eye.
  [[nodiscard]] std::vector<std::vector<TFloatPoint>>
  ProjectPath(const std::vector<TSpacePoint>& Path) const;

private:
  TRotation Rotation;
  TSpacePoint Centre;
  TFloat EyeDistance = 0;
  TFloat Near = 0;
  TFloatPoint Middle;
  TFloat Focal = 0;
};
