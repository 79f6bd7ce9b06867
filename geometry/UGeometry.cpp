#include "geometry/UGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A coordinate difference as a float, formed in 64 bits so that any two 32-bit values work.
TFloat Diff(int32_t A, int32_t B) {
  return static_cast<TFloat>(int64_t{A} - B);
}

TFloat ArcCos(TFloat X) {
  return std::atan2(std::sqrt(1 - X * X), X);
}

} // namespace

int64_t SquaredDistance(TPoint A, TPoint B) {
  const int64_t Dx = int64_t{A.X} - B.X;
  const int64_t Dy = int64_t{A.Y} - B.Y;
  return Dx * Dx + Dy * Dy;
}

TLine MakeLine(TPoint A, TPoint B) {
  return TLine{A, B};
}

TCircle MakeCircle(int32_t X, int32_t Y, int32_t R) {
  return TCircle{X, Y, R};
}

TFloat LineAngle(TLine L) {
  if (L.P1.X != L.P2.X)
    return std::atan2(Diff(L.P2.Y, L.P1.Y), Diff(L.P2.X, L.P1.X));
  return L.P2.Y < L.P1.Y ? -kHalfPi : kHalfPi;
}

int32_t PointDistance(TPoint A, TPoint B) {
  return Round(std::sqrt(static_cast<TFloat>(SquaredDistance(A, B))));
}

void ExtendLine(TLine& L, int32_t Delta) {
  const TFloat A = LineAngle(L);
  // Truncated, not rounded: the end never overshoots the intended length.
  L.P2.X += Trunc(std::cos(A) * Delta);
  L.P2.Y += Trunc(std::sin(A) * Delta);
}

void MoveLineTo(TLine& L, TPoint Q) {
  const int32_t Dx = Q.X - L.P1.X;
  const int32_t Dy = Q.Y - L.P1.Y;
  L.P1 = Q;
  L.P2.X += Dx;
  L.P2.Y += Dy;
}

void RotateLineTo(TLine& L, TFloat Angle) {
  const TPoint Start = L.P1;
  const int32_t N = PointDistance(L.P1, L.P2);
  TLine AtOrigin =
      MakeLine(TPoint{0, 0}, TPoint{Round(N * std::cos(Angle)), Round(N * std::sin(Angle))});
  MoveLineTo(AtOrigin, Start);
  L = AtOrigin;
}

TLine AngledLine(TLine L, TPoint Q, TFloat Length, TFloat Offset) {
  TFloat Phi;
  if (L.P1.X != L.P2.X)
    Phi = std::atan2(Diff(L.P1.Y, L.P2.Y), Diff(L.P2.X, L.P1.X));
  else
    Phi = L.P2.Y < L.P1.Y ? kHalfPi : -kHalfPi;
  const TFloat T = Phi + Offset;
  // Upward convention: the y offset is subtracted.
  return MakeLine(Q, TPoint{Q.X + Round(std::cos(T) * Length), Q.Y - Round(std::sin(T) * Length)});
}

void SlopeIntercept(TLine L, TFloat& M, TFloat& B) {
  // A segment may start at a far intersection point, hence the 64-bit differences.
  if (L.P1.X != L.P2.X)
    M = Diff(L.P2.Y, L.P1.Y) / Diff(L.P2.X, L.P1.X);
  else
    M = VerticalSlope;
  // A vertical line gets the enormous intercept that goes with its enormous slope.
  B = L.P1.Y - L.P1.X * M;
}

bool LineIntersect(TLine L1, TLine L2, TPoint& P) {
  // One and the same line counts as meeting, though there is no single point to write.
  return MeetLines(L1, L2, P) != TMeeting::None;
}

TMeeting MeetLines(TLine L1, TLine L2, TPoint& P) {
  TFloat M1, B1, M2, B2;
  SlopeIntercept(L1, M1, B1);
  SlopeIntercept(L2, M2, B2);
  if (M1 == M2)
    return B1 == B2 ? TMeeting::SameLine : TMeeting::None;
  const TFloat X = (B2 - B1) / (M1 - M2);
  if (!FitsInt32(X))
    return TMeeting::None;
  const int32_t PX = Round(X);
  // The y comes from the flatter line, evaluated at the rounded x, so a vertical line (slope
  // 1e100) never supplies it; with equal steepness the second line is used.
  const TFloat Y = std::fabs(M1) >= std::fabs(M2) ? PX * M2 + B2 : PX * M1 + B1;
  if (!FitsInt32(Y))
    return TMeeting::None;
  P = TPoint{PX, Round(Y)};
  return TMeeting::AtPoint;
}

