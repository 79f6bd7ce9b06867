#include "figure/Similitude.h"

#include <cmath>

namespace {

TFloatPoint ToFloat(TPoint P) {
  return {static_cast<TFloat>(P.X), static_cast<TFloat>(P.Y)};
}

TFloat SquaredLength(TFloatPoint A, TFloatPoint B) {
  const TFloat Dx = A.X - B.X;
  const TFloat Dy = A.Y - B.Y;
  return Dx * Dx + Dy * Dy;
}

// An axis through three centres that all exist; none otherwise.
TAxis MakeAxis(const std::array<TPoint, 3>& Points, const std::array<bool, 3>& Exist) {
  TAxis Axis;
  if (!(Exist[0] && Exist[1] && Exist[2]))
    return Axis;
  Axis.Exists = true;
  Axis.Points = Points;
  const int Middle = FindMiddle({ToFloat(Points[0]), ToFloat(Points[1]), ToFloat(Points[2])});
  Axis.Ends = MakeLine(Points[(Middle + 1) % 3], Points[(Middle + 2) % 3]);
  return Axis;
}

// Where the internal tangents I1 and I2 of C1 and C2 cross, or without them the ratio point.
bool CrossOrDivide(bool HasTangents, TLine I1, TLine I2, TCircle C1, TCircle C2, TPoint& P) {
  if (HasTangents && MeetLines(I1, I2, P) == TMeeting::AtPoint)
    return true;
  return DivideInRatioOfRadii(C1, C2, P);
}

TPairCentres MakePairCentres(const TFigure& Figure, int K) {
  int A, B;
  PairCircles(K, A, B);
  const TCircle& C1 = Figure.Circles[A];
  const TCircle& C2 = Figure.Circles[B];
  TPairCentres Pair;
  Pair.HasInternalTangents = InternalTangents(C1, C2, Pair.InternalTangent1, Pair.InternalTangent2);
  Pair.HasInternal = CrossOrDivide(Pair.HasInternalTangents, Pair.InternalTangent1,
                                   Pair.InternalTangent2, C1, C2, Pair.Internal);
  Pair.HasExternal = MakeExternalCentre(Figure, K, Pair.External);
  return Pair;
}

} // namespace

bool DivideInRatioOfRadii(TCircle C1, TCircle C2, TPoint& P) {
  if (C1.R < 0 || C2.R < 0 || (C1.R == 0 && C2.R == 0))
    return false;
  // Products of 32-bit values are exact in the 64-bit significand; the point lies between the
  // centres, so it fits wherever they do.
  const TFloat R1 = C1.R;
  const TFloat R2 = C2.R;
  const TFloat Sum = R1 + R2;
  P = TPoint{Round((R2 * C1.X + R1 * C2.X) / Sum), Round((R2 * C1.Y + R1 * C2.Y) / Sum)};
  return true;
}

bool MakeExternalCentre(const TFigure& Figure, int K, TPoint& P) {
  const TLine& L1 = Figure.TangentLines[2 * K - 1];
  const TLine& L2 = Figure.TangentLines[2 * K];
  if (L1 == UnsetLine || L2 == UnsetLine)
    return false;
  // The zero segments of a pair never computed are one line and give no point, as in the red
  // line.
  return MeetLines(L1, L2, P) == TMeeting::AtPoint;
}

TSimilitude MakeSimilitude(const TFigure& Figure) {
  TSimilitude S;
  for (int K = 1; K <= 3; ++K) {
    int A, B;
    PairCircles(K, A, B);
    if (B <= Figure.CircleCount)
      S.Pairs[K] = MakePairCentres(Figure, K);
  }
  if (Figure.CircleCount < 3)
    return S;
  const auto& P = S.Pairs;
  S.RedAxis = MakeAxis({P[1].External, P[2].External, P[3].External},
                       {P[1].HasExternal, P[2].HasExternal, P[3].HasExternal});
  for (int K = 1; K <= 3; ++K) {
    const int J1 = K == 1 ? 2 : 1;
    const int J2 = K == 3 ? 2 : 3;
    S.Axes[K] = MakeAxis({P[K].External, P[J1].Internal, P[J2].Internal},
                         {P[K].HasExternal, P[J1].HasInternal, P[J2].HasInternal});
  }
  return S;
}

bool ExactExternalCentre(TCircle C1, TCircle C2, TFloatPoint& P) {
  if (C1.R == C2.R)
    return false;
  const TFloat R1 = C1.R;
  const TFloat R2 = C2.R;
  const TFloat Difference = R2 - R1;
  P = TFloatPoint{(R2 * C1.X - R1 * C2.X) / Difference, (R2 * C1.Y - R1 * C2.Y) / Difference};
  return true;
}

int FindMiddle(const std::array<TFloatPoint, 3>& Points) {
  // Side I-J leaves out point 3 - I - J; strict comparisons keep the first longest side.
  int Middle = 2;
  TFloat Longest = SquaredLength(Points[0], Points[1]);
  if (const TFloat L = SquaredLength(Points[0], Points[2]); L > Longest) {
    Middle = 1;
    Longest = L;
  }
  if (SquaredLength(Points[1], Points[2]) > Longest)
    Middle = 0;
  return Middle;
}

TFloat DistanceFromLine(TFloatPoint P, TFloatPoint A, TFloatPoint B) {
  const TFloat Dx = B.X - A.X;
  const TFloat Dy = B.Y - A.Y;
  const TFloat Length = std::hypot(Dx, Dy);
  if (Length == 0)
    return std::hypot(P.X - A.X, P.Y - A.Y);
  return std::fabs(Dx * (P.Y - A.Y) - Dy * (P.X - A.X)) / Length;
}

namespace {

// The middle point's distance from the line through the outer two.
TFloat MiddleDistance(const std::array<TFloatPoint, 3>& Points, int& Middle) {
  Middle = FindMiddle(Points);
  return DistanceFromLine(Points[Middle], Points[(Middle + 1) % 3], Points[(Middle + 2) % 3]);
}

} // namespace

TStraightness MeasureStraightness(const TFigure& Figure) {
  TStraightness S;
  if (Figure.CircleCount < 3)
    return S;
  std::array<TFloatPoint, 3> Pixel;
  S.HasPixel = true;
  for (int K = 1; K <= 3 && S.HasPixel; ++K) {
    S.HasPixel = MakeExternalCentre(Figure, K, S.PixelPoints[K - 1]);
    Pixel[K - 1] = ToFloat(S.PixelPoints[K - 1]);
  }
  if (S.HasPixel)
    S.PixelOffLine = MiddleDistance(Pixel, S.PixelMiddle);
  else
    S.PixelPoints = {};

  S.HasExact = true;
  for (int K = 1; K <= 3 && S.HasExact; ++K) {
    int A, B;
    PairCircles(K, A, B);
    S.HasExact = ExactExternalCentre(Figure.Circles[A], Figure.Circles[B], S.ExactPoints[K - 1]);
  }
  if (S.HasExact)
    S.ExactOffLine = MiddleDistance(S.ExactPoints, S.ExactMiddle);
  else
    S.ExactPoints = {};
  return S;
}
