#include "figure/Menelaus.h"

namespace {

// The signed ratio AQ / QB of the foot of Q on the line through A and B: t / (1 - t) with t how
// far along A-B the foot lies. False where the foot is B itself, which divides in no ratio.
bool SignedRatio(TFloatPoint A, TFloatPoint B, TFloatPoint Q, TFloat& Ratio) {
  const TFloat Dx = B.X - A.X;
  const TFloat Dy = B.Y - A.Y;
  const TFloat Length2 = Dx * Dx + Dy * Dy;
  if (Length2 == 0)
    return false;
  const TFloat T = ((Q.X - A.X) * Dx + (Q.Y - A.Y) * Dy) / Length2;
  if (T == 1)
    return false;
  Ratio = T / (1 - T);
  return true;
}

TFloatPoint Centre(TCircle C) {
  return {static_cast<TFloat>(C.X), static_cast<TFloat>(C.Y)};
}

} // namespace

TMenelaus MeasureMenelaus(const TFigure& Figure) {
  TMenelaus M;
  if (Figure.CircleCount < 3)
    return M;
  const TCircle& C1 = Figure.Circles[1];
  const TCircle& C2 = Figure.Circles[2];
  const TCircle& C3 = Figure.Circles[3];
  for (int K = 1; K <= 3; ++K) {
    int A = 0, B = 0;
    PairCircles(K, A, B);
    if (Figure.Circles[A].R == Figure.Circles[B].R) {
      M.Missing = TNoMenelaus::SameSize;
      M.A = A;
      M.B = B;
      return M;
    }
  }
  // Twice the triangle's signed area, in 64 bits: zero when the centres are on one line, where
  // there is no triangle.
  const int64_t Area = (static_cast<int64_t>(C2.X) - C1.X) * (static_cast<int64_t>(C3.Y) - C1.Y) -
                       (static_cast<int64_t>(C2.Y) - C1.Y) * (static_cast<int64_t>(C3.X) - C1.X);
  if (Area == 0) {
    M.Missing = TNoMenelaus::CentresOnOneLine;
    return M;
  }
  M.Exists = true;
  M.Missing = TNoMenelaus::NotMissing;
  const std::array<std::array<int, 2>, 3> Round{{{1, 2}, {2, 3}, {3, 1}}};
  M.HasBuiltProduct = true;
  M.BuiltProduct = 1;
  M.ExactProduct = 1;
  for (std::size_t I = 0; I < 3; ++I) {
    TMenelausSide& S = M.Sides[I];
    S.From = Round[I][0];
    S.To = Round[I][1];
    S.Pair = S.From + S.To - 2;
    const TCircle& A = Figure.Circles[S.From];
    const TCircle& B = Figure.Circles[S.To];
    // The external centre divides A-B in the ratio -R(A) : R(B), whichever circle is larger;
    // the radii differ, so it exists.
    if (!ExactExternalCentre(A, B, S.Exact))
      return TMenelaus{};
    S.ExactRatio = -static_cast<TFloat>(A.R) / B.R;
    M.ExactProduct *= S.ExactRatio;
    S.HasBuilt =
        MakeExternalCentre(Figure, S.Pair, S.Built) &&
        SignedRatio(Centre(A), Centre(B),
                    {static_cast<TFloat>(S.Built.X), static_cast<TFloat>(S.Built.Y)}, S.BuiltRatio);
    if (S.HasBuilt)
      M.BuiltProduct *= S.BuiltRatio;
    else
      M.HasBuiltProduct = false;
  }
  if (!M.HasBuiltProduct)
    M.BuiltProduct = 0;
  return M;
}