bool CircleIntersections(TCircle C1, TCircle C2, TPoint& Q1, TPoint& Q2) {
  const TPoint Centre1{C1.X, C1.Y};
  const TPoint Centre2{C2.X, C2.Y};
  const int32_t D = PointDistance(Centre1, Centre2);
  if (D >= C1.R + C2.R)
    return false; // apart, or touching from outside
  if (std::min(C1.R, C2.R) + D <= std::max(C1.R, C2.R))
    return false; // one within the other, touching from inside, or concentric
  // Here |R1 - R2| < D < R1 + R2, so D > 0 and A / R1 lies strictly between -1 and 1.
  const TFloat Theta = LineAngle(MakeLine(Centre1, Centre2));
  const TFloat DF = D;
  const TFloat A = (DF * DF - int64_t{C2.R} * C2.R + int64_t{C1.R} * C1.R) / (2 * DF);
  const TFloat H = ArcCos(A / C1.R);

  const auto PointOnC1 = [&](TFloat Angle) {
    TLine Radius = MakeLine(TPoint{0, 0}, TPoint{C1.R, 0});
    RotateLineTo(Radius, Angle);
    MoveLineTo(Radius, Centre1);
    return Radius.P2;
  };
  Q1 = PointOnC1(Theta - H);
  Q2 = PointOnC1(Theta + H);
  return true;
}

TCircle ThalesCircle(TCircle C, TPoint P) {
  const int32_t D = PointDistance(TPoint{C.X, C.Y}, P);
  return MakeCircle(Div(C.X + P.X, 2), Div(C.Y + P.Y, 2), Div(D, 2));
}

namespace {

// TangentsFromPoint with the Thales circle it crosses C with, written whether or not they cross.
bool TangentsThrough(TCircle C, TPoint P, TCircle& Thales, TLine& T1, TLine& T2) {
  // The circle on the diameter from P to the centre: its crossings with C are the touching
  // points (Thales).
  Thales = ThalesCircle(C, P);
  TPoint K1, K2;
  if (!CircleIntersections(Thales, C, K1, K2))
    return false;
  T1 = MakeLine(P, K1);
  T2 = MakeLine(P, K2);
  return true;
}

} // namespace

bool TangentsFromPoint(TCircle C, TPoint P, TLine& T1, TLine& T2) {
  TCircle Thales;
  return TangentsThrough(C, P, Thales, T1, T2);
}

bool WithinReducedCircle(TCircle Big, TCircle Small) {
  const int64_t Dx = int64_t{Small.X} - Big.X;
  const int64_t Dy = int64_t{Small.Y} - Big.Y;
  const int64_t Reduced = int64_t{Big.R} - Small.R;
  return Dx * Dx + Dy * Dy <= Reduced * Reduced;
}

TExternalConstruction ConstructExternalTangents(TCircle C1, TCircle C2) {
  TExternalConstruction C;
  C.FirstIsBig = !(C1.R < C2.R);
  C.Big = C.FirstIsBig ? C1 : C2;
  C.Small = C.FirstIsBig ? C2 : C1;
  // Shrinking the larger circle by the smaller radius turns the external tangents into
  // tangents from the smaller centre; pushing those outward by that radius gives them back.
  C.Reduced = MakeCircle(C.Big.X, C.Big.Y, C.Big.R - C.Small.R);
  const TPoint S{C.Small.X, C.Small.Y};
  if (C.Reduced.R == 0) {
    // Equal radii shrink the larger circle to its centre, and the tangent from S to a point is
    // the segment to it: pushed outward, it gives the two parallel tangents. One centre gives
    // that segment no direction.
    if (S == TPoint{C.Big.X, C.Big.Y})
      return C;
    C.T1 = MakeLine(S, TPoint{C.Big.X, C.Big.Y});
    C.T2 = C.T1;
    C.Route = TTangentRoute::EqualRadii;
  } else {
    C.HasThales = true;
    if (!TangentsThrough(C.Reduced, S, C.Thales, C.T1, C.T2)) {
      // The whole-pixel Thales circle misses a reduced circle of a pixel or two, or one the
      // smaller centre all but touches, though the tangents exist.
      if (TangentsFromTouchingPoints(C.Big, C.Small, C.E1, C.E2))
        C.Route = TTangentRoute::TouchingPoints;
      return C;
    }
    C.K1 = C.T1.P2;
    C.K2 = C.T2.P2;
    C.Route = TTangentRoute::Construction;
  }
  // T1 is pushed to its counter-clockwise side and T2 to its clockwise side: both outward.
  C.N1 = AngledLine(C.T1, S, C.Small.R, +kHalfPi);
  C.N2 = AngledLine(C.T2, S, C.Small.R, -kHalfPi);
  C.E1 = C.T1;
  C.E2 = C.T2;
  MoveLineTo(C.E1, C.N1.P2);
  MoveLineTo(C.E2, C.N2.P2);
  return C;
}

