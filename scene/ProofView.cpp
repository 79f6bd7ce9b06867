#include "scene/ProofView.h"

#include "figure/Designed.h"
#include "geometry/Clipping.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TFloat kPi = static_cast<TFloat>(3.141592653589793238462643383279502884L);
constexpr TFloat Radians(TFloat Degrees) {
  return Degrees * kPi / 180;
}

// The inverse of a rotation, with or without a mirror in it.
TSpacePoint ApplyTransposed(const TRotation& M, TSpacePoint V) {
  return {M[0][0] * V.X + M[1][0] * V.Y + M[2][0] * V.Z,
          M[0][1] * V.X + M[1][1] * V.Y + M[2][1] * V.Z,
          M[0][2] * V.X + M[1][2] * V.Y + M[2][2] * V.Z};
}
TRotation Multiply(const TRotation& A, const TRotation& B) {
  TRotation M{};
  for (std::size_t I = 0; I < 3; ++I)
    for (std::size_t J = 0; J < 3; ++J)
      for (std::size_t K = 0; K < 3; ++K)
        M[I][J] += A[I][K] * B[K][J];
  return M;
}
// Turning by Angle about the unit vector Axis, right-handed.
TRotation AxisRotation(TSpacePoint Axis, TFloat Angle) {
  const TFloat C = std::cos(Angle), S = std::sin(Angle), T = 1 - C;
  const TFloat X = Axis.X, Y = Axis.Y, Z = Axis.Z;
  return {{{T * X * X + C, T * X * Y - S * Z, T * X * Z + S * Y},
           {T * X * Y + S * Z, T * Y * Y + C, T * Y * Z - S * X},
           {T * X * Z - S * Y, T * Y * Z + S * X, T * Z * Z + C}}};
}
// Rows made orthonormal again after many small turns, keeping the mirror the view starts with.
TRotation Orthonormal(const TRotation& M) {
  const TSpacePoint R0 = Unit({M[0][0], M[0][1], M[0][2]});
  TSpacePoint R1{M[1][0], M[1][1], M[1][2]};
  R1 = Unit(R1 - Dot(R1, R0) * R0);
  const TSpacePoint R2 = -1 * Cross(R0, R1);
  return {{{R0.X, R0.Y, R0.Z}, {R1.X, R1.Y, R1.Z}, {R2.X, R2.Y, R2.Z}}};
}

TProofView Turned(const TProofView& View, TSpacePoint Axis, TFloat Angle) {
  return {Orthonormal(Multiply(AxisRotation(Axis, Angle), View.Rotation)), View.Zoom};
}

// How far above the picture's middle the region's centre is seen: the key below takes more room
// than the line above.
constexpr TFloat kRaise = 20;

void Include(TProofRegion& Region, TFloat X, TFloat Y) {
  Region.Left = std::min(Region.Left, X);
  Region.Right = std::max(Region.Right, X);
  Region.Top = std::min(Region.Top, Y);
  Region.Bottom = std::max(Region.Bottom, Y);
}

} // namespace

