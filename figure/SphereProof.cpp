#include "figure/SphereProof.h"

#include <cmath>
#include <cstdint>

namespace {

// Wide enough for the square of any product of two coordinate differences or radii.
__extension__ using TInt128 = __int128;

TTouchingCone MakeCone(const TFigure& Figure, int K) {
  int A, B;
  PairCircles(K, A, B);
  const TCircle& C1 = Figure.Circles[A];
  const TCircle& C2 = Figure.Circles[B];
  TTouchingCone Cone;
  Cone.HasBuilt = MakeExternalCentre(Figure, K, Cone.Built);
  Cone.HasApex = ExactExternalCentre(C1, C2, Cone.Apex);
  // The apex lies outside both spheres exactly when the circles are farther apart than the
  // difference of their radii; decided in integers, so that touching circles have no cone.
  const int64_t Dr = int64_t{C1.R} - C2.R;
  Cone.HasCone = Cone.HasApex && SquaredDistance({C1.X, C1.Y}, {C2.X, C2.Y}) > Dr * Dr;
  if (!Cone.HasCone)
    return Cone;
  const TCircle* Circles[2] = {&C1, &C2};
  for (int I = 0; I < 2; ++I) {
    const TCircle& C = *Circles[I];
    const TFloat Vx = C.X - Cone.Apex.X;
    const TFloat Vy = C.Y - Cone.Apex.Y;
    const TFloat L = std::hypot(Vx, Vy);
    const TFloat R = C.R;
    Cone.Axis = {Vx / L, Vy / L};
    // The touching circle is where the lines from the apex touch the sphere: the apex sees the
    // sphere under the half-angle whose sine is R / L.
    const TFloat Along = (L * L - R * R) / L;
    Cone.TouchCentres[static_cast<std::size_t>(I)] = {Cone.Apex.X + Cone.Axis.X * Along,
                                                      Cone.Apex.Y + Cone.Axis.Y * Along};
    Cone.TouchRadii[static_cast<std::size_t>(I)] = R * std::sqrt(L * L - R * R) / L;
  }
  return Cone;
}

// The line of the exact external centres when the centres lie on one line: that line, as long
// as some pair has an apex and the centres are not all one point.
void CentresLine(TSphereProof& P) {
  bool AnyApex = false;
  for (int K = 1; K <= 3; ++K)
    AnyApex = AnyApex || P.Cones[K].HasApex;
  TFloatPoint From = P.Spheres[1].Centre, To = From;
  TFloat Longest = 0;
  for (int I = 1; I <= 3; ++I)
    for (int J = I + 1; J <= 3; ++J) {
      const TFloatPoint U = P.Spheres[I].Centre, V = P.Spheres[J].Centre;
      if (const TFloat L = std::hypot(V.X - U.X, V.Y - U.Y); L > Longest) {
        Longest = L;
        From = U;
        To = V;
      }
    }
  if (!AnyApex || Longest == 0)
    return;
  P.HasLine = true;
  P.LineNormal = {-(To.Y - From.Y) / Longest, (To.X - From.X) / Longest};
  P.LineOffset = P.LineNormal.X * From.X + P.LineNormal.Y * From.Y;
}

} // namespace