bool ExternalTangents(TCircle C1, TCircle C2, TLine& E1, TLine& E2) {
  const TExternalConstruction C = ConstructExternalTangents(C1, C2);
  if (C.Route == TTangentRoute::None)
    return false;
  E1 = C.E1;
  E2 = C.E2;
  return true;
}

bool InternalTangents(TCircle C1, TCircle C2, TLine& I1, TLine& I2) {
  if (C1.R < 0 || C2.R < 0 || PointDistance({C1.X, C1.Y}, {C2.X, C2.Y}) <= int64_t{C1.R} + C2.R)
    return false; // touching, overlapping, nested or coincident: no line passes between them
  const auto Smaller = [](const TCircle& A, const TCircle& B) {
    return A.R != B.R ? A.R < B.R : A.X != B.X ? A.X < B.X : A.Y < B.Y;
  };
  const TCircle& Small = Smaller(C1, C2) ? C1 : C2;
  const TCircle& Big = Smaller(C1, C2) ? C2 : C1;
  // Growing the larger circle by the smaller radius turns the internal tangents into tangents
  // from the smaller centre; pushing those toward the larger centre by that radius gives them
  // back.
  const TCircle Enlarged = MakeCircle(Big.X, Big.Y, Big.R + Small.R);
  const TPoint S{Small.X, Small.Y};
  TLine T1, T2;
  if (!TangentsFromPoint(Enlarged, S, T1, T2))
    return false;
  // The larger centre lies on T1's clockwise side and on T2's counter-clockwise side: the
  // offsets of ExternalTangents, turned round.
  const TLine N1 = AngledLine(T1, S, Small.R, -kHalfPi);
  const TLine N2 = AngledLine(T2, S, Small.R, +kHalfPi);
  MoveLineTo(T1, N1.P2);
  MoveLineTo(T2, N2.P2);
  I1 = T1;
  I2 = T2;
  return true;
}

bool TangentsFromTouchingPoints(TCircle Big, TCircle Small, TLine& E1, TLine& E2) {
  const int64_t Dx = int64_t{Small.X} - Big.X;
  const int64_t Dy = int64_t{Small.Y} - Big.Y;
  const int64_t Reduced = int64_t{Big.R} - Small.R;
  if (Reduced <= 0 || WithinReducedCircle(Big, Small))
    return false;
  const TFloat D = std::sqrt(static_cast<TFloat>(Dx * Dx + Dy * Dy));
  const TFloat Psi = std::atan2(static_cast<TFloat>(Dy), static_cast<TFloat>(Dx));
  const TFloat Alpha = std::acos(static_cast<TFloat>(Reduced) / D);
  // Both touching points lie along the tangent's normal n at angle T: S + r n and B + R n.
  const auto Tangent = [&](TFloat T, TLine& E) {
    const TFloat Cos = std::cos(T);
    const TFloat Sin = std::sin(T);
    E = MakeLine({Round(Small.X + Small.R * Cos), Round(Small.Y + Small.R * Sin)},
                 {Round(Big.X + Big.R * Cos), Round(Big.Y + Big.R * Sin)});
    // Ends a pixel or two apart give the line any direction: both centres must stay on one side.
    const int64_t Ex = int64_t{E.P2.X} - E.P1.X;
    const int64_t Ey = int64_t{E.P2.Y} - E.P1.Y;
    const auto Side = [&](const TCircle& C) {
      const int64_t Cross = Ex * (int64_t{C.Y} - E.P1.Y) - Ey * (int64_t{C.X} - E.P1.X);
      return (Cross > 0) - (Cross < 0);
    };
    return E.P1 != E.P2 && Side(Small) != 0 && Side(Small) == Side(Big);
  };
  TLine L1, L2;
  if (!Tangent(Psi + Alpha, L1) || !Tangent(Psi - Alpha, L2))
    return false;
  E1 = L1;
  E2 = L2;
  return true;
}