TFloat Dot(TSpacePoint A, TSpacePoint B) {
  return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
TSpacePoint Cross(TSpacePoint A, TSpacePoint B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
TFloat Length(TSpacePoint A) {
  return std::sqrt(Dot(A, A));
}
TSpacePoint Unit(TSpacePoint A) {
  return (1 / Length(A)) * A;
}

TProofView StartingProofView() {
  // From straight above, the surface reads as in the main window (x to the right, y down): the
  // eye's depth is -z, a mirror. Then the surface tips away from the eye, which looks on from in
  // front of its lower edge, 36 degrees above it: the plane below shows through the surface.
  const TRotation Mirror{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  const TRotation Tilt = AxisRotation({1, 0, 0}, Radians(-54));
  return {Multiply(Tilt, Mirror), 1};
}

TProofView ClampedProofView(TProofView View) {
  View.Zoom = std::clamp(View.Zoom, kMinProofZoom, kMaxProofZoom);
  return View;
}

TProofView ZoomProofView(const TProofView& View, TFloat Notches) {
  return ClampedProofView({View.Rotation, View.Zoom * std::pow(kProofZoomStep, Notches)});
}

TProofView TurnProofBall(const TProofView& View, TFloatPoint From, TFloatPoint To,
                         TProofSize Size) {
  const TFloat Radius = TFloat{0.45} * std::min(Size.Width, Size.Height);
  if (Radius <= 0)
    return View;
  const auto OnBall = [&](TFloatPoint P) {
    const TFloat X = (P.X - Size.Width / TFloat{2}) / Radius;
    const TFloat Y = (P.Y - Size.Height / TFloat{2}) / Radius;
    const TFloat R2 = X * X + Y * Y;
    const TFloat Z = R2 <= TFloat{0.5} ? -std::sqrt(1 - R2) : TFloat{-0.5} / std::sqrt(R2);
    return Unit({X, Y, Z});
  };
  const TSpacePoint A = OnBall(From), B = OnBall(To);
  const TSpacePoint Axis = Cross(A, B);
  const TFloat Sine = Length(Axis);
  if (Sine < TFloat{1e-12})
    return View;
  return Turned(View, (1 / Sine) * Axis, std::atan2(Sine, Dot(A, B)));
}

TProofView TurnProofView(const TProofView& View, TProofTurn Toward, bool Large) {
  TSpacePoint Direction{};
  switch (Toward) {
  case TProofTurn::Left:
    Direction = {-1, 0, 0};
    break;
  case TProofTurn::Right:
    Direction = {1, 0, 0};
    break;
  case TProofTurn::Up:
    Direction = {0, -1, 0};
    break;
  case TProofTurn::Down:
    Direction = {0, 1, 0};
    break;
  }
  // The front of the ball moves toward the arrow.
  return Turned(View, Cross({0, 0, -1}, Direction), Radians(Large ? 15 : 5));
}

TProofRegion ProofRegion(const TSphereProof& Proof) {
  constexpr TFloat Side = kPaintBoxSide;
  TProofRegion Region{0, 0, Side, Side};
  for (int I = 1; I <= Proof.SphereCount; ++I) {
    const TSphere& S = Proof.Spheres[I];
    Include(Region, S.Centre.X - S.R, S.Centre.Y - S.R);
    Include(Region, S.Centre.X + S.R, S.Centre.Y + S.R);
  }
  const TFloat Width = Region.Right - Region.Left, Height = Region.Bottom - Region.Top;
  const TFloatPoint Middle{(Region.Left + Region.Right) / 2, (Region.Top + Region.Bottom) / 2};
  const TFloat Reach = kApexReach * std::hypot(Width, Height) / 2;
  // A point is taken with a margin round it, so that its mark does not fall on the region's edge.
  const TFloat Margin = kRegionMargin * std::max(Width, Height);
  TProofRegion Grown = Region;
  const auto Reached = [&](TFloatPoint P) {
    const TFloat Dx = P.X - Middle.X, Dy = P.Y - Middle.Y;
    const TFloat Far = std::hypot(Dx, Dy);
    const TFloat Scale = Far > Reach ? Reach / Far : 1;
    const TFloat X = Middle.X + Dx * Scale, Y = Middle.Y + Dy * Scale;
    Include(Grown, X - Margin, Y - Margin);
    Include(Grown, X + Margin, Y + Margin);
  };
  for (int K = 1; K <= 3; ++K) {
    const TTouchingCone& Cone = Proof.Cones[K];
    if (Cone.HasApex)
      Reached(Cone.Apex);
    if (Cone.HasBuilt)
      Reached({static_cast<TFloat>(Cone.Built.X), static_cast<TFloat>(Cone.Built.Y)});
  }
  return Grown;
}

bool InRegion(const TProofRegion& Region, TFloatPoint P) {
  return P.X >= Region.Left && P.X <= Region.Right && P.Y >= Region.Top && P.Y <= Region.Bottom;
}

TProofCamera::TProofCamera(const TProofView& View, const TProofRegion& Region, TProofSize Size)
    : Rotation(View.Rotation), Centre{(Region.Left + Region.Right) / 2,
                                      (Region.Top + Region.Bottom) / 2, 0} {
  // Half the region's diagonal: the view is framed on it, so that it fits however it is turned.
  const TFloat Radius =
      std::max(std::hypot(Region.Right - Region.Left, Region.Bottom - Region.Top) / 2, TFloat{1});
  EyeDistance = TFloat{3.2} * Radius;
  Near = TFloat{0.08} * EyeDistance;
  Middle = {Size.Width / TFloat{2}, Size.Height / TFloat{2} - kRaise};
  Focal = View.Zoom * TFloat{0.52} * std::min(Size.Width, Size.Height) * EyeDistance / Radius;
}

TSpacePoint TProofCamera::Eye() const {
  return Centre + ApplyTransposed(Rotation, {0, 0, -EyeDistance});
}

TSpacePoint TProofCamera::FromEye(TSpacePoint Direction) const {
  return ApplyTransposed(Rotation, Direction);
}

std::vector<TFloatPoint>
TProofCamera::ProjectPolygon(const std::vector<TSpacePoint>& Polygon) const {
  std::vector<TSpacePoint> Seen;
  Seen.reserve(Polygon.size());
  for (const TSpacePoint& P : Polygon)
    Seen.push_back(ToEye(P));
  std::vector<TFloatPoint> Out;
  for (const TSpacePoint& Q :
       ClipPolygonToHalfSpace(Seen, [this](const TSpacePoint& Q) { return Q.Z - Near; }))
    Out.push_back(ProjectEye(Q));
  return Out;
}

std::vector<std::vector<TFloatPoint>>
TProofCamera::ProjectPath(const std::vector<TSpacePoint>& Path) const {
  std::vector<std::vector<TFloatPoint>> Runs;
  std::vector<TFloatPoint> Run;
  for (std::size_t I = 0; I + 1 < Path.size(); ++I) {
    TSpacePoint P = ToEye(Path[I]), Q = ToEye(Path[I + 1]);
    const bool PIn = P.Z >= Near, QIn = Q.Z >= Near;
    if (!PIn && !QIn)
      continue;
    if (!PIn)
      P = PointBetween(P, Q, (Near - P.Z) / (Q.Z - P.Z));
    if (!QIn)
      Q = PointBetween(Q, P, (Near - Q.Z) / (P.Z - Q.Z));
    if (Run.empty() || !PIn)
      Run.push_back(ProjectEye(P));
    Run.push_back(ProjectEye(Q));
    if (!QIn) {
      Runs.push_back(std::move(Run));
      Run.clear();
    }
  }
  if (Run.size() >= 2)
    Runs.push_back(std::move(Run));
  return Runs;
}