TSphereProof MakeSphereProof(const TFigure& Figure) {
  TSphereProof P;
  P.SphereCount = Figure.CircleCount;
  for (int I = 1; I <= P.SphereCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    P.Spheres[I] = {{static_cast<TFloat>(C.X), static_cast<TFloat>(C.Y)}, static_cast<TFloat>(C.R)};
  }
  for (int K = 1; K <= 3; ++K) {
    int A, B;
    PairCircles(K, A, B);
    if (B <= P.SphereCount)
      P.Cones[K] = MakeCone(Figure, K);
  }
  if (Figure.HasRedLine()) {
    P.HasBuiltLine = true;
    P.BuiltLine = MakeLine(Figure.RedLine1.P1, Figure.RedLine2.P2);
  }
  if (P.SphereCount < 3)
    return P;

  // Subtracting the first equation from the others leaves a (x_i - x_1) + b (y_i - y_1) =
  // r_i - r_1 for i = 2, 3; Cramer's rule in integers gives a = Na / Det and b = Nb / Det.
  const TCircle& C1 = Figure.Circles[1];
  const TCircle& C2 = Figure.Circles[2];
  const TCircle& C3 = Figure.Circles[3];
  const int64_t X2 = int64_t{C2.X} - C1.X, Y2 = int64_t{C2.Y} - C1.Y, R2 = int64_t{C2.R} - C1.R;
  const int64_t X3 = int64_t{C3.X} - C1.X, Y3 = int64_t{C3.Y} - C1.Y, R3 = int64_t{C3.R} - C1.R;
  const int64_t Det = X2 * Y3 - X3 * Y2;
  if (Det == 0) {
    P.Planes = TTangentPlanes::CollinearCentres;
    CentresLine(P);
    return P;
  }
  const int64_t Na = R2 * Y3 - R3 * Y2;
  const int64_t Nb = X2 * R3 - X3 * R2;
  const TFloat Dl = static_cast<TFloat>(Det);
  P.A = static_cast<TFloat>(Na) / Dl;
  P.B = static_cast<TFloat>(Nb) / Dl;
  P.D = P.A * C1.X + P.B * C1.Y - C1.R;
  // Whether a^2 + b^2 is below, at or above 1 is decided exactly: at 1 the red line touches the
  // circles, as it does for circles standing on one ruler.
  const TInt128 Lhs = TInt128{Na} * Na + TInt128{Nb} * Nb;
  const TInt128 Rhs = TInt128{Det} * Det;
  if (Na == 0 && Nb == 0) {
    P.Planes = TTangentPlanes::Parallel;
    P.C = 1;
    return P;
  }
  const TFloat Ab = std::hypot(P.A, P.B);
  P.HasLine = true;
  P.LineNormal = {P.A / Ab, P.B / Ab};
  P.LineOffset = P.D / Ab;
  if (Lhs > Rhs) {
    P.Planes = TTangentPlanes::None;
  } else if (Lhs == Rhs) {
    P.Planes = TTangentPlanes::Upright;
  } else {
    P.Planes = TTangentPlanes::Two;
    // c = sqrt(1 - a^2 - b^2) = sqrt(Det^2 - Na^2 - Nb^2) / |Det|, the difference taken in
    // integers: near the upright case 1 - a^2 - b^2 in floating point loses every digit.
    P.C = std::sqrt(static_cast<TFloat>(Rhs - Lhs)) / std::fabs(Dl);
  }
  return P;
}

bool HasTangentPlanes(const TSphereProof& Proof) {
  return Proof.Planes == TTangentPlanes::Two || Proof.Planes == TTangentPlanes::Upright ||
         Proof.Planes == TTangentPlanes::Parallel;
}

bool HasTopsPlane(const TSphereProof& Proof) {
  return Proof.Planes == TTangentPlanes::None || Proof.Planes == TTangentPlanes::Upright ||
         Proof.Planes == TTangentPlanes::Two;
}

TSpacePoint SphereTop(const TSphereProof& Proof, int I) {
  const TSphere& S = Proof.Spheres[I];
  return {S.Centre.X, S.Centre.Y, S.R};
}

TFloat TopsPlaneHeight(const TSphereProof& Proof, TFloat X, TFloat Y) {
  return Proof.A * X + Proof.B * Y - Proof.D;
}

bool NestedPair(const TSphereProof& Proof, int& Inner, int& Outer) {
  for (int K = 1; K <= 3; ++K) {
    const TTouchingCone& Cone = Proof.Cones[K];
    if (!Cone.HasApex || Cone.HasCone)
      continue;
    int A, B;
    PairCircles(K, A, B);
    const bool FirstInside = Proof.Spheres[A].R < Proof.Spheres[B].R;
    Inner = FirstInside ? A : B;
    Outer = FirstInside ? B : A;
    return true;
  }
  return false;
}

bool EqualPair(const TSphereProof& Proof, int& First, int& Second) {
  for (int K = 1; K <= 3; ++K) {
    int A, B;
    PairCircles(K, A, B);
    if (B > Proof.SphereCount || Proof.Spheres[A].R != Proof.Spheres[B].R)
      continue;
    First = A;
    Second = B;
    return true;
  }
  return false;
}

TFloat UpperPlaneHeight(const TSphereProof& Proof, TFloat X, TFloat Y) {
  return (Proof.A * X + Proof.B * Y - Proof.D) / Proof.C;
}

TSpacePoint PlaneTouchPoint(const TSphereProof& Proof, int I, bool Upper) {
  const TSphere& S = Proof.Spheres[I];
  const TFloat Nz = Upper ? -Proof.C : Proof.C;
  return {S.Centre.X - S.R * Proof.A, S.Centre.Y - S.R * Proof.B, -S.R * Nz};
}

TFloat PlaneDistance(const TSphereProof& Proof, TSpacePoint P, bool Upper) {
  const TFloat Nz = Upper ? -Proof.C : Proof.C;
  return Proof.A * P.X + Proof.B * P.Y + Nz * P.Z - Proof.D;
}
